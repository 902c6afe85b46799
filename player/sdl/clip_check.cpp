#include "sdl/clip_check.h"

#include <cstddef>
#include <cstdint>

namespace story::sdl {

namespace {

// Consecutive frames read before a stream is taken for MP3 (fewer when it ends first).
constexpr int kFramesChecked = 3;

unsigned byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

struct Frame {
    int rate = 0;
    int channels = 0;
    std::size_t bytes = 0;
};

// The MPEG audio frame header at `at`, when it is one of layer III.
bool readFrame(std::string_view b, std::size_t at, Frame& out, std::string& why) {
    if (at + 4 > b.size() || byteAt(b, at) != 0xFF || (byteAt(b, at + 1) & 0xE0) != 0xE0) {
        why = "no MPEG audio frame where one should begin";
        return false;
    }
    const unsigned version = (byteAt(b, at + 1) >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = (byteAt(b, at + 1) >> 1) & 3;    // 1: layer III
    const unsigned bitrateIndex = byteAt(b, at + 2) >> 4;
    const unsigned rateIndex = (byteAt(b, at + 2) >> 2) & 3;
    const unsigned padding = (byteAt(b, at + 2) >> 1) & 1;
    if (version == 1) {
        why = "its frames name no MPEG version";
        return false;
    }
    if (layer != 1) {
        why = "its frames are not of layer III";
        return false;
    }
    if (rateIndex == 3) {
        why = "its frames name no sample rate";
        return false;
    }
    if (bitrateIndex == 0 || bitrateIndex == 15) {
        why = "its frames have no bitrate of the MP3 table";
        return false;
    }
    static constexpr int kRates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    static constexpr int kKbps[2][15] = {
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // MPEG 2 and 2.5
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},  // MPEG 1
    };
    const bool mpeg1 = version == 3;
    out.rate = kRates[version == 0 ? 0 : version == 2 ? 1 : 2][rateIndex];
    out.channels = (byteAt(b, at + 3) >> 6) == 3 ? 1 : 2;
    const int kbps = kKbps[mpeg1 ? 1 : 0][bitrateIndex];
    out.bytes = static_cast<std::size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / out.rate) + padding;
    return true;
}

}  // namespace

std::string checkClip(std::string_view b, ClipFormat* format) {
    std::size_t at = 0;
    // ID3v2 tags: "ID3", version, flags, a size in four 7-bit bytes, a footer when flagged.
    while (b.size() - at >= 10 && b.substr(at, 3) == "ID3") {
        std::size_t size = 0;
        for (std::size_t i = 6; i < 10; ++i) {
            if (byteAt(b, at + i) & 0x80) return "not an MP3: its ID3 tag's size is damaged";
            size = (size << 7) | byteAt(b, at + i);
        }
        size += 10 + ((byteAt(b, at + 5) & 0x10) ? 10 : 0);
        if (size > b.size() - at) return "not an MP3: its ID3 tag runs past the end of the file";
        at += size;
    }
    while (at < b.size() && b[at] == '\0') ++at;  // padding after a tag
    if (at == b.size()) return "not an MP3: it holds no audio";
    Frame first;
    std::string why;
    for (int n = 0; n < kFramesChecked && at < b.size(); ++n) {
        Frame frame;
        if (!readFrame(b, at, frame, why)) {
            // A stream may end in a tag of its own (ID3v1, ID3v2, APE, Lyrics3).
            const std::string_view rest = b.substr(at, 3);
            if (n > 0 && (rest == "TAG" || rest == "ID3" || rest == "APE" || rest == "LYR")) break;
            return "not an MP3: " + why;
        }
        if (n == 0) {
            first = frame;
        } else if (frame.rate != first.rate) {
            return "not an MP3: its frames change their sample rate";
        }
        at += frame.bytes;
    }
    if (format) *format = ClipFormat{first.rate, first.channels};
    return {};
}

}  // namespace story::sdl
