/*
 * Breaks text into message window lines and checks lines that a script has already broken against
 * the same rule. wrapRun turns a run into tokens that carry a byte range and a width, then fills
 * lines greedily. checkLineForm joins the lines between raw breaks, wraps the result again and
 * compares, so a change to the wrapping also changes what the check accepts. The functions share
 * no state between calls.
 */
#include "text_wrap.h"

#include <algorithm>
#include <cstdint>

#include "core/texts.h"

namespace storyc {

namespace {

// One unbreakable piece of the text: begin and length count bytes in the source string, half
// counts half units of width.
struct Token {
    std::size_t begin = 0;
    std::size_t length = 0;
    int half = 0;
    bool latin = false;   // may belong to a word in Latin letters
    bool letter = false;  // an ASCII letter
    bool blank = false;
};

std::vector<Token> tokenize(const std::string& text) {
    std::vector<Token> tokens;
    // The piece length alone moves the loop on, so textPieceAt has to return at least one byte.
    for (std::size_t i = 0; i < text.size();) {
        Token t;
        t.begin = i;
        const story::TextPiece piece = story::textPieceAt(text, i);
        t.length = piece.length;
        t.half = piece.halfUnits;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Pieces longer than one byte leave letter and latin false, so a line may break on either
        // side of them.
        if (piece.length == 1 && c < 0x80) {
            t.letter = asciiLetter(static_cast<char>(c));
            t.latin = latinWordChar(static_cast<char>(c));
            t.blank = c == ' ';
        } else if (piece.halfUnits == 2) {
            // Counts as a blank so that a Latin word after it can move to the next line whole.
            t.blank = text.compare(i, 3, "\xE3\x80\x80") == 0;  // the ideographic space
        }
        i += t.length;
        tokens.push_back(t);
    }
    // A typographic apostrophe between two Latin letters ("I’m", "don’t") is part of
    // the word; it still counts one full unit. Anywhere else it is a quotation mark.
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        // Both neighbours must be letters, not merely latin: a digit beside the mark does not make
        // it part of a word.
        if (tokens[k].length == 3 && text.compare(tokens[k].begin, 3, "\xE2\x80\x99") == 0 &&
            tokens[k - 1].letter && tokens[k + 1].letter) {
            tokens[k].latin = true;
        }
    }
    return tokens;
}

// Takes the half-open token range [from, to); tokens lie end to end, so one substring covers it.
std::string slice(const std::string& text, const std::vector<Token>& tokens, std::size_t from,
                  std::size_t to) {
    if (from >= to) return {};
    std::size_t begin = tokens[from].begin;
    std::size_t end = tokens[to - 1].begin + tokens[to - 1].length;
    return text.substr(begin, end - begin);
}

}  // namespace

// While the loop runs, width is the sum of the tokens from lineStart up to i. Example: 37 half
// units ending in a blank, then "word": w, o and r fill the line to 40 and d does not fit, so the
// break goes back to the w and the next line starts with a width of 3.
std::vector<std::string> wrapRun(const std::string& run) {
    std::vector<std::string> lines;
    auto tokens = tokenize(run);
    const std::size_t n = tokens.size();
    std::size_t lineStart = 0;
    int width = 0;
    std::size_t i = 0;
    while (i < n) {
        if (width + tokens[i].half <= kLineHalfUnits) {
            width += tokens[i].half;
            ++i;
            continue;
        }
        std::size_t breakAt = i;
        // A token outside a Latin word breaks right where it overflows, so a blank that does not
        // fit opens the next line.
        if (tokens[i].latin) {
            std::size_t s = i;
            while (s > lineStart && tokens[s - 1].latin) --s;
            std::size_t e = i;
            while (e < n && tokens[e].latin) ++e;
            // A run of digits or hyphens without a letter is not kept whole and splits at the
            // width.
            bool hasLetter = false;
            int wordWidth = 0;
            for (std::size_t k = s; k < e; ++k) {
                hasLetter = hasLetter || tokens[k].letter;
                wordWidth += tokens[k].half;
            }
            // A word that no line can hold is split like any other run.
            if (hasLetter && s > lineStart && tokens[s - 1].blank && wordWidth <= kLineHalfUnits) {
                breakAt = s;
            }
        }
        if (breakAt == lineStart) breakAt = i;  // a single token wider than a line
        // Takes at least one token per line; otherwise the loop would add empty lines without end.
        if (breakAt == lineStart) ++breakAt;
        lines.push_back(slice(run, tokens, lineStart, breakAt));
        lineStart = breakAt;
        width = 0;
        // Tokens moved down from the old line were already passed by i, so their width is counted
        // again here.
        for (std::size_t k = lineStart; k < i; ++k) width += tokens[k].half;
        if (i < lineStart) i = lineStart;
    }
    if (lineStart < n) lines.push_back(slice(run, tokens, lineStart, n));
    return lines;
}

int lineHalfUnits(const std::string& line) { return story::textHalfUnits(line); }

std::string unitsText(int halfUnits) {
    std::string s = std::to_string(halfUnits / 2);
    if (halfUnits % 2) s += ".5";
    return s;
}

std::vector<std::string> checkLineForm(const std::vector<std::string>& lines,
                                       const std::vector<int>& rawBreaks) {
    std::vector<std::string> faults;
    if (lines.empty()) return faults;
    if (lines.size() > static_cast<std::size_t>(kMostLines)) {
        faults.push_back("the text has " + std::to_string(lines.size()) + " lines; a text holds one to three");
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        if (lines[j].empty()) {
            faults.push_back("line " + std::to_string(j + 1) + " is empty");
            // Faults found so far are kept, but the comparison with the wrap rule is skipped.
            return faults;
        }
        int half = lineHalfUnits(lines[j]);
        if (half > kLineHalfUnits) {
            faults.push_back("line " + std::to_string(j + 1) + " is " + unitsText(half) +
                             " units wide; a line holds 20");
        }
    }
    // Each run between raw line feeds must break exactly where the wrap rule breaks it.
    auto isRaw = [&](std::size_t b) {
        return std::find(rawBreaks.begin(), rawBreaks.end(), static_cast<int>(b)) != rawBreaks.end();
    };
    std::size_t first = 0;
    for (std::size_t last = 0; last < lines.size(); ++last) {
        if (last + 1 < lines.size() && !isRaw(last)) continue;
        std::string joined;
        for (std::size_t k = first; k <= last; ++k) joined += lines[k];
        auto expected = wrapRun(joined);
        for (std::size_t k = first; k <= last; ++k) {
            const std::size_t e = k - first;
            const std::string& actual = lines[k];
            if (e < expected.size() && expected[e] == actual) continue;
            const int half = lineHalfUnits(actual);
            if (half > kLineHalfUnits) break;  // already reported as too wide
            const std::string line = "line " + std::to_string(k + 1);
            // The actual line is a prefix of the expected one: "abc" and "def" without a raw break
            // should be one line, "abcdef".
            if (e < expected.size() && expected[e].size() > actual.size() &&
                expected[e].compare(0, actual.size(), actual) == 0) {
                faults.push_back(line + " breaks before the wrap width (" + unitsText(half) +
                                 " units, and what follows fits)");
            } else if (e < expected.size() && actual.size() > expected[e].size() &&
                       actual.compare(0, expected[e].size(), expected[e]) == 0) {
                faults.push_back(line + " splits a word in Latin letters; the line ends after the blank before it");
            } else {
                faults.push_back(line + " does not break where the wrap rule breaks it");
            }
            // Only the first mismatch of a run is reported, since a wrong break shifts the lines
            // after it.
            break;
        }
        first = last + 1;
    }
    return faults;
}

bool isUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The sequence is cut off by the end of the text; this also keeps the reads below in
        // bounds.
        if (i + n > text.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Rejects overlong forms, values past the Unicode range and surrogates. C0 AF decodes to
        // 0x2F, which fits in one byte, so it fails.
        if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

// Counts the bytes that are not continuation bytes, which equals the code points only for
// well-formed UTF-8.
int characterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace storyc
