#include "sdl/window.h"

#include <algorithm>

#include "core/layout.h"

namespace story::sdl {

namespace {
constexpr const char* kTitle = "ストーリープレイヤー";
}

ReaderWindow::~ReaderWindow() {
    if (canvas_) SDL_DestroyRenderer(canvas_);
    if (stage_) SDL_FreeSurface(stage_);
    if (upload_) SDL_DestroyTexture(upload_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool ReaderWindow::open(bool fullscreen) {
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::min(kStageHeight, static_cast<int>(usable.h * 0.92));
    if (h < 320) h = 640;
    const int w = h * kStageWidth / kStageHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) return false;
    // Linear filtering for the one scaled copy into the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    stage_ = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    canvas_ = stage_ ? SDL_CreateSoftwareRenderer(stage_) : nullptr;
    return canvas_ && makeUpload();
}

bool ReaderWindow::makeUpload() {
    if (upload_) SDL_DestroyTexture(upload_);
    upload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kStageWidth,
                                kStageHeight);
    return upload_ != nullptr;
}

Letterbox ReaderWindow::letterbox() const {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    return fitLetterbox(ow, oh, ww, wh);
}

void ReaderWindow::outputSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_, &w, &h); }

void ReaderWindow::present() {
    SDL_RenderPresent(canvas_);
    SDL_UpdateTexture(upload_, nullptr, stage_->pixels, stage_->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Letterbox box = letterbox();
    SDL_Rect dst{static_cast<int>(box.frame.x), static_cast<int>(box.frame.y), static_cast<int>(box.frame.w),
                 static_cast<int>(box.frame.h)};
    SDL_RenderCopy(renderer_, upload_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void ReaderWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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
