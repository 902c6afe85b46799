/*
 * Compiles small episode sources through compileSources and checks the Lua label scripts and error
 * messages that come back. Sources go in as a map from episode key to text; scripts come out as a
 * list of path and text, and errors are collected in a vector that the caller passes. Some tests
 * compare a whole script, others look for a fragment or read the command list back through
 * splitLabelScript and parseCommandList. The recap tests also guard the cost of long chains, a
 * table of bad episodes pins error wording and line numbers, and the last test hands compiled
 * output to checkScripts.
 */
#include <gtest/gtest.h>

#include "core/command.h"
#include "file_io.h"
#include "fixtures.h"
#include "sample_content.h"
#include "script_text.h"

namespace storyc {
namespace {

using test::compileSources;
using test::fileText;

// Shared by the first three tests, one label each, so an edit here shifts their expected texts.
// Being a raw literal, it passes \R on as a backslash and an R. Label 1 deliberately differs from
// the output order: its first slot stands before the bg, and voice, impact, fadein come out as
// FIN, BLK, PLA.
const char* kEpisode = R"(part 1

label 1
slot qk_01e_lg_r qk_01_f1_lg_r
bg g31_s006_t1
slot qk_d_man_lg_l =
voice qk_01_01_03
impact
fadein
kalvorn: 今日はここで資料を探そう。
> 窓から差し込む光が、棚の埃を照らしていた。あの日と同じように。
fadeout

label 2
bg g31_s006_t1
fadein
heroine: I'm　here\Rね
end

label 3
bg qk_01_e1_2
scroll qk_01_e1_1
>
)";

TEST(Compiler, WritesTheFourStatementsByteForByte) {
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/5", kEpisode}}, errors);
    // The message after << is evaluated only when the assertion fails, so errors[0] is not touched
    // while the vector is empty.
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(files.size(), 3u);
    // The path is the episode key followed by a file name that carries part and label: part 1,
    // label 1 gives 1label1. The other tests pick out scripts by the end of this path.
    EXPECT_EQ(files[0].path, "kalvorn/main/1/5/tolvane_story_1label1.lua");
    // The background takes picture number 1 although a slot line comes before it. The first slot
    // then puts pictures 2 and 3 into nodes 3 and 5, and the second puts picture 4 into nodes 4
    // and 6, because '=' repeats the picture before it. The narration breaks after twenty
    // characters, even though that leaves the full stop to open the next line. That break is a
    // backslash and an n in the script, not a line feed.
    EXPECT_EQ(files[0].text,
              R"x(local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":["sound/qk_01_01_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","FIN('0','0','0');","BLK('0','0','0');","PLA('1');","NAM('カルヴォルン');","MES('今日はここで資料を探そう。');","KWA();","NAM('$OWNER');","NAR('窓から差し込む光が、棚の埃を照らしていた\n。あの日と同じように。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
)x");
}

TEST(Compiler, EscapesApostropheIdeographicSpaceAndWritesTheRawLineFeedRaw) {
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/5", kEpisode}}, errors);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[1].text,
              "local a = [[{\"nodes\":{\"1\":{\"2\":{}},\"3\":{\"5\":{}},\"4\":{\"6\":{}}},\"images\":[\"adv/g31_s006_t1.jpg\"],"
              "\"sounds\":[]}]]\n"
              "local b = [[ [\"SWA('0');\",\"SET('1','1');\",\"FIN('0','0','0');\",\"NAM('$LASTNAME $FIRSTNAME');\","
              "\"MES('I\\\\'m\\u3000here\n\xE3\x81\xAD');\",\"KWA();\",\"EEN('NULL');\"] ]]\n"
              "function story_1100010005()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_1100010005()\n");
    // The player's own parser reads back the text as written.
    auto pieces = splitLabelScript(files[1].text);
    ASSERT_TRUE(pieces.ok()) << pieces.error();
    auto commands = story::parseCommandList(pieces->commandList);
    ASSERT_TRUE(commands.ok()) << commands.error();
    // Index 4 is the MES command, after SWA, SET, FIN and NAM. Both layers of escaping must be
    // gone by now: a plain apostrophe, the ideographic space as its three UTF-8 bytes, and the
    // line feed kept.
    EXPECT_EQ(commands.value()[4].args[0], "I'm\xE3\x80\x80here\nね");
}

TEST(Compiler, ScrollLabelJoinsAndScrollsItsPair) {
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/5", kEpisode}}, errors);
    ASSERT_EQ(files.size(), 3u);
    // The bg picture is numbered before the scroll picture, so the pair joined by FIT('2','1') is
    // always background 1 and scroll partner 2.
    EXPECT_NE(files[2].text.find(R"("images":["adv/qk_01_e1_2.jpg","adv/qk_01_e1_1.jpg"])"), std::string::npos);
    // The bare '>' still counts as a text: it yields an empty NAR with its own name and tap wait.
    // The label is the last in the source, so it closes with 'NULL' without an 'end' line.
    EXPECT_NE(files[2].text.find(R"x(["SWA('0');","SET('1','1');","SET('2','2');","FIT('2','1');","SWA('1');","SCR('1','1','7');","NAM('$OWNER');","NAR('');","KWA();","EEN('NULL');"])x"),
              std::string::npos);
}

// The commands after the last tap wait, for a label written with the given tail.
std::string tailOf(const std::string& source, const std::string& suffix) {
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/5", source}}, errors);
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and so cannot be used
    // in a function that returns a string.
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
    const std::string& text = fileText(files, suffix);
    // The last tap wait is searched from the back, as each text has one. The closing "] ]]" with
    // its space occurs only after the command list; the resource line ends in "}]]".
    auto start = text.rfind("\"KWA();\",");
    auto end = text.find("] ]]");
    if (start == std::string::npos || end == std::string::npos) return "";
    // Nine is the length of "KWA();", with its two quotes and the comma, so the result starts at
    // the quote of the next command.
    return text.substr(start + 9, end - start - 9);
}

TEST(Compiler, NamesTheNextLabelUnlessTheLabelEndsItsPart) {
    const std::string head = "part 1\nlabel 1\nbg g01_s001_t1\nvoice qk_01_01_01\nkalvorn: a\n";
    // STO appears because the head plays a voice. With another label following in the same part,
    // EEN names it.
    EXPECT_EQ(tailOf(head + "label 2\nbg g01_s001_t1\n> b\n", "1label1.lua"), R"("STO('0');","EEN('label2');")");
    // A rejoin outranks the label that follows: the jump is carried by CSK and EEN gets 'NULL',
    // even though label 2 is the next one in the source.
    EXPECT_EQ(tailOf(head + "rejoin 2\nlabel 2\nbg g01_s001_t1\n> b\n", "1label1.lua"),
              R"("STO('0');","CSK('2');","EEN('NULL');")");
    // With no voice in the label there is no STO, so the tail starts at the fade-out, which comes
    // before the jump.
    EXPECT_EQ(tailOf("part 1\nlabel 1\nbg g01_s001_t1\n> a\nfadeout\nrejoin 2\nlabel 2\nbg g01_s001_t1\n> b\n",
                     "1label1.lua"),
              R"("FOU('0','0','0');","CSK('2');","EEN('NULL');")");
    EXPECT_EQ(tailOf(head + "end\nlabel 2\nbg g01_s001_t1\n> b\n", "1label1.lua"), R"("STO('0');","EEN('NULL');")");
    // The choice commands come before STO. The targets are named in IFT, in the order of the
    // answers in IFN, so EEN has nothing left to name.
    EXPECT_EQ(tailOf(head + "choice\n  2 はい\n  3 いいえ\nlabel 2\nbg g01_s001_t1\n> b\nlabel 3\nbg g01_s001_t1\n> c\n",
                     "1label1.lua"),
              R"("IFA('1','1');","IFN('はい','いいえ');","IFT('label2','label3');","IFS();","STO('0');","EEN('NULL');")");
    // The next label in the source belongs to part 2, and a part is not chained to the following
    // one.
    EXPECT_EQ(tailOf(head + "part 2\nlabel 1\nbg g01_s001_t1\n> b\n", "1label1.lua"), R"("STO('0');","EEN('NULL');")");
}

TEST(Compiler, NumbersPicturesByFirstUseAndListsEachOnce) {
    std::vector<std::string> errors;
    auto files = compileSources(
        {{"kalvorn/main/1/5", "part 1\nlabel 1\nbg g01_s001_t1\nslot qk_d_man_lg_r qk_d_woman_lg_l\n"
                              "slot qk_d_woman_lg_l qk_d_man_lg_r\n> a\n"}},
        errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    const std::string& text = files.at(0).text;
    EXPECT_NE(text.find(R"("images":["adv/g01_s001_t1.jpg","chara/qk_d_man_lg_r.png","chara/qk_d_woman_lg_l.png"])"),
              std::string::npos);
    // The second slot names the same two pictures in reverse, so nodes 4 and 6 get numbers 3 and 2
    // from the first slot instead of new entries 4 and 5.
    EXPECT_NE(text.find(R"x("SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','3');","SET('6','2');")x"),
              std::string::npos);
}

TEST(Compiler, TapLabelHoldsATapWaitOnAnEmptyStage) {
    std::vector<std::string> errors;
    auto files = compileSources({{"tamrizel/main/1/10", "part 1\nlabel 1\nbg g01_s001_t1\n> a\nlabel 2\ntap\n"
                                                        "label 3\nbg g01_s001_t1\n> b\n"}},
                                errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    // No SET and no text command may appear: the label consists of the stage switch, one tap wait
    // and the link to the next label.
    EXPECT_NE(fileText(files, "1label2.lua").find(R"x(["SWA('0');","SWA('1');","KWA();","EEN('label3');"])x"),
              std::string::npos);
}

TEST(Compiler, RecapCopiesTextsOfAnotherEpisodeWrappedAlike) {
    const std::string before =
        "part 1\nlabel 1\nbg g01_s001_t1\n> 一つ目。\nkalvorn: 二つ目の長い台詞は、ここで二十文字を越えて次の行へ続いていく。\n"
        "heroine: (三つ目)\n";
    const std::string after = "part 1\nlabel 1\nbg g01_s001_t1\nrecap kalvorn/main/1/4/1/1 2-3\n> 続き。\n"
                              "label 2\nbg g01_s001_t1\nrecap 1/1 1\n";
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/4", before}, {"kalvorn/main/1/5", after}}, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    // Reduces a label to its name and text arguments, so each text contributes two entries, the
    // speaker and then the wrapped wording. Comparing those leaves out pictures and links, which
    // differ between the episodes.
    auto commands = [&](const std::string& suffix) {
        auto pieces = splitLabelScript(fileText(files, suffix));
        EXPECT_TRUE(pieces.ok());
        auto list = story::parseCommandList(pieces->commandList);
        EXPECT_TRUE(list.ok());
        std::vector<std::string> texts;
        for (const auto& c : list.value()) {
            if (c.mnemonic == story::Mnemonic::NAM || c.mnemonic == story::Mnemonic::MES ||
                c.mnemonic == story::Mnemonic::NAR) {
                texts.push_back(c.args[0]);
            }
        }
        return texts;
    };
    auto original = commands("4/tolvane_story_1label1.lua");
    auto copy = commands("5/tolvane_story_1label1.lua");
    ASSERT_EQ(original.size(), 6u);
    ASSERT_EQ(copy.size(), 6u);
    // Texts 2-3 of the earlier episode are entries 2 to 5 of its six. They must open the copy
    // unchanged, line breaks included; the label's own narration follows as entries 4 and 5.
    EXPECT_EQ(std::vector<std::string>(copy.begin(), copy.begin() + 4),
              std::vector<std::string>(original.begin() + 2, original.end()));
    EXPECT_EQ(copy[5], "続き。");
    // A recap of a recap takes the texts as they were put in.
    EXPECT_EQ(commands("5/tolvane_story_1label2.lua"), std::vector<std::string>(original.begin() + 2, original.begin() + 4));
}

// Each label's texts are resolved once, however often later labels name it: a label
// recapped twice by each next one, and a chain of ten thousand, compile at once (the
// first took 2^n resolutions, the second n^2), and an error at the chain's start is
// reported once, not once for every way down to it.
TEST(Compiler, RecapChainsResolveEachLabelOnce) {
    // Builds a part in which label 1 holds the given first lines and each later label k holds the
    // recap lines with every '@' replaced by k - 1. For k = 3, "recap 1/@ 1" becomes "recap 1/2
    // 1".
    auto chain = [](int labels, const std::string& first, const std::string& recaps) {
        std::string source = "part 1\nlabel 1\nbg g01_s001_t1\n" + first;
        for (int k = 2; k <= labels; ++k) {
            std::string back = std::to_string(k - 1);
            source += "label " + std::to_string(k) + "\nbg g01_s001_t1\n";
            // When no '@' is left, find gives npos: substr then takes the rest of the text,
            // nothing is inserted, and from moves to the end to stop the loop.
            for (std::size_t at = recaps.find('@'), from = 0; from < recaps.size(); at = recaps.find('@', from)) {
                source += recaps.substr(from, at - from) + (at == std::string::npos ? "" : back);
                from = at == std::string::npos ? recaps.size() : at + 1;
            }
        }
        return source;
    };
    struct Case {
        const char* name;
        std::string source;
        std::size_t files;
        std::vector<std::string> errors;
        const char* lastTexts;  // the text commands of the last label
    };
    const Case cases[] = {
        {"doubled", chain(40, "> あ\n", "recap 1/@ 1\nrecap 1/@ 1\n"), 40, {}, R"(NAR('あ');","KWA();","NAM('$OWNER');","NAR('あ');","KWA();","EEN('NULL');")"},
        {"chain", chain(10000, "> あ\n", "recap 1/@\n"), 10000, {}, "NAR('あ');"},
        {"doubled after an error", chain(40, "nobody: あ\n", "recap 1/@\nrecap 1/@\n"), 0,
         {"kalvorn/main/1/5.ep:4: 'nobody' is no key of the cast sheet"}, ""},
        // Each label twice the texts of the one before: label 5 holds sixteen, and
        // what recaps it takes nothing of it.
        {"doubling", chain(40, "> あ\n", "recap 1/@\nrecap 1/@\n"), 4,
         {"kalvorn/main/1/5.ep:17: the label holds 16 texts; a label holds at most nine",
          "kalvorn/main/1/5.ep:23: the recap names 1/5, which holds 16 texts; a label holds at most nine",
          "kalvorn/main/1/5.ep:24: the recap names 1/5, which holds 16 texts; a label holds at most nine"},
         R"(NAR('あ');","KWA();","EEN('label5');")"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        auto files = compileSources({{"kalvorn/main/1/5", c.source}}, errors);
        EXPECT_EQ(files.size(), c.files) << c.name;
        EXPECT_EQ(errors, c.errors) << c.name;
        if (c.files) {
            const std::string& last = files.back().text;
            EXPECT_NE(last.find(c.lastTexts), std::string::npos) << c.name << ": " << last;
        }
    }
}

// A chain of recaps is followed without recursion, and with one memo for the whole
// build: a chain of 8,000 labels each recapping the next (past what the stack held),
// and 4,000 one-label episodes each recapping the one before (each episode's compile
// walked the whole chain again), compile at once, and an error at the start of a chain
// across episodes is reported once, not once for every episode that reaches it.
TEST(Compiler, LongRecapChainsWithinAndAcrossEpisodes) {
    // The chain points forwards, so label 1 cannot be resolved until the walk has reached label
    // 8000, the only one with a text of its own. A backward chain taken in label order would not
    // reach that depth.
    std::string forward = "part 1\n";
    for (int k = 1; k <= 8000; ++k) {
        forward += "label " + std::to_string(k) + "\nbg g01_s001_t1\n";
        forward += k < 8000 ? "recap 1/" + std::to_string(k + 1) + "\n" : "> 終わり。\n";
    }
    auto episodes = [](int count, const std::string& first) {
        std::map<std::string, std::string> sources;
        for (int k = 1; k <= count; ++k) {
            // The map sorts its keys as strings, so episode 10 comes before episode 2. Going
            // through it in order therefore meets episodes whose predecessors have not been
            // compiled yet.
            sources["kalvorn/main/1/" + std::to_string(k)] =
                "part 1\nlabel 1\nbg g01_s001_t1\n" +
                (k == 1 ? first : "recap kalvorn/main/1/" + std::to_string(k - 1) + "/1/1\n");
        }
        return sources;
    };
    struct Case {
        const char* name;
        std::map<std::string, std::string> sources;
        std::size_t files;
        std::vector<std::string> errors;
        const char* text;  // in every label script
    };
    const Case cases[] = {
        {"forward in one source", {{"kalvorn/main/1/5", forward}}, 8000, {}, "NAR('終わり。');"},
        {"back across episodes", episodes(4000, "> 始まり。\n"), 4000, {}, "NAR('始まり。');"},
        {"back across episodes from an error", episodes(4000, "nobody: 誰？\n"), 0,
         {"kalvorn/main/1/1.ep:4: 'nobody' is no key of the cast sheet"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        auto files = compileSources(c.sources, errors);
        EXPECT_EQ(files.size(), c.files) << c.name;
        EXPECT_EQ(errors, c.errors) << c.name;
        std::size_t holding = 0;
        // Each comparison adds 0 or 1, so the count equals the number of files only if the text
        // travelled to every label, not just to the ends of the chain.
        for (const auto& f : files) holding += f.text.find(c.text) != std::string::npos;
        EXPECT_EQ(holding, files.size()) << c.name;
    }
}

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits that GoogleTest accepts. The error is the complete message, path and line number
// included.
struct BadEpisode {
    const char* name;
    std::string source;
    std::string error;
};

class CompileError : public ::testing::TestWithParam<BadEpisode> {};

TEST_P(CompileError, NamesTheSourceLine) {
    std::vector<std::string> errors;
    auto files = compileSources({{"kalvorn/main/1/5", GetParam().source}}, errors);
    ASSERT_FALSE(errors.empty());
    // Only the first error is compared, so a case may cause further ones, but the expected message
    // has to be reported before them.
    EXPECT_EQ(errors[0], GetParam().error);
}

const std::string kHead = "part 1\nlabel 1\n";
const std::string kBg = "bg g01_s001_t1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CompileError,
    ::testing::Values(
        BadEpisode{"UnknownKey", kHead + kBg + "nobody: やあ\n", "kalvorn/main/1/5.ep:4: 'nobody' is no key of the cast sheet"},
        BadEpisode{"FourLines", kHead + kBg + "> " + std::string(61 * 3, 'a') + "\n",
                   "kalvorn/main/1/5.ep:4: the text wraps to 5 lines; a text holds at most three"},
        BadEpisode{"TenTexts", kHead + kBg + "> a\n> a\n> a\n> a\n> a\n> a\n> a\n> a\n> a\n> a\n",
                   "kalvorn/main/1/5.ep:2: the label holds 10 texts; a label holds at most nine"},
        BadEpisode{"NoText", kHead + kBg, "kalvorn/main/1/5.ep:2: the label holds no text; a label holds one to nine"},
        BadEpisode{"NoBackground", kHead + "> a\n", "kalvorn/main/1/5.ep:2: the label has no 'bg'"},
        BadEpisode{"TapOnStage", kHead + kBg + "tap\n",
                   "kalvorn/main/1/5.ep:2: 'tap' stands alone, in a label with nothing on stage and no text"},
        BadEpisode{"ScrollWithSlot", kHead + kBg + "scroll qk_01_e1_1\nslot qk_01e_up\n> a\n",
                   "kalvorn/main/1/5.ep:2: a scroll label has no 'slot'"},
        BadEpisode{"ChoiceFadesOut", kHead + kBg + "> a\nchoice\n  2 はい\n  3 いいえ\nfadeout\n",
                   "kalvorn/main/1/5.ep:2: a choice label has no 'fadeout', 'rejoin' or 'end'"},
        BadEpisode{"RejoinAndEnd", kHead + kBg + "> a\nrejoin 2\nend\n",
                   "kalvorn/main/1/5.ep:2: 'rejoin' already ends the label; 'end' is not needed"},
        BadEpisode{"BadPictureName", kHead + "bg G01\n> a\n",
                   "kalvorn/main/1/5.ep:2: the bg 'G01' is no picture name (lower-case letters, digits, '_')"},
        BadEpisode{"PathOutOfTheAssets", kHead + "bg ../adv/x.jpg\n> a\n",
                   "kalvorn/main/1/5.ep:2: the bg '../adv/x.jpg' is no picture name (lower-case letters, digits, '_')"},
        BadEpisode{"BadClipName", kHead + kBg + "voice qk-01\n> a\n",
                   "kalvorn/main/1/5.ep:2: the voice 'qk-01' is no clip name (letters, digits, '_')"},
        BadEpisode{"EmptyForcedLine", kHead + kBg + "> a\\n\\nb\n",
                   "kalvorn/main/1/5.ep:4: a line break in the text leaves an empty line"},
        BadEpisode{"RecapOfNoLabel", kHead + kBg + "recap 1/7\n",
                   "kalvorn/main/1/5.ep:4: the recap names 1/7, a label that its source does not hold"},
        BadEpisode{"RecapOfNoSource", kHead + kBg + "recap kalvorn/main/1/4/1/1\n",
                   "kalvorn/main/1/5.ep:4: the recap names kalvorn/main/1/4/1/1, but no source holds episode "
                   "kalvorn/main/1/4"},
        BadEpisode{"RecapBeyondTheTexts", kHead + kBg + "> a\nlabel 2\n" + kBg + "recap 1/1 1-2\n",
                   "kalvorn/main/1/5.ep:7: the recap asks for texts 1-2 of 1/1, which holds 1"},
        BadEpisode{"RecapCycle", kHead + kBg + "recap 1/2\nlabel 2\n" + kBg + "recap 1/1\n",
                   "kalvorn/main/1/5.ep:2: the recaps of label kalvorn/main/1/5/1/1 lead back to it"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Compiler, GrammarIsCheckedBeforeAnythingIsWritten) {
    std::vector<std::string> errors;
    compileSources({{"kalvorn/main/1/5", kHead + "bg qk_01_e1_2\nscroll qk_01_e1_1\nimpact\n>\n"}}, errors);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix. Only the compiler's own lead-in is pinned; the
    // rest of the message is left free to change.
    EXPECT_EQ(errors[0].rfind("kalvorn/main/1/5.ep:2: the label breaks the label grammar: ", 0), 0u) << errors[0];
}

// Everything the compiler writes must pass the checker: the example of the content
// README and a generated route, both with no fault and no warning. The generated
// route strings random phrases together, so where its lines happen to break, how long
// its last lines are and how its texts close is wording, a writer's to mend and not
// the compiler's: the warnings on wording are left out for it, never for the README's
// example.
TEST(Compiler, OutputPassesTheChecker) {
    std::string readme;
    ASSERT_TRUE(readFile(STORY_SOURCE_DIR "/content/README.md", readme));
    auto open = readme.find("```\n");
    // Adding 4 steps over the opening fence and its line feed. The example must be the first fence
    // in the README without a language tag, or another passage would be compiled.
    auto close = readme.find("```\n", open + 4);
    // Covers a missing opening fence as well: if the first search finds nothing, neither does the
    // second.
    ASSERT_NE(close, std::string::npos);
    std::map<std::string, std::string> sources = {{"kalvorn/main/1/5", readme.substr(open + 4, close - open - 4)}};
    auto sample = makeSampleContent(1500, 2);
    for (const auto& [path, text] : sample.files) {
        // Sources are keyed without the three-character .ep ending, which the error messages add
        // back. Only the sethmire route is taken, so the README's example under kalvorn cannot be
        // overwritten.
        if (path.rfind("sethmire/", 0) == 0) sources[path.substr(0, path.size() - 3)] = text;
    }
    std::vector<std::string> errors;
    auto files = compileSources(sources, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    CastSheet cast = test::testCast();
    auto result = checkScripts(test::scriptSet(files), &cast);
    // An entry is dropped only if it is a warning, lies in the generated route and comes from one
    // of the three wording rules. A fault under the same rules, or any warning on the README's
    // example, still fails the test.
    std::erase_if(result.faults, [](const Fault& f) {
        return f.warning && f.address.rfind("sethmire/", 0) == 0 &&
               (f.rule == "punctuation" || f.rule == "line-start" || f.rule == "short-line");
    });
    // Comparing lists instead of testing for emptiness makes a failure print the remaining lines.
    EXPECT_EQ(test::faultLines(result), std::vector<std::string>{});
    // Keeps the check above from passing merely because few or no labels reached the checker.
    EXPECT_GT(result.labels, 300);
}

}  // namespace
}  // namespace storyc
