#pragma once
// The PNG frames of `storyplayer --headless --screenshot DIR`: the engine's snapshot
// drawn through the reader's own painter into a software renderer at the logical
// 720x1280, with no window and no video driver. The drawing stays on the caller's
// thread; each drawn frame is copied and compressed on a few threads of the writer's
// own, at zlib's fastest setting (the pixels are the same at any setting; only the
// file is larger).
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "headless/headless_runner.h"

namespace story::sdl {

class Painter;
class PictureCache;
class TextRenderer;

// Writes 8-bit RGBA rows (`w` * 4 bytes each) as a PNG file; false, with the reason
// in `error`, when the file could not be written.
bool writeRgbaPng(const std::string& file, const std::uint8_t* rgba, int w, int h, std::string& error);

class PngFrameWriter : public headless::FrameWriter {
public:
    // `fontFile` empty: the font fontconfig finds.
    explicit PngFrameWriter(std::string fontFile = {});
    ~PngFrameWriter() override;

    // Draws the frame and hands it to the writing threads; false when drawing failed
    // or an earlier frame could not be written.
    bool writePng(const Engine& engine, const std::string& assetFolder, const std::string& file) override;
    // Waits until every frame handed over is written; false when one was not.
    bool finish() override;
    // Draws the engine's snapshot into `out` (720x1280, RGBA); false when drawing could
    // not start. For tests and for writePng.
    bool render(const Engine& engine, const std::string& assetFolder, SDL_Surface*& out);

    const PictureCache* pictures() const { return pictures_.get(); }

private:
    struct Job {
        std::string file;
        std::vector<std::uint8_t> rgba;
    };
    bool start(const std::string& assetFolder);
    void writeFrames();

    std::string fontFile_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<Painter> painter_;
    bool failed_ = false;
    bool warnedFont_ = false;

    // Shared with the writing threads, under mutex_.
    std::mutex mutex_;
    std::condition_variable work_;  // a frame to write, or the end
    std::condition_variable room_;  // a frame written
    std::deque<Job> jobs_;
    int writing_ = 0;
    bool writeFailed_ = false;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace story::sdl
