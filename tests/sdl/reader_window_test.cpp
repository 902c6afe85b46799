// The reader's window under SDL's dummy video driver: a frame drawn on the canvas
// reaches the window letterboxed, with black bars, at any window size, both through
// the window's own surface (the reader's way, no GL) and through the renderer that
// takes over where a driver has no window surface.
#include "sdl/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "core/layout.h"

namespace story::sdl {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// One colour a quarter of the stage, each channel distinct, so a swapped channel, a
// misplaced or mis-scaled frame, or a missing frame all show.
constexpr Rgb kQuarters[4] = {{220, 30, 30}, {30, 200, 40}, {40, 50, 210}, {230, 210, 40}};
constexpr Rgb kBlack{0, 0, 0};

Rgb pixel(SDL_Surface* s, int x, int y) {
    Uint32 value = 0;
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    SDL_memcpy(&value, p, s->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return Rgb{r, g, b};
}

struct SizeCase {
    const char* name;
    int w, h;
    SDL_Rect frame;  // where the stage must stand
    // A filtered stretch mixes the two colours where quarters meet (at exactly half
    // size it samples between two pixels of one quarter, so nothing mixes).
    bool mixesAtEdges;
};

const SizeCase kSizes[] = {
    {"OneToOne", 720, 1280, {0, 0, 720, 1280}, false},
    {"Half", 360, 640, {0, 0, 360, 640}, false},
    // The window the reader opens on a 1920x1080 screen; a one-pixel bar below.
    {"OnA1080pScreen", 558, 993, {0, 0, 558, 992}, false},
    {"WideBarsLeftAndRight", 1000, 1000, {218, 0, 563, 1000}, true},
    {"TallBarsAboveAndBelow", 720, 1600, {0, 160, 720, 1280}, false},
    {"Larger", 1080, 1920, {0, 0, 1080, 1920}, true},
};

using Param = std::tuple<ReaderWindow::Output, SizeCase>;

class ReaderWindowTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The four quarters on the canvas, drawn as the painter draws: through the renderer.
    static void drawQuarters(SDL_Renderer* canvas) {
        for (int i = 0; i < 4; ++i) {
            const Rgb& c = kQuarters[i];
            SDL_SetRenderDrawColor(canvas, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                                   255);
            const SDL_Rect r{(i % 2) * kStageWidth / 2, (i / 2) * kStageHeight / 2, kStageWidth / 2, kStageHeight / 2};
            SDL_RenderFillRect(canvas, &r);
        }
    }
};

// Sets the window to `size`, fills what it shows with magenta (whatever its memory held
// before: the bars must not show it), presents the frame on the canvas and checks it
// stands letterboxed at that size.
void presentAndCheck(ReaderWindow& window, ReaderWindow::Output output, const SizeCase& size) {
    SDL_SetWindowSize(window.window(), size.w, size.h);
    SDL_Surface* shown = SDL_GetWindowSurface(window.window());
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 255, 0, 255));

    window.present();
    shown = SDL_GetWindowSurface(window.window());
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    ASSERT_EQ(shown->w, size.w);
    ASSERT_EQ(shown->h, size.h);
    const SDL_Rect& f = size.frame;

    // The middle of each quarter, wherever the frame stands.
    for (int i = 0; i < 4; ++i) {
        const int x = f.x + f.w * (1 + 2 * (i % 2)) / 4;
        const int y = f.y + f.h * (1 + 2 * (i / 2)) / 4;
        EXPECT_EQ(pixel(shown, x, y), kQuarters[i]) << "quarter " << i << " at " << x << "," << y;
    }
    // The frame reaches its edges; beyond them the bars are black.
    const int midY = f.y + f.h / 4;
    const int midX = f.x + f.w / 4;
    EXPECT_EQ(pixel(shown, f.x, midY), kQuarters[0]);
    EXPECT_EQ(pixel(shown, f.x + f.w - 1, midY), kQuarters[1]);
    EXPECT_EQ(pixel(shown, midX, f.y), kQuarters[0]);
    EXPECT_EQ(pixel(shown, midX, f.y + f.h - 1), kQuarters[2]);
    if (f.x > 0) {
        EXPECT_EQ(pixel(shown, f.x - 1, midY), kBlack);
        EXPECT_EQ(pixel(shown, 0, midY), kBlack);
    }
    if (f.x + f.w < size.w) {
        EXPECT_EQ(pixel(shown, f.x + f.w, midY), kBlack);
        EXPECT_EQ(pixel(shown, size.w - 1, midY), kBlack);
    }
    if (f.y > 0) {
        EXPECT_EQ(pixel(shown, midX, f.y - 1), kBlack);
        EXPECT_EQ(pixel(shown, midX, 0), kBlack);
    }
    if (f.y + f.h < size.h) {
        EXPECT_EQ(pixel(shown, midX, f.y + f.h), kBlack);
        EXPECT_EQ(pixel(shown, midX, size.h - 1), kBlack);
    }
    // Scaled, the frame is filtered as a renderer's linear copy is, not cut to the
    // nearest pixel (text would turn ragged). SDL's fallback renderer here copies to
    // the nearest pixel; only the window surface is held to this.
    if (size.mixesAtEdges && output == ReaderWindow::Output::WindowSurface) {
        const int edge = f.x + f.w / 2;
        int mixed = 0;
        for (int x = edge - 4; x <= edge + 4; ++x) {
            const Rgb c = pixel(shown, x, midY);
            if (!(c == kQuarters[0]) && !(c == kQuarters[1])) ++mixed;
        }
        EXPECT_GT(mixed, 0) << "no filtered pixel where two quarters meet";
    }
    // At one window pixel to a stage pixel the window holds the frame exactly.
    if (f.w == kStageWidth && f.h == kStageHeight) {
        int wrong = 0;
        for (int y = 0; y < kStageHeight; ++y) {
            for (int x = 0; x < kStageWidth; ++x) {
                if (!(pixel(shown, f.x + x, f.y + y) == pixel(window.stage(), x, y))) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels that differ from the drawn frame";
    }
}

TEST_P(ReaderWindowTest, TheFrameStandsLetterboxedWithBlackBars) {
    const auto& [output, size] = GetParam();
    ReaderWindow window;
    ASSERT_TRUE(window.open(false, output)) << SDL_GetError();
    EXPECT_EQ(window.output(), output);
    drawQuarters(window.canvas());
    presentAndCheck(window, output, size);
}

TEST_P(ReaderWindowTest, EachFrameAfterAResizeStandsAtTheNewSize) {
    // Resized while reading, one frame after another: to this case's size and away
    // again, so that whatever was kept for the last size (the weights of a shrink, a
    // texture of the shrunk frame) must follow the window both ways.
    const auto& [output, size] = GetParam();
    ReaderWindow window;
    ASSERT_TRUE(window.open(false, output)) << SDL_GetError();
    drawQuarters(window.canvas());
    const SizeCase& other = std::string(size.name) == kSizes[1].name ? kSizes[2] : kSizes[1];
    for (const SizeCase* next : {&other, &size, &other, &size}) {
        SCOPED_TRACE(std::string("at ") + next->name);
        presentAndCheck(window, output, *next);
    }
}

std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    const auto& [output, size] = info.param;
    return std::string(output == ReaderWindow::Output::WindowSurface ? "WindowSurface_" : "Renderer_") + size.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReaderWindowTest,
                         ::testing::Combine(::testing::Values(ReaderWindow::Output::WindowSurface,
                                                              ReaderWindow::Output::Renderer),
                                            ::testing::ValuesIn(kSizes)),
                         caseName);

}  // namespace
}  // namespace story::sdl
