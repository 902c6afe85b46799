#pragma once
// What the reader may enter as surname and given name. The texts budget four units
// (four full-width or eight ASCII characters) for each name, so a longer name would
// push a line past the message window; characters that would split, reorder or blank
// out a line of text are refused.
#include <functional>
#include <string>
#include <vector>

namespace story::app {

// A name's room, in half units (an ASCII character takes one, any other two).
inline constexpr int kNameHalfUnits = 8;

// True when the font can draw the character; the entry refuses what it cannot.
using GlyphCheck = std::function<bool(char32_t)>;

enum class NameField { Surname, GivenName };

// Decodes UTF-8; false when the bytes are not well-formed UTF-8.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out);
std::string encodeUtf8(const std::vector<char32_t>& chars);

// Control, format and separator characters, unpaired halves and private-use points.
bool isRefusedCharacter(char32_t c);

// Blanks: the space, the ideographic space and the other space separators.
bool isBlankCharacter(char32_t c);

struct NameEdit {
    std::string value;    // the field after the edit
    std::string refusal;  // empty when everything typed was taken
    std::size_t caret = 0;  // in characters, after what was typed
};

// Adds typed text to a field at `caret` (in characters; past the end: at the end).
// Refused characters are left out with a message; so is whatever would take the name
// past its room.
NameEdit insertIntoName(const std::string& current, std::size_t caret, const std::string& typed, NameField field,
                        const GlyphCheck& hasGlyph = {});
// The same at the end of the field.
NameEdit typeIntoName(const std::string& current, const std::string& typed, NameField field,
                      const GlyphCheck& hasGlyph = {});

// Removes the last character (not the last byte).
std::string eraseLastCharacter(const std::string& value);
// Removes the character before `caret` (in characters); `caret` moves back with it.
std::string eraseBefore(const std::string& value, std::size_t& caret);
// Characters in a well-formed value (bytes in one that is not).
std::size_t characterCount(const std::string& value);
// The first `count` characters of a value.
std::string firstCharacters(const std::string& value, std::size_t count);

// Blanks at either end are not part of a name.
std::string trimName(const std::string& value);

// The message that keeps the entry open, or empty when the name can be used.
std::string checkName(const std::string& value, NameField field, const GlyphCheck& hasGlyph = {});

}  // namespace story::app
