#pragma once
// The PNG frames of `storyplayer --headless --screenshot DIR`: the engine's snapshot
// drawn through the reader's own painter into a software renderer at the logical
// 720x1280, with no window and no video driver.
#include <SDL.h>

#include <memory>
#include <string>

#include "headless/headless_runner.h"

namespace story::sdl {

class Painter;
class PictureCache;
class TextRenderer;

class PngFrameWriter : public headless::FrameWriter {
public:
    // `fontFile` empty: the font fontconfig finds.
    explicit PngFrameWriter(std::string fontFile = {});
    ~PngFrameWriter() override;

    bool writePng(const Engine& engine, const std::string& assetFolder, const std::string& file) override;
    // Draws the engine's snapshot into `out` (720x1280, RGBA); false when drawing could
    // not start. For tests and for writePng.
    bool render(const Engine& engine, const std::string& assetFolder, SDL_Surface*& out);

    const PictureCache* pictures() const { return pictures_.get(); }

private:
    bool start(const std::string& assetFolder);

    std::string fontFile_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<Painter> painter_;
    bool failed_ = false;
    bool warnedFont_ = false;
};

}  // namespace story::sdl
