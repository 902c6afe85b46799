/*
 * Fills name variables into texts, splits them into lines and measures their width. textPieceAt is
 * the single place that decides how many bytes belong together and how wide they are;
 * textHalfUnits and both bounds checks step through a text with it. The bounds checks report a
 * problem as a message and success as an empty string.
 */
#include "texts.h"

#include <algorithm>
#include <cstring>

namespace story {

namespace {
constexpr const char* kLast = "$LASTNAME";
constexpr const char* kFirst = "$FIRSTNAME";
}  // namespace

std::string putNames(const std::string& text, const std::string& surname,
                     const std::string& givenName) {
    std::string out;
    out.reserve(text.size() + 16);
    const std::size_t lastLen = std::strlen(kLast);
    const std::size_t firstLen = std::strlen(kFirst);
    for (std::size_t i = 0; i < text.size();) {
        // compare stops at the end of the text, so a cut-off variable such as "$LAST" does not
        // match and is copied byte by byte.
        if (text.compare(i, lastLen, kLast) == 0) {
            out += surname;
            i += lastLen;
        } else if (text.compare(i, firstLen, kFirst) == 0) {
            out += givenName;
            i += firstLen;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The rest after the last break is a line even when empty: "a\n" gives "a" and "".
    lines.push_back(current);
    return lines;
}

TextPiece textPieceAt(const std::string& text, std::size_t at) {
    if (text.compare(at, std::strlen(kLast), kLast) == 0) return {std::strlen(kLast), 8};
    if (text.compare(at, std::strlen(kFirst), kFirst) == 0) return {std::strlen(kFirst), 8};
    unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return {1, 1};
    // Any other character: its continuation bytes go with it.
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // The minimum keeps a sequence cut off by the end of the text from reaching past it. The
    // length is at least 1, so loops that advance by it come to an end.
    return {std::min(length, text.size() - at), 2};
}

int textHalfUnits(const std::string& line) {
    int units = 0;
    for (std::size_t i = 0; i < line.size();) {
        TextPiece piece = textPieceAt(line, i);
        units += piece.halfUnits;
        i += piece.length;
    }
    return units;
}

namespace {

// Half units of text[from, to), stopping once past `most`: a text of megabytes costs
// no more than its first bytes.
int halfUnitsUpTo(const std::string& text, std::size_t from, std::size_t to, int most) {
    int units = 0;
    for (std::size_t i = from; i < to && units <= most;) {
        TextPiece piece = textPieceAt(text, i);
        units += piece.halfUnits;
        i += piece.length;
    }
    return units;
}

// An odd count ends in a half: 81 gives "40.5 units".
std::string unitsText(int halfUnits) {
    return std::to_string(halfUnits / 2) + (halfUnits % 2 ? ".5" : "") + " units";
}

}  // namespace

std::string textOutOfBounds(const std::string& text) {
    int lines = 1;
    std::size_t start = 0;
    while (true) {
        // Without a further break find returns npos, which the minimum turns into the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (halfUnitsUpTo(text, start, end, kMostLineHalfUnits) > kMostLineHalfUnits) {
            return "line " + std::to_string(lines) + " of the text is wider than " + unitsText(kMostLineHalfUnits);
        }
        if (end == text.size()) return {};
        if (++lines > kMostTextLines) return "the text has more than " + std::to_string(kMostTextLines) + " lines";
        start = end + 1;
    }
}

std::string labelOutOfBounds(const std::string& label) {
    if (halfUnitsUpTo(label, 0, label.size(), kMostLabelHalfUnits) > kMostLabelHalfUnits) {
        return "it is wider than " + unitsText(kMostLabelHalfUnits);
    }
    return {};
}

std::string excerpt(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    // The text is longer than most, so text[cut] exists. With most = 4 and two three-byte
    // characters, byte 4 is a continuation byte and the cut moves back to 3. The ellipsis is added
    // on top of most.
    std::size_t cut = most;
    // Back to the first byte of a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "…";
}

}  // namespace story
