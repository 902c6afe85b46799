#include "sdl/picture_header.h"

#include <cstdint>

namespace story::sdl {

std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

namespace {

std::optional<PictureSize> sized(std::uint32_t w, std::uint32_t h, PictureKind kind) {
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return PictureSize{static_cast<int>(w), static_cast<int>(h), kind};
}

std::optional<PictureSize> pngSize(std::string_view b) {
    // The signature, then the first chunk, which must be IHDR: width and height first.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(bigEndian(b, 16, 4), bigEndian(b, 20, 4), PictureKind::Png);
}

std::optional<PictureSize> jpegSize(std::string_view b) {
    std::size_t at = 2;  // past the start of image
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or the data before any frame
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        // Frame headers: C0-CF but for the tables (C4, CC) and the reserved C8.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return sized(bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2), PictureKind::Jpeg);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSize(std::string_view file) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (file.substr(0, 8) == kPng) return pngSize(file);
    if (file.size() >= 2 && static_cast<unsigned char>(file[0]) == 0xFF && static_cast<unsigned char>(file[1]) == 0xD8) {
        return jpegSize(file);
    }
    return std::nullopt;
}

}  // namespace story::sdl
