#pragma once
// Finding the Japanese fonts: a file named by the reader, or the fonts fontconfig knows
// for Japanese text, Noto Sans CJK JP first (the face the reader is drawn for) and the
// system's own Japanese fonts after it, to draw what the first one lacks.
#include <optional>
#include <string>
#include <vector>

namespace story::sdl {

struct FontFace {
    std::string file;
    long index = 0;  // the face within a collection (.ttc)
};

// A font fontconfig offered, as much of it as the order needs.
struct FontCandidate {
    FontFace face;
    std::vector<std::string> families;
    bool japanese = false;  // covers the Japanese language (kana and kanji)
};

// The family asked for first.
inline constexpr const char* kPreferredFamily = "Noto Sans CJK JP";

// The faces to draw with, in the order tried for each character: the preferred family
// first wherever fontconfig ranked it, then the others in fontconfig's order; fonts
// that do not cover Japanese and further faces of a family taken are left out; at most
// `most`.
std::vector<FontFace> orderFaces(const std::vector<FontCandidate>& candidates, std::size_t most = 4);

// The fonts for Japanese text through fontconfig, in that order; empty when no
// installed font covers kana and kanji.
std::vector<FontFace> findJapaneseFonts();
// The first of them.
std::optional<FontFace> findJapaneseFont();
// What the reader draws with: the file a setting names (when not empty) and then the
// fonts fontconfig offers, for the characters that file lacks.
std::vector<FontFace> readerFonts(const std::string& fileSetting);

}  // namespace story::sdl
