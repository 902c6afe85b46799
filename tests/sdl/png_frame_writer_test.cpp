// The PNG frames hold exactly the pixels drawn, and a frame that cannot be written
// fails the run even though it is written on another thread.
#include "sdl/png_frame_writer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "core/layout.h"
#include "headless/headless_runner.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;

fs::path tempDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("png_writer_test_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(PngFrames, DecodeToThePixelsWritten) {
    const fs::path dir = tempDir("pixels");
    // Every byte value in every channel, alpha included, and runs that compress.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kStageWidth) * kStageHeight * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = static_cast<std::uint8_t>(i / 4 % 1000 < 500 ? (i * 7919) >> 3 : 17);
    }
    const std::string file = (dir / "frame.png").string();
    std::string error;
    ASSERT_TRUE(writeRgbaPng(file, rgba.data(), kStageWidth, kStageHeight, error)) << error;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->w, kStageWidth);
    ASSERT_EQ(back->h, kStageHeight);
    bool same = true;
    for (int y = 0; y < kStageHeight && same; ++y) {
        same = std::memcmp(static_cast<const std::uint8_t*>(back->pixels) + y * back->pitch,
                           rgba.data() + static_cast<std::size_t>(y) * kStageWidth * 4, kStageWidth * 4) == 0;
    }
    SDL_FreeSurface(back);
    EXPECT_TRUE(same);

    EXPECT_FALSE(writeRgbaPng((dir / "no/such/folder.png").string(), rgba.data(), kStageWidth, kStageHeight, error));
    EXPECT_FALSE(error.empty());
    fs::remove_all(dir);
}

TEST(PngFrames, AFrameThatCannotBeWrittenFailsTheRun) {
    const fs::path dir = tempDir("unwritable");
    const std::string scripts = std::string(STORY_SDL_FIXTURES) + "/stage";
    const std::string out = (dir / "frames").string();
    const std::string assets = (dir / "assets").string();
    auto run = [&] {
        PngFrameWriter writer;
        const char* argv[] = {"storyplayer", "--headless", "--scripts", scripts.c_str(), "--assets", assets.c_str(),
                              "--episode", "kalvorn/main/1/1", "--screenshot", out.c_str()};
        return headless::run(10, const_cast<char**>(argv), &writer);
    };
    ASSERT_EQ(run(), 0);
    const fs::path first = fs::path(out) / "00001_kalvorn_main_1_1_p1_l1.png";
    ASSERT_TRUE(fs::is_regular_file(first));
    // Every frame was on disk when the run returned.
    std::size_t frames = 0;
    for (const auto& entry : fs::directory_iterator(out)) frames += entry.path().extension() == ".png";
    EXPECT_EQ(frames, 7u);

    // Where the first frame goes stands something that is no plain file of its own:
    // that frame is not written, nor written through, and the run fails.
    const fs::path other = dir / "notes.txt";
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a folder", [&] { fs::create_directory(first); }},
        {"a hard link", [&] { fs::create_hard_link(other, first); }},
        {"a symbolic link", [&] { fs::create_symlink(other, first); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        std::ofstream(other) << "the user's own notes\n";
        fs::remove_all(first);
        make();
        EXPECT_EQ(run(), 1);
        std::ifstream kept(other);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the user's own notes\n");
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace story::sdl
