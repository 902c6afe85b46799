#pragma once
// Pictures of the asset folder as textures, cached by path so that an unchanged
// picture is neither loaded nor uploaded again from one label to the next. The cache
// is bounded by the bytes its textures take; the pictures of the frame being drawn are
// never the ones let go. A missing or unreadable file is reported once and drawn as a
// stand-in.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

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

    std::uint64_t loads() const { return loads_; }  // files decoded so far
    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    const std::string& assetFolder() const { return folder_; }

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t lastUse = 0;
    };
    void evictFor(std::size_t incoming);

    SDL_Renderer* renderer_;
    std::string folder_;
    std::size_t budget_;
    Log log_;
    std::unordered_map<std::string, Entry> entries_;
    std::set<std::string> missing_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::uint64_t uses_ = 0;
    std::uint64_t loads_ = 0;
};

}  // namespace story::sdl
