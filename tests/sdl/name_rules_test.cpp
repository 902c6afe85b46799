/*
 * Checks the rules for a name while it is typed and when it is finally judged. typeIntoName adds
 * text to what the field holds and returns the kept value with a refusal, empty if nothing was
 * dropped; checkName returns a complaint, or an empty string for a usable name. The parameterised
 * test ties them together: what typing keeps, checkName must accept. The others cover filled
 * fields, bad UTF-8, missing glyphs, blanks and erasing.
 */
#include "app/name_rules.h"

#include <gtest/gtest.h>

namespace story::app {
namespace {

struct TypingCase {
    const char* what;
    std::string typed;
    std::string kept;
    // True even when only part was dropped: "ab\ncd" keeps "abcd" and still counts as refused.
    bool refused;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeepsTheRoomOfFourUnitsAndRefusesWhatBreaksAText) {
    const TypingCase& c = GetParam();
    NameEdit edit = typeIntoName("", c.typed, NameField::Surname);
    EXPECT_EQ(edit.value, c.kept) << c.what;
    EXPECT_EQ(!edit.refusal.empty(), c.refused) << c.what;
    // Whatever the entry kept can be used as a name.
    if (!edit.value.empty()) {
        EXPECT_EQ(checkName(edit.value, NameField::Surname), "") << c.what;
    }
}

// The descriptions hold blanks and punctuation, which a test name may not, so cases are named by
// index; one inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Names, Typing,
    ::testing::Values(
        TypingCase{"four full-width", "鈴木花子", "鈴木花子", false},
        TypingCase{"a fifth full-width", "あいうえお", "あいうえ", true},
        TypingCase{"eight ASCII", "Abcdefgh", "Abcdefgh", false},
        TypingCase{"a ninth ASCII", "Abcdefghi", "Abcdefgh", true},
        TypingCase{"mixed widths: 1+2+1+2+1 half units, then 2 more is 9", "aあbいcう", "aあbいc", true},
        TypingCase{"half-width katakana counts as a full unit", "ｱｲｳｴｵ", "ｱｲｳｴ", true},
        // The texts count the token "$LASTNAME" as four units; as a name it is nine ASCII.
        TypingCase{"a name spelled like a name variable", "$LASTNAME", "$LASTNAM", true},
        TypingCase{"a line feed would add a line", "ab\ncd", "abcd", true},
        TypingCase{"a tab", "a\tb", "ab", true},
        TypingCase{"a right-to-left override reorders the line", "a\u202Eb", "ab", true},
        TypingCase{"a zero-width space", "a\u200Bb", "ab", true},
        TypingCase{"a line separator", "a\u2028b", "ab", true},
        TypingCase{"private use: no font draws it", "a\uE000b", "ab", true},
        TypingCase{"an ideographic space inside is kept", "山\u3000田", "山\u3000田", false}),
    [](const ::testing::TestParamInfo<TypingCase>& param) { return "Case" + std::to_string(param.index); });

TEST(Typing, AddsToWhatTheFieldHoldsAndStopsAtItsRoom) {
    NameEdit edit = typeIntoName("佐藤", "真理子", NameField::GivenName);
    // 佐藤 takes two of the four units, so two of the three typed characters fit and 子 is dropped.
    EXPECT_EQ(edit.value, "佐藤真理");
    EXPECT_NE(edit.refusal.find("名は"), std::string::npos);
}

TEST(Typing, RefusesBytesThatAreNotUtf8) {
    // The first two of the three bytes of 鈴: a character cut short adds nothing and leaves the
    // field as it was.
    NameEdit edit = typeIntoName("鈴", std::string("\xE9\x88", 2), NameField::Surname);
    EXPECT_EQ(edit.value, "鈴");
    EXPECT_FALSE(edit.refusal.empty());
    NameEdit overlong = typeIntoName("", std::string("\xC0\xAF", 2), NameField::Surname);  // an overlong '/'
    EXPECT_EQ(overlong.value, "");
    EXPECT_FALSE(overlong.refusal.empty());
}

TEST(Typing, RefusesWhatTheFontCannotDraw) {
    // The check gets one code point and says whether it can be drawn. A refused character is
    // skipped and typing goes on, so B is still taken; checkName applies the same check to a whole
    // name.
    GlyphCheck noX = [](char32_t c) { return c != U'X'; };
    NameEdit edit = typeIntoName("", "AXB", NameField::Surname, noX);
    EXPECT_EQ(edit.value, "AB");
    EXPECT_FALSE(edit.refusal.empty());
    EXPECT_NE(checkName("AXB", NameField::Surname, noX), "");
}

TEST(CheckName, AFieldCannotBeLeftEmpty) {
    // Ideographic, no-break and em spaces count as blanks like the ASCII one, so each of these
    // values is as good as empty.
    for (const std::string& value : {std::string(), std::string("  "), std::string("\u3000\u3000"),
                                      std::string("\u00A0\u2003"), std::string(" \u202F\u3000")}) {
        EXPECT_NE(checkName(value, NameField::Surname), "") << "'" << value << "'";
    }
}

TEST(CheckName, BlanksAroundANameAreNotPartOfIt) {
    EXPECT_EQ(trimName("\u3000鈴木 "), "鈴木");
    // Trimmed, the name fits its room although the blanks would not.
    EXPECT_EQ(checkName(" 鈴木花子 ", NameField::Surname), "");
    // Five units with nothing to trim: the limit still holds for what is left after trimming.
    EXPECT_NE(checkName("鈴木花子子", NameField::Surname), "");
}

TEST(EraseLastCharacter, TakesAWholeCharacterNotAByte) {
    // Each erased character here is three bytes long; taking one byte would leave broken UTF-8.
    EXPECT_EQ(eraseLastCharacter("鈴木"), "鈴");
    EXPECT_EQ(eraseLastCharacter("aあ"), "a");
    EXPECT_EQ(eraseLastCharacter(""), "");
}

}  // namespace
}  // namespace story::app
