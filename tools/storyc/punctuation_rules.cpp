#include "punctuation_rules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/texts.h"
#include "text_wrap.h"

namespace storyc {

namespace {

constexpr std::string_view kEmDash = "\u2014";    // —, the dash of Latin typesetting
constexpr std::string_view kBar = "\u2015";       // ―, the dash of the texts
constexpr std::string_view kIdeographicSpace = "\u3000";

// What may not open a line: closing punctuation, small kana, the long vowel mark.
constexpr std::array<std::string_view, 44> kNoLineStart = {
    "、", "。", "，", "．", "！", "？", "」", "』", "）", ")", "!", "?", "…", "‥", "々",
    "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ",
    "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ー",
    "ｧ", "ｯ", "ｬ", "ｭ", "ｮ", "ｰ"};

// The endings of a text that closes: a full stop or mark, a break-off, a text that
// goes on in the next one. 「……。」 ends with 「。」 and needs no entry of its own.
constexpr std::array<std::string_view, 7> kClosings = {"。", "！", "？", "、", "――", "……", "‥‥"};

// Characters and name variables, one string each, as the wrap rule counts them.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> out;
    const std::string s(text);
    for (std::size_t at = 0; at < s.size();) {
        std::size_t n = std::max<std::size_t>(1, story::textPieceAt(s, at).length);
        out.push_back(text.substr(at, n));
        at += n;
    }
    return out;
}

bool letterPiece(std::string_view piece) { return piece.size() == 1 && asciiLetter(piece.front()); }
// A piece of a word in Latin letters, as the wrap rule reads one.
bool latinPiece(std::string_view piece) { return piece.size() == 1 && latinWordChar(piece.front()); }

// The word in Latin letters that a break between `before` and `after` cuts in two, or
// nothing: the Latin-word rule moves a word after a blank whole, but a word with no
// blank before it is split at the wrap width like any run of characters.
std::string splitLatinWord(std::string_view before, std::string_view after) {
    const auto head = pieces(before);
    const auto tail = pieces(after);
    std::size_t s = head.size();
    while (s > 0 && latinPiece(head[s - 1])) --s;
    std::size_t e = 0;
    while (e < tail.size() && latinPiece(tail[e])) ++e;
    if (s == head.size() || e == 0) return {};
    std::string word;
    bool hasLetter = false;
    for (std::size_t k = s; k < head.size(); ++k) {
        hasLetter = hasLetter || letterPiece(head[k]);
        word += head[k];
    }
    for (std::size_t k = 0; k < e; ++k) {
        hasLetter = hasLetter || letterPiece(tail[k]);
        word += tail[k];
    }
    return hasLetter ? word : std::string();
}

bool nameVariable(std::string_view piece) { return piece.size() > 1 && piece.front() == '$'; }

// The reader's full name, 「$LASTNAME $FIRSTNAME」, broken at its blank: the letter of
// sethmire 7/5 and 8/5 p1 l6 breaks it there, blank first on the line, and no wording
// keeps that break without it.
bool breaksTheFullName(std::string_view before, std::string_view after) {
    const auto head = pieces(before);
    const auto tail = pieces(after);
    return !head.empty() && nameVariable(head.back()) && tail.size() > 1 && nameVariable(tail[1]);
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool startsWith(std::string_view s, std::string_view start) {
    return s.size() >= start.size() && s.compare(0, start.size(), start) == 0;
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// A name variable stands for a name in Japanese; any other ASCII piece is Latin text.
bool japanesePiece(std::string_view piece) { return piece.size() > 1 || piece.front() == '$'; }

bool halfWidthMark(std::string_view piece) { return piece == "!" || piece == "?"; }

// The runs of 「!」 and 「?」 that follow a Japanese character or name (or open the
// text): a mark after a Latin word is that word's own, as in 「Go!」.
std::vector<std::string> halfWidthMarks(std::string_view text) {
    std::vector<std::string> runs;
    auto p = pieces(text);
    for (std::size_t i = 0; i < p.size();) {
        if (!halfWidthMark(p[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        std::string run;
        while (end < p.size() && halfWidthMark(p[end])) run += p[end++];
        const bool afterJapanese = i == 0 || japanesePiece(p[i - 1]);
        if (afterJapanese && std::find(runs.begin(), runs.end(), run) == runs.end()) runs.push_back(run);
        i = end;
    }
    return runs;
}

std::string closingMessage(const TextInfo& t, std::string_view body) {
    const bool opensThought = !t.narration && startsWith(body, "(");
    if (opensThought && !endsWith(body, ")")) {
        return "the inner thought " + quotedText(t.text) + " does not close with its parenthesis";
    }
    if (t.innerThought()) {
        if (endsWith(body, "。)")) {
            return "the inner thought " + quotedText(t.text) + " has a 「。」 before its parenthesis; an inner "
                   "thought closes with the parenthesis alone";
        }
        return {};
    }
    // A text wholly in brackets (a voice heard through a door, a line read out) closes
    // with its bracket, as a quotation does.
    // A text in Latin letters alone keeps the marks of its own language.
    const auto p = pieces(body);
    if (std::none_of(p.begin(), p.end(), japanesePiece)) return {};
    if ((startsWith(body, "「") && endsWith(body, "」")) || (startsWith(body, "『") && endsWith(body, "』"))) {
        return {};
    }
    for (auto end : kClosings) {
        if (endsWith(body, end)) return {};
    }
    return quotedText(t.text) + " does not close: a text ends with 「。」, 「！」, 「？」 or 「……。」, with 「――」 "
           "or 「……」 where it breaks off, or with 「、」 where it goes on in the next text";
}

// A third line of a few characters reads as a word left over: 「ぬ。」 under two full
// lines. A name variable counts its four units of the wrap rule, every other
// character one; a line after a raw line feed is placed by hand.
std::string shortThirdLine(const TextInfo& t, const std::vector<std::string>& lines) {
    constexpr int kFewest = 4;  // characters a third line holds at least
    if (lines.size() != 3 || lines[2].empty()) return {};
    if (std::find(t.rawBreaks.begin(), t.rawBreaks.end(), 1) != t.rawBreaks.end()) return {};
    int characters = 0;
    for (auto piece : pieces(lines[2])) characters += nameVariable(piece) ? 4 : 1;
    if (characters >= kFewest) return {};
    return "line 3 holds only 「" + lines[2] + "」: " + quotedText(t.text) +
           "; reword so that the text keeps to two lines or its third line holds more than three characters";
}

}  // namespace

std::string quotedText(const std::string& text) {
    std::string s = text;
    replaceAll(s, "\n", "／");
    return "「" + s + "」";
}

std::vector<TextWarning> captionPunctuationWarnings(const std::string& caption) {
    std::vector<TextWarning> out;
    if (caption.find(kEmDash) != std::string::npos) {
        out.push_back({"punctuation", quotedText(caption) + " has 「—」 (U+2014); the dash of the texts is 「―」 "
                                                            "(U+2015), written 「――」"});
    }
    return out;
}

std::vector<TextWarning> punctuationWarnings(const TextInfo& t) {
    std::vector<TextWarning> out;
    if (t.text.empty()) return out;
    for (const auto& run : halfWidthMarks(t.text)) {
        out.push_back({"punctuation", quotedText(t.text) + " has a half-width 「" + run +
                                          "」 among Japanese words; write 「！」, 「？」 or 「！？」"});
    }
    for (auto& w : captionPunctuationWarnings(t.text)) out.push_back(std::move(w));
    // The closing is judged as it reads once the marks above are mended, so that a
    // text ending in 「!?」 or 「——」 gets one warning, not two.
    std::string body = t.text;
    replaceAll(body, "\n", "");
    replaceAll(body, kEmDash, kBar);
    replaceAll(body, "!", "！");
    replaceAll(body, "?", "？");
    if (auto message = closingMessage(t, body); !message.empty()) out.push_back({"punctuation", message});

    const auto lines = story::splitLines(t.text);
    if (auto message = shortThirdLine(t, lines); !message.empty()) out.push_back({"short-line", message});
    for (std::size_t j = 1; j < lines.size(); ++j) {
        if (lines[j].empty()) continue;  // line-form reports it
        // A raw line feed places the line after it by hand, as that label has to be.
        if (std::find(t.rawBreaks.begin(), t.rawBreaks.end(), static_cast<int>(j - 1)) != t.rawBreaks.end()) continue;
        const auto first = pieces(lines[j]).front();
        const std::string where = "line " + std::to_string(j + 1);
        const std::string reword = ": " + quotedText(t.text) + "; reword so that the break falls between words";
        if (std::find(kNoLineStart.begin(), kNoLineStart.end(), first) != kNoLineStart.end()) {
            out.push_back({"line-start", where + " begins with 「" + std::string(first) + "」" + reword});
        } else if (first == kBar && endsWith(lines[j - 1], kBar)) {
            out.push_back({"line-start", where + " begins with the second half of a 「――」" + reword});
        } else if (first == kIdeographicSpace) {
            // The line before fills exactly (at a mark, as a rule), and the space after it falls here.
            out.push_back({"line-start", where + " begins with the ideographic space" + reword});
        } else if (first == " " && !breaksTheFullName(lines[j - 1], lines[j])) {
            out.push_back({"line-start", where + " begins with a blank" + reword});
        } else if (auto word = splitLatinWord(lines[j - 1], lines[j]); !word.empty()) {
            out.push_back({"line-start", where + " begins inside the word 「" + word + "」" + reword});
        }
    }
    return out;
}

}  // namespace storyc
