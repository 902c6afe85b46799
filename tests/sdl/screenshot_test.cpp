// The headless runner's PNG frames of a small fixture episode, checked pixel by pixel:
// where nodes stand, a face on its body, two characters on opposite sides, the scroll
// ending exactly where the next label's full-screen picture stands, no plate on
// narration, the plain black and white pictures, and one load per picture.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "headless/headless_runner.h"
#include "sdl/painter.h"
#include "sdl/png_frame_writer.h"
#include "sdl/stand_in.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(STORY_SDL_FIXTURES) + "/stage";

constexpr Colour kBackground{40, 90, 160, 255};
constexpr Colour kBody{200, 60, 60, 255};
constexpr Colour kFace{250, 220, 40, 255};
constexpr Colour kScrollStart{30, 30, 30, 255};
const Rect kBodyArea{240, 340, 240, 940};
const Rect kFaceArea{320, 380, 80, 60};

class Frame {
public:
    explicit Frame(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Frame() { SDL_FreeSurface(surface_); }
    Frame(const Frame&) = delete;
    bool ok() const { return surface_ && surface_->w == kStageWidth && surface_->h == kStageHeight; }
    Colour at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return Colour{p[0], p[1], p[2], p[3]};
    }
    // True when the rows [top, bottom) are the same in both frames, pixel for pixel.
    bool sameRows(const Frame& other, int top, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            const auto* a = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch;
            if (!std::equal(a, a + kStageWidth * 4, b)) return false;
        }
        return true;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// JPEG moves a flat colour by a step or two.
::testing::AssertionResult near(Colour got, Colour want, int tolerance = 6) {
    const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("shots_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets" / "adv");
        fs::create_directories(dir_ / "assets" / "chara");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A stage-sized picture: transparent, or `fill` everywhere, with `mark` over `area`.
    void picture(const std::string& path, std::optional<Colour> fill, Colour mark, Rect area, bool jpeg) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, fill ? SDL_MapRGBA(s->format, fill->r, fill->g, fill->b, 255) : 0);
        SDL_Rect r{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h)};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, mark.r, mark.g, mark.b, 255));
        save(s, path, jpeg);
    }
    // A picture whose every pixel differs from its neighbours, so a shift of one shows.
    void pattern(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < kStageHeight; ++y) {
            for (int x = 0; x < kStageWidth; ++x) {
                Uint8* p = px + y * s->pitch + x * 4;
                p[0] = static_cast<Uint8>(x * 7);
                p[1] = static_cast<Uint8>(y * 3);
                p[2] = static_cast<Uint8>((x + y) * 5);
                p[3] = 255;
            }
        }
        save(s, path, true);
    }
    void save(SDL_Surface* s, const std::string& path, bool jpeg) {
        const std::string file = (dir_ / "assets" / path).string();
        ASSERT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 95) : IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        ++files_;
    }
    void pictures() {
        picture("adv/g01_s001_t1.jpg", kBackground, kBackground, Rect{}, true);
        picture("chara/qk_01a_up.png", std::nullopt, kBody, kBodyArea, false);
        picture("chara/qk_01_f4_up.png", std::nullopt, kFace, kFaceArea, false);
        picture("adv/qk_01_e1_2.jpg", kScrollStart, kScrollStart, Rect{}, true);
        pattern("adv/qk_01_e1_1.jpg");
    }

    // Plays the fixture episode through the headless runner; the frames in order.
    std::vector<fs::path> shoot(const fs::path& assets) {
        const std::string scripts = kFixture;
        const std::string assetText = assets.string();
        const std::string out = (dir_ / "frames").string();
        const char* argv[] = {"storyplayer", "--headless", "--scripts", scripts.c_str(), "--assets", assetText.c_str(),
                              "--episode", "kalvorn/main/1/1", "--screenshot", out.c_str()};
        status_ = headless::run(10, const_cast<char**>(argv), &writer_);
        std::vector<fs::path> frames;
        for (const auto& entry : fs::directory_iterator(out)) frames.push_back(entry.path());
        std::sort(frames.begin(), frames.end());
        return frames;
    }

    fs::path dir_;
    PngFrameWriter writer_;
    int files_ = 0;
    int status_ = -1;
};

TEST_F(ScreenshotTest, FramesAreNamedByOrderAndLabelAddress) {
    auto frames = shoot(dir_ / "assets");
    EXPECT_EQ(status_, 0);
    ASSERT_EQ(frames.size(), 7u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char order[32];
        std::snprintf(order, sizeof order, "%05zu", i + 1);
        EXPECT_EQ(frames[i].filename().string(),
                  std::string(order) + "_kalvorn_main_1_1_p1_l" + std::to_string(i + 1) + ".png");
    }
}

TEST_F(ScreenshotTest, PicturesStandWhereTheyDrawThemselvesFacesOverBodies) {
    pictures();
    auto frames = shoot(dir_ / "assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame first(frames[0]);
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(near(first.at(100, 300), kBackground));
    const int bodyLeft = static_cast<int>(kBodyArea.x);
    const int faceLeft = static_cast<int>(kFaceArea.x);
    EXPECT_EQ(first.at(bodyLeft + 10, 800), kBody);              // the body at its own place
    EXPECT_EQ(first.at(bodyLeft - 2, 800).r, first.at(100, 800).r);  // and not a pixel wider
    EXPECT_EQ(first.at(360, 410), kFace);                        // the face over it
    EXPECT_EQ(first.at(faceLeft - 4, 410), kBody);               // with the body around it
}

TEST_F(ScreenshotTest, NarrationShowsNoPlateSpeechDoes) {
    pictures();
    auto frames = shoot(dir_ / "assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame speech(frames[0]);
    Frame narration(frames[2]);
    const int px = static_cast<int>(kPlateRect.x) + 12;
    const int py = static_cast<int>(kPlateRect.y + kPlateRect.h / 2);
    EXPECT_FALSE(near(speech.at(px, py), kBackground, 30));
    EXPECT_TRUE(near(narration.at(px, py), kBackground));
    // The window itself is up on both.
    EXPECT_FALSE(near(narration.at(360, static_cast<int>(kWindowRect.y + kWindowRect.h - 20)), kBackground, 30));
}

TEST_F(ScreenshotTest, TwoCharactersStandOnOppositeSides) {
    pictures();  // label 2's characters have no files: their stand-ins show where they stand
    auto frames = shoot(dir_ / "assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame two(frames[1]);
    const StandIn left = describeStandIn("chara/qk_01a_lg_l.png");
    const StandIn right = describeStandIn("chara/qk_02a_lg_r.png");
    ASSERT_NE(left.colour, right.colour);
    const FigureShape l = figureShape(left.placement);
    const FigureShape r = figureShape(right.placement);
    const int y = static_cast<int>(l.bodyTop + 260);
    EXPECT_LT(l.centreX, kStageWidth / 2.0);
    EXPECT_GT(r.centreX, kStageWidth / 2.0);
    EXPECT_EQ(two.at(static_cast<int>(l.centreX - l.shoulderWidth / 4), y), left.colour);
    EXPECT_EQ(two.at(static_cast<int>(r.centreX + r.shoulderWidth / 4), y), right.colour);
    EXPECT_TRUE(near(two.at(360, y), kBackground));  // apart, with the background between
}

TEST_F(ScreenshotTest, TheScrollEndsExactlyWhereTheNextLabelsPictureStands) {
    pictures();
    auto frames = shoot(dir_ / "assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame scrolled(frames[3]);  // label 4 at its tap wait, the scroll done
    Frame next(frames[4]);      // label 5: node 2's picture on node 1, by a cut
    ASSERT_TRUE(scrolled.ok() && next.ok());
    EXPECT_FALSE(near(scrolled.at(20, 20), kScrollStart, 2));
    // Above the message window the two frames are one picture, to the pixel.
    EXPECT_TRUE(scrolled.sameRows(next, 0, static_cast<int>(kPlateRect.y)));
}

TEST_F(ScreenshotTest, TheScrollOfStandInsEndsAlignedToo) {
    auto frames = shoot(dir_ / "no-assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame scrolled(frames[3]);
    Frame next(frames[4]);
    EXPECT_TRUE(scrolled.sameRows(next, 0, static_cast<int>(kPlateRect.y)));
    EXPECT_EQ(scrolled.at(20, 20), describeStandIn("adv/qk_01_e1_1.jpg").colour);
}

TEST_F(ScreenshotTest, BlackAndWhiteAreThePlainColoursWithoutFiles) {
    auto frames = shoot(dir_ / "no-assets");
    ASSERT_EQ(frames.size(), 7u);
    Frame white(frames[5]);
    Frame black(frames[6]);
    for (int y : {5, 300, 640, 1270}) {
        EXPECT_EQ(white.at(360, y), (Colour{255, 255, 255, 255})) << y;
        EXPECT_EQ(black.at(360, y), (Colour{0, 0, 0, 255})) << y;
    }
}

TEST_F(ScreenshotTest, EachPictureIsLoadedOnceAcrossLabelsThatShareIt) {
    pictures();
    shoot(dir_ / "assets");
    ASSERT_NE(writer_.pictures(), nullptr);
    // Labels 1 to 3 all show the same background; it is read from the disk once.
    EXPECT_EQ(writer_.pictures()->loads(), static_cast<std::uint64_t>(files_));
}

}  // namespace
}  // namespace story::sdl
