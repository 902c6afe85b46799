#pragma once
// The logical 720x1280 screen scaled into a window of any size, with bars where the
// shapes differ, and window points mapped back to logical units for input.
#include "core/layout.h"

namespace story::sdl {

struct Letterbox {
    Rect frame;        // where the logical screen stands, in output pixels
    double scale = 1;  // output pixels per logical unit
    double pixelsPerPointX = 1;
    double pixelsPerPointY = 1;

    // A point in window points (mouse events) to logical units.
    void toLogical(double px, double py, double& x, double& y) const;
    // A point as a fraction of the window (touch events) to logical units.
    void fractionToLogical(double fx, double fy, double outputW, double outputH, double& x, double& y) const;
    // A logical rectangle in window points (where the text-entry box stands, for the IME).
    Rect toPoints(const Rect& logical) const;
};

// `outputW`/`outputH` in pixels; `windowW`/`windowH` in points (they differ on
// high-density displays).
Letterbox fitLetterbox(int outputW, int outputH, int windowW, int windowH);

}  // namespace story::sdl
