/*
 * Checks the line breaking of texts and the matching check on lines that are already broken. A
 * line holds 20 units: an ASCII character is half a unit, another character one, and a name
 * variable four. wrapRun turns a run of text into lines, while checkLineForm takes lines and gives
 * the faults, so the two tables describe the same rule from both sides. A short test of the UTF-8
 * helpers closes the file.
 */
#include <gtest/gtest.h>

#include "text_wrap.h"

namespace storyc {
namespace {

// Repeats s n times; with a count of zero the result is empty.
std::string rep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The expected lines, joined, give the text again: wrapping drops nothing, and a blank before a
// moved word stays at the end of its line.
struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class WrapRun : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapRun, BreaksWhereTheNextCharacterWouldPassTwentyUnits) {
    EXPECT_EQ(wrapRun(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapRun,
    ::testing::Values(
        WrapCase{"TwentyFullWidthFit", rep("あ", 20), {rep("あ", 20)}},
        WrapCase{"TheTwentyFirstOpensLineTwo", rep("あ", 21), {rep("あ", 20), "あ"}},
        WrapCase{"AsciiCountsHalf", rep("a", 40) + "b", {rep("a", 40), "b"}},
        WrapCase{"MixedHalfUnitsFillExactly", rep("あ", 19) + "!?", {rep("あ", 19) + "!?"}},
        // Half-width katakana is one unit, as any character outside ASCII.
        WrapCase{"HalfWidthKatakanaCountsOne", rep("ｱ", 21), {rep("ｱ", 20), "ｱ"}},
        WrapCase{"NameVariableCountsFour", "$FIRSTNAME" + rep("あ", 17), {"$FIRSTNAME" + rep("あ", 16), "あ"}},
        WrapCase{"NameVariableIsNeverSplit", rep("あ", 17) + "$LASTNAME", {rep("あ", 17), "$LASTNAME"}},
        WrapCase{"PunctuationMayOpenALine", rep("あ", 20) + "。", {rep("あ", 20), "。"}},
        WrapCase{"LatinWordAfterABlankMovesWhole", rep("あ", 18) + " Hello", {rep("あ", 18) + " ", "Hello"}},
        WrapCase{"LatinWordWithApostropheMovesWhole", rep("あ", 19) + " I'm", {rep("あ", 19) + " ", "I'm"}},
        // U+2019 between letters belongs to the word and counts one unit.
        WrapCase{"TypographicApostropheBeforeTheOverflow", rep("あ", 18) + " I\u2019m",
                 {rep("あ", 18) + " ", "I\u2019m"}},
        WrapCase{"TypographicApostropheAtTheOverflow", rep("あ", 18) + " don\u2019t",
                 {rep("あ", 18) + " ", "don\u2019t"}},
        WrapCase{"TypographicApostropheCountsOneUnit", rep("あ", 17) + " I\u2019m",
                 {rep("あ", 17) + " I\u2019m"}},
        WrapCase{"ClosingQuoteIsNotPartOfTheWord", rep("あ", 18) + " ab\u2019",
                 {rep("あ", 18) + " ab", "\u2019"}},
        WrapCase{"LatinWordAfterIdeographicSpaceMoves", rep("あ", 17) + "\xE3\x80\x80" + "Hello",
                 {rep("あ", 17) + "\xE3\x80\x80", "Hello"}},
        WrapCase{"LatinWordWithoutABlankIsSplit", rep("あ", 19) + "Hello", {rep("あ", 19) + "He", "llo"}},
        WrapCase{"NumberAfterABlankIsSplit", rep("あ", 19) + " 123", {rep("あ", 19) + " 1", "23"}},
        WrapCase{"WordLongerThanALineIsSplit", "あ " + rep("x", 45), {"あ " + rep("x", 37), rep("x", 8)}},
        WrapCase{"ThreeLines", rep("い", 45), {rep("い", 20), rep("い", 20), rep("い", 5)}},
        WrapCase{"EmptyRunHasNoLine", "", {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Lines as they stand in a text, with the faults they must give, in order; an empty list means
// that the lines keep the rule.
struct LineFormCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> rawBreaks;
    std::vector<std::string> faults;
};

class LineForm : public ::testing::TestWithParam<LineFormCase> {};

// Compares the whole list, so an extra fault fails the case as much as a missing one.
TEST_P(LineForm, HoldsLinesToTheWrapRule) {
    EXPECT_EQ(checkLineForm(GetParam().lines, GetParam().rawBreaks), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineForm,
    ::testing::Values(
        LineFormCase{"OneShortLine", {"はい。"}, {}, {}},
        LineFormCase{"BreakAtTheWidth", {rep("あ", 20), "。"}, {}, {}},
        LineFormCase{"LatinBreakAtTheBlank", {rep("あ", 18) + " ", "Hello world"}, {}, {}},
        LineFormCase{"EarlyBreak", {rep("あ", 10), "いい"}, {}, {"line 1 breaks before the wrap width (10 units, and what follows fits)"}},
        LineFormCase{"RawLineFeedMayComeEarly", {rep("あ", 17), "。"}, {0}, {}},
        LineFormCase{"RawLineFeedThenWrappedRun", {rep("あ", 5), rep("い", 20), "う"}, {0}, {}},
        LineFormCase{"EarlyBreakAfterARawOne", {rep("あ", 5), rep("い", 3), "う"}, {0},
                     {"line 2 breaks before the wrap width (3 units, and what follows fits)"}},
        LineFormCase{"LatinBreakBeforeATypographicApostropheWord", {rep("あ", 18) + " ", "I\u2019m here"}, {}, {}},
        LineFormCase{"SplitLatinWord", {rep("あ", 18) + " He", "llo"}, {},
                     {"line 1 splits a word in Latin letters; the line ends after the blank before it"}},
        LineFormCase{"TooWide", {rep("あ", 21)}, {}, {"line 1 is 21 units wide; a line holds 20"}},
        LineFormCase{"HalfUnitsShown", {rep("あ", 20) + "!"}, {}, {"line 1 is 20.5 units wide; a line holds 20"}},
        LineFormCase{"FourLines", {rep("あ", 20), rep("あ", 20), rep("あ", 20), "あ"}, {},
                     {"the text has 4 lines; a text holds one to three"}},
        LineFormCase{"EmptyLine", {"あ", ""}, {}, {"line 2 is empty"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Utf8, RejectsBrokenSequences) {
    EXPECT_TRUE(isUtf8("あいう abc"));
    EXPECT_FALSE(isUtf8("\xE3\x81"));          // cut short
    EXPECT_FALSE(isUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(isUtf8("\xED\xA0\x80"));      // a surrogate
    // Counts characters, not bytes; these five take 15 bytes.
    EXPECT_EQ(characterCount("声をかける"), 5);
}

}  // namespace
}  // namespace storyc
