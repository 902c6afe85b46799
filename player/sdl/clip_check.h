#pragma once
// What a voice clip must be before the mixer is given it: an MP3, the one kind of
// clip there is. One ID3v2 tag may come first, then MPEG audio frames of layer III at
// one of the rates MP3 has (8 to 48 kHz) with a bitrate from its table, back to back
// to the end of the file or to the tags a stream ends in (APEv2, ID3v1, or one ID3v2
// when none came first). Anything else (a RIFF/WAVE named .mp3, a stream of another
// layer, a free-format stream, a second ID3v2 tag, bytes between frames or after
// them) is not played: the decoder would search through it on the audio thread (and
// on the drawing thread as the clip starts), warning at each step. The mixer is then asked for an MP3 alone, so it never takes the bytes for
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
