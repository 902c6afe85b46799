#include "app/line_breaks.h"

#include <string_view>

#include "app/name_rules.h"

namespace story::app {

namespace {

bool among(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// May not begin a line.
bool closing(char32_t c) {
    return among(c, U"、。，．・：；？！ー～…‥」』）］｝〉》】〕”’,.!?:;)]}%") ||
           among(c, U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ") || among(c, U"ゝゞヽヾ々");
}

// May not end a line.
bool opening(char32_t c) { return among(c, U"「『（［｛〈《【〔“‘([{"); }

bool latin(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'\'' ||
           c == U'-' || c == U'’' || (c >= U'０' && c <= U'９');
}

bool hiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool blank(char32_t c) { return c == U' ' || c == U'　'; }

// Best: before a bracket opens a title or a quote; Strong: after a blank, punctuation
// or a particle; Weak: allowed.
enum class Break { Never, Weak, Strong, Best };

// Kana that end a phrase: particles and the te-form. A run of kana that ends in one of
// them may give way to the next word; one that ends otherwise is part of a word
// (読み|終える, 贈り|物).
bool endsPhrase(char32_t c) { return among(c, U"をはがにでとのへもやてね"); }

// May a line end between chars[at - 1] and chars[at]?
Break breakBetween(const std::vector<char32_t>& chars, std::size_t at) {
    const char32_t a = chars[at - 1], b = chars[at];
    if (blank(b)) return Break::Never;  // the blank ends the line it closes
    if (closing(b) || opening(a)) return Break::Never;
    if (latin(a) && latin(b)) return Break::Never;
    // A particle after a closing bracket keeps to it where it can: 「…」を.
    if (among(a, U"」』）") && hiragana(b)) return Break::Weak;
    if (opening(b)) return Break::Best;
    if (blank(a) || among(a, U"、。，．？！,.!?」』）")) return Break::Strong;
    // A particle or an ending keeps to the word before it.
    if (hiragana(b) && !hiragana(a)) return Break::Never;
    if (hiragana(a) && !hiragana(b)) return endsPhrase(a) ? Break::Strong : Break::Weak;
    return Break::Weak;
}

std::string piece(const std::vector<char32_t>& chars, std::size_t from, std::size_t to) {
    // Blanks at a line's ends are not drawn.
    while (from < to && blank(chars[from])) ++from;
    while (to > from && blank(chars[to - 1])) --to;
    return encodeUtf8(std::vector<char32_t>(chars.begin() + static_cast<long>(from), chars.begin() + static_cast<long>(to)));
}

void breakParagraph(const std::vector<char32_t>& chars, double width, const TextMeasure& measure,
                    std::vector<std::string>& out) {
    std::size_t start = 0;
    while (start < chars.size()) {
        // The longest run from `start` that fits.
        std::size_t end = start + 1;
        while (end < chars.size() && measure(piece(chars, start, end + 1)) <= width) ++end;
        if (end >= chars.size()) {
            out.push_back(piece(chars, start, chars.size()));
            return;
        }
        // Where to break inside it: the last place between phrases, else the last strong
        // place, that keeps the line at least half full; else the last allowed place,
        // else where it must.
        std::size_t best = 0, strong = 0, weak = 0;
        for (std::size_t at = end; at > start; --at) {
            const Break kind = breakBetween(chars, at);
            if (kind == Break::Best && !best) best = at;
            if (kind >= Break::Strong && !strong) strong = at;
            if (kind != Break::Never && !weak) weak = at;
        }
        std::size_t cut = end;
        const double full = measure(piece(chars, start, end));
        if (best && measure(piece(chars, start, best)) * 2 >= full) {
            cut = best;
        } else if (strong && measure(piece(chars, start, strong)) * 2 >= full) {
            cut = strong;
        } else if (weak) {
            cut = weak;
        } else if (strong) {
            cut = strong;
        }
        out.push_back(piece(chars, start, cut));
        start = cut;
        while (start < chars.size() && blank(chars[start])) ++start;
    }
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, double width, const TextMeasure& measure) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find('\n', from);
        if (to == std::string::npos) to = text.size();
        std::vector<char32_t> chars;
        if (!decodeUtf8(text.substr(from, to - from), chars)) {
            out.push_back(text.substr(from, to - from));
        } else if (chars.empty()) {
            out.emplace_back();
        } else {
            breakParagraph(chars, width, measure, out);
        }
        from = to + 1;
    }
    return out;
}

}  // namespace story::app
