#pragma once
// What SDL cannot tell about a window on X: the size it really has. SDL takes a change
// of full screen as done once it has asked the window manager for it; with no window
// manager (a kiosk running X alone) nothing carries the request out, and the window
// keeps its old place and size while SDL draws for the new one.
#include <SDL.h>

namespace story::sdl {

// Moves and sizes the window on X to what SDL takes it to be, where the two differ.
// True when it did; false on any other video driver, or when they agree.
bool placeAsSdlSays(SDL_Window* window);

}  // namespace story::sdl
