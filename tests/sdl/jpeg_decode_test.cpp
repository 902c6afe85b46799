/*
 * Runs noise JPEGs made in memory by noiseJpeg through PictureCache and through decodeJpeg. For
 * each coding the parameterised test writes the bytes to a file for the cache to get, then hands
 * the same bytes to decodeJpeg directly. An accepted picture must match the rows IMG_LoadJPG_RW
 * gives; a refused one must yield no picture on either route, with the expected words in the log
 * and in the problem. A separate test covers cancelling.
 */
#include "sdl/jpeg_decode.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "jpeg_fixture.h"
#include "sdl/picture_cache.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;
using testing::JpegCoding;
using testing::noiseJpeg;

struct JpegCase {
    const char* name;
    JpegCoding coding;
    bool subsampled;
    const char* logged;  // empty: decoded, to the pixels the picture library gives
};

class JpegDecode : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegDecode, WhatEncodersWriteDecodesAsBeforeAndWhatArtNeverIsIsRefused) {
    const JpegCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("jpeg_test_" + std::to_string(::getpid()) + "_" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir / "adv");
    const std::string bytes = noiseJpeg(240, 136, c.coding, c.subsampled);
    std::ofstream(dir / "adv/noise.jpg", std::ios::binary) << bytes;

    // A software renderer draws into this surface and needs no window, but the surface has to
    // outlive it, hence the order of the two calls that free them.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The log comes before the cache because the cache's callback refers to it. The block ends
        // the cache's life before the renderer it was given is destroyed.
        std::vector<std::string> log;
        PictureCache cache(renderer, dir.string(), 64 << 20, [&](const std::string& line) { log.push_back(line); });
        const Picture* p = cache.get("adv/noise.jpg");
        if (*c.logged == '\0') {
            ASSERT_NE(p, nullptr) << (log.empty() ? "" : log[0]);
            EXPECT_EQ(p->fullW, 240);
            EXPECT_TRUE(log.empty()) << log[0];
        } else {
            EXPECT_EQ(p, nullptr);
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);

    // The very pixels the picture library decodes the same file to.
    DecodedJpeg ours = decodeJpeg(bytes);
    if (*c.logged != '\0') {
        EXPECT_EQ(ours.surface, nullptr);
        EXPECT_NE(ours.problem.find(c.logged), std::string::npos) << ours.problem;
        return;
    }
    ASSERT_NE(ours.surface, nullptr) << ours.problem;
    // The stream reads from bytes without copying them, and IMG_LoadJPG_RW leaves it open, so it
    // is closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* theirs = IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(theirs, nullptr);
    ASSERT_EQ(ours.surface->format->format, theirs->format->format);
    ASSERT_EQ(ours.surface->h, theirs->h);
    // Rows are compared one by one over 240 * 3 = 720 bytes, since a surface may pad its rows.
    // Gathering the result in one flag reports a mismatch once, not once for each of 136 rows.
    bool same = true;
    for (int y = 0; y < theirs->h; ++y) {
        same = same && std::memcmp(static_cast<const char*>(ours.surface->pixels) + y * ours.surface->pitch,
                                   static_cast<const char*>(theirs->pixels) + y * theirs->pitch,
                                   static_cast<std::size_t>(theirs->w) * 3) == 0;
    }
    EXPECT_TRUE(same);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(ours.surface);
}

// A case's name becomes part of the test's name and of its folder, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Codings, JpegDecode,
    ::testing::Values(JpegCase{"Baseline", JpegCoding::Baseline, false, ""},
                      JpegCase{"BaselineSubsampled", JpegCoding::Baseline, true, ""},
                      JpegCase{"Progressive", JpegCoding::Progressive, false, ""},
                      JpegCase{"ProgressiveSubsampled", JpegCoding::Progressive, true, ""},
                      JpegCase{"Arithmetic", JpegCoding::Arithmetic, false, "arithmetic-coded"},
                      JpegCase{"RefinedNinetyFourTimes", JpegCoding::Refined, false, "more than 4 times over"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(JpegDecodeCancel, ADecodeStopsOnceCancelled) {
    const std::string bytes = noiseJpeg(64, 64, JpegCoding::Progressive);
    // Set before the call, so the result does not hang on timing. The cancelled flag tells this
    // null surface from that of a refused picture.
    const std::atomic<bool> cancel{true};
    DecodedJpeg d = decodeJpeg(bytes, &cancel);
    EXPECT_EQ(d.surface, nullptr);
    EXPECT_TRUE(d.cancelled);
}

}  // namespace
}  // namespace story::sdl
