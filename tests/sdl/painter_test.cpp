// The frames of the fades and the impact effect, drawn from a composed still layer,
// match pixel for pixel the frames drawn layer by layer, and the still layer is drawn
// once for an effect, not once a frame.
#include "sdl/painter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "sdl/font.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;

class Canvas {
public:
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, kStageFormat);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool same(const Canvas& other) const {
        for (int y = 0; y < kStageHeight; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            if (std::memcmp(a, b, kStageWidth * 4) != 0) return false;
        }
        return true;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("painter_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "adv");
        fs::create_directories(dir_ / "chara");
        // A background with detail in every column, and a body whose edge is half transparent.
        SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
        for (int x = 0; x < kStageWidth; x += 3) {
            SDL_Rect r{x, 0, 3, kStageHeight};
            SDL_FillRect(bg, &r, SDL_MapRGBA(bg->format, static_cast<Uint8>(x), static_cast<Uint8>(255 - x / 3), 90, 255));
        }
        ASSERT_EQ(IMG_SavePNG(bg, (dir_ / "adv/g01_s001_t1.png").c_str()), 0);
        SDL_FreeSurface(bg);
        SDL_Surface* body = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(body, nullptr, 0);
        for (int i = 0; i < 10; ++i) {
            SDL_Rect r{200 + i * 8, 300 + i * 20, 320 - i * 16, 900};
            SDL_FillRect(body, &r, SDL_MapRGBA(body->format, 220, 60, 60, static_cast<Uint8>(60 + i * 20)));
        }
        ASSERT_EQ(IMG_SavePNG(body, (dir_ / "chara/qk_01a_up.png").c_str()), 0);
        SDL_FreeSurface(body);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A background scrolled off to the left, a body, a stand-in face, and a text.
    Snapshot stage() const {
        Snapshot s;
        s.stage.nodes[0] = NodeView{"adv/g01_s001_t1.png", -9, 0};
        s.stage.nodes[2] = NodeView{"chara/qk_01a_up.png", 0, 0};
        s.stage.nodes[4] = NodeView{"chara/qk_01_f2_up.png", 0, 0};
        s.window.visible = true;
        s.window.hasText = true;
        s.window.plate = "カルヴォルン";
        s.window.lines = {"遅かったな。", "道が混んでいたんだ。"};
        s.window.awaitingTap = true;
        return s;
    }

    fs::path dir_;
};

TEST_F(PainterTest, EffectFramesFromTheComposedLayerMatchFramesDrawnWhole) {
    FontFace face;
    if (auto found = findJapaneseFont()) face = *found;
    Canvas composedCanvas, wholeCanvas;
    TextRenderer composedText(composedCanvas.renderer, face), wholeText(wholeCanvas.renderer, face);
    PictureCache composedPictures(composedCanvas.renderer, dir_.string(), 64 << 20);
    PictureCache wholePictures(wholeCanvas.renderer, dir_.string(), 64 << 20);
    Painter composed(composedCanvas.renderer, composedText, composedPictures, composedCanvas.surface);
    Painter whole(wholeCanvas.renderer, wholeText, wholePictures, wholeCanvas.surface);
    whole.setComposing(false);

    struct Step {
        const char* name;
        double darkness;
        double impact;
        bool options;
    };
    // Each effect's frames in turn, as they come; the options change what a fade holds still.
    const Step steps[] = {
        {"FadeInStart", 0.95, -1, false}, {"FadeInMiddle", 0.5, -1, false}, {"FadeInEnd", 0.02, -1, false},
        {"ImpactFlash", 0, 0.05, false},  {"ImpactShakeLeft", 0, 0.1, false}, {"ImpactShakeRight", 0, 0.2, false},
        {"ImpactLate", 0, 0.9, false},    {"FadeOverOptions", 0.4, -1, true},  {"FadeOutLate", 0.7, -1, true},
    };
    for (const auto& step : steps) {
        Snapshot s = stage();
        s.darkness = step.darkness;
        s.impact = step.impact;
        if (step.options) s.options = {"声をかける", "黙って見ている", "本棚の陰に隠れる"};
        composed.drawStory(s, true);
        whole.drawStory(s, true);
        SDL_RenderPresent(composedCanvas.renderer);
        SDL_RenderPresent(wholeCanvas.renderer);
        EXPECT_TRUE(composedCanvas.same(wholeCanvas)) << step.name;
    }
    // The fade in, the impact, and the fade over the options: one still layer each.
    EXPECT_EQ(composed.compositions(), 3);
    EXPECT_EQ(whole.compositions(), 0);
}

TEST_F(PainterTest, AChangedStageIsComposedAgain) {
    Canvas canvas;
    TextRenderer text(canvas.renderer, FontFace{});
    PictureCache pictures(canvas.renderer, dir_.string(), 64 << 20);
    Painter painter(canvas.renderer, text, pictures, canvas.surface);
    Snapshot s = stage();
    s.darkness = 0.5;
    painter.drawStory(s, false);
    painter.drawStory(s, false);
    EXPECT_EQ(painter.compositions(), 1);
    s.stage.nodes[2].x = 4;
    painter.drawStory(s, false);
    EXPECT_EQ(painter.compositions(), 2);
    s.window.lines.push_back("三行目");
    painter.drawStory(s, false);
    EXPECT_EQ(painter.compositions(), 3);
    // A frame without an effect draws the layers as they stand.
    s.darkness = 0;
    painter.drawStory(s, false);
    EXPECT_EQ(painter.compositions(), 3);
}

}  // namespace
}  // namespace story::sdl
