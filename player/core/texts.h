#pragma once
// Plates and texts: the name variables and the line form.
#include <cstddef>
#include <string>
#include <vector>

namespace story {

inline constexpr const char* kNarrationPlate = "$OWNER";

// Replaces "$LASTNAME" and "$FIRSTNAME" in one pass; what a name brings in is never
// replaced again.
std::string putNames(const std::string& text, const std::string& surname,
                     const std::string& givenName);

// Splits at line breaks, keeping empty lines; an empty text has no lines.
std::vector<std::string> splitLines(const std::string& text);

// Width of a line, in half units (a line holds 20 units, so 40 half units): an
// ASCII character counts half a unit, every other character one (half-width
// katakana included), a name variable four.
int textHalfUnits(const std::string& line);

// What the story player takes at all: a text is written to three lines of 20 units
// and a plate or a caption to far less, so anything past these bounds is broken or
// hostile content, not a long text. A name variable counts its 4 units here.
inline constexpr int kMostTextLines = 6;
inline constexpr int kMostLineHalfUnits = 80;   // a line of a text, twice the wrap width
inline constexpr int kMostLabelHalfUnits = 80;  // a plate or a caption, all of it

// Empty when `text` (a speech or narration text) is within the bounds above, else why not.
std::string textOutOfBounds(const std::string& text);
// Empty when a plate or caption is within kMostLabelHalfUnits, else why not.
std::string labelOutOfBounds(const std::string& label);

// How much of what a file or a script wrote a message quotes.
inline constexpr std::size_t kExcerptBytes = 120;

// The text cut to at most `most` bytes at a character boundary, with "…" where it
// was cut: for messages that quote what a script wrote, however long that is.
std::string excerpt(const std::string& text, std::size_t most = kExcerptBytes);

// One unit of the width rule: a name variable or a single character.
struct TextPiece {
    std::size_t length = 0;  // in bytes
    int halfUnits = 0;
};
// The piece that starts at byte `at` of `text` (at < text.size()).
TextPiece textPieceAt(const std::string& text, std::size_t at);

}  // namespace story
