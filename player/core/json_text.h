#pragma once
// The one JSON reader of the player: strict JSON, except that a raw line feed inside
// a string is taken as a line break, as three label scripts need.
#include <string>
#include <vector>

#include "result.h"

namespace story {

// Decodes a JSON array of strings.
Result<std::vector<std::string>> decodeStringArray(const std::string& text);

// How deep JSON values may nest in a script's texts. The descriptor needs four
// levels, the command list one; anything far deeper is refused before it is read,
// since reading and printing such values recurses once per level.
inline constexpr int kMostJsonNesting = 16;

// Whether the arrays and objects of a JSON text nest deeper than `most` levels
// (brackets inside strings do not count).
bool nestsDeeperThan(const std::string& text, int most);

// Replaces raw line feeds inside JSON strings by the escape "\n", so that a strict
// reader accepts the text. Everything else stays as it is.
std::string escapeRawLineFeeds(const std::string& text);

}  // namespace story
