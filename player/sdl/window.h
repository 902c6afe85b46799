#pragma once
// The reader's window. Its renderer shows one texture, scaled into the window with
// bars. Every frame is drawn by SDL's software renderer into a 720x1280 surface (the
// same drawing the headless PNG frames get) and uploaded whole: the window's renderer
// does one copy a frame, which keeps a software GL stack small and the picture cache's
// textures in one place.
#include <SDL.h>

#include "sdl/letterbox.h"

namespace story::sdl {

class ReaderWindow {
public:
    ReaderWindow() = default;
    ~ReaderWindow();
    ReaderWindow(const ReaderWindow&) = delete;
    ReaderWindow& operator=(const ReaderWindow&) = delete;

    // Portrait, as tall as the display allows; false (SDL_GetError() says why) when it
    // cannot open.
    bool open(bool fullscreen);
    // Makes the window's texture again (after the render device was reset).
    bool makeUpload();

    Letterbox letterbox() const;
    void outputSize(int& w, int& h) const;
    // What the painter draws on.
    SDL_Renderer* canvas() const { return canvas_; }
    // Shows what was drawn on the canvas.
    void present();
    void toggleFullscreen();
    // The display's frame time, for pacing the effects.
    double frameMs() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* upload_ = nullptr;
    SDL_Surface* stage_ = nullptr;
    SDL_Renderer* canvas_ = nullptr;
};

}  // namespace story::sdl
