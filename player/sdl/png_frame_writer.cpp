#include "sdl/png_frame_writer.h"

#include <SDL_image.h>

#include <iostream>

#include "sdl/font.h"
#include "sdl/painter.h"

namespace story::sdl {

namespace {
constexpr std::size_t kPictureBudget = 64u << 20;
}

PngFrameWriter::PngFrameWriter(std::string fontFile) : fontFile_(std::move(fontFile)) {}

PngFrameWriter::~PngFrameWriter() {
    painter_.reset();
    pictures_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool PngFrameWriter::start(const std::string& assetFolder) {
    if (failed_) return false;
    if (!renderer_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, kStageFormat);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) {
            std::cerr << "storyplayer: cannot draw frames: " << SDL_GetError() << "\n";
            failed_ = true;
            return false;
        }
        IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
        FontFace face;
        if (!fontFile_.empty()) {
            face.file = fontFile_;
        } else if (auto found = findJapaneseFont()) {
            face = *found;
        }
        text_ = std::make_unique<TextRenderer>(renderer_, face);
        if (!text_->ok() && !warnedFont_) {
            // The frames still show the stage; only the text is missing from them.
            std::cerr << "storyplayer: frames drawn without text: "
                      << (face.file.empty() ? std::string("no Japanese font found") : text_->problem()) << "\n";
            warnedFont_ = true;
        }
    }
    if (!pictures_ || pictures_->assetFolder() != assetFolder) {
        painter_.reset();
        // The trace already reports each missing file once.
        pictures_ = std::make_unique<PictureCache>(renderer_, assetFolder, kPictureBudget);
        painter_ = std::make_unique<Painter>(renderer_, *text_, *pictures_);
    }
    return true;
}

bool PngFrameWriter::render(const Engine& engine, const std::string& assetFolder, SDL_Surface*& out) {
    if (!start(assetFolder)) return false;
    painter_->drawStory(engine.snapshot(), false);
    SDL_RenderPresent(renderer_);
    out = surface_;
    return true;
}

bool PngFrameWriter::writePng(const Engine& engine, const std::string& assetFolder, const std::string& file) {
    SDL_Surface* frame = nullptr;
    if (!render(engine, assetFolder, frame)) return false;
    if (IMG_SavePNG(frame, file.c_str()) != 0) {
        std::cerr << "storyplayer: cannot write " << file << ": " << IMG_GetError() << "\n";
        return false;
    }
    return true;
}

}  // namespace story::sdl
