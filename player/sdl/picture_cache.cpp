#include "sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>

#include "core/descriptor.h"
#include "core/file_read.h"
#include "sdl/jpeg_decode.h"
#include "sdl/picture_check.h"
#include "sdl/picture_header.h"

namespace story::sdl {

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

// The bytes of a file for a decoder to read, which stop (as at the file's end) once
// `cancel` is set: a decode in hand then ends within a read, however long the rest
// would have taken.
struct CancellableSource {
    std::string_view bytes;
    std::size_t at = 0;
    const std::atomic<bool>* cancel = nullptr;
    bool cut = false;
};

SDL_RWops* readerOf(CancellableSource& source) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &source;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<CancellableSource*>(self->hidden.unknown.data1)->bytes.size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<CancellableSource*>(self->hidden.unknown.data1);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->at)
                                                                              : static_cast<Sint64>(s->bytes.size());
        const Sint64 to = base + offset;
        if (to < 0 || to > static_cast<Sint64>(s->bytes.size())) return SDL_SetError("seek out of the picture");
        s->at = static_cast<std::size_t>(to);
        return to;
    };
    rw->read = [](SDL_RWops* self, void* into, size_t size, size_t count) -> size_t {
        auto* s = static_cast<CancellableSource*>(self->hidden.unknown.data1);
        if (s->cancel && s->cancel->load(std::memory_order_relaxed)) {
            s->cut = true;
            return 0;
        }
        if (size == 0) return 0;
        const std::size_t n = std::min(count, (s->bytes.size() - s->at) / size);
        std::memcpy(into, s->bytes.data() + s->at, n * size);
        s->at += n * size;
        return n;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Reads a picture file into the pixels a texture is made of, refusing before it
// decodes anything a picture whose header claims more than `mostPixels`, or that
// holds what its pixels do not account for (picture_check.h). Decoded by the loader
// of the kind its header gives, and no other. Touches no renderer, so it runs on the
// decoding thread as well as on the drawing one; `cancel` ends it early, with nothing.
PictureCache::Decoded decodeFile(const std::string& folder, const std::string& path, std::size_t mostPixels,
                                 const std::atomic<bool>* cancel = nullptr) {
    PictureCache::Decoded d;
    const FileText file = readFileIn(folder, path, fileBound::kPicture);
    if (!file.ok()) {
        d.problem = "drawn as a stand-in: " + file.problem;
        return d;
    }
    // Either kind by the file's content, so a JPEG among the PNGs (or the other way
    // round) loads all the same.
    const auto size = pictureSize(file.text);
    if (!size) {
        d.problem = "drawn as a stand-in: not a PNG or JPEG picture";
        return d;
    }
    if (size->w > PictureCache::kMostSide || size->h > PictureCache::kMostSide ||
        static_cast<std::size_t>(size->w) * static_cast<std::size_t>(size->h) > mostPixels) {
        d.problem = "drawn as a stand-in: " + std::to_string(size->w) + "x" + std::to_string(size->h) +
                    " is larger than a picture may be (" + std::to_string(PictureCache::kMostSide) + " pixels a side, " +
                    std::to_string(mostPixels) + " pixels in all)";
        return d;
    }
    const CheckedPicture checked = checkPicture(file.text, *size, cancel);
    if (cancel && cancel->load()) {
        d.problem = "not decoded: the reader was closing";
        return d;
    }
    if (!checked.problem.empty()) {
        d.problem = std::string("drawn as a stand-in: ") + (size->kind == PictureKind::Png ? "a PNG" : "a JPEG") +
                    " not decoded: " + checked.problem;
        return d;
    }
    SDL_Surface* surface = nullptr;
    if (size->kind == PictureKind::Png) {
        CancellableSource source{checked.png, 0, cancel};
        SDL_RWops* rw = readerOf(source);
        if (rw) {
            surface = IMG_LoadPNG_RW(rw);
            SDL_RWclose(rw);
        }
        if (source.cut) {
            if (surface) SDL_FreeSurface(surface);
            d.problem = "not decoded: the reader was closing";
            return d;
        }
        if (!surface) {
            d.problem = std::string("drawn as a stand-in: ") + IMG_GetError();
            return d;
        }
    } else {
        DecodedJpeg jpeg = decodeJpeg(file.text, cancel);
        if (jpeg.cancelled) {
            d.problem = "not decoded: the reader was closing";
            return d;
        }
        if (!jpeg.surface) {
            d.problem = "drawn as a stand-in: a JPEG not decoded: " + jpeg.problem;
            return d;
        }
        surface = jpeg.surface;
    }
    if (surface->w != size->w || surface->h != size->h) {
        SDL_FreeSurface(surface);
        d.problem = "drawn as a stand-in: its pixels are not the size its header gives";
        return d;
    }
    d.picture.fullW = surface->w;
    d.picture.fullH = surface->h;
    d.picture.kept = SDL_Rect{0, 0, surface->w, surface->h};
    // A picture without an alpha channel (the JPEGs) is copied, not blended.
    d.opaque = surface->format->Amask == 0;
    if (!d.opaque) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = rgba;
        if (!surface) {
            d.problem = std::string("could not be converted: ") + SDL_GetError();
            return d;
        }
        d.picture.kept = opaqueBounds(surface);
    }
    if (d.picture.kept.w <= 0) {
        SDL_FreeSurface(surface);
        return d;
    }
    if (d.picture.kept.w == surface->w && d.picture.kept.h == surface->h) {
        d.pixels = surface;
        return d;
    }
    SDL_Surface* part =
        SDL_CreateRGBSurfaceWithFormat(0, d.picture.kept.w, d.picture.kept.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (part) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, &d.picture.kept, part, nullptr);
    } else {
        d.problem = std::string("could not be put on the screen: ") + SDL_GetError();
    }
    SDL_FreeSurface(surface);
    d.pixels = part;
    return d;
}

// The bytes a decoded picture holds until it is taken.
std::size_t bytesOf(const PictureCache::Decoded& d) {
    return d.pixels ? static_cast<std::size_t>(d.pixels->h) * static_cast<std::size_t>(d.pixels->pitch) : 0;
}

void release(PictureCache::Decoded& d) {
    if (d.pixels) SDL_FreeSurface(d.pixels);
    d.pixels = nullptr;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetFolder, std::size_t byteBudget, Log log)
    : renderer_(renderer),
      folder_(std::move(assetFolder)),
      budget_(byteBudget),
      // A picture is never kept over the budget, so none that would be is decoded.
      mostPixels_(std::min(kMostPixels, byteBudget / 4)),
      log_(std::move(log)) {}

PictureCache::~PictureCache() {
    stopDecoding();
    clear();
}

void PictureCache::stopDecoding() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Whatever is being decoded ahead stops at its next read: closing the reader waits
    // for no picture.
    cancel_ = true;
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
    for (auto& [path, d] : done_) release(d);
    done_.clear();
    doneBytes_ = 0;
}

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
        it->second.aheadRound = 0;
        return &it->second.picture;
    }
    if (missing_.count(path)) return nullptr;
    if (auto failed = failedAhead_.find(path); failed != failedAhead_.end()) {
        // Failed ahead: reported now, not decoded a second time.
        missing_.insert(path);
        if (log_) log_("picture " + path + " " + failed->second);
        failedAhead_.erase(failed);
        return nullptr;
    }
    if (!isPicturePath(path)) {
        missing_.insert(path);
        if (log_) log_("not a picture path: " + path);
        return nullptr;
    }

    // Decoded ahead, or being decoded now: take that rather than decode it twice.
    Decoded decoded;
    bool ahead = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        queue_.erase(std::remove(queue_.begin(), queue_.end(), path), queue_.end());
        decoded_.wait(lock, [&] { return inHand_ != path; });
        auto done = std::find_if(done_.begin(), done_.end(), [&](const auto& d) { return d.first == path; });
        if (done != done_.end()) {
            decoded = done->second;
            doneBytes_ -= bytesOf(decoded);
            done_.erase(done);
            ahead = true;
            wake_.notify_all();  // room for the next picture ahead
        }
    }
    if (!ahead) {
        decoded = decodeFile(folder_, path, mostPixels_);
        if (decoded.problem.empty()) ++loads_;
    } else if (decoded.problem.empty()) {
        ++prefetched_;
    }
    if (!decoded.problem.empty()) {
        release(decoded);
        missing_.insert(path);
        if (log_) log_("picture " + path + " " + decoded.problem);
        return nullptr;
    }
    return insert(path, decoded, false);
}

const Picture* PictureCache::insert(const std::string& path, Decoded& decoded, bool ahead) {
    Picture picture = decoded.picture;
    std::size_t size = 0;
    if (decoded.pixels) {
        size = static_cast<std::size_t>(picture.kept.w) * static_cast<std::size_t>(picture.kept.h) * 4;
        if (ahead) {
            if (!roomForAhead(size)) {
                release(decoded);
                return nullptr;
            }
        } else {
            evictFor(size);
        }
        picture.texture = SDL_CreateTextureFromSurface(renderer_, decoded.pixels);
        release(decoded);
        if (!picture.texture) {
            if (ahead) return nullptr;  // left for the frame that shows it to report
            missing_.insert(path);
            if (log_) log_("picture " + path + " could not be put on the screen: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(picture.texture, decoded.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    Entry& entry = entries_[path];
    entry = Entry{picture, size, ahead ? 0 : frame_, ++uses_, ahead ? round_ : 0};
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

bool PictureCache::roomForAhead(std::size_t incoming) {
    // Count first, so that a picture that cannot fit lets nothing go.
    std::size_t freeable = 0;
    for (const auto& [path, e] : entries_) {
        if (e.lastFrame != frame_ && e.aheadRound != round_) freeable += e.bytes;
    }
    if (bytes_ - freeable + incoming > budget_) return false;
    while (bytes_ + incoming > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->second.lastFrame == frame_ || it->second.aheadRound == round_) continue;
            if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest->second.picture.texture) SDL_DestroyTexture(oldest->second.picture.texture);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
    }
    return true;
}

void PictureCache::prefetch(const std::vector<std::string>& paths, std::function<void()> ready) {
    ++round_;
    std::deque<std::string> wanted;
    for (const auto& p : paths) {
        if (entries_.count(p) || missing_.count(p) || failedAhead_.count(p) || !isPicturePath(p)) continue;
        if (std::find(wanted.begin(), wanted.end(), p) == wanted.end()) wanted.push_back(p);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_ = std::move(wanted);
        ready_ = std::move(ready);
        if (queue_.empty()) return;
    }
    if (!thread_) {
        thread_ = SDL_CreateThread(
            [](void* cache) {
                static_cast<PictureCache*>(cache)->decodeAhead();
                return 0;
            },
            "pictures ahead", this);
        if (!thread_) {
            // No thread: the pictures are decoded when shown, as without a prefetch.
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.clear();
            return;
        }
    }
    wake_.notify_one();
}

int PictureCache::takePrefetched() {
    std::vector<std::pair<std::string, Decoded>> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taken.swap(done_);
        doneBytes_ = 0;
    }
    wake_.notify_all();
    int kept = 0;
    for (auto& [path, d] : taken) {
        if (!d.problem.empty() && !entries_.count(path) && !missing_.count(path)) failedAhead_[path] = d.problem;
        if (!d.problem.empty() || entries_.count(path) || missing_.count(path)) {
            release(d);
            continue;
        }
        if (insert(path, d, true)) {
            ++kept;
            ++prefetched_;
        }
    }
    return kept;
}

bool PictureCache::prefetching() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !queue_.empty() || !inHand_.empty() || !done_.empty();
}

std::size_t PictureCache::waitingBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return doneBytes_;
}

void PictureCache::decodeAhead() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // What waits to be taken stays within the budget, however long the drawing
        // thread is away: the next picture is decoded once there is room for it.
        wake_.wait(lock, [&] { return stopping_ || (!queue_.empty() && doneBytes_ < budget_); });
        if (stopping_) return;
        inHand_ = queue_.front();
        queue_.pop_front();
        const std::string path = inHand_;
        lock.unlock();
        Decoded d = decodeFile(folder_, path, mostPixels_, &cancel_);
        lock.lock();
        doneBytes_ += bytesOf(d);
        done_.emplace_back(inHand_, d);
        inHand_.clear();
        decoded_.notify_all();
        if (ready_) {
            auto ready = ready_;
            lock.unlock();
            ready();
            lock.lock();
        }
    }
}

}  // namespace story::sdl
