#pragma once
// What a Japanese reader notices at once in a text: a text that does not close, a
// line that the wrap rule opened with closing punctuation, a small kana, the long
// vowel mark or a blank, a break inside a word in Latin letters, a third line of three
// characters or fewer, a half-width 「!」 or 「?」 among Japanese words, and the em
// dash (U+2014) written for the dash of the texts (U+2015). These are warnings: the
// script still plays, but a writer rewords the text.
#include <string>
#include <vector>

#include "label_record.h"

namespace storyc {

struct TextWarning {
    const char* rule;  // "punctuation", "line-start" or "short-line"
    std::string message;
};

// The warnings of one text (decoded, line breaks as '\n'). An empty narration has none.
std::vector<TextWarning> punctuationWarnings(const TextInfo& text);

// The warnings of one option caption: only the dash, since a caption neither closes
// nor wraps, and the caption rule already refuses every half-width mark.
std::vector<TextWarning> captionPunctuationWarnings(const std::string& caption);

// The text as messages quote it: 「line／line」.
std::string quotedText(const std::string& text);

}  // namespace storyc
