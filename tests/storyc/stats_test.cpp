/*
 * Checks the figures computed from compiled episodes, first on the structures and then through the
 * command. The first two tests compile source texts in memory, read the scripts back and compare
 * the resulting rows: one for each episode, then a row named total. The last test writes a content
 * folder, builds scripts from it and expects the same JSON from both, then tries a single source,
 * a single script and a path that does not exist.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "build_command.h"
#include "fixtures.h"
#include "stats.h"

namespace storyc {
namespace {

// Every figure differs from every other, so a count that lands in the wrong field shows.
const char* kCounted = R"(part 1
label 1
bg qk_01_door1
fadein
>
label 2
bg qk_01_door1
voice qk_01_01_00
>
fadeout
label 3
bg g01_s001_t1
slot qk_01e_lg_r qk_01_f1_lg_r
slot qk_05ba_lg_l qk_05_f1_lg_l
fadein
voice qk_01_01_01
kalvorn: 行くぞ。
heroine: (どこへ？)
heroine: はい。
> 私は歩き出した。
choice
  4 ついて行く
  5 断る
  6 逃げる
label 4
bg g01_s001_t1
impact
heroine: (待って)
rejoin 2
label 5
bg g01_s001_t1
slot qk_01e_lg_r qk_01_f1_lg_r
slot qk_05ba_lg_l qk_05_f1_lg_l
heroine: (嫌です)
rejoin 2
label 6
bg g01_s001_t1
heroine: さよなら。
kalvorn: 待て。
rejoin 2
part 2
label 1
bg qk_01_e1_2
scroll qk_01_e1_1
>
> 光が広がる。
fadeout
label 2
bg qk_01_door1
fadein
>
fadeout
)";

TEST(Stats, CountsWhatTheContentIsWrittenTo) {
    std::vector<std::string> errors;
    auto files = test::compileSources({{"kalvorn/main/1/1", kCounted}}, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto read = readScripts(test::scriptSet(files), nullptr, false);
    ASSERT_TRUE(read.faults.empty());
    auto stats = computeStats(read.episodes);
    // One episode gives two rows, its own and the total.
    ASSERT_EQ(stats.size(), 2u);
    const EpisodeStats& s = stats[0];
    EXPECT_EQ(s.episode, "kalvorn/main/1/1");
    EXPECT_EQ(s.labels, 8);
    EXPECT_EQ(s.parts, 2);
    // Speech and narration together make up the texts: 7 + 6 = 13.
    EXPECT_EQ(s.texts, 13);
    EXPECT_EQ(s.speech, 7);
    // Heroine texts in parentheses, such as (待って). They are counted among the 7 speech texts as
    // well.
    EXPECT_EQ(s.innerThoughts, 3);
    EXPECT_EQ(s.narration, 6);
    // The bare '>' lines, which are also part of the 6 narrations.
    EXPECT_EQ(s.emptyNarrations, 4);
    EXPECT_EQ(s.choices, 1);
    EXPECT_EQ(s.options, 3);
    EXPECT_EQ(s.voicedLabels, 2);
    EXPECT_EQ(s.clips, 2);
    EXPECT_EQ(s.impacts, 1);
    EXPECT_EQ(s.scrollLabels, 1);
    // The three labels whose background is qk_01_door1: labels 1 and 2 of part 1 and label 2 of
    // part 2.
    EXPECT_EQ(s.cardLabels, 3);
    // Labels 3 and 5 of part 1, the ones with two slot lines.
    EXPECT_EQ(s.twoCharacterStagings, 2);
    EXPECT_EQ(s.sceneChanges, 2);  // p1 l2 and p2 l1; the last label ends the episode
}

// Both episodes name the same clip, so the total must join the sets of clips rather than add the
// counts: 1 + 1 voiced labels give 2, but the clips stay at 1.
TEST(Stats, TotalsAddUpAndCountSharedClipsOnce) {
    std::vector<std::string> errors;
    const std::string voiced = "part 1\nlabel 1\nbg g01_s001_t1\nvoice qk_05_07H_01\nsupport: よし。\n";
    auto files = test::compileSources({{"kalvorn/main/7/2", voiced}, {"sethmire/main/7/2", voiced}}, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto stats = computeStats(readScripts(test::scriptSet(files), nullptr, false).episodes);
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].episode, "kalvorn/main/7/2");
    EXPECT_EQ(stats[1].episode, "sethmire/main/7/2");
    EXPECT_EQ(stats[2].episode, "total");
    EXPECT_EQ(stats[2].episodes, 2);
    EXPECT_EQ(stats[2].labels, 2);
    EXPECT_EQ(stats[2].voicedLabels, 2);
    EXPECT_EQ(stats[2].clips, 1);
}

// A source file, its content folder and the scripts built from it give the same figures.
TEST(StatsCommand, SourcesAndScriptsAgree) {
    test::TempDir dir;
    dir.write("content/cast.tsv", test::kCastText);
    dir.write("content/kalvorn/main/1/1.ep", kCounted);
    dir.write("content/kalvorn/main/1/2.ep", "part 1\nlabel 1\nbg g01_s001_t1\n> 二話。\n");
    BuildOptions build;
    build.content = (dir.path() / "content").string();
    build.out = (dir.path() / "scripts").string();
    std::ostringstream ignored;
    // The scripts folder read below comes from this build, so nothing after it makes sense if it
    // fails.
    ASSERT_EQ(runBuild(build, ignored, ignored), 0);

    // Runs the command with JSON output and returns what it printed; a failing run shows its error
    // text.
    auto json = [&](const std::string& path) {
        std::ostringstream out, err;
        EXPECT_EQ(runStats({(dir.path() / path).string(), true}, out, err), 0) << err.str();
        return out.str();
    };
    const std::string fromScripts = json("scripts");
    EXPECT_EQ(json("content"), fromScripts);
    // rfind with position 0 can match only at the start of the string, so this is a test for a
    // prefix.
    EXPECT_EQ(fromScripts.rfind("{\"episodes\":[{\"episode\":\"kalvorn/main/1/1\",\"labels\":8,\"parts\":2,\"texts\":13,", 0),
              0u)
        << fromScripts;
    // The second episode adds one label, one part and one text: 8 + 1, 2 + 1 and 13 + 1.
    EXPECT_NE(fromScripts.find("],\"total\":{\"episodes\":2,\"labels\":9,\"parts\":3,\"texts\":14,"), std::string::npos) << fromScripts;

    const std::string one = json("content/kalvorn/main/1/2.ep");
    EXPECT_EQ(one.rfind("{\"episodes\":[{\"episode\":\"kalvorn/main/1/2\",\"labels\":1,", 0), 0u) << one;
    EXPECT_NE(one.find("\"total\":{\"episodes\":1,"), std::string::npos);

    std::ostringstream out, err;
    EXPECT_EQ(runStats({(dir.path() / "scripts/kalvorn/main/1/2").string(), false}, out, err), 0);
    // Without the JSON flag the output is plain text: the episode's name, then indented figures.
    EXPECT_EQ(out.str().rfind("kalvorn/main/1/2\n  labels                    1\n", 0), 0u) << out.str();
    // A path that does not exist gives exit code 2. The streams are used again, which is harmless
    // because the text was compared before.
    EXPECT_EQ(runStats({(dir.path() / "none").string(), false}, out, err), 2);
}

}  // namespace
}  // namespace storyc
