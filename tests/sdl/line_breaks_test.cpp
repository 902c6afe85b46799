/*
 * Checks breakLines, which splits a text into lines for a given width, measured by a function the
 * caller passes. The tests pass units, so widths are exact and need no font. One test compares
 * whole results for a table of texts; the other checks at several widths that lines fit and no
 * character is lost.
 */
#include "app/line_breaks.h"

#include <gtest/gtest.h>

#include "app/name_rules.h"

namespace story::app {
namespace {

// One unit a character, half a unit for ASCII: the shape of the font's widths.
double units(const std::string& text) {
    std::vector<char32_t> chars;
    decodeUtf8(text, chars);
    double w = 0;
    for (char32_t c : chars) w += c < 0x80 ? 0.5 : 1;
    return w;
}

TEST(LineBreaks, JapaneseRulesDecideWhereALineEnds) {
    struct Case {
        const char* what;
        std::string text;
        double width;
        std::vector<std::string> lines;
    };
    // In the okurigana case the first line takes 18.5 of 23 units; 読み終え would still fit, but the
    // whole word moves down. In the closing punctuation case ten kana fill the width exactly, and
    // こ goes down with the full stop.
    const Case cases[] = {
        {"a particle stays with its word", "カルヴォルン 本編を読み終えました。", 10,
         {"カルヴォルン 本編を", "読み終えました。"}},
        // Okurigana are part of the word: the line ends after the particle before it.
        {"a word with okurigana stays whole", "カルヴォルン 外伝3005「贈り物の日」を読み終えました。", 23,
         {"カルヴォルン 外伝3005「贈り物の日」を", "読み終えました。"}},
        {"a particle after a title keeps to it", "外伝「眠れない夜」をまた読む", 10, {"外伝「眠れない夜」を", "また読む"}},
        {"a title in brackets stays whole", "カルヴォルン 本編 第4章 第28話「ガラスのエレベーター」", 24,
         {"カルヴォルン 本編 第4章 第28話", "「ガラスのエレベーター」"}},
        {"closing punctuation never starts a line", "あいうえおかきくけこ。", 10, {"あいうえおかきくけ", "こ。"}},
        {"nor a small kana or a long mark", "きゃっきゃっとデータベース", 7, {"きゃっきゃっと", "データベース"}},
        {"an opening bracket never ends one", "名前は「花子」です", 4, {"名前は", "「花子」", "です"}},
        {"a Latin word stays whole", "see I’m here", 3, {"see", "I’m", "here"}},
        {"after a comma first", "場面を表示できませんでした、原因は不明", 16,
         {"場面を表示できませんでした、", "原因は不明"}},
        {"what fits is one line", "短い文。", 20, {"短い文。"}},
        {"an explicit break starts a line", "一行目\n二行目", 20, {"一行目", "二行目"}},
        {"a piece with no allowed break is cut", "abcdefghijkl", 2, {"abcd", "efgh", "ijkl"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(breakLines(c.text, c.width, units), c.lines) << c.what;
    }
}

TEST(LineBreaks, EveryLineFitsWhereABreakIsAllowed) {
    // The text has no blanks or line feeds, which breakLines drops at a break; with them the
    // joined lines would not equal the text.
    const std::string text = "この場面のデータが見つからないため、表示できませんでした。エピソード一覧から別の話を選べます。";
    for (double width : {6.0, 9.0, 13.0, 17.0}) {
        std::string joined;
        for (const auto& line : breakLines(text, width, units)) {
            EXPECT_LE(units(line), width) << line;
            joined += line;
        }
        EXPECT_EQ(joined, text) << width;
    }
}

}  // namespace
}  // namespace story::app
