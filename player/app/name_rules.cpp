/*
 * Decodes UTF-8 into code points, edits and checks a player's name on them, and encodes the result
 * again. Carets and lengths count code points, while a name's limit is a width in half units.
 * Typing filters characters as they come in, and checkName() tests a finished name by the same
 * character and width rules. Decoding can fail, and each function here that decodes has its own
 * answer to that.
 */
#include "app/name_rules.h"

#include <algorithm>

namespace story::app {

namespace {

const char* fieldName(NameField field) { return field == NameField::Surname ? "姓" : "名"; }

std::string tooLong(NameField field) {
    return std::string(fieldName(field)) + "は4文字（半角の英数字と記号は8文字）までです。";
}

bool isBlank(char32_t c) { return isBlankCharacter(c); }

// The name's own width. Not the texts' measure: that one counts "$LASTNAME" as the
// four units of a name, where a name spelled so takes nine ASCII characters.
int nameHalfUnits(const std::vector<char32_t>& chars) {
    // ASCII counts one unit, everything else two: 田中A is 5. Half-width katakana lie outside ASCII
    // and so count two as well.
    int units = 0;
    for (char32_t c : chars) units += c < 0x80 ? 1 : 2;
    return units;
}

}  // namespace

// On false, `out` may hold the characters decoded before the bad byte, so callers must not use it
// as the text.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2;
            c = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            c = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            c = b & 0x07u;
        } else {
            return false;
        }
        // The text ends in the middle of a character.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E3 81 82 starts as 0x3, becomes 0xC1 and ends
            // as 0x3042, あ.
            c = (c << 6) | (cont & 0x3Fu);
        }
        // Overlong forms and points beyond Unicode are not well formed.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // `minimum` is indexed by length: C0 80 would decode to 0, which is below 0x80 and so
        // refused. Surrogate halves pass here; isRefusedCharacter() catches them.
        if (c < minimum[length] || c > 0x10FFFF) return false;
        out.push_back(c);
        i += length;
    }
    return true;
}

// Does not check its input; it expects code points such as decodeUtf8() delivers.
std::string encodeUtf8(const std::vector<char32_t>& chars) {
    std::string out;
    for (char32_t c : chars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Tabs and line breaks are not blanks here. They count as refused characters, so trimName() leaves
// them in place for the checks to find.
bool isBlankCharacter(char32_t c) {
    return c == U' ' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool isRefusedCharacter(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;     // controls, line breaks, tabs
    if (c >= 0xD800 && c <= 0xDFFF) return true;                // unpaired surrogate halves
    if (c >= 0x200B && c <= 0x200F) return true;                // zero-width and direction marks
    if (c == 0x2028 || c == 0x2029) return true;                // line and paragraph separators
    if (c >= 0x202A && c <= 0x202E) return true;                // direction embeddings and overrides
    if (c >= 0x2060 && c <= 0x206F) return true;                // invisible operators, isolates
    if (c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB)) return true;
    if (c == 0xFFFE || c == 0xFFFF) return true;
    if (c >= 0xE000 && c <= 0xF8FF) return true;                // private use: no font draws it
    if (c >= 0xF0000) return true;                              // supplementary private use
    return false;
}

NameEdit insertIntoName(const std::string& current, std::size_t caret, const std::string& typed, NameField field,
                        const GlyphCheck& hasGlyph) {
    NameEdit edit{current, {}, 0};
    std::vector<char32_t> value;
    // An unreadable current name is dropped and typing starts from an empty one. The caret is
    // clamped after this, so it becomes 0 too.
    if (!decodeUtf8(current, value)) value.clear();
    caret = std::min(caret, value.size());
    edit.caret = caret;
    std::vector<char32_t> chars;
    if (!decodeUtf8(typed, chars)) {
        edit.refusal = "入力された文字を読み取れませんでした。";
        return edit;
    }
    for (char32_t c : chars) {
        // An empty `hasGlyph` turns the font check off. Blanks are exempt from it, since there is
        // nothing to draw.
        if (isRefusedCharacter(c) || (hasGlyph && !isBlank(c) && !hasGlyph(c))) {
            // A refused character is skipped and the rest are still tried. The message for a name
            // too long, set below, replaces this one.
            if (edit.refusal.empty()) edit.refusal = "名前に使えない文字は入力できません。";
            continue;
        }
        // Tried on a copy, so `value` keeps the last state that fits.
        std::vector<char32_t> next = value;
        next.insert(next.begin() + static_cast<std::ptrdiff_t>(edit.caret), c);
        if (nameHalfUnits(next) > kNameHalfUnits) {
            edit.refusal = tooLong(field);
            // Stops instead of skipping, so no later, narrower character slips in. With a limit of
            // 8 units and 7 in use, typing 山a adds nothing: 山 would make 9, and a is not tried.
            break;
        }
        value = std::move(next);
        ++edit.caret;
    }
    edit.value = encodeUtf8(value);
    return edit;
}

NameEdit typeIntoName(const std::string& current, const std::string& typed, NameField field,
                      const GlyphCheck& hasGlyph) {
    // The caret goes to the end. For an unreadable name characterCount() returns bytes, but
    // insertIntoName() clamps the caret.
    return insertIntoName(current, characterCount(current), typed, field, hasGlyph);
}

std::size_t characterCount(const std::string& value) {
    std::vector<char32_t> chars;
    return decodeUtf8(value, chars) ? chars.size() : value.size();
}

std::string firstCharacters(const std::string& value, std::size_t count) {
    std::vector<char32_t> chars;
    if (!decodeUtf8(value, chars)) return value.substr(0, std::min(count, value.size()));
    chars.resize(std::min(count, chars.size()));
    return encodeUtf8(chars);
}

// `caret` counts characters and is updated to match the result. An unreadable value is cleared as
// a whole.
std::string eraseBefore(const std::string& value, std::size_t& caret) {
    std::vector<char32_t> chars;
    if (!decodeUtf8(value, chars)) {
        caret = 0;
        return {};
    }
    caret = std::min(caret, chars.size());
    if (caret == 0) return value;
    chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(caret - 1));
    --caret;
    return encodeUtf8(chars);
}

std::string eraseLastCharacter(const std::string& value) {
    if (value.empty()) return value;
    std::size_t end = value.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return value.substr(0, end);
}

std::string trimName(const std::string& value) {
    std::vector<char32_t> chars;
    if (!decodeUtf8(value, chars)) return value;
    std::size_t first = 0;
    std::size_t last = chars.size();
    while (first < last && isBlank(chars[first])) ++first;
    while (last > first && isBlank(chars[last - 1])) --last;
    return encodeUtf8(std::vector<char32_t>(chars.begin() + static_cast<std::ptrdiff_t>(first),
                                            chars.begin() + static_cast<std::ptrdiff_t>(last)));
}

std::string checkName(const std::string& value, NameField field, const GlyphCheck& hasGlyph) {
    std::vector<char32_t> chars;
    if (!decodeUtf8(value, chars)) return std::string(fieldName(field)) + "に読み取れない文字があります。";
    const std::string trimmed = trimName(value);
    if (trimmed.empty()) return std::string(fieldName(field)) + "を入力してください。";
    // Looks at the untrimmed value, while the width below is measured on the trimmed one: blanks
    // at the ends cost no room.
    for (char32_t c : chars) {
        if (isRefusedCharacter(c) || (hasGlyph && !isBlank(c) && !hasGlyph(c))) {
            return std::string(fieldName(field)) + "に名前に使えない文字があります。";
        }
    }
    decodeUtf8(trimmed, chars);
    if (nameHalfUnits(chars) > kNameHalfUnits) return tooLong(field);
    // An empty text means the name is accepted.
    return {};
}

}  // namespace story::app
