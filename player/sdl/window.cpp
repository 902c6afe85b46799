#include "sdl/window.h"

#include <algorithm>

#include "core/layout.h"
#include "sdl/painter.h"
#include "sdl/x11_window.h"

namespace story::sdl {

namespace {

constexpr const char* kTitle = "ストーリープレイヤー";

SDL_Rect toSdl(const Rect& r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// The bars around `frame` in black.
void fillBars(SDL_Surface* out, const SDL_Rect& frame) {
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    const SDL_Rect bars[4] = {
        {0, 0, out->w, frame.y},
        {0, frame.y + frame.h, out->w, out->h - frame.y - frame.h},
        {0, frame.y, frame.x, frame.h},
        {frame.x + frame.w, frame.y, out->w - frame.x - frame.w, frame.h},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
    }
}

// Same size and red, green and blue in the same bytes: the stage's pixels can be read
// as they stand in the other format.
bool sameColourBytes(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BytesPerPixel == 4 && b->BytesPerPixel == 4 && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

}  // namespace

ReaderWindow::~ReaderWindow() {
    if (canvas_) SDL_DestroyRenderer(canvas_);
    if (stageAsOutput_) SDL_FreeSurface(stageAsOutput_);
    if (stage_) SDL_FreeSurface(stage_);
    if (upload_) SDL_DestroyTexture(upload_);
    if (shrunk_) SDL_DestroyTexture(shrunk_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool ReaderWindow::open(bool fullscreen, Output output) {
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::min(kStageHeight, static_cast<int>(usable.h * 0.92));
    if (h < 320) h = 640;
    const int w = h * kStageWidth / kStageHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    windowedW_ = w;
    windowedH_ = h;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return false;
    if (fullscreen) placeAsSdlSays(window_);
    stage_ = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, kStageFormat);
    if (!stage_) return false;
    // The frame is copied onto the window, never blended.
    SDL_SetSurfaceBlendMode(stage_, SDL_BLENDMODE_NONE);
    canvas_ = SDL_CreateSoftwareRenderer(stage_);
    if (!canvas_) return false;

    output_ = output;
    if (output_ == Output::WindowSurface) {
        // Left to itself SDL backs the window surface with a GL texture on some
        // systems; the plain surface of the video driver is all the frame needs.
        // (SDL_FRAMEBUFFER_ACCELERATION set in the environment still wins.)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window_)) return true;
        SDL_Log("no window surface (%s); frames go through a renderer", SDL_GetError());
        output_ = Output::Renderer;
    }
    return openRenderer();
}

bool ReaderWindow::openRenderer() {
    // Linear filtering for the one scaled copy into the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ && remakeUpload();
}

bool ReaderWindow::remakeUpload() {
    if (!renderer_) return true;
    if (upload_) SDL_DestroyTexture(upload_);
    if (shrunk_) SDL_DestroyTexture(shrunk_);
    shrunk_ = nullptr;
    upload_ = SDL_CreateTexture(renderer_, kStageFormat, SDL_TEXTUREACCESS_STATIC, kStageWidth,
                                kStageHeight);
    return upload_ != nullptr;
}

void ReaderWindow::outputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else if (SDL_Surface* out = SDL_GetWindowSurface(window_)) {
        // A size change makes the surface again at the new size.
        w = out->w;
        h = out->h;
    }
}

Letterbox ReaderWindow::letterbox() const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    outputSize(ow, oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    return fitLetterbox(ow, oh, ww, wh);
}

void ReaderWindow::present() {
    // Runs what the canvas has queued, so the stage surface holds the whole frame.
    SDL_RenderPresent(canvas_);
    if (renderer_) {
        presentToRenderer();
    } else {
        presentToSurface();
    }
}

void ReaderWindow::presentToSurface() {
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (!out) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Rect frame = toSdl(fitLetterbox(out->w, out->h, ww, wh).frame);
    fillBars(out, frame);
    // The stage read in the window's format: one plain copy at 1:1, a linear stretch
    // (the look a renderer's filtered copy gives) at any other size.
    SDL_Surface* source = stage_;
    if (out->format->format != stage_->format->format && sameColourBytes(out->format, stage_->format)) {
        if (!stageAsOutput_ || stageAsOutput_->format->format != out->format->format) {
            if (stageAsOutput_) SDL_FreeSurface(stageAsOutput_);
            stageAsOutput_ = SDL_CreateRGBSurfaceWithFormatFrom(stage_->pixels, stage_->w, stage_->h, 32,
                                                                stage_->pitch, out->format->format);
            if (stageAsOutput_) SDL_SetSurfaceBlendMode(stageAsOutput_, SDL_BLENDMODE_NONE);
        }
        if (stageAsOutput_) source = stageAsOutput_;
    }
    const bool shrinking = frame.w <= stage_->w && frame.h <= stage_->h;
    if (frame.w == stage_->w && frame.h == stage_->h) {
        SDL_BlitSurface(source, nullptr, out, &frame);
    } else if (shrinking && source->format->format == out->format->format && frame.x >= 0 && frame.y >= 0 &&
               frame.x + frame.w <= out->w && frame.y + frame.h <= out->h) {
        // Smaller than the stage: averaged, so text and thin strokes stay smooth.
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        auto* at = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::ptrdiff_t>(frame.y) * out->pitch +
                   static_cast<std::ptrdiff_t>(frame.x) * 4;
        shrinker_.shrink(static_cast<const std::uint8_t*>(source->pixels), source->w, source->h, source->pitch, at,
                         frame.w, frame.h, out->pitch);
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    } else if (source->format->format == out->format->format) {
        SDL_SoftStretchLinear(source, nullptr, out, &frame);
    } else {
        // An unusual window format: SDL converts as it scales, nearest pixel.
        SDL_BlitScaled(source, nullptr, out, &frame);
    }
    SDL_UpdateWindowSurface(window_);
}

void ReaderWindow::presentToRenderer() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst = toSdl(letterbox().frame);
    SDL_Texture* texture = upload_;
    if (dst.w > 0 && dst.h > 0 && dst.w <= stage_->w && dst.h <= stage_->h &&
        (dst.w != stage_->w || dst.h != stage_->h)) {
        // A filtered copy samples only the nearest pixels: a frame shrunk here is averaged first.
        if (shrunkW_ != dst.w || shrunkH_ != dst.h || !shrunk_) {
            if (shrunk_) SDL_DestroyTexture(shrunk_);
            shrunk_ = SDL_CreateTexture(renderer_, kStageFormat, SDL_TEXTUREACCESS_STATIC, dst.w, dst.h);
            shrunkW_ = dst.w;
            shrunkH_ = dst.h;
            shrunkPixels_.assign(static_cast<std::size_t>(dst.w) * static_cast<std::size_t>(dst.h) * 4, 0);
        }
        if (shrunk_) {
            shrinker_.shrink(static_cast<const std::uint8_t*>(stage_->pixels), stage_->w, stage_->h, stage_->pitch,
                             shrunkPixels_.data(), dst.w, dst.h, dst.w * 4);
            SDL_UpdateTexture(shrunk_, nullptr, shrunkPixels_.data(), dst.w * 4);
            texture = shrunk_;
        }
    }
    if (texture == upload_) SDL_UpdateTexture(upload_, nullptr, stage_->pixels, stage_->pitch);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void ReaderWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (full) {
        // Back at the size it had (a window manager puts it back itself; with none,
        // SDL keeps the full screen's size).
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    placeAsSdlSays(window_);
}

double ReaderWindow::frameMs() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return 1000.0 / mode.refresh_rate;
    }
    return 1000.0 / 60;
}

}  // namespace story::sdl
