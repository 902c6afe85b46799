#pragma once
// Line breaking for the player's own Japanese texts (notices, questions, the error
// screen; the story's texts come wrapped from the content tool). A line never begins
// with closing punctuation, a small kana or a prolonged sound mark, never ends with an
// opening bracket, and a Latin word stays whole. Where it can, a line breaks after a
// blank or punctuation, or where a run of kana gives way to the next word, so that a
// particle or an ending stays with the word it belongs to.
#include <functional>
#include <string>
#include <vector>

namespace story::app {

// The width of a piece of text in the caller's units.
using TextMeasure = std::function<double(const std::string&)>;

// Breaks `text` into lines no wider than `width` where the rules allow; a piece with
// no allowed break is cut where it must be. Explicit "\n" start a new line.
std::vector<std::string> breakLines(const std::string& text, double width, const TextMeasure& measure);

}  // namespace story::app
