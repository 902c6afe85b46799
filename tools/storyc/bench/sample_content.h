#pragma once
// Generated content of the size of the whole story: every main-story episode of the
// four routes, with chapter cards, finales in both versions, choices and voice runs.
// The benchmark checks it; the tests build and check a few chapters of it.
#include <map>
#include <string>

namespace storyc {

struct SampleContent {
    std::string cast;                          // cast.tsv
    std::map<std::string, std::string> files;  // "kalvorn/main/1/5.ep" -> source text
    int labels = 0;
};

// About `labels` labels in all; `chapters` limits every route to its first chapters.
SampleContent makeSampleContent(int labels, int chapters = 8);

// Writes cast.tsv and the sources below `dir`; false on an I/O error.
bool writeSampleContent(const SampleContent& content, const std::string& dir);

}  // namespace storyc
