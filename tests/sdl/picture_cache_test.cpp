#include "sdl/picture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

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

}  // namespace
}  // namespace story::sdl
