#include "sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>

#include "core/descriptor.h"

namespace story::sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetFolder, std::size_t byteBudget, Log log)
    : renderer_(renderer), folder_(std::move(assetFolder)), budget_(byteBudget), log_(std::move(log)) {}

PictureCache::~PictureCache() { clear(); }

namespace {

// The smallest rectangle that holds every pixel that is not fully transparent.
SDL_Rect opaqueBounds(SDL_Surface* s) {
    int left = s->w, right = -1, top = s->h, bottom = -1;
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(pixels + y * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x) {
            if (row[x] & amask) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top > y) top = y;
        bottom = y;
    }
    if (right < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

void PictureCache::clear() {
    for (auto& [path, entry] : entries_) {
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    }
    entries_.clear();
    bytes_ = 0;
}

const Picture* PictureCache::get(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = entries_.find(path);
    if (it != entries_.end()) {
        it->second.lastFrame = frame_;
        it->second.lastUse = ++uses_;
        return &it->second.picture;
    }
    if (missing_.count(path)) return nullptr;
    if (!isPicturePath(path)) {
        missing_.insert(path);
        if (log_) log_("not a picture path: " + path);
        return nullptr;
    }

    const std::string file = folder_ + "/" + path;
    // IMG_Load goes by the file's content, so a JPEG among the PNGs (or the other way
    // round) loads all the same.
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        missing_.insert(path);
        if (log_) log_("picture " + path + " drawn as a stand-in: " + IMG_GetError());
        return nullptr;
    }
    ++loads_;
    Picture picture;
    picture.fullW = surface->w;
    picture.fullH = surface->h;
    picture.kept = SDL_Rect{0, 0, surface->w, surface->h};
    // A picture without an alpha channel (the JPEGs) is copied, not blended.
    const bool opaque = surface->format->Amask == 0;
    if (!opaque) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = rgba;
        if (!surface) {
            missing_.insert(path);
            if (log_) log_("picture " + path + " could not be converted: " + SDL_GetError());
            return nullptr;
        }
        picture.kept = opaqueBounds(surface);
    }
    std::size_t size = 0;
    if (picture.kept.w > 0) {
        size = static_cast<std::size_t>(picture.kept.w) * static_cast<std::size_t>(picture.kept.h) * 4;
        evictFor(size);
        SDL_Surface* part = surface;
        if (picture.kept.w != surface->w || picture.kept.h != surface->h) {
            part = SDL_CreateRGBSurfaceWithFormat(0, picture.kept.w, picture.kept.h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (part) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(surface, &picture.kept, part, nullptr);
            }
        }
        picture.texture = part ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
        if (part && part != surface) SDL_FreeSurface(part);
        if (!picture.texture) {
            SDL_FreeSurface(surface);
            missing_.insert(path);
            if (log_) log_("picture " + path + " could not be put on the screen: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(picture.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(surface);
    Entry& entry = entries_[path];
    entry = Entry{picture, size, frame_, ++uses_};
    bytes_ += size;
    return &entry.picture;
}

void PictureCache::evictFor(std::size_t incoming) {
    while (bytes_ + incoming > budget_ && !entries_.empty()) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastFrame == frame_) continue;  // on screen now
            if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == entries_.end()) return;  // everything held is in this frame: go over the budget
        if (oldest->second.picture.texture) SDL_DestroyTexture(oldest->second.picture.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

}  // namespace story::sdl
