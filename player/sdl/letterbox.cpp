/*
 * Fits the stage into the output at one scale, centred, and converts between window positions and
 * logical units through the resulting frame.
 */
#include "sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace story::sdl {

Letterbox fitLetterbox(int outputW, int outputH, int windowW, int windowH) {
    Letterbox box;
    // At least 1, so that even a 1x1 output gives a 1x1 frame and the mappings never divide by
    // zero.
    const double w = std::max(outputW, 1);
    const double h = std::max(outputH, 1);
    // An output of 1000x1280 gives min(1.39, 1) = 1: a 720x1280 frame at x 140, with bars left and
    // right.
    box.scale = std::min(w / kStageWidth, h / kStageHeight);
    // Whole pixels, so the picture's edges stay sharp and the bars even.
    const double frameW = std::round(kStageWidth * box.scale);
    const double frameH = std::round(kStageHeight * box.scale);
    box.frame = Rect{std::floor((w - frameW) / 2), std::floor((h - frameH) / 2), frameW, frameH};
    box.pixelsPerPointX = windowW > 0 ? w / windowW : 1;
    box.pixelsPerPointY = windowH > 0 ? h / windowH : 1;
    return box;
}

// A point on a bar comes out below 0 or beyond the stage's size; nothing is clamped.
void Letterbox::toLogical(double px, double py, double& x, double& y) const {
    const double ox = px * pixelsPerPointX;
    const double oy = py * pixelsPerPointY;
    x = (ox - frame.x) * kStageWidth / frame.w;
    y = (oy - frame.y) * kStageHeight / frame.h;
}

void Letterbox::fractionToLogical(double fx, double fy, double outputW, double outputH, double& x, double& y) const {
    x = (fx * outputW - frame.x) * kStageWidth / frame.w;
    y = (fy * outputH - frame.y) * kStageHeight / frame.h;
}

Rect Letterbox::toPoints(const Rect& r) const {
    const double sx = frame.w / kStageWidth;
    const double sy = frame.h / kStageHeight;
    return Rect{(frame.x + r.x * sx) / pixelsPerPointX, (frame.y + r.y * sy) / pixelsPerPointY,
                r.w * sx / pixelsPerPointX, r.h * sy / pixelsPerPointY};
}

}  // namespace story::sdl
