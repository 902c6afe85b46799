#pragma once
// What a source, the cast sheet or a label script wrote, as a message quotes it: a
// short excerpt in single quotes, never the whole of a line however long it is.
#include <string>

#include "core/texts.h"

namespace storyc {

inline std::string quoted(const std::string& text) { return "'" + story::excerpt(text) + "'"; }

}  // namespace storyc
