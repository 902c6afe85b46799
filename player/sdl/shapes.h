#pragma once
// Filled shapes for the player's own drawing (panels, buttons, stand-in figures),
// built from triangles so that they scale cleanly with the stage.
#include <SDL.h>

#include "core/layout.h"

namespace story::sdl {

struct Colour {
    Uint8 r = 0, g = 0, b = 0, a = 255;
    Colour withAlpha(Uint8 alpha) const { return Colour{r, g, b, alpha}; }
    bool operator==(const Colour&) const = default;
};

void fillRect(SDL_Renderer* renderer, const Rect& rect, Colour colour);
void fillRoundedRect(SDL_Renderer* renderer, const Rect& rect, double radius, Colour colour);
// A border `width` wide just inside the rectangle's edge.
void strokeRoundedRect(SDL_Renderer* renderer, const Rect& rect, double radius, double width, Colour colour);
void fillEllipse(SDL_Renderer* renderer, double cx, double cy, double rx, double ry, Colour colour);
void fillTriangle(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Colour colour);
// Top colour to bottom colour.
void fillGradient(SDL_Renderer* renderer, const Rect& rect, Colour top, Colour bottom);

}  // namespace story::sdl
