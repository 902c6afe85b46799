#include "sdl/letterbox.h"

#include <gtest/gtest.h>

namespace story::sdl {
namespace {

struct WindowCase {
    const char* name;  // the test's name
    const char* what;
    int outputW, outputH;  // pixels
    int windowW, windowH;  // points
    Rect frame;            // where the stage must stand, in pixels
};

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxTest, TheStageFillsTheWindowsShapeAndTapsMapBackToLogicalUnits) {
    const WindowCase& c = GetParam();
    const Letterbox box = fitLetterbox(c.outputW, c.outputH, c.windowW, c.windowH);
    EXPECT_DOUBLE_EQ(box.frame.x, c.frame.x) << c.what;
    EXPECT_DOUBLE_EQ(box.frame.y, c.frame.y) << c.what;
    EXPECT_DOUBLE_EQ(box.frame.w, c.frame.w) << c.what;
    EXPECT_DOUBLE_EQ(box.frame.h, c.frame.h) << c.what;

    // The frame's corners, given in window points as mouse events give them, are the
    // logical screen's corners.
    const double ppx = static_cast<double>(c.outputW) / c.windowW;
    const double ppy = static_cast<double>(c.outputH) / c.windowH;
    double x = 0, y = 0;
    box.toLogical(c.frame.x / ppx, c.frame.y / ppy, x, y);
    EXPECT_NEAR(x, 0, 1e-9) << c.what;
    EXPECT_NEAR(y, 0, 1e-9) << c.what;
    box.toLogical((c.frame.x + c.frame.w) / ppx, (c.frame.y + c.frame.h) / ppy, x, y);
    EXPECT_NEAR(x, kStageWidth, 1e-9) << c.what;
    EXPECT_NEAR(y, kStageHeight, 1e-9) << c.what;

    // A touch, as a fraction of the window, at the window's centre is the stage's centre.
    box.fractionToLogical(0.5, 0.5, c.outputW, c.outputH, x, y);
    EXPECT_NEAR(x, kStageWidth / 2.0, 1.0) << c.what;
    EXPECT_NEAR(y, kStageHeight / 2.0, 1.0) << c.what;

    // And the IME's box for a logical rectangle comes back to it.
    const Rect field{110, 420, 500, 96};
    const Rect points = box.toPoints(field);
    box.toLogical(points.x, points.y, x, y);
    EXPECT_NEAR(x, field.x, 1e-6) << c.what;
    EXPECT_NEAR(y, field.y, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(WindowCase{"Logical", "the logical size", 720, 1280, 720, 1280, Rect{0, 0, 720, 1280}},
                      WindowCase{"Half", "half size", 360, 640, 360, 640, Rect{0, 0, 360, 640}},
                      WindowCase{"Landscape", "landscape: bars left and right", 1920, 1080, 1920, 1080, Rect{656, 0, 608, 1080}},
                      WindowCase{"TooTall", "too tall: bars above and below", 720, 1600, 720, 1600, Rect{0, 160, 720, 1280}},
                      WindowCase{"HighDensity", "high density: pixels twice the points", 1440, 2560, 720, 1280,
                                 Rect{0, 0, 1440, 2560}}),
    [](const ::testing::TestParamInfo<WindowCase>& param) { return std::string(param.param.name); });

TEST(Letterbox, ATapOnABarFallsOutsideTheStage) {
    const Letterbox box = fitLetterbox(1920, 1080, 1920, 1080);
    double x = 0, y = 0;
    box.toLogical(100, 540, x, y);
    EXPECT_LT(x, 0);
    box.toLogical(1800, 540, x, y);
    EXPECT_GT(x, kStageWidth);
}

}  // namespace
}  // namespace story::sdl
