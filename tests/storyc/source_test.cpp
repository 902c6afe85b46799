/*
 * Checks how episode source text becomes labels, and which line and message a broken source
 * reports. The tests go through the local parse helper, which fills a caller's error list beside
 * the returned episode, so a test looks at that list before it trusts the labels. One long sample
 * covers the accepted forms, a table of small broken sources covers the refusals, and generated
 * sources of up to 900,000 lines cover running time. The last test leaves the text aside and
 * checks how a file path is turned into an episode id.
 */
#include <gtest/gtest.h>

#include "episode_source.h"
#include "script_text.h"

namespace storyc {
namespace {

// Route, series, chapter and episode, in the order of the path kalvorn/main/1/5.ep.
const story::EpisodeId kEpisode{"kalvorn", "main", 1, 5};

// Gives the tests one fixed file name and episode id, so that they differ in the text alone.
// Errors arrive through the reference, and the episode is returned even when the list is not
// empty.
EpisodeSource parse(const std::string& text, std::vector<SourceError>& errors) {
    return parseEpisodeSource(text, "5.ep", kEpisode, errors);
}

TEST(EpisodeSource, ReadsPartsLabelsStageTextsAndTails) {
    std::vector<SourceError> errors;
    // The sample mixes in a comment, blank lines, one CRLF line end and both indents of an option
    // line (two spaces and a tab); none of these may count as an error.
    auto episode = parse(
        "# comment\n"
        "part 1\n\n"
        "label 1\r\n"
        "slot qk_01e_lg_r qk_01_f1_lg_r\n"
        "bg g31_s006_t1\n"
        "fadein\n"
        "slot qk_d_man_lg_l =\n"
        "kalvorn:   今日は \\n ここで\\Rね\\\\。\n"
        ">\n"
        "> 光が差す。\n"
        "choice\n"
        "  2 声をかける\n"
        "\t3 黙って見ている\n"
        "\n"
        "label 2\n"
        "bg g31_s006_t1\n"
        "recap 1/1 2-3\n"
        "recap kalvorn/main/1/4/1/6 2\n"
        "fadeout\n"
        "rejoin 2\n"
        "label 3\n"
        "tap\n"
        "end\n",
        errors);
    // The streamed errors[0] is evaluated only when the assertion fails, that is when the list has
    // an element, so an empty list is not indexed.
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    ASSERT_EQ(episode.labels.size(), 3u);
    const LabelSource& l1 = episode.labels[0];
    EXPECT_EQ(l1.background, "g31_s006_t1");
    ASSERT_EQ(l1.slots.size(), 2u);
    EXPECT_EQ(l1.slots[0].face, "qk_01_f1_lg_r");
    // The '=' is kept as written; the parser does not replace it with a face name.
    EXPECT_EQ(l1.slots[1].face, "=");
    EXPECT_TRUE(l1.fadeIn);
    ASSERT_EQ(l1.texts.size(), 3u);
    EXPECT_EQ(l1.texts[0].key, "kalvorn");
    // The blanks after the colon are dropped, but those around \n stay. \n becomes a line feed, \R
    // becomes kRawBreak and a doubled backslash becomes one.
    EXPECT_EQ(l1.texts[0].text, std::string("今日は \n ここで") + kRawBreak + "ね\\。");
    EXPECT_EQ(l1.texts[1].kind, TextSource::Kind::Narration);
    // A bare '>' is a narration with empty text, whereas a speech line with nothing after its key
    // is refused (case EmptySpeech).
    EXPECT_EQ(l1.texts[1].text, "");
    ASSERT_EQ(l1.options.size(), 2u);
    // The target is the label number written on the line, not an index: 3 means label 3, which is
    // labels[2].
    EXPECT_EQ(l1.options[1].target, 3);
    EXPECT_EQ(l1.options[1].caption, "黙って見ている");
    EXPECT_FALSE(l1.lastOfPart);

    const LabelSource& l2 = episode.labels[1];
    ASSERT_EQ(l2.texts.size(), 2u);
    EXPECT_EQ(l2.texts[0].recap.address, "1/1");
    EXPECT_EQ(l2.texts[0].recap.from, 2);
    EXPECT_EQ(l2.texts[0].recap.to, 3);
    // A single number is a range of one text, so 'recap ... 2' gives from 2 and to 2.
    EXPECT_EQ(l2.texts[1].recap.from, 2);
    EXPECT_EQ(l2.texts[1].recap.to, 2);
    EXPECT_TRUE(l2.fadeOut);
    // The sample has no part 2, and still there is no error: the parser stores the number without
    // looking for the part.
    EXPECT_EQ(l2.rejoin, 2);

    const LabelSource& l3 = episode.labels[2];
    EXPECT_EQ(l3.texts[0].kind, TextSource::Kind::Tap);
    EXPECT_TRUE(l3.end);
    EXPECT_TRUE(l3.lastOfPart);
}

// Label numbers start again at 1 in part 2, so the flag has to follow the part lines. Label 2 of
// part 1 is closed by 'part 2', and the last label by the end of the text.
TEST(EpisodeSource, MarksTheLastLabelOfEveryPart) {
    std::vector<SourceError> errors;
    auto episode = parse("part 1\nlabel 1\n> a\nlabel 2\n> b\npart 2\nlabel 1\n> c\n", errors);
    ASSERT_TRUE(errors.empty());
    ASSERT_EQ(episode.labels.size(), 3u);
    EXPECT_FALSE(episode.labels[0].lastOfPart);
    EXPECT_TRUE(episode.labels[1].lastOfPart);
    EXPECT_TRUE(episode.labels[2].lastOfPart);
}

// One broken source with the first error it must give. The name becomes part of the test's name,
// so it holds letters and digits alone and may not repeat within the table.
struct BadSource {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

class BrokenSource : public ::testing::TestWithParam<BadSource> {};

TEST_P(BrokenSource, GivesTheLineAndTheReason) {
    std::vector<SourceError> errors;
    parse(GetParam().text, errors);
    // An assertion that ends the test, because the next lines index the first element.
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared; a source may give more after it, and those are not
    // checked.
    EXPECT_EQ(errors[0].line, GetParam().line);
    EXPECT_EQ(errors[0].message, GetParam().message);
}

// Several cases sit right at a limit. TitleTooWide has 13 full-width characters where 12 fit.
// TitlePastTheReadersLength has 24 ASCII characters, which pass the width rule as half-width ones
// and are then refused by the reader's length rule, so the two checks are told apart by their
// messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSource,
    ::testing::Values(
        BadSource{"LabelBeforePart", "label 1\n", 1, "'label' stands before the first 'part'"},
        BadSource{"LineBeforeLabel", "part 1\nbg x\n", 2, "this line stands before the first 'label'"},
        BadSource{"LabelGap", "part 1\nlabel 1\n> a\nlabel 3\n", 4,
                  "label 3 follows label 1; labels are numbered 1, 2, 3 ... without gaps"},
        BadSource{"PartTwice", "part 1\nlabel 1\n> a\npart 1\n", 4, "story part 1 stands twice"},
        BadSource{"StageAfterText", "part 1\nlabel 1\n> a\nbg x\n", 4,
                  "'bg' is a stage line; stage lines stand before the first text"},
        BadSource{"TextAfterTail", "part 1\nlabel 1\n> a\nfadeout\n> b\n", 5, "texts stand before the tail lines"},
        BadSource{"UnknownEscape", "part 1\nlabel 1\n> a\\tb\n", 3, "unknown escape '\\t' (a text knows \\n, \\R and \\\\)"},
        BadSource{"DoubleQuote", "part 1\nlabel 1\n> \"a\"\n", 3, "a text cannot hold a double quote"},
        BadSource{"LongBracket", "part 1\nlabel 1\n> a]]b\n", 3, "a text cannot hold ']]'"},
        BadSource{"Tab", "part 1\nlabel 1\nkalvorn: a\tb\n", 3, "a text cannot hold a tab or another control character"},
        BadSource{"EmptySpeech", "part 1\nlabel 1\nkalvorn:\n", 3, "the speech text of 'kalvorn' is empty"},
        BadSource{"ThirdSlot", "part 1\nlabel 1\nslot a\nslot b\nslot c\n", 5, "a label has two character slots"},
        BadSource{"BgTwice", "part 1\nlabel 1\nbg a\nbg b\n", 4, "'bg' stands twice in the label"},
        BadSource{"BadOption", "part 1\nlabel 1\n> a\nchoice\n  x 声\n", 5,
                  "an option line is '  TARGET CAPTION' with the target's label number"},
        BadSource{"ChoiceWithoutOptions", "part 1\nlabel 1\n> a\nchoice\n", 2, "the choice has no option lines"},
        BadSource{"BadRange", "part 1\nlabel 1\nrecap 1/1 3-2\n", 3, "the range of 'recap' is N-M with 1 <= N <= M"},
        BadSource{"UnknownLine", "part 1\nlabel 1\nfade\n", 3,
                  "unknown line 'fade' (a speech text is KEY: TEXT, a narration > TEXT)"},
        BadSource{"NotUtf8", "part 1\nlabel 1\n> \xE3\x81\n", 3, "the line is not UTF-8 text"},
        BadSource{"TitleAfterPart", "part 1\ntitle 図書室\n", 2, "'title' stands before the first 'part'"},
        BadSource{"TitleTwice", "title 図書室\ntitle 書庫\npart 1\n", 2, "the episode has its title already"},
        BadSource{"TitleEmpty", "title\npart 1\n", 1, "'title' takes the episode's title"},
        BadSource{"TitleTooWide", "title 一二三四五六七八九十一二三\npart 1\n", 1,
                  "the title is wider than one line of the episode list (12 full-width characters)"},
        // The reader's own rules for the titles of its episode list.
        BadSource{"TitlePastTheReadersLength", "title Chapter one: the library\npart 1\n", 1,
                  "the reader refuses the title: the title is empty, too long or not UTF-8"},
        BadSource{"TitleWithADirectionOverride", "title 夜明\u202eの町\npart 1\n", 1,
                  "the reader refuses the title: the title holds a character that breaks a line"},
        BadSource{"TitleOfIdeographicSpacesAlone", "title \u3000\u3000\npart 1\n", 1,
                  "the reader refuses the title: the title is empty, too long or not UTF-8"}),
    [](const auto& p) { return std::string(p.param.name); });

// A comment may stand before the title, and the title line adds no label.
TEST(EpisodeSource, TheTitleLineNamesTheEpisode) {
    std::vector<SourceError> errors;
    auto e = parse("# the library\ntitle 図書室の午後\npart 1\nlabel 1\nbg g01_s001_t1\n> a。\n", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_EQ(e.title, "図書室の午後");
    EXPECT_EQ(e.labels.size(), 1u);
    // The title is optional; without the line it stays an empty string.
    EXPECT_EQ(parse("part 1\nlabel 1\nbg g01_s001_t1\n> a。\n", errors).title, "");
}

// A source is parsed in time linear in its size. Closing a part once looked at every
// label read so far: labels followed by as many empty parts took labels x parts steps,
// seconds for one source of 1 MiB. The larger shapes are past the bound of a source
// file, where only the parser is at work; before, they ran past the test's timeout.
TEST(EpisodeSource, ParsesInTimeLinearInItsSize) {
    // Puts every label into part 1 and follows them with parts that have none. With 44616 labels
    // and a last part of 48672 the text is 1048572 bytes, four short of 1 MiB.
    auto labelsThenParts = [](int labels, int lastPart) {
        std::string text = "part 1\n";
        for (int k = 1; k <= labels; ++k) text += "label " + std::to_string(k) + "\n";
        for (int k = 2; k <= lastPart; ++k) text += "part " + std::to_string(k) + "\n";
        return text;
    };
    // The opposite shape: each part holds one label, so each closing part has a label to mark. The
    // 55000 pairs come to 1033894 bytes.
    std::string pairs;
    for (int k = 1; k <= 55000; ++k) pairs += "part " + std::to_string(k) + "\nlabel 1\n";
    struct Case {
        const char* name;
        std::string text;
        std::size_t labels;
        std::size_t lastOfPart;
    };
    // The last figure is the number of labels that must carry lastOfPart. An empty part has no
    // label to mark, so thousands of them still leave 1, the last label of part 1.
    const Case cases[] = {
        {"labels, then empty parts, 1 MiB", labelsThenParts(44616, 48672), 44616, 1},
        {"labels, then empty parts, 10 MiB", labelsThenParts(100000, 800000), 100000, 1},
        {"a part for each label, 1 MiB", pairs, 55000, 55000},
    };
    // No clock is read here. The checks on counts make sure that a fast parser still marks the
    // right labels.
    for (const auto& c : cases) {
        std::vector<SourceError> errors;
        auto episode = parse(c.text, errors);
        EXPECT_TRUE(errors.empty()) << c.name;
        EXPECT_EQ(episode.labels.size(), c.labels) << c.name;
        std::size_t last = 0;
        // Adds the flag as 0 or 1, which counts the marked labels.
        for (const auto& l : episode.labels) last += l.lastOfPart;
        EXPECT_EQ(last, c.lastOfPart) << c.name;
        EXPECT_TRUE(episode.labels.back().lastOfPart) << c.name;
    }
}

// The id must print back as the path without its extension.
TEST(EpisodeSource, PathNamesTheEpisode) {
    auto id = episodeOfSourcePath("tamrizel/side3007/2/4.ep");
    ASSERT_TRUE(id.ok());
    EXPECT_EQ(id->toString(), "tamrizel/side3007/2/4");
    EXPECT_FALSE(episodeOfSourcePath("tamrizel/side3007/2/4.txt").ok());
    // A leading zero is refused, so one episode cannot be reached under two paths.
    EXPECT_FALSE(episodeOfSourcePath("tamrizel/side3007/02/4.ep").ok());
    // The form is right here, but the route is unknown.
    EXPECT_FALSE(episodeOfSourcePath("nobody/main/1/1.ep").ok());
    EXPECT_FALSE(episodeOfSourcePath("1.ep").ok());
}

}  // namespace
}  // namespace storyc
