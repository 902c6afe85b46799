#pragma once
// Pictures of the asset folder as textures, cached by path so that an unchanged
// picture is neither loaded nor uploaded again from one label to the next. The cache
// is bounded by the bytes its textures take; the pictures of the frame being drawn are
// never the ones let go. A missing or unreadable file is reported once, when a frame
// asks for it, and drawn as a stand-in.
//
// Pictures can also be decoded ahead, on a thread of the cache's own, while the reader
// waits: prefetch() names them, and takePrefetched() (on the drawing thread, after the
// `ready` callback said so) turns what was decoded into textures within the same
// bound; what was decoded and not yet taken waits within the budget. A prefetch
// never reports a file: a picture that fails to decode ahead is
// reported when it is shown, and not decoded again.
//
// Files are read through the one reading path (core/file_read.h), and a picture
// whose header claims more than kMostSide a side, kMostPixels in all or more than the
// budget holds is refused before it is decoded, as is one that holds what its pixels
// do not account for (picture_check.h). A file is decoded as the kind its header
// gives, by that kind's loader alone. Letting go of the cache stops a decode ahead at
// once.
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace story::sdl {

// A loaded picture. Character pictures are stage-sized and mostly transparent; only
// the part that shows is kept, with where it stood.
struct Picture {
    SDL_Texture* texture = nullptr;
    int fullW = 0, fullH = 0;   // the file's size
    SDL_Rect kept{0, 0, 0, 0};  // the part the texture holds, in the file's pixels
};

class PictureCache {
public:
    using Log = std::function<void(const std::string&)>;
    // A stage-sized picture is 720x1280; four of them in pixels is far beyond any.
    static constexpr int kMostSide = 4096;
    static constexpr std::size_t kMostPixels = 4u * 720 * 1280;

    PictureCache(SDL_Renderer* renderer, std::string assetFolder, std::size_t byteBudget, Log log = {});
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Marks a new frame: pictures asked for from here on are the frame's own.
    void beginFrame() { ++frame_; }
    // The picture, or null when the file is missing or cannot be read. A picture that
    // is wholly transparent has a null texture.
    const Picture* get(const std::string& path);
    // Loads ahead of drawing (what a label is about to show).
    void preload(const std::string& path) { get(path); }
    // Drops every texture (the renderer lost them).
    void clear();

    // Decodes these pictures ahead, in order, in place of any not yet decoded from an
    // earlier call. `ready` is called, from the decoding thread, each time a picture
    // is waiting for takePrefetched().
    void prefetch(const std::vector<std::string>& paths, std::function<void()> ready = {});
    // Makes textures of the pictures decoded ahead. One that does not fit the bound
    // without letting go of this frame's pictures or of the others decoded ahead with
    // it is dropped. Returns how many were kept.
    int takePrefetched();
    // True while pictures wait to be decoded ahead or to be taken.
    bool prefetching() const;
    // Bytes of the pictures decoded ahead and not yet taken: the decoding thread goes
    // on only while they are fewer than the budget, so they never come to much more.
    std::size_t waitingBytes() const;

    std::uint64_t loads() const { return loads_; }  // files decoded when drawn
    std::uint64_t prefetched() const { return prefetched_; }  // decoded ahead and kept
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    const std::string& assetFolder() const { return folder_; }

    // A picture as a file gives it, ready to be put on the renderer.
    struct Decoded {
        SDL_Surface* pixels = nullptr;  // the kept part; null when the file is wholly transparent
        Picture picture;                // without its texture yet
        bool opaque = false;
        std::string problem;            // why the file could not be read; empty when it was
    };

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t lastUse = 0;
        std::uint64_t aheadRound = 0;  // the prefetch that brought it, until it is shown
    };
    void evictFor(std::size_t incoming);
    // Frees room for `incoming` bytes among pictures that are neither on screen nor
    // decoded ahead in this round; false when that is not enough.
    bool roomForAhead(std::size_t incoming);
    // Puts a decoded picture on the renderer and into the cache (takes its pixels).
    const Picture* insert(const std::string& path, Decoded& decoded, bool ahead);
    void decodeAhead();
    void stopDecoding();

    SDL_Renderer* renderer_;
    std::string folder_;
    std::size_t budget_;
    std::size_t mostPixels_;
    Log log_;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string> missing_;
    std::unordered_map<std::string, std::string> failedAhead_;  // not yet shown: why it failed
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t uses_ = 0;
    std::uint64_t loads_ = 0;
    std::uint64_t prefetched_ = 0;
    std::uint64_t round_ = 0;

    // Shared with the decoding thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // work for the thread, or the end
    std::condition_variable decoded_;  // the picture in hand is done
    std::deque<std::string> queue_;
    std::string inHand_;               // being decoded now
    std::vector<std::pair<std::string, Decoded>> done_;
    std::size_t doneBytes_ = 0;  // the pixels done_ holds
    std::function<void()> ready_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};  // read by the decoder between its reads
    // An SDL thread, so that SDL's own per-thread state (the error text of a failed
    // decode) is freed when it ends.
    SDL_Thread* thread_ = nullptr;
};

}  // namespace story::sdl
