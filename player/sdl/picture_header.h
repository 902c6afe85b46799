#pragma once
// The size a PNG or JPEG file says its picture has, read from its header before
// anything is decoded: a file of a few bytes can claim a picture of gigabytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace story::sdl {

enum class PictureKind { Png, Jpeg };

struct PictureSize {
    int w = 0, h = 0;
    PictureKind kind = PictureKind::Png;  // by the file's signature, never its name
};

// The `bytes` (at most four) from `at` read as one big-endian number; the caller
// makes sure they are there.
std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes);

// Nothing when the bytes are neither a PNG nor a JPEG with a frame header, or claim
// no pixels.
std::optional<PictureSize> pictureSize(std::string_view file);

}  // namespace story::sdl
