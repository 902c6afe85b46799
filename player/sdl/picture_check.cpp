#include "sdl/picture_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace story::sdl {

namespace {

// The bytes of image data (filter bytes and rows, every pass) a PNG of this header
// inflates to; 0 when the header is not one a decoder takes.
std::uint64_t pngDataBytes(std::string_view ihdr, const PictureSize& size) {
    const unsigned depth = static_cast<unsigned char>(ihdr[8]);
    const unsigned colour = static_cast<unsigned char>(ihdr[9]);
    const unsigned interlace = static_cast<unsigned char>(ihdr[12]);
    unsigned channels = 0;
    switch (colour) {
        case 0: channels = 1; break;  // grey
        case 2: channels = 3; break;  // RGB
        case 3: channels = 1; break;  // palette
        case 4: channels = 2; break;  // grey and alpha
        case 6: channels = 4; break;  // RGBA
        default: return 0;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return 0;
    const std::uint64_t bits = std::uint64_t{channels} * depth;
    auto rows = [bits](std::uint64_t w, std::uint64_t h) { return w && h ? h * (1 + (w * bits + 7) / 8) : 0; };
    const std::uint64_t w = static_cast<std::uint64_t>(size.w), h = static_cast<std::uint64_t>(size.h);
    if (interlace == 0) return rows(w, h);
    if (interlace != 1) return 0;
    // Adam7: each pass's first column and row, and its steps.
    static constexpr int kPasses[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const auto& p : kPasses) {
        const auto across = w > static_cast<std::uint64_t>(p[0]) ? (w - p[0] + p[2] - 1) / p[2] : 0;
        const auto down = h > static_cast<std::uint64_t>(p[1]) ? (h - p[1] + p[3] - 1) / p[3] : 0;
        total += rows(across, down);
    }
    return total;
}

// Inflates a PNG's image data, no further than the `most` bytes its pixels take,
// straight into the stored blocks of one IDAT chunk at the end of `out`.
class ImageData {
public:
    ImageData(std::string& out, std::uint64_t most, const std::atomic<bool>* cancel)
        : out_(out), most_(static_cast<std::size_t>(most)), cancel_(cancel) {
        // Raw deflate past the stream's two-byte header: the data gets a checksum of
        // its own, in the stream it is stored in.
        ok_ = inflateInit2(&z_, -15) == Z_OK;
        blocks_ = (most_ + kBlock - 1) / kBlock;
        base_ = out_.size();
        out_.resize(base_ + 8 + 2 + most_ + 5 * blocks_ + 4 + 4);
        char* p = out_.data() + base_ + 4;
        std::memcpy(p, "IDAT\x78\x01", 6);
        for (std::size_t k = 0; k < blocks_; ++k) {
            const std::size_t n = std::min(kBlock, most_ - k * kBlock);
            char* h = block(k) - 5;
            h[0] = static_cast<char>(k + 1 == blocks_ ? 1 : 0);  // the last block ends the stream
            h[1] = static_cast<char>(n & 0xFF);
            h[2] = static_cast<char>(n >> 8);
            h[3] = static_cast<char>(~n & 0xFF);
            h[4] = static_cast<char>((~n >> 8) & 0xFF);
        }
    }
    ~ImageData() {
        if (ok_) inflateEnd(&z_);
    }
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    // True once it stopped because the cache was let go.
    bool cancelled() const { return cancelled_; }

    // False once the data is more than the pixels take.
    bool feed(std::string_view chunk) {
        if (!ok_ || ended_ || damaged_ || cancelled_) return true;
        if (header_ < 2) {
            const std::size_t skipped = std::min<std::size_t>(2 - header_, chunk.size());
            header_ += skipped;
            chunk.remove_prefix(skipped);
        }
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        z_.avail_in = static_cast<uInt>(chunk.size());
        while (z_.avail_in > 0) {
            if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
                cancelled_ = true;
                return true;
            }
            const std::size_t done = z_.total_out;
            unsigned char spare = 0;
            if (done < most_) {
                // Up to the end of the block the data has come to.
                const std::size_t k = done / kBlock;
                z_.next_out = reinterpret_cast<Bytef*>(block(k)) + (done - k * kBlock);
                z_.avail_out = static_cast<uInt>(std::min(kBlock, most_ - k * kBlock) - (done - k * kBlock));
            } else {
                z_.next_out = &spare;  // any byte here is one the pixels do not take
                z_.avail_out = 1;
            }
            const int status = inflate(&z_, Z_NO_FLUSH);
            if (z_.total_out > most_) return false;
            if (status == Z_STREAM_END) {
                ended_ = true;
                return true;
            }
            if (status != Z_OK && status != Z_BUF_ERROR) {
                damaged_ = true;
                return true;
            }
            if (status == Z_BUF_ERROR && z_.avail_in > 0) {
                damaged_ = true;  // no progress with input left
                return true;
            }
        }
        return true;
    }

    // Completes the chunk: true when the data was whole. Else `out` is as it was,
    // for the file's own chunks to be decoded (and failed by the decoder).
    bool finish() {
        if (!ended_ || damaged_ || z_.total_out != most_) {
            out_.resize(base_);
            return false;
        }
        uLong adler = adler32(0, nullptr, 0);
        for (std::size_t k = 0; k < blocks_; ++k) {
            adler = adler32(adler, reinterpret_cast<const Bytef*>(block(k)),
                            static_cast<uInt>(std::min(kBlock, most_ - k * kBlock)));
        }
        const std::size_t dataBytes = 2 + most_ + 5 * blocks_ + 4;
        putBigEndian(base_, static_cast<std::uint32_t>(dataBytes));
        putBigEndian(base_ + 8 + dataBytes - 4, static_cast<std::uint32_t>(adler));
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(out_.data() + base_ + 4),
                               static_cast<uInt>(4 + dataBytes));
        putBigEndian(base_ + 8 + dataBytes, static_cast<std::uint32_t>(crc));
        return true;
    }

private:
    static constexpr std::size_t kBlock = 65535;  // the most a stored block holds
    char* block(std::size_t k) { return out_.data() + base_ + 8 + 2 + k * (kBlock + 5) + 5; }
    void putBigEndian(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
    }

    std::string& out_;
    z_stream z_{};
    std::size_t most_;
    const std::atomic<bool>* cancel_;
    bool cancelled_ = false;
    std::size_t blocks_ = 0, base_ = 0;
    bool ok_ = false, ended_ = false, damaged_ = false;
    std::size_t header_ = 0;  // bytes of the zlib header passed
};

void checkPng(std::string_view b, const PictureSize& size, const std::atomic<bool>* cancel, CheckedPicture& out) {
    // Chunks kept: those that make the pixels, and the small colour chunks, once each,
    // where they belong: before the image data.
    static constexpr const char* kKept[] = {"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT"};
    bool seen[std::size(kKept)] = {};
    if (b.size() < 33 || bigEndian(b, 8, 4) != 13) {
        out.problem = "its header is not one of a PNG picture";
        return;
    }
    const std::uint64_t dataBytes = pngDataBytes(b.substr(16, 13), size);
    if (dataBytes == 0) {
        out.problem = "its header is not one of a PNG picture";
        return;
    }
    out.png.assign(b.substr(0, 8));
    std::unique_ptr<ImageData> data;  // from the first IDAT on
    std::vector<std::string_view> idat;  // the file's own IDAT chunks
    std::size_t at = 8, chunks = 0;
    while (at < b.size()) {  // a file that ends without IEND ends all the same
        if (at + 12 > b.size()) {
            out.problem = "the file is cut short";
            return;
        }
        const std::uint32_t length = bigEndian(b, at, 4);
        const std::string_view type = b.substr(at + 4, 4);
        if (length > b.size() - at - 12) {
            out.problem = "the file is cut short";
            return;
        }
        if (++chunks > kMostPngChunks) {
            out.problem = "it has more than " + std::to_string(kMostPngChunks) + " chunks";
            return;
        }
        const std::string_view whole = b.substr(at, 12 + length);
        at += 12 + length;
        if (type == "IDAT") {
            if (!data) data = std::make_unique<ImageData>(out.png, dataBytes, cancel);
            if (!data->feed(whole.substr(8, length))) {
                out.problem = "its image data holds more than its " + std::to_string(size.w) + "x" +
                              std::to_string(size.h) + " pixels";
                return;
            }
            if (data->cancelled()) {
                out.problem = "the reader was closing";
                return;
            }
            idat.push_back(whole);
        } else if (type == "IHDR" && out.png.size() == 8) {
            out.png.append(whole);
        } else if (type == "IEND") {
            break;
        } else if (!data) {
            for (std::size_t i = 0; i < std::size(kKept); ++i) {
                if (type == kKept[i] && !seen[i]) {
                    seen[i] = true;
                    out.png.append(whole);
                }
            }
        }
    }
    if (data && !data->finish()) {
        for (std::string_view chunk : idat) out.png.append(chunk);
    }
    out.png.append(std::string_view("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
}

void checkJpeg(std::string_view b, CheckedPicture& out) {
    // Marker by marker, across each scan's entropy-coded data to the marker after it,
    // as a decoder reads it.
    int scans = 0;
    std::size_t at = 2;
    while (at + 1 < b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) {
            // Bytes between markers: a decoder skips them to the next 0xFF.
            const void* next = std::memchr(b.data() + at, 0xFF, b.size() - at);
            if (!next) return;
            at = static_cast<std::size_t>(static_cast<const char*>(next) - b.data());
            continue;
        }
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) return;  // the end of the image
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (at + 4 > b.size()) return;
        const std::size_t length = bigEndian(b, at + 2, 2);
        at += 2 + length;
        if (marker != 0xDA) continue;
        if (++scans > kMostJpegScans) {
            out.problem = "it has more than " + std::to_string(kMostJpegScans) + " scans";
            return;
        }
        // The scan's data: a 0xFF in it is followed by 0x00 (a stuffed byte) or a restart.
        while (at < b.size()) {
            const void* next = std::memchr(b.data() + at, 0xFF, b.size() - at);
            if (!next) return;
            at = static_cast<std::size_t>(static_cast<const char*>(next) - b.data());
            if (at + 1 >= b.size()) return;
            const auto after = static_cast<unsigned char>(b[at + 1]);
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7)) {
                at += 2;
                continue;
            }
            break;
        }
    }
}

}  // namespace

CheckedPicture checkPicture(std::string_view file, const PictureSize& size, const std::atomic<bool>* cancel) {
    CheckedPicture out;
    out.kind = size.kind;
    if (size.kind == PictureKind::Png) {
        checkPng(file, size, cancel, out);
    } else {
        checkJpeg(file, out);
    }
    if (!out.problem.empty()) out.png.clear();
    return out;
}

}  // namespace story::sdl
