#pragma once
// A TrueType font made in the test: a square for each printable ASCII character, each
// glyph's program calling a function of the font's own that runs past the font
// library's limit of a million instructions (40 x 40 x 800), or no program at all.
// The library bounds loop calls, so the calls are written out.
#include <cstdint>
#include <string>
#include <vector>

namespace story::sdl::testing {

inline std::string slowFont(bool programs, int glyphs = 96) {
    auto u16 = [](std::string& s, int v) {
        s += static_cast<char>((v >> 8) & 0xFF);
        s += static_cast<char>(v & 0xFF);
    };
    auto u32 = [&](std::string& s, std::uint32_t v) {
        u16(s, static_cast<int>(v >> 16));
        u16(s, static_cast<int>(v & 0xFFFF));
    };
    const int kGlyphs = glyphs;  // .notdef, then U+0020..U+007E, then glyphs of no character
    std::string fpgm;
    if (programs) {
        for (char f : {'\x00', '\x01'}) {  // f0 calls f1 forty times, f1 calls f2 forty times
            fpgm += std::string("\xB0", 1) + f + '\x2C';
            for (int i = 0; i < 40; ++i) fpgm += std::string("\xB0", 1) + static_cast<char>(f + 1) + '\x2B';
            fpgm += '\x2D';
        }
        fpgm += std::string("\xB0\x02\x2C\xB0\x00", 5);  // f2: 400 x DUP POP
        for (int i = 0; i < 400; ++i) fpgm += "\x20\x21";
        fpgm += "\x21\x2D";
    }
    const std::string program = programs ? std::string("\xB0\x00\x2B", 3) : std::string();  // PUSHB 0, CALL
    std::string glyf, loca;
    for (int g = 0; g < kGlyphs; ++g) {
        u32(loca, static_cast<std::uint32_t>(glyf.size()));
        u16(glyf, 1);  // one contour
        u16(glyf, 100);
        u16(glyf, 0);
        u16(glyf, 900);
        u16(glyf, 700);
        u16(glyf, 3);  // its last point
        u16(glyf, static_cast<int>(program.size()));
        glyf += program;
        glyf += std::string(4, '\x01');  // on the curve, coordinates of two bytes
        for (int x : {100, 800, 0, -800}) u16(glyf, x & 0xFFFF);
        for (int y : {0, 0, 700, 0}) u16(glyf, y & 0xFFFF);
        while (glyf.size() % 4) glyf += '\0';
    }
    u32(loca, static_cast<std::uint32_t>(glyf.size()));

    std::string head;
    u32(head, 0x00010000);
    u32(head, 0x00010000);
    u32(head, 0);
    u32(head, 0x5F0F3CF5);
    u16(head, 0x000B);
    u16(head, 1000);
    head += std::string(16, '\0');  // created, modified
    for (int v : {0, 0, 1000, 1000, 0, 8, 2, 1, 0}) u16(head, v);
    std::string hhea;
    u32(hhea, 0x00010000);
    for (int v : {800, -200 & 0xFFFF, 0, 1000, 0, 0, 1000, 1, 0, 0, 0, 0, 0, 0, 0, kGlyphs}) u16(hhea, v);
    std::string maxp;
    u32(maxp, 0x00010000);
    for (int v : {kGlyphs, 4, 1, 0, 0, 2, 0, 0, 3, 0, 64, 2000, 0, 0}) u16(maxp, v);
    std::string hmtx;
    for (int g = 0; g < kGlyphs; ++g) {
        u16(hmtx, 1000);
        u16(hmtx, 100);
    }
    std::string cmap;
    for (int v : {0, 1, 3, 1}) u16(cmap, v);
    u32(cmap, 12);
    for (int v : {4, 32, 0, 4, 4, 1, 0, 0x7E, 0xFFFF, 0, 0x20, 0xFFFF, (1 - 0x20) & 0xFFFF, 1, 0, 0}) u16(cmap, v);

    std::vector<std::pair<std::string, std::string>> tables = {
        {"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
        {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
    if (programs) tables.insert(tables.begin() + 1, {"fpgm", fpgm});
    std::string font;
    u32(font, 0x00010000);
    const int n = static_cast<int>(tables.size());
    u16(font, n);
    u16(font, 128);
    u16(font, 3);
    u16(font, n * 16 - 128);
    std::uint32_t at = 12 + 16 * static_cast<std::uint32_t>(n);
    std::string data;
    for (auto& [tag, body] : tables) {
        font += tag;
        u32(font, 0);  // checksums are not checked
        u32(font, at + static_cast<std::uint32_t>(data.size()));
        u32(font, static_cast<std::uint32_t>(body.size()));
        data += body;
        while (data.size() % 4) data += '\0';
    }
    return font + data;
}

}  // namespace story::sdl::testing
