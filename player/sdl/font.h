#pragma once
// Finding the Japanese font: a file named by the reader, or the best match that
// fontconfig knows for Japanese sans-serif text.
#include <optional>
#include <string>

namespace story::sdl {

struct FontFace {
    std::string file;
    long index = 0;  // the face within a collection (.ttc)
};

// The font for Japanese text through fontconfig; nothing when no installed font covers
// kana and kanji.
std::optional<FontFace> findJapaneseFont();

}  // namespace story::sdl
