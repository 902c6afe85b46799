#include "sdl/clip_check.h"

#include <cstddef>
#include <cstdint>

namespace story::sdl {

namespace {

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

// The size of the ID3v2 tag at `at` ("ID3", version, flags, a size in four 7-bit
// bytes, a footer when flagged); 0 with `why` said when it is damaged.
std::size_t id3v2Size(std::string_view b, std::size_t at, std::string& why) {
    std::size_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        if (byteAt(b, at + i) & 0x80) {
            why = "its ID3 tag's size is damaged";
            return 0;
        }
        size = (size << 7) | byteAt(b, at + i);
    }
    size += 10 + ((byteAt(b, at + 5) & 0x10) ? 10 : 0);
    if (size > b.size() - at) {
        why = "its ID3 tag runs past the end of the file";
        return 0;
    }
    return size;
}

bool startsWith(std::string_view b, std::size_t at, std::string_view what) {
    return b.size() - at >= what.size() && b.substr(at, what.size()) == what;
}

// True when the bytes from `at` to the end are the tags a stream may end in: an APEv2
// tag, then an ID3v1 tag of its 128 bytes; or one ID3v2 tag when none came first.
bool endsInTags(std::string_view b, std::size_t at, bool id3v2Seen) {
    if (!id3v2Seen && startsWith(b, at, "ID3") && b.size() - at >= 10) {
        std::string why;
        const std::size_t size = id3v2Size(b, at, why);
        if (size == 0) return false;
        at += size;
    }
    if (startsWith(b, at, "APETAGEX") && b.size() - at >= 32) {
        // The size counts the items and the footer, not a header of 32 bytes.
        std::size_t size = 0;
        for (int i = 3; i >= 0; --i) size = (size << 8) | byteAt(b, at + 12 + static_cast<std::size_t>(i));
        const bool header = (byteAt(b, at + 23) & 0x20) != 0;
        size += header ? 32 : 0;
        if (size < 32 || size > b.size() - at) return false;
        at += size;
    }
    if (b.size() - at == 128 && startsWith(b, at, "TAG")) at = b.size();
    return at == b.size();
}

}  // namespace

std::string checkClip(std::string_view b, ClipFormat* format) {
    // One ID3v2 tag at most, then frames back to back to the end (or to the tags it
    // ends in): every byte of the file is one the decoder reads as the stream, so none
    // costs it a search through what is not audio, nor a warning of its own.
    std::size_t at = 0;
    bool tagged = false;
    std::string why;
    if (b.size() >= 10 && b.substr(0, 3) == "ID3") {
        const std::size_t size = id3v2Size(b, 0, why);
        if (size == 0) return "not an MP3: " + why;
        at = size;
        tagged = true;
    }
    while (at < b.size() && b[at] == '\0') ++at;  // padding after a tag
    if (at < b.size() && startsWith(b, at, "ID3")) return "not an MP3: it holds more than one ID3v2 tag";
    if (at == b.size()) return "not an MP3: it holds no audio";
    Frame first;
    for (int n = 0; at < b.size(); ++n) {
        Frame frame;
        if (!readFrame(b, at, frame, why)) {
            if (n > 0 && endsInTags(b, at, tagged)) break;
            if (n > 0 && startsWith(b, at, "ID3")) return "not an MP3: it holds more than one ID3v2 tag";
            return "not an MP3: " + why + (n > 0 ? " (after " + std::to_string(n) + " frames)" : std::string());
        }
        if (n == 0) {
            first = frame;
        } else if (frame.rate != first.rate) {
            return "not an MP3: its frames change their sample rate";
        }
        at += frame.bytes;  // a last frame cut short ends the stream
    }
    if (format) *format = ClipFormat{first.rate, first.channels};
    return {};
}

}  // namespace story::sdl
