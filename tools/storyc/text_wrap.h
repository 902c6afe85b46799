#pragma once
// The wrap rule of the message window: 20 units a line, an ASCII character half a
// unit, every other character one, a name variable four; where the character that
// would not fit belongs to a word in Latin letters that follows a blank, the line
// ends after the blank and the word opens the next line.
#include <string>
#include <vector>

namespace storyc {

inline constexpr int kLineHalfUnits = 40;
inline constexpr int kMostLines = 3;

// An ASCII letter; a character a word in Latin letters is made of (an ASCII letter,
// digit, apostrophe or hyphen), as the wrap rule keeps such a word whole.
inline bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool latinWordChar(char c) { return asciiLetter(c) || (c >= '0' && c <= '9') || c == '\'' || c == '-'; }

// Breaks one run of text that holds no line break. An empty run gives no line.
std::vector<std::string> wrapRun(const std::string& run);

// Half units of one line, counted as the wrap rule counts them.
int lineHalfUnits(const std::string& line);

// "20", "18.5": half units as units, for messages.
std::string unitsText(int halfUnits);

// Checks the lines of one text against the wrap rule. `rawBreaks` lists the breaks
// (0 = between lines 1 and 2) that the script writes as raw line feeds: those may
// fall anywhere. Returns one message per fault; none when the lines are right.
std::vector<std::string> checkLineForm(const std::vector<std::string>& lines,
                                       const std::vector<int>& rawBreaks);

// True when the text is well-formed UTF-8.
bool isUtf8(const std::string& text);

// Number of characters (code points), a name variable counted as written.
int characterCount(const std::string& text);

}  // namespace storyc
