// The rendered lines the text renderer keeps: bounded by bytes however many lines a
// long reading brings, the least recently drawn let go first, a line still held never
// rendered again.
#include "sdl/text_renderer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "sdl/font.h"
#include "slow_font.h"

namespace story::sdl {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        canvas_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(canvas_, nullptr) << SDL_GetError();
        auto found = findJapaneseFont();
        ASSERT_TRUE(found) << "no Japanese font (tools/setup.sh installs fonts-noto-cjk)";
        face_ = *found;
    }
    void TearDown() override {
        if (canvas_) SDL_DestroyRenderer(canvas_);
        SDL_FreeSurface(target_);
    }

    static std::string line(int i) { return "第" + std::to_string(i) + "行のせりふ"; }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* canvas_ = nullptr;
    FontFace face_;
};

TEST_F(TextRendererTest, KeptLinesStayWithinTheirBudgetAndTheOldestGoFirst) {
    constexpr std::size_t kBudget = 256u << 10;
    TextRenderer text(canvas_, face_, kBudget);
    ASSERT_TRUE(text.ok()) << text.problem();

    // Far more lines than the budget holds, as page after page of a reading brings.
    constexpr int kLines = 200;
    for (int i = 0; i < kLines; ++i) {
        ASSERT_GT(text.draw(line(i), 30, Colour{240, 240, 240, 255}, 10, 10), 0) << line(i);
        ASSERT_LE(text.bytes(), kBudget) << "after line " << i;
    }
    EXPECT_EQ(text.renders(), static_cast<std::uint64_t>(kLines));
    EXPECT_GT(text.bytes(), kBudget / 2) << "the budget is used, not emptied";

    // The last lines are still held: drawing them again renders nothing.
    for (int i = kLines - 3; i < kLines; ++i) text.draw(line(i), 30, Colour{240, 240, 240, 255}, 10, 10);
    EXPECT_EQ(text.renders(), static_cast<std::uint64_t>(kLines));
    // The first was let go long ago and is rendered again; so is a known text in another colour.
    text.draw(line(0), 30, Colour{240, 240, 240, 255}, 10, 10);
    EXPECT_EQ(text.renders(), static_cast<std::uint64_t>(kLines + 1));
    text.draw(line(kLines - 1), 30, Colour{200, 40, 40, 255}, 10, 10);
    EXPECT_EQ(text.renders(), static_cast<std::uint64_t>(kLines + 2));
}

TEST_F(TextRendererTest, ALineLargerThanTheWholeBudgetIsStillDrawn) {
    TextRenderer text(canvas_, face_, 1024);
    ASSERT_TRUE(text.ok()) << text.problem();
    SDL_SetRenderDrawColor(canvas_, 0, 0, 0, 255);
    SDL_RenderClear(canvas_);
    EXPECT_GT(text.draw("見上げた空は高かった", 30, Colour{255, 255, 255, 255}, 10, 10), 0);
    SDL_RenderPresent(canvas_);
    int lit = 0;
    for (int y = 0; y < target_->h; ++y) {
        const auto* bytes = static_cast<const Uint8*>(target_->pixels) + y * target_->pitch;
        const auto* row = reinterpret_cast<const Uint32*>(bytes);
        for (int x = 0; x < target_->w; ++x) lit += (row[x] & 0x00FFFFFF) != 0;
    }
    EXPECT_GT(lit, 200) << "the line left no ink on the frame";
}

// A face that lacks a character hands it to the next: 𠮷 of 𠮷田, or kana after a Latin
// font. The Latin font stands in for a Japanese one that lacks a glyph the next has.
TEST_F(TextRendererTest, ACharacterTheFirstFaceLacksIsDrawnFromTheNext) {
    const FontFace latin{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};
    TextRenderer alone(canvas_, latin);
    ASSERT_TRUE(alone.ok()) << alone.problem() << " (fonts-dejavu-core)";
    TextRenderer both(canvas_, std::vector<FontFace>{latin, face_});
    TextRenderer japanese(canvas_, face_);
    ASSERT_TRUE(both.ok()) << both.problem();
    ASSERT_FALSE(alone.hasGlyph(U'あ'));
    EXPECT_TRUE(both.hasGlyph(U'あ'));
    EXPECT_TRUE(japanese.hasGlyph(U'\U00020BB7'));  // 𠮷
    // Each run is measured, and drawn, in the face that has it.
    EXPECT_DOUBLE_EQ(both.width("Aあ", 30), alone.width("A", 30) + japanese.width("あ", 30));
    EXPECT_GT(both.draw("Aあ𠮷田", 30, Colour{240, 240, 240, 255}, 10, 10), alone.width("A", 30));
}

TEST(FontOrder, NotoSansCjkJpFirstThenTheSystemsJapaneseFonts) {
    const FontCandidate noto{{"NotoSansCJK-Regular.ttc", 0}, {"Noto Sans CJK JP"}, true};
    const FontCandidate notoBold{{"NotoSansCJK-Bold.ttc", 0}, {"Noto Sans CJK JP"}, true};
    const FontCandidate ipa{{"ipag.ttf", 0}, {"IPAGothic", "IPAゴシック"}, true};
    const FontCandidate latin{{"DejaVuSans.ttf", 0}, {"DejaVu Sans"}, false};
    const FontCandidate vl{{"VL-Gothic-Regular.ttf", 0}, {"VL Gothic"}, true};
    struct Case {
        const char* what;
        std::vector<FontCandidate> offered;  // in fontconfig's order
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"fontconfig ranks another Japanese font first", {ipa, noto}, {"NotoSansCJK-Regular.ttc", "ipag.ttf"}},
        {"no Noto: the system's Japanese font", {latin, ipa}, {"ipag.ttf"}},
        {"another weight of a family taken adds nothing", {noto, notoBold, ipa}, {"NotoSansCJK-Regular.ttc", "ipag.ttf"}},
        {"no Japanese font at all", {latin}, {}},
        {"at most two", {vl, ipa, noto}, {"NotoSansCJK-Regular.ttc", "VL-Gothic-Regular.ttf"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> files;
        for (const auto& face : orderFaces(c.offered, 2)) files.push_back(face.file);
        EXPECT_EQ(files, c.files) << c.what;
    }
}

TEST_F(TextRendererTest, AnEndlessLineIsRenderedOnlyAsFarAsItCouldBeShown) {
    TextRenderer text(canvas_, face_);
    ASSERT_TRUE(text.ok()) << text.problem();
    std::string ascii(500000, 'x');
    std::string kana;
    for (int i = 0; i < 340000; ++i) kana += "あ";
    for (const auto* line : {&ascii, &kana}) {
        const auto started = std::chrono::steady_clock::now();
        const double drawn = text.draw(*line, 40, Colour{240, 240, 240, 255}, 0, 0);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
        EXPECT_GT(drawn, TextRenderer::kMostLineWidth - 60.0);
        EXPECT_LE(drawn, TextRenderer::kMostLineWidth);
        EXPECT_LE(text.bytes(), TextRenderer::kDefaultBudget);
        // Narrowed to its room like any line a little too wide.
        EXPECT_EQ(text.draw(*line, 40, Colour{240, 240, 240, 255}, 0, 0, Align::Left, 600), 600);
    }
    // A line that fits is drawn whole, not cut.
    const std::string shortLine = "第1行のせりふ";
    EXPECT_DOUBLE_EQ(text.draw(shortLine, 40, Colour{240, 240, 240, 255}, 0, 0), text.width(shortLine, 40));
}

TEST_F(TextRendererTest, ALineLargerThanTheBudgetIsDrawnButPushesOutNoOther) {
    constexpr std::size_t kBudget = 64u << 10;
    TextRenderer text(canvas_, face_, kBudget);
    ASSERT_TRUE(text.ok()) << text.problem();
    const Colour ink{240, 240, 240, 255};
    ASSERT_GT(text.draw(line(1), 30, ink, 0, 0), 0);
    const std::size_t held = text.bytes();
    ASSERT_GT(held, 0u);
    // About 1400 x 70 pixels: some 390 KB, six times the budget.
    const std::string wide(200, 'W');
    EXPECT_GT(text.draw(wide, 60, ink, 0, 0), 0);
    EXPECT_EQ(text.bytes(), held);
    const auto renders = text.renders();
    text.draw(line(1), 30, ink, 0, 0);
    EXPECT_EQ(text.renders(), renders) << "the line held before is still held";
}

TEST_F(TextRendererTest, AFaceThatCannotBeOpenedIsLoggedAndTheNextOneDraws) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("font_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.ttf").c_str(), 0600), 0);
    std::string noise(300, '\0');
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    std::ofstream(dir / "noise.ttf", std::ios::binary) << noise;
    std::ofstream(dir / "empty.ttf", std::ios::binary);
    fs::create_directories(dir / "folder.ttf");
    struct Case {
        const char* file;
        const char* logged;
    } cases[] = {
        {"fifo.ttf", "is not a regular file"},  // opened as a font, it would hold the window for good
        {"missing.ttf", "is missing"},
        {"noise.ttf", "cannot be used"},
        {"empty.ttf", "the file is empty"},
        {"folder.ttf", "is not a regular file"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        const std::string file = (dir / c.file).string();
        const auto started = std::chrono::steady_clock::now();
        TextRenderer text(canvas_, {FontFace{file, 0}, face_}, TextRenderer::kDefaultBudget,
                          [&](const std::string& line) { log.push_back(line); });
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.file;
        ASSERT_TRUE(text.ok()) << c.file << ": " << text.problem();
        EXPECT_GT(text.draw("名前を入力してください", 30, Colour{240, 240, 240, 255}, 10, 10), 0) << c.file;
        EXPECT_TRUE(text.hasGlyph(U'猫')) << c.file;
        ASSERT_EQ(log.size(), 1u) << c.file;
        EXPECT_NE(log[0].find(file), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    }
    // A path of 65,001 bytes (as settings.json may give): quoted once, cut short.
    {
        std::vector<std::string> log;
        const std::string file = "/" + std::string(65000, 'a');
        TextRenderer text(canvas_, {FontFace{file, 0}, face_}, TextRenderer::kDefaultBudget,
                          [&](const std::string& line) { log.push_back(line); });
        ASSERT_TRUE(text.ok()) << text.problem();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_LT(log[0].size(), 300u);
        EXPECT_NE(log[0].find("/aaaa"), std::string::npos) << log[0];
        EXPECT_EQ(log[0].find("/aaaa"), log[0].rfind("/aaaa")) << log[0];
    }
    // None that opens: not ok, each face logged.
    std::vector<std::string> log;
    TextRenderer none(canvas_, {FontFace{(dir / "noise.ttf").string(), 0}, FontFace{(dir / "fifo.ttf").string(), 0}},
                      TextRenderer::kDefaultBudget, [&](const std::string& line) { log.push_back(line); });
    EXPECT_FALSE(none.ok());
    EXPECT_EQ(log.size(), 2u);
    fs::remove_all(dir);
}

TEST_F(TextRendererTest, NoGlyphProgramOfAFontRunsWhileTextIsDrawn) {
    // The same squares with and without glyph programs that each run to the library's
    // instruction limit: drawn at the sizes the screens use, the programs cost nothing.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("slow_font_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "slow.ttf", std::ios::binary) << testing::slowFont(true);
    std::ofstream(dir / "plain.ttf", std::ios::binary) << testing::slowFont(false);
    auto drawingTime = [&](const char* file) {
        std::vector<std::string> log;
        TextRenderer text(canvas_, {FontFace{(dir / file).string(), 0}, face_}, TextRenderer::kDefaultBudget,
                          [&](const std::string& line) { log.push_back(line); });
        EXPECT_TRUE(log.empty()) << file << ": " << log.front();
        const auto started = std::chrono::steady_clock::now();
        for (int size : {24, 30, 36, 44}) {
            EXPECT_GT(text.draw("Quick brown fox 0123", size, Colour{240, 240, 240, 255}, 0, 0), 0) << file;
        }
        return std::chrono::steady_clock::now() - started;
    };
    const auto plain = drawingTime("plain.ttf");
    const auto slow = drawingTime("slow.ttf");
    fs::remove_all(dir);
    // With the programs run, the glyphs take most of a second (milliseconds each load).
    EXPECT_LT(slow, plain * 4 + std::chrono::milliseconds(200))
        << std::chrono::duration_cast<std::chrono::milliseconds>(slow).count() << " ms against "
        << std::chrono::duration_cast<std::chrono::milliseconds>(plain).count() << " ms";
}

}  // namespace
}  // namespace story::sdl
