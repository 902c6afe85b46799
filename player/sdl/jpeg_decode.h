#pragma once
// JPEG pictures decoded by libjpeg, into the pixels the picture library gives (24-bit
// RGB, or four channels for a CMYK file), with what real art never is refused by what
// libjpeg itself reports: an arithmetic-coded file by its header, and a progressive one
// whose scans walk its blocks' coefficients more often than an encoder's scans do, by
// its progress monitor as each scan begins, before that scan's cost is paid. A decode
// thus costs at most a few times what the same pixels cost in one baseline scan.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include <SDL.h>

namespace story::sdl {

// A baseline scan walks each block once: 64 coefficients and the block itself. libjpeg's
// own progressive scripts walk them 2.4-3 times over, other encoders' up to about 3.5;
// a progressive file with scans that come to more is refused.
inline constexpr std::uint64_t kBlockWalk = 65;
inline constexpr std::uint64_t kMostJpegWalks = 4;

struct DecodedJpeg {
    SDL_Surface* surface = nullptr;  // owned by the caller; null when the file was not decoded
    std::string problem;             // why not; empty when decoded
    bool cancelled = false;          // stopped because `cancel` was set
};

// Once `cancel` is set, the decode stops within one row of blocks, with nothing.
DecodedJpeg decodeJpeg(std::string_view file, const std::atomic<bool>* cancel = nullptr);

}  // namespace story::sdl
