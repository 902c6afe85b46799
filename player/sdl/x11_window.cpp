/*
 * Compares the size X reports for a window with the size SDL keeps, and sends SDL's place and size
 * to X when they differ.
 */
#include "sdl/x11_window.h"

#include <SDL_syswm.h>

#ifdef STORY_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace story::sdl {

bool placeAsSdlSays(SDL_Window* window) {
#ifdef STORY_HAVE_X11
    SDL_SysWMinfo info;
    // SDL reads this version before filling info, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    // Waits until X has handled earlier requests, so the size read next is current.
    XSync(display, False);
    XWindowAttributes real;
    if (!XGetWindowAttributes(display, xwindow, &real)) return false;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    if (real.width == w && real.height == h) return false;
    XMoveResizeWindow(display, xwindow, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XSync(display, False);
    return true;
#else
    (void)window;
    return false;
#endif
}

}  // namespace story::sdl
