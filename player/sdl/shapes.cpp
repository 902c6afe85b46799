/*
 * Builds every shape except the plain rectangle from triangles that carry their colour in the
 * vertices, and hands them to SDL_RenderGeometry without a texture. Rounded fills and borders
 * share one outline builder, and rounded fills and ellipses share one fan around the centre. Each
 * drawing function sets the renderer's draw blend mode for its own colours and leaves it so, which
 * means later drawing must not count on an earlier mode.
 */
#include "sdl/shapes.h"

#include <cmath>
#include <vector>

namespace story::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

SDL_Vertex vertex(double x, double y, Colour c) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, SDL_Color{c.r, c.g, c.b, c.a},
                      SDL_FPoint{0, 0}};
}

// The outline of a rounded rectangle, clockwise.
std::vector<SDL_FPoint> roundedOutline(const Rect& r, double radius) {
    // Held to half the shorter side, so that opposite corners meet but do not cross: a 40 by 20
    // rectangle asked for radius 28 gets 10. A rectangle with a negative side gets 0.
    radius = std::max(0.0, std::min(radius, std::min(r.w, r.h) / 2));
    // Eight steps give 9 points a corner and 36 in all; a radius under 1 needs no curve and makes
    // do with 2 points a corner.
    const int steps = radius < 1 ? 1 : 8;
    const double cx[4] = {r.x + r.w - radius, r.x + r.w - radius, r.x + radius, r.x + radius};
    const double cy[4] = {r.y + radius, r.y + r.h - radius, r.y + r.h - radius, r.y + radius};
    // The corners run top right, bottom right, bottom left, top left, in step with cx and cy. As y
    // grows downwards, growing angles turn clockwise; -kPi / 2 points straight up.
    const double start[4] = {-kPi / 2, 0, kPi / 2, kPi};
    std::vector<SDL_FPoint> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included, because the straight sides are nothing but the joins
        // from one corner's last point to the next corner's first.
        for (int i = 0; i <= steps; ++i) {
            const double a = start[corner] + (kPi / 2) * i / steps;
            points.push_back(SDL_FPoint{static_cast<float>(cx[corner] + radius * std::cos(a)),
                                        static_cast<float>(cy[corner] + radius * std::sin(a))});
        }
    }
    return points;
}

// Untextured geometry blends by the renderer's draw blend mode.
void blendFor(SDL_Renderer* renderer, Colour c) {
    // An opaque colour simply overwrites what is there; anything less must be mixed with it or its
    // alpha would have no effect on the picture.
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// One triangle for each pair of neighbouring points, with the centre as the third corner: 36
// points make 36 triangles and 108 vertices. This fills the shape correctly only if every point
// can be seen from the centre, as in the convex outlines used here.
void fan(SDL_Renderer* renderer, double cx, double cy, const std::vector<SDL_FPoint>& outline, Colour c) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() * 3);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SDL_FPoint& p = outline[i];
        // The remainder leads from the last point back to the first and closes the shape.
        const SDL_FPoint& q = outline[(i + 1) % outline.size()];
        vertices.push_back(vertex(cx, cy, c));
        vertices.push_back(vertex(p.x, p.y, c));
        vertices.push_back(vertex(q.x, q.y, c));
    }
    blendFor(renderer, c);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

void fillRect(SDL_Renderer* renderer, const Rect& rect, Colour c) {
    blendFor(renderer, c);
    // SDL_RenderFillRectF takes its colour from the renderer's state, unlike the geometry calls;
    // the colour stays set afterwards.
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                static_cast<float>(rect.h)};
    SDL_RenderFillRectF(renderer, &r);
}

void fillRoundedRect(SDL_Renderer* renderer, const Rect& rect, double radius, Colour c) {
    fan(renderer, rect.x + rect.w / 2, rect.y + rect.h / 2, roundedOutline(rect, radius), c);
}

void strokeRoundedRect(SDL_Renderer* renderer, const Rect& rect, double radius, double width, Colour c) {
    const auto outer = roundedOutline(rect, radius);
    // Moving the edge in by the width and cutting the radius by as much keeps the corner centres
    // where they were, so the border is equally thick round the bends. Radius 18 with width 2 has
    // an inner radius of 16.
    const auto inner = roundedOutline(Rect{rect.x + width, rect.y + width, rect.w - 2 * width, rect.h - 2 * width},
                                      std::max(0.0, radius - width));
    std::vector<SDL_Vertex> vertices;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t j = (i + 1) % outer.size();
        // Each stretch between two neighbouring points becomes a four-sided piece from the outer
        // to the inner outline, split into two triangles along the line from outer[j] to inner[i].
        vertices.push_back(vertex(outer[i].x, outer[i].y, c));
        vertices.push_back(vertex(outer[j].x, outer[j].y, c));
        vertices.push_back(vertex(inner[i].x, inner[i].y, c));
        vertices.push_back(vertex(inner[i].x, inner[i].y, c));
        vertices.push_back(vertex(outer[j].x, outer[j].y, c));
        vertices.push_back(vertex(inner[j].x, inner[j].y, c));
    }
    blendFor(renderer, c);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void fillEllipse(SDL_Renderer* renderer, double cx, double cy, double rx, double ry, Colour c) {
    std::vector<SDL_FPoint> outline;
    const int steps = 48;
    for (int i = 0; i < steps; ++i) {
        // A point every 7.5 degrees. The loop stops short of the full turn because the fan joins
        // the last point to the first itself.
        const double a = 2 * kPi * i / steps;
        outline.push_back(SDL_FPoint{static_cast<float>(cx + rx * std::cos(a)), static_cast<float>(cy + ry * std::sin(a))});
    }
    fan(renderer, cx, cy, outline, c);
}

void fillTriangle(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Colour colour) {
    SDL_Vertex v[3] = {vertex(a.x, a.y, colour), vertex(b.x, b.y, colour), vertex(c.x, c.y, colour)};
    blendFor(renderer, colour);
    SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
}

void fillGradient(SDL_Renderer* renderer, const Rect& r, Colour top, Colour bottom) {
    // Two triangles that share the diagonal from top right to bottom left. The renderer blends the
    // corner colours across each, and as the shared corners have equal colours the halves meet
    // without a seam.
    SDL_Vertex v[6] = {vertex(r.x, r.y, top),          vertex(r.x + r.w, r.y, top),
                       vertex(r.x, r.y + r.h, bottom), vertex(r.x + r.w, r.y, top),
                       vertex(r.x + r.w, r.y + r.h, bottom), vertex(r.x, r.y + r.h, bottom)};
    // Two colours are in play, so the choice is made here and not by blendFor: one see-through end
    // is enough to need blending.
    SDL_SetRenderDrawBlendMode(renderer, top.a == 255 && bottom.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, v, 6, nullptr, 0);
}

}  // namespace story::sdl
