/*
 * Pins the exact wording, order and number of the warnings about how texts close, which marks they
 * use and where their lines break. Most cases are rows of a table: a source line is compiled into
 * a one-label episode, checked, and the formatted faults are compared with the expected strings.
 * The last tests reach what a row cannot, calling the rule function directly with line feeds
 * already placed, or adding a choice. The line cases depend on the width of a few shared sample
 * strings.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "punctuation_rules.h"

namespace storyc {
namespace {

// Serves both as the name of the compiled episode and as the start of each expected address, so
// the two cannot drift apart.
const std::string E = "kalvorn/main/1/4";

// One label that shows `line` (a source text line, or several) and nothing else of note.
CheckResult checkLine(const std::string& line, const std::string& tail = "") {
    // The fixed head puts the text in part 1, label 1, which is why faults are expected at "/1/1".
    // `tail` follows on a new line, so it can extend that label or open further ones.
    std::vector<std::string> errors;
    auto files = test::compileSources({{E, "part 1\nlabel 1\nbg g01_s001_t1\n" + line + "\n" + tail}}, errors);
    // gtest evaluates the streamed message only when the check fails, so `errors[0]` is not
    // touched while the list is empty.
    EXPECT_TRUE(errors.empty()) << errors[0];
    CastSheet cast = test::testCast();
    return checkScripts(test::scriptSet(files), &cast);
}

// 20 units: the next character opens line 2.
const std::string kFull = "窓から差し込む光が、棚の埃を照らしていた";

// Follows the closing 「」 of the quoted text in an expected warning, hence the leading blank. The
// line cases reuse these endings too, so a change of wording in the rules is mirrored in one
// place.
const std::string kOpen =
    " does not close: a text ends with 「。」, 「！」, 「？」 or 「……。」, with 「――」 or 「……」 where it breaks off, or "
    "with 「、」 where it goes on in the next text";
const std::string kReword = "; reword so that the break falls between words";
// Starts with the closing bracket because each case opens 「 itself and puts the offending marks in
// between: "「!?" + kMarks gives 「!?」 and the advice.
const std::string kMarks = "」 among Japanese words; write 「！」, 「？」 or 「！？」";

// An empty `warnings` means the text must pass in silence. Otherwise the list is compared whole,
// so an extra warning, a lacking one or a different order fails the case.
struct TextCase {
    const char* name;
    std::string line;
    std::vector<std::string> warnings;  // after "kalvorn/main/1/4/1/1: "
};

class TextCases : public ::testing::TestWithParam<TextCase> {};

// gtest builds the test name from this, so a case name must be unique within its group and hold
// only letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<TextCase>& c) { return c.param.name; }

TEST_P(TextCases, WarnWithTheTextAndTheRule) {
    auto result = checkLine(GetParam().line);
    std::vector<std::string> expected;
    for (const auto& w : GetParam().warnings) expected.push_back(E + "/1/1: " + w);
    EXPECT_EQ(test::faultLines(result), expected);
    // Wording never fails the check: the label plays as it stands.
    EXPECT_EQ(result.faultCount(), 0);
}

// Accepted and refused endings stand side by side. A quotation may close narration but not speech,
// and two leaders make a pause where one does not. Texts are numbered from 1 within the label, so
// 「早く」 after 「来い。」 is reported as text 2. Name variables appear in the message as written, not
// replaced by a name.
INSTANTIATE_TEST_SUITE_P(
    Closing, TextCases,
    ::testing::Values(
        TextCase{"FullStop", "kalvorn: 来い。", {}},
        TextCase{"MarksAndPauses", "kalvorn: 何だと！？\nheroine: はい……。\nsethmire: 待てって！", {}},
        TextCase{"BreakOffAndGoOn", "kalvorn: 待て――\nheroine: あの……\nheroine: それで、", {}},
        TextCase{"SilenceOfTwoDotLeaders", "tamrizel: ‥‥", {}},
        TextCase{"InnerThoughtClosesWithItsParenthesis", "heroine: (どうしよう)\nheroine: (本当に？)", {}},
        TextCase{"QuotedVoiceInTheNarration", "> 「夜分遅くにすみません。いらっしゃいますか」", {}},
        TextCase{"LatinTextKeepsItsOwnMarks", "> Good morning, everyone\n> It's OK!", {}},
        TextCase{"SpeechLeftOpen",
                 "kalvorn: 行くぞ",
                 {"punctuation: warning: text 1: 「行くぞ」" + kOpen}},
        TextCase{"NarrationLeftOpen", "> 嵐の予感", {"punctuation: warning: text 1: 「嵐の予感」" + kOpen}},
        TextCase{"SingleLeaderIsNoPause", "heroine: そんな…", {"punctuation: warning: text 1: 「そんな…」" + kOpen}},
        TextCase{"NameCallLeftOpen",
                 "kalvorn: $FIRSTNAME",
                 {"punctuation: warning: text 1: 「$FIRSTNAME」" + kOpen}},
        TextCase{"SpeechEndingInAQuotation",
                 "heroine: えっと……「嵐の夜に落雷があり」",
                 {"punctuation: warning: text 1: 「えっと……「嵐の夜に落雷があり」」" + kOpen}},
        TextCase{"InnerThoughtWithoutItsParenthesis",
                 "heroine: (どうしよう",
                 {"punctuation: warning: text 1: the inner thought 「(どうしよう」 does not close with its "
                  "parenthesis"}},
        TextCase{"InnerThoughtWithAFullStop",
                 "heroine: (どうしよう。)",
                 {"punctuation: warning: text 1: the inner thought 「(どうしよう。)」 has a 「。」 before its "
                  "parenthesis; an inner thought closes with the parenthesis alone"}},
        TextCase{"OnlyTheLastTextOfTwo",
                 "kalvorn: 来い。\nkalvorn: 早く",
                 {"punctuation: warning: text 2: 「早く」" + kOpen}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Marks, TextCases,
    ::testing::Values(
        // A text that ends in a half-width mark or the wrong dash closes once mended:
        // one warning, not two.
        TextCase{"HalfWidthMarksAtTheEnd",
                 "heroine: 十人分……!?",
                 {"punctuation: warning: text 1: 「十人分……!?」 has a half-width 「!?" + kMarks}},
        TextCase{"EachRunOnce",
                 "heroine: 榊さんが!?　本当に?　本当に?",
                 {"punctuation: warning: text 1: 「榊さんが!?　本当に?　本当に?」 has a half-width 「!?" + kMarks,
                  "punctuation: warning: text 1: 「榊さんが!?　本当に?　本当に?」 has a half-width 「?" + kMarks}},
        TextCase{"AfterANameVariable",
                 "kalvorn: $FIRSTNAME!",
                 {"punctuation: warning: text 1: 「$FIRSTNAME!」 has a half-width 「!" + kMarks}},
        TextCase{"MarkOfALatinWordInJapanese", "kalvorn: 合図は「Go!」だ。", {}},
        TextCase{"InsideAnInnerThought",
                 "heroine: (背中を流す!?)",
                 {"punctuation: warning: text 1: 「(背中を流す!?)」 has a half-width 「!?" + kMarks}},
        TextCase{"EmDash",
                 "> 彼の肩がわずかに揺れて——",
                 {"punctuation: warning: text 1: 「彼の肩がわずかに揺れて——」 has 「—」 (U+2014); the dash of the "
                  "texts is 「―」 (U+2015), written 「――」"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    LineStart, TextCases,
    ::testing::Values(
        TextCase{"BreakBetweenWords", "> " + kFull + "らしい。", {}},
        TextCase{"FirstLineMayOpenWithAPause", "heroine: ……はい。", {}},
        TextCase{"FullStopAlone",
                 "> " + kFull + "。",
                 {"line-start: warning: text 1: line 2 begins with 「。」: 「" + kFull + "／。」" + kReword}},
        TextCase{"SmallKana",
                 "> " + kFull + "っけ。",
                 {"line-start: warning: text 1: line 2 begins with 「っ」: 「" + kFull + "／っけ。」" + kReword}},
        TextCase{"LongVowelMark",
                 "> " + kFull + "ー。",
                 {"line-start: warning: text 1: line 2 begins with 「ー」: 「" + kFull + "／ー。」" + kReword}},
        TextCase{"PauseSplitOverTwoLines",
                 "> " + kFull.substr(0, kFull.size() - 3) + "……。",
                 {"line-start: warning: text 1: line 2 begins with 「…」: 「" + kFull.substr(0, kFull.size() - 3) +
                      "…／…。」" + kReword}},
        TextCase{"DashSplitOverTwoLines",
                 "kalvorn: " + kFull.substr(0, kFull.size() - 3) + "――",
                 {"line-start: warning: text 1: line 2 begins with the second half of a 「――」: 「" +
                      kFull.substr(0, kFull.size() - 3) + "―／―」" + kReword}},
        TextCase{"ThirdLine",
                 "> " + kFull + kFull + "、そして。",
                 {"line-start: warning: text 1: line 3 begins with 「、」: 「" + kFull + "／" + kFull + "／、そして。」" +
                      kReword}},
        // The closing and the break are two faults of one text, and both are named.
        TextCase{"OpenAndBrokenAtASmallKana",
                 "kalvorn: " + kFull.substr(0, kFull.size() - 3) + "しょう",
                 {"punctuation: warning: text 1: 「" + kFull.substr(0, kFull.size() - 3) + "し／ょう」" + kOpen,
                  "line-start: warning: text 1: line 2 begins with 「ょ」: 「" + kFull.substr(0, kFull.size() - 3) +
                      "し／ょう」" + kReword}}),
    caseName);

// 17 units: a word in Latin letters right after it fills the line at its third unit.
const std::string kSeventeen = kFull.substr(0, kFull.size() - 9);
// 19 units: a mark after it fills the line, and a blank after the mark opens line 2.
const std::string kNineteen = kFull.substr(0, kFull.size() - 3);

// A blank that the wrap rule carries to the start of a line, and a word in Latin
// letters that it cuts in two.
INSTANTIATE_TEST_SUITE_P(
    BlankOrLatinWordAtTheBreak, TextCases,
    ::testing::Values(
        TextCase{"IdeographicSpaceInsideALine", "heroine: 本当に？　嬉しい。", {}},
        TextCase{"IdeographicSpaceEndsALine", "heroine: " + kFull.substr(0, kFull.size() - 6) + "！　そうか。", {}},
        TextCase{"IdeographicSpaceOpensLine2",
                 "heroine: " + kNineteen + "！　そうか。",
                 {"line-start: warning: text 1: line 2 begins with the ideographic space: 「" + kNineteen +
                      "！／　そうか。」" + kReword}},
        TextCase{"IdeographicSpaceOpensLine3",
                 "heroine: " + kFull + kNineteen + "？　そうか。",
                 {"line-start: warning: text 1: line 3 begins with the ideographic space: 「" + kFull + "／" +
                      kNineteen + "？／　そうか。」" + kReword}},
        TextCase{"AsciiBlankOpensLine2",
                 "> " + kFull + " OKだ。",
                 {"line-start: warning: text 1: line 2 begins with a blank: 「" + kFull + "／ OKだ。」" + kReword}},
        TextCase{"AsciiBlankInALatinText",
                 "> Good morning to you all, my dear friends and how are you?",
                 {"line-start: warning: text 1: line 2 begins with a blank: 「Good morning to you all, my dear "
                  "friends／ and how are you?」" + kReword}},
        TextCase{"BlankOfTheFullName", "kalvorn: " + kFull.substr(0, 48) + "$LASTNAME $FIRSTNAME。", {}},
        TextCase{"BlankAfterANameVariable",
                 "kalvorn: " + kFull.substr(0, 48) + "$LASTNAME さん。",
                 {"line-start: warning: text 1: line 2 begins with a blank: 「" + kFull.substr(0, 48) +
                      "$LASTNAME／ さん。」" + kReword}},
        TextCase{"LatinWordMovedWhole", "> " + kSeventeen + "　Stellamoorだ。", {}},
        TextCase{"LatinWordSplit",
                 "> " + kSeventeen + "Stellamoorだ。",
                 {"line-start: warning: text 1: line 2 begins inside the word 「Stellamoor」: 「" + kSeventeen +
                      "Stella／moorだ。」" + kReword}},
        TextCase{"ApostropheInsideTheWord",
                 "> " + kSeventeen + "O'Brienさん。",
                 {"line-start: warning: text 1: line 2 begins inside the word 「O'Brien」: 「" + kSeventeen +
                      "O'Brie／nさん。」" + kReword}},
        TextCase{"HyphenatedWordSplitAtItsHyphen",
                 "> " + kSeventeen + "Stella-moorだ。",
                 {"line-start: warning: text 1: line 2 begins inside the word 「Stella-moor」: 「" + kSeventeen +
                      "Stella／-moorだ。」" + kReword}},
        TextCase{"NumberWithoutALetterIsNoWord", "> " + kSeventeen + "1234567890円だ。", {}}),
    caseName);

// Takes the place of kReword for this rule, since the cure here is the length of the text and not
// the spot where it breaks.
const std::string kShort = "; reword so that the text keeps to two lines or its third line holds more than three characters";

// A third line of three characters or fewer; a name variable counts its four units.
INSTANTIATE_TEST_SUITE_P(
    ShortLine, TextCases,
    ::testing::Values(
        TextCase{"FourCharactersStay", "> " + kFull + kFull + "そうだ。", {}},
        TextCase{"ShortSecondLineOfTwo", "> " + kFull + "す。", {}},
        TextCase{"ThreeCharacters",
                 "> " + kFull + kFull + "した。",
                 {"short-line: warning: text 1: line 3 holds only 「した。」: 「" + kFull + "／" + kFull + "／した。」" +
                      kShort}},
        TextCase{"HalfWidthCharactersCountOneEach",
                 "kalvorn: " + kFull + kFull + "OK?",
                 {"short-line: warning: text 1: line 3 holds only 「OK?」: 「" + kFull + "／" + kFull + "／OK?」" +
                      kShort}},
        TextCase{"NameVariableCountsFour", "kalvorn: " + kFull + kFull + "$FIRSTNAME！", {}},
        TextCase{"DollarSignOfNoNameCountsOne",
                 "kalvorn: " + kFull + kFull + "$5。",
                 {"short-line: warning: text 1: line 3 holds only 「$5。」: 「" + kFull + "／" + kFull + "／$5。」" +
                      kShort}},
        TextCase{"FullStopAloneIsBoth",
                 "> " + kFull + kFull + "。",
                 {"short-line: warning: text 1: line 3 holds only 「。」: 「" + kFull + "／" + kFull + "／。」" + kShort,
                  "line-start: warning: text 1: line 3 begins with 「。」: 「" + kFull + "／" + kFull + "／。」" +
                      kReword}}),
    caseName);

// Neither the start nor the length of a line after a raw line feed is reworded.
TEST(LineStartAfterARawLineFeed, TheLineLaidOutByHandIsNotReworded) {
    TextInfo t;
    t.plate = "support";
    t.text = kFull + "\nする人じゃない\n。";
    t.rawBreaks = {1};  // the second break is written raw
    EXPECT_TRUE(punctuationWarnings(t).empty());
    t.rawBreaks = {};  // the same lines broken by the wrap rule
    // ASSERT stops the test here on a wrong count, before the elements below are read.
    ASSERT_EQ(punctuationWarnings(t).size(), 2u);
    EXPECT_EQ(std::string(punctuationWarnings(t)[0].rule), "short-line");
    EXPECT_EQ(std::string(punctuationWarnings(t)[1].rule), "line-start");
}

TEST(LineStartAfterARawLineFeed, ABlankOrAWordPlacedByHandIsNotReworded) {
    for (const std::string& text : {kNineteen + "！\n　そうか。", kSeventeen + "Stella\nmoorだ。"}) {
        TextInfo t;
        t.plate = "support";
        t.text = text;
        t.rawBreaks = {0};
        EXPECT_TRUE(punctuationWarnings(t).empty()) << text;
        t.rawBreaks = {};
        const auto warnings = punctuationWarnings(t);
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_EQ(std::string(warnings[0].rule), "line-start") << text;
    }
}

TEST(CaptionMarks, TheEmDashIsNamedInACaption) {
    // The tail gives label 1 a choice and defines labels 2 to 4, the numbers its captions carry.
    // Captions are numbered by position from 1, so the one with the number 2 is reported as
    // caption 1.
    auto result = checkLine("heroine: どうしよう。",
                            "choice\n  2 待って——\n  3 黙っている\n  4 逃げる\n"
                            "label 2\nbg g01_s001_t1\n> 一。\nend\nlabel 3\nbg g01_s001_t1\n> 二。\nend\n"
                            "label 4\nbg g01_s001_t1\n> 三。\nend\n");
    // Other rules may have something to say about this larger script, so only punctuation faults
    // are kept. The single expected line also shows that captions need no closing mark: 「黙っている」
    // and 「逃げる」 pass as they are.
    std::vector<std::string> lines;
    for (const auto& f : result.faults) {
        if (f.rule == "punctuation") lines.push_back(formatFault(f));
    }
    EXPECT_EQ(lines, std::vector<std::string>{E + "/1/1: punctuation: warning: caption 1: 「待って——」 has 「—」 "
                                                  "(U+2014); the dash of the texts is 「―」 (U+2015), written 「――」"});
}

}  // namespace
}  // namespace storyc
