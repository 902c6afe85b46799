/*
 * Parses cast sheets from strings and from the project's own file, looks entries up by key and by
 * plate, and checks that a faulty sheet gives exactly one error naming its line and reason.
 */
#include <gtest/gtest.h>

#include "cast_sheet.h"
#include "file_io.h"

namespace storyc {
namespace {

TEST(CastSheet, FindsPlatesAndCharacterNumbers) {
    std::vector<std::string> errors;
    // The text mixes what a sheet may hold: a comment, a blank line, a line ending in carriage
    // return and line feed, and a last line without an end. A '-' reads as character 0, while 01
    // reads as 1.
    auto cast = CastSheet::parse("# comment\nheroine\t$LASTNAME $FIRSTNAME\t-\r\nkalvorn\tカルヴォルン\t01\n\nsupport\t榊\t05",
                                 "cast.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_NE(cast.byKey("kalvorn"), nullptr);
    EXPECT_EQ(cast.byKey("kalvorn")->plate, "カルヴォルン");
    EXPECT_EQ(cast.byPlate("カルヴォルン")->character, 1);
    EXPECT_EQ(cast.byPlate("榊")->character, 5);
    EXPECT_EQ(cast.byKey("heroine")->character, 0);
    EXPECT_EQ(cast.byKey("nobody"), nullptr);
}

TEST(CastSheet, TheProjectsSheetReads) {
    std::string text;
    ASSERT_TRUE(readFile(STORY_SOURCE_DIR "/content/cast.tsv", text));
    std::vector<std::string> errors;
    auto cast = CastSheet::parse(text, "cast.tsv", errors);
    EXPECT_TRUE(errors.empty()) << errors[0];
    ASSERT_NE(cast.byKey("heroine"), nullptr);
    EXPECT_EQ(cast.byKey("heroine")->plate, "$LASTNAME $FIRSTNAME");
    // An entry with '-' reads as character 0, so the bound below demands a real number of all
    // four.
    for (const char* lead : {"kalvorn", "sethmire", "orlavin", "tamrizel"}) {
        ASSERT_NE(cast.byKey(lead), nullptr) << lead;
        EXPECT_GE(cast.byKey(lead)->character, 1);
    }
}

struct BadCast {
    const char* name;
    std::string text;
    std::string error;
};

class BrokenCast : public ::testing::TestWithParam<BadCast> {};

TEST_P(BrokenCast, NamesLineAndReason) {
    std::vector<std::string> errors;
    CastSheet::parse(GetParam().text, "cast.tsv", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], GetParam().error);
}

// Each text breaks one rule alone: KeyTwice repeats the key under a new plate, PlateTwice the
// plate under a new key.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCast,
    ::testing::Values(
        BadCast{"TwoFields", "a\tA\n", "cast.tsv:1: a cast line is KEY<TAB>PLATE<TAB>CHARACTER"},
        BadCast{"UpperCaseKey", "Kal\tA\t01\n", "cast.tsv:1: the key 'Kal' is not lower case letters, digits and '_'"},
        BadCast{"CharacterSix", "a\tA\t06\n", "cast.tsv:1: the character of 'a' is 01 to 05 or '-', not '06'"},
        BadCast{"NarrationPlate", "a\t$OWNER\t-\n", "cast.tsv:1: the plate of 'a' is empty or the narration plate"},
        BadCast{"KeyTwice", "a\tA\t-\na\tB\t-\n", "cast.tsv:2: the key 'a' stands twice"},
        BadCast{"PlateTwice", "a\tA\t-\nb\tA\t-\n", "cast.tsv:2: the plate 'A' stands twice"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace storyc
