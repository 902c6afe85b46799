#pragma once
// What a voice clip must be before the mixer is given it: an MP3, the one kind of
// clip there is. An ID3v2 tag may come first, then MPEG audio frames of layer III at
// one of the rates MP3 has (8 to 48 kHz) with a bitrate from its table; anything else
// (a RIFF/WAVE named .mp3, a stream of another layer, a free-format stream) is not
// played. The mixer is then asked for an MP3 alone, so it never takes the bytes for
// another kind by their content.
#include <string>
#include <string_view>

namespace story::sdl {

struct ClipFormat {
    int rate = 0;      // samples a second
    int channels = 0;  // 1 or 2
};

// Empty when `file` may be played (and `format` is filled in), else why not.
std::string checkClip(std::string_view file, ClipFormat* format = nullptr);

}  // namespace story::sdl
