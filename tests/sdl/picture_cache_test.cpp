#include "sdl/picture_cache.h"

#include <sys/stat.h>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "sdl/picture_check.h"
#include "sdl/picture_header.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;

// A software renderer over a surface: no window, no video driver.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cache_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "adv");
        fs::create_directories(dir_ / "chara");
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        fs::remove_all(dir_);
    }

    // A picture of w x h in one colour, as PNG or JPEG whatever its name says.
    void picture(const std::string& path, int w, int h, bool jpeg) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
        const std::string file = (dir_ / path).string();
        ASSERT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    fs::path dir_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PictureCacheTest, APictureIsLoadedOnceHoweverOftenItIsShown) {
    picture("adv/g01_s001_t1.jpg", 72, 128, true);
    PictureCache cache(renderer_, dir_.string(), 1 << 20);
    for (int frame = 0; frame < 5; ++frame) {
        cache.beginFrame();
        EXPECT_NE(cache.get("adv/g01_s001_t1.jpg"), nullptr);
    }
    EXPECT_EQ(cache.loads(), 1u);
}

TEST_F(PictureCacheTest, JpegAndPngLoadInEitherFolder) {
    // As the content has it: a PNG among the backgrounds, JPEGs among the characters,
    // and the same name in both folders as two files.
    picture("adv/qk_direct226.png", 8, 8, false);
    picture("chara/qk_direct226.png", 8, 8, false);
    picture("chara/qk_direct243.jpg", 8, 8, true);
    PictureCache cache(renderer_, dir_.string(), 1 << 20);
    EXPECT_NE(cache.get("adv/qk_direct226.png"), nullptr);
    EXPECT_NE(cache.get("chara/qk_direct226.png"), nullptr);
    EXPECT_NE(cache.get("chara/qk_direct243.jpg"), nullptr);
    EXPECT_EQ(cache.loads(), 3u);
    EXPECT_NE(cache.get("adv/qk_direct226.png"), cache.get("chara/qk_direct226.png"));
}

TEST_F(PictureCacheTest, AMissingPictureIsReportedOnceAndNotLookedForAgain) {
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame();
        EXPECT_EQ(cache.get("chara/qk_01a_up.png"), nullptr);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("chara/qk_01a_up.png"), std::string::npos);
    // A file that turns up later is not picked up mid-reading: the answer stays the same.
    picture("chara/qk_01a_up.png", 8, 8, false);
    EXPECT_EQ(cache.get("chara/qk_01a_up.png"), nullptr);
    EXPECT_EQ(cache.loads(), 0u);
}

TEST_F(PictureCacheTest, APathOutsideTheAssetFormIsNeverOpened) {
    picture("adv/g01_s001_t1.jpg", 8, 8, true);
    PictureCache cache(renderer_, (dir_ / "chara").string(), 1 << 20);
    EXPECT_EQ(cache.get("../adv/g01_s001_t1.jpg"), nullptr);
    EXPECT_EQ(cache.loads(), 0u);
}

TEST_F(PictureCacheTest, OnlyTheVisiblePartOfACharacterPictureIsKept) {
    // A stage-sized picture, transparent but for a figure.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    SDL_Rect figure{250, 400, 180, 880};
    SDL_FillRect(s, &figure, SDL_MapRGBA(s->format, 10, 200, 10, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "chara/qk_01a_up.png").c_str()), 0);
    SDL_FreeSurface(s);

    PictureCache cache(renderer_, dir_.string(), 64 << 20);
    const Picture* p = cache.get("chara/qk_01a_up.png");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->texture, nullptr);
    EXPECT_EQ(p->fullW, 720);
    EXPECT_EQ(p->fullH, 1280);
    EXPECT_EQ(p->kept.x, figure.x);
    EXPECT_EQ(p->kept.y, figure.y);
    EXPECT_EQ(p->kept.w, figure.w);
    EXPECT_EQ(p->kept.h, figure.h);
    EXPECT_EQ(cache.bytes(), static_cast<std::size_t>(figure.w) * figure.h * 4);
}

TEST_F(PictureCacheTest, TheBudgetLetsGoOfTheLeastRecentlyShownButNeverOfThisFrame) {
    // Each picture takes 32x32x4 = 4 KiB; the budget holds two.
    for (const char* name : {"adv/a.jpg", "adv/b.jpg", "adv/c.jpg"}) picture(name, 32, 32, false);
    PictureCache cache(renderer_, dir_.string(), 2 * 4096);

    cache.beginFrame();
    ASSERT_NE(cache.get("adv/a.jpg"), nullptr);
    ASSERT_NE(cache.get("adv/b.jpg"), nullptr);
    cache.beginFrame();
    ASSERT_NE(cache.get("adv/b.jpg"), nullptr);  // b shown again: a is now the oldest
    ASSERT_NE(cache.get("adv/c.jpg"), nullptr);  // makes room by letting a go
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_LE(cache.bytes(), 2u * 4096);
    const auto loads = cache.loads();
    EXPECT_NE(cache.get("adv/b.jpg"), nullptr);
    EXPECT_EQ(cache.loads(), loads);  // b stayed

    // Three pictures in one frame: over the budget rather than freeing one still to draw.
    cache.beginFrame();
    SDL_Texture* a = cache.get("adv/a.jpg")->texture;
    SDL_Texture* b = cache.get("adv/b.jpg")->texture;
    SDL_Texture* c = cache.get("adv/c.jpg")->texture;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.count(), 3u);
    // All three still draw: the textures were not destroyed under the frame.
    SDL_Rect r{0, 0, 8, 8};
    EXPECT_EQ(SDL_RenderCopy(renderer_, a, nullptr, &r), 0);
    EXPECT_EQ(SDL_RenderCopy(renderer_, b, nullptr, &r), 0);
    EXPECT_EQ(SDL_RenderCopy(renderer_, c, nullptr, &r), 0);
}

// Waits (a few seconds at most) until the decoding thread has handed over `count` pictures.
bool waitForReady(const std::atomic<int>& ready, int count) {
    for (int i = 0; i < 500 && ready.load() < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ready.load() >= count;
}

TEST_F(PictureCacheTest, APictureDecodedAheadIsShownWithoutDecodingAgain) {
    picture("adv/g01_s001_t1.jpg", 72, 128, true);
    picture("chara/qk_01a_up.png", 72, 128, false);
    PictureCache cache(renderer_, dir_.string(), 1 << 20);
    std::atomic<int> ready{0};
    cache.prefetch({"adv/g01_s001_t1.jpg", "chara/qk_01a_up.png"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 2));
    EXPECT_EQ(cache.takePrefetched(), 2);
    EXPECT_FALSE(cache.prefetching());
    EXPECT_EQ(cache.count(), 2u);

    cache.beginFrame();
    const Picture* bg = cache.get("adv/g01_s001_t1.jpg");
    const Picture* body = cache.get("chara/qk_01a_up.png");
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(bg->texture, nullptr);
    EXPECT_EQ(body->fullW, 72);
    EXPECT_EQ(cache.loads(), 0u);
    EXPECT_EQ(cache.prefetched(), 2u);
}

TEST_F(PictureCacheTest, AFrameTakesWhatWasDecodedAheadBeforeItWasHandedOver) {
    picture("adv/g01_s001_t1.jpg", 72, 128, true);
    PictureCache cache(renderer_, dir_.string(), 1 << 20);
    std::atomic<int> ready{0};
    cache.prefetch({"adv/g01_s001_t1.jpg"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 1));
    ASSERT_NE(cache.get("adv/g01_s001_t1.jpg"), nullptr);
    EXPECT_EQ(cache.loads(), 0u);
    EXPECT_EQ(cache.takePrefetched(), 0);  // nothing left to take
    EXPECT_EQ(cache.count(), 1u);
}

TEST_F(PictureCacheTest, AMissingPictureDecodedAheadIsReportedOnlyWhenShown) {
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    std::atomic<int> ready{0};
    cache.prefetch({"chara/qk_01a_up.png", "../adv/x.jpg"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 1));
    EXPECT_EQ(cache.takePrefetched(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cache.get("chara/qk_01a_up.png"), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("chara/qk_01a_up.png"), std::string::npos);
}

TEST_F(PictureCacheTest, PicturesDecodedAheadStayWithinTheBudgetAndNeverPushOutTheFrame) {
    // 4 KiB each; the budget holds two.
    for (const char* name : {"adv/a.jpg", "adv/b.jpg", "adv/c.jpg", "adv/d.jpg"}) picture(name, 32, 32, false);
    PictureCache cache(renderer_, dir_.string(), 2 * 4096);
    cache.beginFrame();
    SDL_Texture* a = cache.get("adv/a.jpg")->texture;
    SDL_Texture* b = cache.get("adv/b.jpg")->texture;

    std::atomic<int> ready{0};
    cache.prefetch({"adv/c.jpg"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 1));
    EXPECT_EQ(cache.takePrefetched(), 0);  // both held pictures are on screen: c is dropped
    EXPECT_EQ(cache.count(), 2u);
    SDL_Rect r{0, 0, 8, 8};
    EXPECT_EQ(SDL_RenderCopy(renderer_, a, nullptr, &r), 0);
    EXPECT_EQ(SDL_RenderCopy(renderer_, b, nullptr, &r), 0);

    // The next frame shows only a: c and d may come ahead, but d not by pushing out c.
    cache.beginFrame();
    ASSERT_NE(cache.get("adv/a.jpg"), nullptr);
    ready = 0;
    cache.prefetch({"adv/c.jpg", "adv/d.jpg"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 2));
    EXPECT_EQ(cache.takePrefetched(), 1);
    EXPECT_LE(cache.bytes(), 2u * 4096);
    const auto loads = cache.loads();
    ASSERT_NE(cache.get("adv/a.jpg"), nullptr);
    ASSERT_NE(cache.get("adv/c.jpg"), nullptr);
    EXPECT_EQ(cache.loads(), loads);
}

TEST_F(PictureCacheTest, PicturesDecodedAheadAndNotTakenWaitWithinTheBudget) {
    // 64 KiB each when decoded; the budget holds four. The drawing thread takes none
    // for a while, as when it is busy with a slow frame.
    std::vector<std::string> paths;
    for (int i = 0; i < 20; ++i) {
        paths.push_back("adv/p" + std::to_string(i) + ".png");
        picture(paths.back(), 128, 128, false);
    }
    constexpr std::size_t kPicture = 128 * 128 * 4;
    PictureCache cache(renderer_, dir_.string(), 4 * kPicture);
    std::atomic<int> ready{0};
    cache.prefetch(paths, [&] { ++ready; });
    auto settled = [&] {
        // Until no picture has come for a while (or all have).
        int seen = -1;
        while (seen != ready.load() && ready.load() < 20) {
            seen = ready.load();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return ready.load();
    };
    const int decoded = settled();
    EXPECT_LE(decoded, 5);  // the budget's worth, and the one that went past it
    EXPECT_LE(cache.waitingBytes(), 5 * kPicture);
    EXPECT_TRUE(cache.prefetching());
    // Once taken, the rest are decoded in turn.
    EXPECT_GT(cache.takePrefetched(), 0);
    EXPECT_GT(settled(), decoded);
}

// Bytes of a PNG whose header claims w x h and that holds no pixels at all.
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += be(13) + "IHDR" + be(w) + be(h) + std::string("\x08\x02\x00\x00\x00", 5) + be(0);
    return png + std::string(69 - png.size(), '\0');  // as small as the file that was tried
}

// A baseline JPEG frame header claiming w x h after an APP0 segment, then a little scan.
std::string jpegClaiming(std::uint16_t w, std::uint16_t h) {
    auto be16 = [](std::uint16_t v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; };
    std::string j("\xFF\xD8", 2);
    j += std::string("\xFF\xE0", 2) + be16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    j += std::string("\xFF\xC0", 2) + be16(17) + "\x08" + be16(h) + be16(w) +
         std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
    j += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14) + std::string(600, '\0');
    return j + std::string("\xFF\xD9", 2);
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PictureCacheTest, TheHeaderGivesThePicturesSizeBeforeAnythingIsDecoded) {
    picture("adv/real.png", 37, 21, false);
    picture("adv/real.jpg", 37, 21, true);
    struct Case {
        const char* name;
        std::string bytes;
        int w, h;  // 0: no size
    } cases[] = {
        {"a PNG", fileText(dir_ / "adv/real.png"), 37, 21},
        {"a JPEG, its frame after other segments", fileText(dir_ / "adv/real.jpg"), 37, 21},
        {"a PNG claiming 30000x30000", pngClaiming(30000, 30000), 30000, 30000},
        {"a JPEG claiming 20000x20000", jpegClaiming(20000, 20000), 20000, 20000},
        {"a PNG cut inside its header", pngClaiming(30, 30).substr(0, 20), 0, 0},
        {"a PNG claiming no pixels", pngClaiming(0, 30), 0, 0},
        {"a JPEG whose scan comes before any frame",
         std::string("\xFF\xD8\xFF\xDA\x00\x0C", 6) + std::string(40, '\0'), 0, 0},
        {"a JPEG cut inside a segment", jpegClaiming(20, 20).substr(0, 24), 0, 0},
        {"neither", "GIF89a......", 0, 0},
    };
    for (const auto& c : cases) {
        auto size = pictureSize(c.bytes);
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.name;
        } else {
            ASSERT_TRUE(size) << c.name;
            EXPECT_EQ(size->w, c.w) << c.name;
            EXPECT_EQ(size->h, c.h) << c.name;
        }
    }
}

TEST_F(PictureCacheTest, APictureLargerThanAPictureMayBeIsAStandInAtOnceAndReportedOnce) {
    // The budget holds 64x64; the limits a side and in all stand far above any stage picture.
    std::ofstream(dir_ / "adv/bomb.png", std::ios::binary) << pngClaiming(30000, 30000);
    std::ofstream(dir_ / "adv/bomb.jpg", std::ios::binary) << jpegClaiming(20000, 20000);
    std::ofstream(dir_ / "adv/tall.png", std::ios::binary) << pngClaiming(1, PictureCache::kMostSide + 1);
    picture("adv/overbudget.png", 65, 64, false);
    picture("adv/fits.png", 64, 64, false);
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 64 * 64 * 4, [&](const std::string& line) { log.push_back(line); });
    for (const char* path : {"adv/bomb.png", "adv/bomb.jpg", "adv/tall.png", "adv/overbudget.png"}) {
        log.clear();
        const auto started = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 3; ++frame) {
            cache.beginFrame();
            EXPECT_EQ(cache.get(path), nullptr) << path;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << path;
        ASSERT_EQ(log.size(), 1u) << path;
        EXPECT_NE(log[0].find("larger than a picture may be"), std::string::npos) << log[0];
    }
    EXPECT_EQ(cache.bytes(), 0u);
    ASSERT_NE(cache.get("adv/fits.png"), nullptr);
    EXPECT_LE(cache.bytes(), 64u * 64 * 4);
}

TEST_F(PictureCacheTest, AFifoAmongThePicturesHoldsNoThread) {
    ASSERT_EQ(::mkfifo((dir_ / "adv/shown.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir_ / "adv/ahead.png").c_str(), 0600), 0);
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(cache.get("adv/shown.png"), nullptr);
    // Ahead on the decoding thread, then asked for by the frame before it is taken.
    std::atomic<int> ready{0};
    cache.prefetch({"adv/ahead.png"}, [&] { ++ready; });
    EXPECT_EQ(cache.get("adv/ahead.png"), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    ASSERT_EQ(log.size(), 2u);
    for (const auto& line : log) EXPECT_NE(line.find("not a regular file"), std::string::npos) << line;
}

TEST_F(PictureCacheTest, APictureThatFailedAheadIsNotDecodedAgainWhenShown) {
    std::ofstream(dir_ / "adv/bomb.png", std::ios::binary) << pngClaiming(30000, 30000);
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    std::atomic<int> ready{0};
    cache.prefetch({"adv/bomb.png"}, [&] { ++ready; });
    ASSERT_TRUE(waitForReady(ready, 1));
    EXPECT_EQ(cache.takePrefetched(), 0);
    EXPECT_TRUE(log.empty());
    // Were it decoded again, the good picture now in its place would be shown.
    fs::remove(dir_ / "adv/bomb.png");
    picture("adv/bomb.png", 8, 8, false);
    cache.prefetch({"adv/bomb.png"}, [&] { ++ready; });  // not queued again either
    EXPECT_EQ(cache.get("adv/bomb.png"), nullptr);
    EXPECT_EQ(cache.loads(), 0u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("30000x30000"), std::string::npos) << log[0];
}


std::string be32(std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(static_cast<std::uint32_t>(crc));
}

std::string deflated(const std::string& raw, int level = 9) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), level);
    out.resize(size);
    return out;
}

// An RGB PNG of w x h made by hand, its rows all `grey`: its image data `extra` bytes
// longer than its pixels take, and `before` put between the header and the data.
std::string handPng(std::uint32_t w, std::uint32_t h, bool interlaced, std::size_t extra = 0,
                    const std::string& before = {}, unsigned char grey = 0x80) {
    std::string raw;
    auto rows = [&](std::uint32_t across, std::uint32_t down) {
        if (across == 0) return;
        for (std::uint32_t y = 0; y < down; ++y) raw += '\0' + std::string(across * 3, static_cast<char>(grey));
    };
    if (!interlaced) {
        rows(w, h);
    } else {
        const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : passes) {
            rows(w > static_cast<std::uint32_t>(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0,
                 h > static_cast<std::uint32_t>(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0);
        }
    }
    raw += std::string(extra, '\0');
    std::string ihdr = be32(w) + be32(h) + std::string("\x08\x02\x00\x00", 4) + (interlaced ? '\x01' : '\x00');
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + before + pngChunk("IDAT", deflated(raw)) +
           pngChunk("IEND", "");
}

// A progressive JPEG's markers: a 1920x1920 greyscale frame, then `scans` empty AC scans.
std::string progressiveJpeg(int scans) {
    std::string j("\xFF\xD8", 2);
    j += std::string("\xFF\xC2\x00\x0B\x08\x07\x80\x07\x80\x01\x01\x11\x00", 13);
    for (int i = 0; i < scans; ++i) j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10);
    return j + std::string("\xFF\xD9", 2);
}

TEST_F(PictureCacheTest, APictureCostsWhatItsPixelsCost) {
    // Each a file that is small, whose header gives a tiny picture, and that once took
    // seconds and up to gigabytes to decode; now each is refused or stripped before a
    // decoder sees it.
    const std::string zeros8M = deflated(std::string(8u << 20, '\0'));
    std::string zText, iText;
    for (int i = 0; i < 300; ++i) {
        zText += pngChunk("zTXt", std::string("Comment\0\0", 9) + zeros8M);
        iText += pngChunk("iTXt", std::string("Comment\0\x01\0\0\0", 12) + zeros8M);
    }
    std::string manyChunks;
    for (std::size_t i = 0; i <= kMostPngChunks; ++i) manyChunks += pngChunk("tEXt", std::string("a\0b", 3));
    // An SVG in a JPEG's APP0, a 1x1 frame, and a segment that runs past the end. The
    // segment's length holds no zero byte, so the text reads as an SVG from the start.
    std::string svgJpeg("\xFF\xD8", 2);
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='20000' height='20000'>"
                      "<rect width='20000' height='20000' fill='red'/></svg>";
    svg.resize(0x111 - 2, ' ');
    svgJpeg += std::string("\xFF\xE0", 2) + std::string(1, static_cast<char>((svg.size() + 2) >> 8)) +
               std::string(1, static_cast<char>(svg.size() + 2)) + svg;
    svgJpeg += std::string("\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00", 13) + std::string("\xFF\xE1\xFF\xF0", 4);
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;  // empty: the picture is shown
    } cases[] = {
        {"adv/ztxt.png", handPng(1, 1, false, 0, zText), ""},
        {"adv/itxt.png", handPng(1, 1, false, 0, iText), ""},
        {"adv/chunks.png", handPng(1, 1, false, 0, manyChunks), "more than 65536 chunks"},
        {"adv/idat.png", handPng(1, 1, false, 64u << 20), "image data holds more than its 1x1 pixels"},
        {"adv/idat_interlaced.png", handPng(9, 9, true, 1), "image data holds more than its 9x9 pixels"},
        {"adv/scans.jpg", progressiveJpeg(10000), "more than 100 scans"},
        {"adv/svg.jpg", svgJpeg, "a stand-in"},
    };
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 64 << 20, [&](const std::string& line) { log.push_back(line); });
    for (const auto& c : cases) {
        std::ofstream(dir_ / c.name, std::ios::binary) << c.bytes;
        log.clear();
        const auto started = std::chrono::steady_clock::now();
        const Picture* p = cache.get(c.name);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000)) << c.name;
        if (*c.logged == '\0') {
            ASSERT_NE(p, nullptr) << c.name << ": " << (log.empty() ? "" : log[0]);
            EXPECT_EQ(p->fullW, 1) << c.name;
            EXPECT_TRUE(log.empty()) << c.name;
        } else {
            EXPECT_EQ(p, nullptr) << c.name;
            ASSERT_EQ(log.size(), 1u) << c.name;
            EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
            // Nothing was decoded to find the sizes apart.
            EXPECT_EQ(log[0].find("not the size its header gives"), std::string::npos) << log[0];
        }
    }
    EXPECT_LE(cache.bytes(), 1024u);
}

TEST_F(PictureCacheTest, WhatEncodersWriteIsDecodedAsBefore) {
    // Exact image data, plain and interlaced, with the chunks a real file carries:
    // the same pixels, none of the chunks counted against it.
    const std::string text = pngChunk("tEXt", std::string("Software\0x", 10)) +
                             pngChunk("zTXt", std::string("Comment\0\0", 9) + deflated("a few words")) +
                             pngChunk("gAMA", be32(45455)) + pngChunk("pHYs", be32(2835) + be32(2835) + "\x01");
    std::ofstream(dir_ / "adv/plain.png", std::ios::binary) << handPng(37, 21, false, 0, text, 0x40);
    std::ofstream(dir_ / "adv/interlaced.png", std::ios::binary) << handPng(37, 21, true, 0, text, 0x40);
    std::ofstream(dir_ / "adv/scans.jpg", std::ios::binary) << progressiveJpeg(kMostJpegScans);
    picture("adv/baseline.jpg", 37, 21, true);
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    for (const char* path : {"adv/plain.png", "adv/interlaced.png", "adv/baseline.jpg"}) {
        const Picture* p = cache.get(path);
        ASSERT_NE(p, nullptr) << path << ": " << (log.empty() ? "" : log.back());
        EXPECT_EQ(p->fullW, 37) << path;
        EXPECT_EQ(p->fullH, 21) << path;
    }
    EXPECT_TRUE(log.empty()) << log.front();
    // Drawn: the hand-made rows are grey 0x40 throughout.
    SDL_Rect all{0, 0, 64, 64};
    SDL_FillRect(target_, nullptr, 0);
    SDL_RenderCopy(renderer_, cache.get("adv/interlaced.png")->texture, nullptr, &all);
    SDL_RenderFlush(renderer_);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(static_cast<const Uint32*>(target_->pixels)[32 * (target_->pitch / 4) + 32], target_->format, &r, &g, &b);
    EXPECT_EQ(r, 0x40);
    EXPECT_EQ(b, 0x40);
    // As many scans as may be: its markers pass the check (the frame has no data to decode).
    const auto size = pictureSize(fileText(dir_ / "adv/scans.jpg"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->kind, PictureKind::Jpeg);
    EXPECT_EQ(checkPicture(fileText(dir_ / "adv/scans.jpg"), *size).problem, "");
}

TEST_F(PictureCacheTest, APictureIsDecodedAsItsHeaderSaysNotAsItsNameSays) {
    // A JPEG named .png and a PNG named .jpg decode by their own loaders; a file whose
    // header is neither is a stand-in whatever else it could be read as.
    picture("adv/jpeg.png", 8, 8, true);
    picture("adv/png.jpg", 8, 8, false);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SaveBMP(s, (dir_ / "adv/bitmap.png").c_str()), 0);
    SDL_FreeSurface(s);
    std::ofstream(dir_ / "adv/svg.jpg", std::ios::binary)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>";
    std::vector<std::string> log;
    PictureCache cache(renderer_, dir_.string(), 1 << 20, [&](const std::string& line) { log.push_back(line); });
    EXPECT_NE(cache.get("adv/jpeg.png"), nullptr);
    EXPECT_NE(cache.get("adv/png.jpg"), nullptr);
    EXPECT_EQ(cache.get("adv/bitmap.png"), nullptr);
    EXPECT_EQ(cache.get("adv/svg.jpg"), nullptr);
    ASSERT_EQ(log.size(), 2u);
    for (const auto& line : log) EXPECT_NE(line.find("not a PNG or JPEG picture"), std::string::npos) << line;
}

// The costliest picture there may be to decode: 1920x1920 in 16-bit RGBA noise, every
// row Paeth-filtered, stored without compression (29.5 MB, within the 32 MiB bound).
std::string costliestPng() {
    constexpr std::uint32_t kSide = 1920;
    std::string raw;
    raw.reserve(kSide * (1 + kSide * 8));
    std::uint32_t seed = 12345;
    for (std::uint32_t y = 0; y < kSide; ++y) {
        raw += '\x04';
        for (std::uint32_t x = 0; x < kSide * 8; ++x) {
            seed = seed * 1664525u + 1013904223u;
            raw += static_cast<char>(seed >> 24);
        }
    }
    const std::string ihdr = be32(kSide) + be32(kSide) + std::string("\x10\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", deflated(raw, 0)) +
           pngChunk("IEND", "");
}

TEST_F(PictureCacheTest, LettingGoOfTheCacheStopsADecodeAheadAtOnce) {
    std::ofstream(dir_ / "adv/costly.png", std::ios::binary) << costliestPng();
    using Clock = std::chrono::steady_clock;
    // What the decode takes whole, on this machine now.
    Clock::duration whole{};
    {
        PictureCache cache(renderer_, dir_.string(), 64 << 20);
        const auto started = Clock::now();
        ASSERT_NE(cache.get("adv/costly.png"), nullptr);
        whole = Clock::now() - started;
    }
    // Closing while it is decoded ahead: the decode stops at its next read, and nothing
    // of it is kept or reported.
    std::vector<std::string> log;
    Clock::duration closing{};
    {
        auto cache = std::make_unique<PictureCache>(renderer_, dir_.string(), 64 << 20,
                                                    [&](const std::string& line) { log.push_back(line); });
        cache->prefetch({"adv/costly.png"});
        std::this_thread::sleep_for(whole / 5);
        ASSERT_TRUE(cache->prefetching());
        const auto started = Clock::now();
        cache.reset();
        closing = Clock::now() - started;
    }
    EXPECT_LT(closing, whole / 4) << "closing took " << std::chrono::duration<double, std::milli>(closing).count()
                                  << " ms, the decode " << std::chrono::duration<double, std::milli>(whole).count()
                                  << " ms";
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace story::sdl
