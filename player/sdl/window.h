#pragma once
// The reader's window. Every frame is drawn by SDL's software renderer into a 720x1280
// surface (the same drawing the headless PNG frames get) and then scaled, with bars,
// into the window's own surface: no GL renderer, so no GL driver is loaded at all (on
// a software GL stack that alone is most of the reader's memory). Where the video
// driver has no window surface of its own, a renderer shows the frame instead.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "sdl/downscale.h"
#include "sdl/letterbox.h"

namespace story::sdl {

class ReaderWindow {
public:
    // How a frame reaches the screen.
    enum class Output { WindowSurface, Renderer };

    ReaderWindow() = default;
    ~ReaderWindow();
    ReaderWindow(const ReaderWindow&) = delete;
    ReaderWindow& operator=(const ReaderWindow&) = delete;

    // Portrait, as tall as the display allows; false (SDL_GetError() says why) when it
    // cannot open. `output` is where frames go first; the renderer takes over when the
    // driver offers no window surface.
    bool open(bool fullscreen, Output output = Output::WindowSurface);
    Output output() const { return output_; }

    Letterbox letterbox() const;
    // The window's size in pixels.
    void outputSize(int& w, int& h) const;
    // What the painter draws on, and the frame it draws.
    SDL_Renderer* canvas() const { return canvas_; }
    SDL_Surface* stage() const { return stage_; }
    SDL_Window* window() const { return window_; }
    // Shows what was drawn on the canvas.
    void present();
    void toggleFullscreen();
    // The display's frame time, for pacing the effects.
    double frameMs() const;
    // Makes the renderer's texture again (after its device was reset).
    bool remakeUpload();

private:
    bool openRenderer();
    void presentToSurface();
    void presentToRenderer();

    SDL_Window* window_ = nullptr;
    int windowedW_ = 0, windowedH_ = 0;  // its size out of full screen
    Output output_ = Output::WindowSurface;
    SDL_Surface* stage_ = nullptr;
    SDL_Renderer* canvas_ = nullptr;
    // The stage's pixels read in the window surface's format, when the two differ
    // only in their unused byte (a linear stretch needs one format on both sides).
    SDL_Surface* stageAsOutput_ = nullptr;
    // Only for Output::Renderer.
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* upload_ = nullptr;
    // A window smaller than the stage gets an averaged frame (downscale.h).
    AreaShrinker shrinker_;
    SDL_Texture* shrunk_ = nullptr;
    int shrunkW_ = 0, shrunkH_ = 0;
    std::vector<std::uint8_t> shrunkPixels_;
};

}  // namespace story::sdl
