#pragma once
// The one JSON reader of the player: strict JSON, except that a raw line feed inside
// a string is taken as a line break, as three label scripts need.
#include <string>
#include <vector>

#include "result.h"

namespace story {

// Decodes a JSON array of strings.
Result<std::vector<std::string>> decodeStringArray(const std::string& text);

// Replaces raw line feeds inside JSON strings by the escape "\n", so that a strict
// reader accepts the text. Everything else stays as it is.
std::string escapeRawLineFeeds(const std::string& text);

}  // namespace story
