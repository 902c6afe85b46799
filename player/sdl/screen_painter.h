#pragma once
// Draws the player's own screens (app/screens.h) on the logical 720x1280 stage: a
// full screen of its own, or a dimmed panel over the story's frame, which the caller
// draws first.
#include <SDL.h>

#include "app/screens.h"
#include "sdl/text_renderer.h"

namespace story::sdl {

class ScreenPainter {
public:
    ScreenPainter(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}

    void draw(const app::Screen& screen);

private:
    void drawButton(const app::Button& button, bool pressed);
    void drawField(const app::TextField& field);
    void drawMenuMark(const Rect& r);
    // Centred lines from `y` down, broken to `width`; returns the y below them.
    double drawLines(const std::string& text, int size, Colour colour, double y, double width);

    SDL_Renderer* renderer_;
    TextRenderer& text_;
};

}  // namespace story::sdl
