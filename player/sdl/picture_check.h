#pragma once
// What a picture file must be before it is given to a decoder. The size in its header
// is bounded by the cache (picture_header.h); here, what the pixels do not account
// for. A PNG is passed on with only the chunks that make its pixels, and refused when
// its image data holds more than its pixels take or its chunks are beyond counting; a
// progressive JPEG with more scans than an encoder writes is refused. Each costs one
// pass over the file (a PNG's image data is inflated once, no further than its pixels).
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
    // The bytes to decode: for a PNG its header, palette, transparency and image data
    // (text, colour profiles and any other chunk left out). Empty when the file is
    // decoded as it stands: a JPEG, or a PNG with nothing to leave out.
    std::string png;
    std::string problem;  // why it is not decoded; empty when it may be
};

// `file` is a picture whose header gave `size`.
CheckedPicture checkPicture(std::string_view file, const PictureSize& size);

}  // namespace story::sdl
