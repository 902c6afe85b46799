#pragma once
// What a picture file must be before it is given to a decoder. The size in its header
// is bounded by the cache (picture_header.h); here, what the pixels do not account
// for. A PNG's image data is inflated here, no further than its pixels take, and the
// decoder is given the header, the palette and colour chunks and that data stored
// uncompressed: text, colour profiles and any other chunk are left out unread, and a
// PNG whose data holds more than its pixels or whose chunks are beyond counting is
// refused. A progressive JPEG with more scans than an encoder writes is refused. Each
// costs one pass over the file.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "sdl/picture_header.h"

namespace story::sdl {

// Far beyond what an encoder writes: a 32 MiB PNG in libpng's 8 KiB IDATs is 4,096
// chunks; libjpeg's progressive JPEGs have 10 scans, its greyscale ones 6.
inline constexpr std::size_t kMostPngChunks = 65536;
inline constexpr int kMostJpegScans = 100;

struct CheckedPicture {
    PictureKind kind = PictureKind::Png;
    // The bytes to decode for a PNG (as above); empty for a JPEG, which is decoded as
    // the file stands.
    std::string png;
    std::string problem;  // why it is not decoded; empty when it may be
};

// `file` is a picture whose header gave `size`. Once `cancel` is set, a PNG's pass ends
// early, refused.
CheckedPicture checkPicture(std::string_view file, const PictureSize& size, const std::atomic<bool>* cancel = nullptr);

}  // namespace story::sdl
