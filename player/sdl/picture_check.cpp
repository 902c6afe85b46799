#include "sdl/picture_check.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace story::sdl {

namespace {

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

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

// Inflates the image data no further than `most` bytes: false when it holds more
// (nothing a decoder needs, and it would inflate every byte of it).
class ImageData {
public:
    explicit ImageData(std::uint64_t most) : most_(most) { ok_ = inflateInit(&z_) == Z_OK; }
    ~ImageData() {
        if (ok_) inflateEnd(&z_);
    }
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    // False once the data is more than the pixels take. Damaged data is left to the
    // decoder to report.
    bool feed(std::string_view chunk) {
        if (!ok_ || ended_ || damaged_) return true;
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        z_.avail_in = static_cast<uInt>(chunk.size());
        while (z_.avail_in > 0) {
            z_.next_out = scratch_;
            z_.avail_out = sizeof scratch_;
            const int status = inflate(&z_, Z_NO_FLUSH);
            if (z_.total_out > most_) return false;
            if (status == Z_STREAM_END) {
                ended_ = true;
                return true;
            }
            if (status != Z_OK) {
                damaged_ = status != Z_BUF_ERROR;
                return true;
            }
        }
        return true;
    }

private:
    z_stream z_{};
    std::uint64_t most_;
    bool ok_ = false, ended_ = false, damaged_ = false;
    Bytef scratch_[16384];
};

void checkPng(std::string_view b, const PictureSize& size, CheckedPicture& out) {
    // Chunks kept: those that make the pixels, and the small colour chunks, once each.
    static constexpr const char* kKept[] = {"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT"};
    bool seen[std::size(kKept)] = {};
    if (b.size() < 33 || bigEndian32(b, 8) != 13) {
        out.problem = "its header is not one of a PNG picture";
        return;
    }
    const std::uint64_t dataBytes = pngDataBytes(b.substr(16, 13), size);
    if (dataBytes == 0) {
        out.problem = "its header is not one of a PNG picture";
        return;
    }
    ImageData data(dataBytes);
    out.png.assign(b.substr(0, 8));
    std::size_t at = 8, chunks = 0;
    bool dropped = false;
    // Decoded as the file stands when nothing was left out: no copy of a large file.
    auto done = [&] {
        if (!dropped) out.png.clear();
    };
    while (at < b.size()) {  // a file that ends without IEND ends all the same
        if (at + 12 > b.size()) {
            out.problem = "the file is cut short";
            return;
        }
        const std::uint32_t length = bigEndian32(b, at);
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
            if (!data.feed(whole.substr(8, length))) {
                out.problem = "its image data holds more than its " + std::to_string(size.w) + "x" +
                              std::to_string(size.h) + " pixels";
                return;
            }
            out.png.append(whole);
        } else if (type == "IHDR" || type == "IEND") {
            out.png.append(whole);
            if (type == "IEND") {
                dropped = dropped || at != b.size();
                return done();
            }
        } else {
            bool kept = false;
            for (std::size_t i = 0; i < std::size(kKept); ++i) {
                if (type == kKept[i] && !seen[i]) {
                    seen[i] = kept = true;
                    out.png.append(whole);
                }
            }
            dropped = dropped || !kept;
        }
    }
    done();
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
        const std::size_t length =
            (static_cast<std::size_t>(static_cast<unsigned char>(b[at + 2])) << 8) | static_cast<unsigned char>(b[at + 3]);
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

CheckedPicture checkPicture(std::string_view file, const PictureSize& size) {
    CheckedPicture out;
    out.kind = size.kind;
    if (size.kind == PictureKind::Png) {
        checkPng(file, size, out);
    } else {
        checkJpeg(file, out);
    }
    if (!out.problem.empty()) out.png.clear();
    return out;
}

}  // namespace story::sdl
