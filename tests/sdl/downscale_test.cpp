#include "sdl/downscale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace story::sdl {
namespace {

struct Frame {
    int w, h;
    std::vector<std::uint8_t> px;
    Frame(int w_, int h_, std::uint8_t fill = 0) : w(w_), h(h_), px(static_cast<std::size_t>(w_ * h_ * 4), fill) {}
    std::uint8_t* at(int x, int y) { return &px[static_cast<std::size_t>((y * w + x) * 4)]; }
};

Frame shrink(Frame& source, int w, int h, int lanes = AreaShrinker::defaultLanes()) {
    Frame out(w, h, 7);
    AreaShrinker shrinker(lanes);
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

// The share of source pixel s that output pixel i covers, `from` pixels down to `to`.
double covered(int from, int to, int i, int s) {
    const double step = static_cast<double>(from) / to;
    const double begin = i * step, end = (i + 1) * step;
    return std::max(0.0, std::min<double>(end, s + 1) - std::max<double>(begin, s)) / step;
}

// The area average worked out in doubles, one channel of one output pixel.
double exactAverage(Frame& source, int ow, int oh, int x, int y, int c) {
    const double stepX = static_cast<double>(source.w) / ow, stepY = static_cast<double>(source.h) / oh;
    double sum = 0;
    const int sy0 = static_cast<int>(y * stepY), sy1 = std::min(source.h - 1, static_cast<int>((y + 1) * stepY));
    const int sx0 = static_cast<int>(x * stepX), sx1 = std::min(source.w - 1, static_cast<int>((x + 1) * stepX));
    for (int sy = sy0; sy <= sy1; ++sy) {
        const double wy = covered(source.h, oh, y, sy);
        if (wy == 0) continue;
        for (int sx = sx0; sx <= sx1; ++sx) sum += wy * covered(source.w, ow, x, sx) * source.at(sx, sy)[c];
    }
    return sum;
}

Frame noise(int w, int h, unsigned seed) {
    Frame f(w, h);
    std::mt19937 random(seed);
    for (auto& b : f.px) b = static_cast<std::uint8_t>(random());
    return f;
}

struct SizeCase {
    const char* what;
    int sw, sh, ow, oh;
};

// The window a 1080p desktop gets, the smallest the tests pin, sizes that take 2, 3, 4
// and more source pixels each way, one axis kept whole, and widths whose rows end in
// the plain loops rather than in whole registers.
const SizeCase kSizeCases[] = {
    {"the 1080p window", 720, 1280, 558, 993},
    {"0.39x", 720, 1280, 281, 500},
    {"300 wide", 720, 1280, 300, 533},
    {"one pixel short", 720, 1280, 719, 1279},
    {"half", 720, 1280, 360, 640},
    {"rows only", 720, 1280, 720, 640},
    {"columns only", 720, 1280, 333, 1280},
    {"odd widths", 723, 37, 13, 5},
    {"an odd number of rows, shared by two threads", 723, 131, 301, 65},
    {"many source pixels to one", 100, 90, 7, 3},
    {"all to one pixel", 61, 45, 1, 1},
};

TEST(AreaShrinker, EveryPixelIsTheAreaAverageToWithinOneLevel) {
    for (const SizeCase& c : kSizeCases) {
        Frame source = noise(c.sw, c.sh, 1234u + static_cast<unsigned>(c.ow));
        Frame out = shrink(source, c.ow, c.oh);
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < c.oh; ++y) {
            for (int x = 0; x < c.ow; ++x) {
                for (int ch = 0; ch < 4; ++ch) {
                    const double want = exactAverage(source, c.ow, c.oh, x, y, ch);
                    const int off = static_cast<int>(std::ceil(std::abs(out.at(x, y)[ch] - want) - 0.5));
                    if (off > worst) worst = off, worstX = x, worstY = y;
                }
            }
        }
        EXPECT_LE(worst, 1) << c.what << ": " << worst << " levels off at " << worstX << "," << worstY;
    }
}

TEST(AreaShrinker, OneShrinkerResizedBackAndForthGivesWhatAFreshOneGives) {
    // The weights are kept between frames: a change of size must not leave the old
    // ones in use on either axis.
    Frame source = noise(720, 1280, 99);
    AreaShrinker kept;
    const std::pair<int, int> sizes[] = {{558, 993}, {281, 500}, {558, 500}, {558, 993}, {720, 640}, {558, 993}};
    for (auto [w, h] : sizes) {
        Frame again(w, h, 7);
        kept.shrink(source.px.data(), source.w, source.h, source.w * 4, again.px.data(), w, h, w * 4);
        Frame fresh = shrink(source, w, h);
        EXPECT_TRUE(again.px == fresh.px) << w << "x" << h;
    }
}

TEST(AreaShrinker, RowsSharedWithHelperThreadsComeOutAsOnOneThread) {
    for (const SizeCase& c : kSizeCases) {
        Frame source = noise(c.sw, c.sh, 5u + static_cast<unsigned>(c.oh));
        Frame one = shrink(source, c.ow, c.oh, 1);
        for (int lanes : {2, 3, 4}) {
            // Several frames on the same shrinker, the size changed midway: the helpers,
            // once started, take every next frame's bands too.
            AreaShrinker shared(lanes);
            for (int frame = 0; frame < 4; ++frame) {
                const bool other = frame == 2;
                const int w = other ? c.ow / 2 + 1 : c.ow, h = other ? c.oh / 2 + 1 : c.oh;
                Frame shrunk(w, h, 7);
                shared.shrink(source.px.data(), c.sw, c.sh, c.sw * 4, shrunk.px.data(), w, h, w * 4);
                const Frame expected = other ? shrink(source, w, h, 1) : one;
                EXPECT_TRUE(shrunk.px == expected.px) << c.what << ", " << lanes << " lanes, frame " << frame;
            }
        }
    }
}

TEST(AreaShrinker, WeightsOfEachOutputPixelAddUpToOne) {
    for (const SizeCase& c : kSizeCases) {
        for (auto [from, to] : {std::pair{c.sw, c.ow}, std::pair{c.sh, c.oh}}) {
            const AreaShrinker::Axis axis = AreaShrinker::weigh(from, to);
            ASSERT_EQ(axis.first.size(), static_cast<std::size_t>(to)) << c.what;
            for (int i = 0; i < to; ++i) {
                const int first = axis.first[static_cast<std::size_t>(i)];
                // Every source pixel read lies inside the source.
                ASSERT_GE(first, 0) << c.what << " " << from << "->" << to << " at " << i;
                ASSERT_LE(first + axis.taps, from) << c.what << " " << from << "->" << to << " at " << i;
                std::uint32_t sum = 0;
                for (int k = 0; k < axis.taps; ++k) sum += axis.weights[static_cast<std::size_t>(i * axis.taps + k)];
                EXPECT_EQ(sum, AreaShrinker::kOne) << c.what << " " << from << "->" << to << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace story::sdl
