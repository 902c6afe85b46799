/*
 * Draws engine snapshots into one software surface on the caller's thread and turns each into a
 * PNG file on one to four threads of its own. writePng renders, copies the pixels into a job and
 * queues it; writeFrames takes jobs from the front and encodes them through libpng. The queue, the
 * count of frames in hand and the failure and stop flags are shared under mutex_, while the
 * renderer and what draws with it stay with the caller. One failed write makes later writePng and
 * finish calls return false.
 */
#include "sdl/png_frame_writer.h"

#include <SDL_image.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "core/file_read.h"
#include "sdl/font.h"
#include "sdl/painter.h"

namespace story::sdl {

namespace {
// In bytes: 67,108,864, room for about 18 pictures of 720x1280 at 4 bytes a pixel.
constexpr std::size_t kPictureBudget = 64u << 20;
// Frames drawn and waiting to be written, at most, per writing thread.
constexpr std::size_t kWaitingPerThread = 2;

// libpng does not let an error handler return, so this one keeps the message in encode's `error`,
// then jumps back to its setjmp.
void pngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Only C objects live in this frame: libpng leaves it by longjmp on an error.
bool encode(std::FILE* out, const std::uint8_t* rgba, int w, int h, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first and non-zero after pngError's jump, so a missing info and any later
    // libpng error share this cleanup. Both pointers are set before it and unchanged until the
    // end, so they still hold after a jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (error.empty()) error = "out of memory";
        return false;
    }
    png_init_io(png, out);
    // The fastest deflate, over rows filtered by their left neighbour: several times
    // faster than the defaults for frames of photographs, for somewhat larger files.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // Rows are packed without padding: at w = 720, row 1 starts at byte 2,880.
        png_write_row(png, const_cast<png_bytep>(rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeRgbaPng(const std::string& file, const std::uint8_t* rgba, int w, int h, std::string& error) {
    // Whatever stands by the frame's name that is no plain file of its own (a link to
    // another file, a FIFO) is not written through.
    const int fd = openForWriting(file, 0644);
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!out) {
        // Read before close, which may change errno.
        error = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    bool ok = encode(out, rgba, w, h, error);
    // fclose flushes what stdio still buffers, so a full disk may show only here. An earlier
    // reason from encode is kept.
    if (std::fclose(out) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    // No half-written frame is left behind.
    if (!ok) std::remove(file.c_str());
    return ok;
}

PngFrameWriter::PngFrameWriter(std::string fontFile) : fontFile_(std::move(fontFile)) {}

PngFrameWriter::~PngFrameWriter() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so a thread between testing its condition and sleeping cannot miss
        // the wake-up.
        stopping_ = true;
    }
    work_.notify_all();
    for (auto& t : threads_) t.join();
    // The painter refers to the pictures and the text, and all three were made with the renderer,
    // so they go before it; the surface it draws on goes last.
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
        const std::vector<FontFace> faces = readerFonts(fontFile_);
        text_ = std::make_unique<TextRenderer>(renderer_, faces, TextRenderer::kDefaultBudget,
                                               [](const std::string& line) { std::cerr << "storyplayer: " << line << "\n"; });
        if (!text_->ok() && !warnedFont_) {
            // The frames still show the stage; only the text is missing from them.
            std::cerr << "storyplayer: frames drawn without text: "
                      << (faces.empty() ? std::string("no Japanese font found") : text_->problem()) << "\n";
            warnedFont_ = true;
        }
    }
    if (!pictures_ || pictures_->assetFolder() != assetFolder) {
        // The painter holds a reference to the old cache, so it goes first.
        painter_.reset();
        // The trace already reports each missing file once.
        pictures_ = std::make_unique<PictureCache>(renderer_, assetFolder, kPictureBudget);
        painter_ = std::make_unique<Painter>(renderer_, *text_, *pictures_, surface_);
    }
    return true;
}

bool PngFrameWriter::render(const Engine& engine, const std::string& assetFolder, SDL_Surface*& out) {
    if (!start(assetFolder)) return false;
    painter_->drawStory(engine.snapshot(), false);
    SDL_RenderPresent(renderer_);
    // Still the writer's own surface: the next render draws over it.
    out = surface_;
    return true;
}

bool PngFrameWriter::writePng(const Engine& engine, const std::string& assetFolder, const std::string& file) {
    SDL_Surface* frame = nullptr;
    if (!render(engine, assetFolder, frame)) return false;
    Job job;
    job.file = file;
    job.rgba.resize(static_cast<std::size_t>(frame->w) * static_cast<std::size_t>(frame->h) * 4);
    // Converts to bytes in R, G, B, A order with tight rows, the layout encode reads; the copy
    // leaves the surface free for the next frame.
    if (SDL_ConvertPixels(frame->w, frame->h, frame->format->format, frame->pixels, frame->pitch,
                          SDL_PIXELFORMAT_RGBA32, job.rgba.data(), frame->w * 4) != 0) {
        std::cerr << "storyplayer: cannot write " << file << ": " << SDL_GetError() << "\n";
        return false;
    }
    if (threads_.empty()) {
        // hardware_concurrency may return 0 when it cannot tell; the clamp then gives one thread.
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back(&PngFrameWriter::writeFrames, this);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // Holds the caller back when writing lags: with 4 threads, 8 frames may wait. A failure also
    // ends the wait.
    room_.wait(lock, [&] { return jobs_.size() < threads_.size() * kWaitingPerThread || writeFailed_; });
    if (writeFailed_) return false;
    jobs_.push_back(std::move(job));
    work_.notify_one();
    return true;
}

bool PngFrameWriter::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Both tests are needed: a frame being written has already left the queue.
    room_.wait(lock, [&] { return jobs_.empty() && writing_ == 0; });
    return !writeFailed_;
}

void PngFrameWriter::writeFrames() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        work_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Leaves only once the queue is empty, so stopping drops no frame.
        if (jobs_.empty()) return;  // stopping, with nothing left
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock as the pop, so finish cannot see an empty queue and a zero
        // count while this frame is in hand.
        ++writing_;
        // Encoding runs unlocked, so the caller can queue and other threads can write meanwhile.
        lock.unlock();
        std::string error;
        const bool ok = writeRgbaPng(job.file, job.rgba.data(), kStageWidth, kStageHeight, error);
        lock.lock();
        if (!ok) {
            std::cerr << "storyplayer: cannot write " << job.file << ": " << error << "\n";
            writeFailed_ = true;
        }
        --writing_;
        room_.notify_all();
    }
}

}  // namespace story::sdl
