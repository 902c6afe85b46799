#include "sdl/downscale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace story::sdl {
namespace {

struct Frame {
    int w, h;
    std::vector<std::uint8_t> px;
    Frame(int w_, int h_, std::uint8_t fill = 0) : w(w_), h(h_), px(static_cast<std::size_t>(w_ * h_ * 4), fill) {}
    std::uint8_t* at(int x, int y) { return &px[static_cast<std::size_t>((y * w + x) * 4)]; }
};

Frame shrink(Frame& source, int w, int h) {
    Frame out(w, h, 7);
    AreaShrinker shrinker;
    shrinker.shrink(source.px.data(), source.w, source.h, source.w * 4, out.px.data(), w, h, w * 4);
    return out;
}

TEST(AreaShrinker, AThinStrokeStaysInEveryRowAtAFewTenthsOfTheSize) {
    // A one-pixel vertical stroke, the stem of a glyph, at 0.39x and at 300 wide.
    for (int ow : {281, 300}) {
        Frame source(720, 1280);
        for (int y = 0; y < source.h; ++y) {
            for (int c = 0; c < 4; ++c) source.at(361, y)[c] = 255;
        }
        const int oh = ow * 1280 / 720;
        Frame out = shrink(source, ow, oh);
        // Every row keeps the stroke's ink: its share of the row, ow/720 of full, spread
        // over the one or two columns it falls in.
        const double ink = 255.0 * ow / 720;
        for (int y = 0; y < oh; ++y) {
            int sum = 0;
            for (int x = 0; x < ow; ++x) sum += out.at(x, y)[1];
            ASSERT_NEAR(sum, ink, 2) << ow << " wide, row " << y;
        }
    }
}

TEST(AreaShrinker, AveragesWhatEachPixelCoversAndKeepsFlatAreasExact) {
    // A fine checkerboard turns to its mean; a flat colour stays that colour to the bit.
    Frame checks(720, 1280);
    for (int y = 0; y < checks.h; ++y) {
        for (int x = 0; x < checks.w; ++x) {
            if ((x + y) % 2 == 0) checks.at(x, y)[0] = 200;
        }
    }
    Frame flat(720, 1280);
    for (int y = 0; y < flat.h; ++y) {
        for (int x = 0; x < flat.w; ++x) {
            std::uint8_t* p = flat.at(x, y);
            p[0] = 12, p[1] = 34, p[2] = 200, p[3] = 255;
        }
    }
    for (auto [w, h] : {std::pair{360, 640}, std::pair{281, 500}}) {
        Frame a = shrink(checks, w, h);
        Frame b = shrink(flat, w, h);
        for (int y = 1; y < h - 1; y += 37) {
            for (int x = 1; x < w - 1; x += 23) {
                EXPECT_NEAR(a.at(x, y)[0], 100, 12) << w << " " << x << "," << y;
                EXPECT_EQ(b.at(x, y)[0], 12);
                EXPECT_EQ(b.at(x, y)[1], 34);
                EXPECT_EQ(b.at(x, y)[2], 200);
                EXPECT_EQ(b.at(x, y)[3], 255);
            }
        }
    }
}

}  // namespace
}  // namespace story::sdl
