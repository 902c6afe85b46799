// Plays small script folders through the headless runner and reads the trace.
#include <gtest/gtest.h>

#include "fixture.h"
#include "trace_util.h"

namespace story::testing {
namespace {

using Commands = std::vector<std::string>;
const std::vector<std::string> kBg = {"adv/g71_s002_t2.jpg"};

// A choice episode: part 1 has a common label, the choice label, and three option
// runs of one, two and three labels, each ending with CSK('2'); part 2 rejoins.
void writeChoiceEpisode(ScriptFolder& f, const std::string& episode) {
    // EEN('label2') goes on to a label of the same part; EEN('NULL') names no next label, so a CSK
    // before it decides where the run goes.
    f.label(episode + "/1/1", kBg, {}, textLabel("FIN('0','0','0');", "朝", {"EEN('label2');"}));
    // The three captions of IFN pair with the three targets of IFT. Those are the first labels of
    // the runs, 3, 4 and 6; labels 5, 7 and 8 are reached by EEN from the label before.
    f.label(episode + "/1/2", kBg, {},
            textLabel("SWA('1');", "どうする？",
                      {"IFA('1','1','1');", "IFN('行く','(待つ)','逃げる');", "IFT('label3','label4','label6');", "IFS();",
                       "EEN('NULL');"}));
    f.label(episode + "/1/3", kBg, {}, textLabel("SWA('1');", "一", {"CSK('2');", "EEN('NULL');"}));
    f.label(episode + "/1/4", kBg, {}, textLabel("SWA('1');", "二の一", {"EEN('label5');"}));
    f.label(episode + "/1/5", kBg, {}, textLabel("SWA('1');", "二の二", {"FOU('0','0','0');", "CSK('2');", "EEN('NULL');"}));
    f.label(episode + "/1/6", kBg, {}, textLabel("SWA('1');", "三の一", {"EEN('label7');"}));
    f.label(episode + "/1/7", kBg, {}, textLabel("SWA('1');", "三の二", {"EEN('label8');"}));
    f.label(episode + "/1/8", kBg, {}, textLabel("SWA('1');", "三の三", {"CSK('2');", "EEN('NULL');"}));
    f.label(episode + "/2/1", kBg, {}, textLabel("SWA('1');", "合流", {"EEN('label2');"}));
    f.label(episode + "/2/2", kBg, {}, textLabel("SWA('1');", "終わり", {"FOU('0','0','0');", "EEN('NULL');"}));
}

TEST(Trace, ChoiceRunsOfDifferentLengthsRejoinPartTwo) {
    ScriptFolder f;
    writeChoiceEpisode(f, "kalvorn/main/1/5");
    // Pick 2 walks 1/1 and 1/2, then 1/4 and 1/5 before CSK('2') leads to 2/1. Pick 9 is past the
    // three options and takes the third, so its labels equal those of pick 3.
    struct Case {
        std::string picks;
        std::vector<std::string> labels;
    } cases[] = {
        {"1", {"1/1", "1/2", "1/3", "2/1", "2/2"}},
        {"2", {"1/1", "1/2", "1/4", "1/5", "2/1", "2/2"}},
        {"3", {"1/1", "1/2", "1/6", "1/7", "1/8", "2/1", "2/2"}},
        {"9", {"1/1", "1/2", "1/6", "1/7", "1/8", "2/1", "2/2"}},  // beyond the options: the last
    };
    for (const auto& c : cases) {
        Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/5", "--picks", c.picks});
        ASSERT_EQ(t.exitCode, 0) << c.picks;
        std::vector<std::string> expected;
        for (const auto& l : c.labels) expected.push_back("kalvorn/main/1/5/" + l);
        EXPECT_EQ(t.labels(), expected) << "picks " << c.picks;
        auto picks = t.of("pick");
        ASSERT_EQ(picks.size(), 1u);
        // The parentheses around the second caption belong to its text and must survive the
        // reading of IFN's arguments.
        EXPECT_EQ(t.of("options")[0]["captions"], nlohmann::json({"行く", "(待つ)", "逃げる"}));
        EXPECT_EQ(t.events.back()["event"], "episode-end");
    }
}

TEST(Trace, ChoiceShowsOptionsAndPickWithoutAWait) {
    ScriptFolder f;
    writeChoiceEpisode(f, "kalvorn/main/1/5");
    // Label 4 is picked but not played: the limit of 2 is used up by 1/1 and 1/2, and the run ends
    // with stopped and status 0.
    Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/5", "--picks", "2", "--max-labels", "2"});
    ASSERT_EQ(t.exitCode, 0);
    // Label 2: cut, its one text, a tap, then the options and the pick with no wait between.
    EXPECT_EQ(t.kinds(),
              "label stage reveal text wait label stage reveal text wait options pick stopped");
    // Options count from 1, and the target is the name from IFT, so pick 2 gives label4, the first
    // label of the second run.
    EXPECT_EQ(t.of("pick")[0], nlohmann::json::parse(R"({"event":"pick","option":2,"target":"label4"})"));
}

TEST(Trace, PicksListRunsOutToItsLastNumber) {
    ScriptFolder f;
    writeChoiceEpisode(f, "kalvorn/main/1/1");
    writeChoiceEpisode(f, "kalvorn/main/1/2");
    writeChoiceEpisode(f, "kalvorn/main/1/3");
    // Three choices meet a list of two numbers: 3 for the first, 1 for the second, and the last
    // number again for the third.
    Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/1", "--follow", "--picks", "3,1", "--until",
                                  "kalvorn/main/1/3"});
    ASSERT_EQ(t.exitCode, 0);
    std::vector<int> taken;
    for (const auto& p : t.of("pick")) taken.push_back(p["option"]);
    EXPECT_EQ(taken, (std::vector<int>{3, 1, 1}));
    // The episode named by --until is played to its end as well, which makes three ends and not
    // two.
    EXPECT_EQ(t.of("episode-end").size(), 3u);
}

TEST(Trace, OnePartChoiceEpisodeEndsAtEveryRunEnd) {
    ScriptFolder f;
    const std::string e = "kalvorn/main/3/2";
    f.label(e + "/1/1", kBg, {},
            textLabel("SWA('1');", "選ぶ",
                      {"IFA('1','1','1');", "IFN('一','二','三');", "IFT('label2','label3','label5');", "IFS();",
                       "EEN('NULL');"}));
    // With one part and no CSK, EEN('NULL') ends the episode, whether a fade stands before it or
    // not.
    f.label(e + "/1/2", kBg, {}, textLabel("SWA('1');", "一", {"FOU('0','0','0');", "EEN('NULL');"}));
    f.label(e + "/1/3", kBg, {}, textLabel("SWA('1');", "二", {"EEN('label4');"}));
    f.label(e + "/1/4", kBg, {}, textLabel("SWA('1');", "二の終わり", {"EEN('NULL');"}));
    f.label(e + "/1/5", kBg, {}, textLabel("SWA('1');", "三", {"EEN('NULL');"}));
    // Spelling out std::pair once fixes the list's element type as a pair of const char*, so the
    // later entries can be bare braces.
    for (auto [pick, last] : {std::pair{"1", "1/2"}, {"2", "1/4"}, {"3", "1/5"}}) {
        Trace t = runTrace(f.path(), {"--episode", e, "--picks", pick});
        ASSERT_EQ(t.exitCode, 0);
        // Pick 2 passes label 3 and must end at label 4, not run on into label 5, which belongs to
        // the third option.
        EXPECT_EQ(t.labels().back(), e + "/" + last);
        EXPECT_EQ(t.of("episode-end").size(), 1u);
    }
}

TEST(Trace, ProloguePartsFollowOneAnotherAndBothRunsReachPartThree) {
    ScriptFolder f;
    const std::string e = "prologue/main/1/1";
    // An empty text still prints a text event, and the index into the texts further down counts on
    // it.
    f.label(e + "/1/1", {"adv/qk_logo.jpg"}, {}, textLabel("FIN('0','0','0');", "", {"FOU('0','0','0');", "EEN('NULL');"}));
    // Parts 3 to 19 get one label each; part 2 is left to the labels written below. No CSK joins
    // the parts: in the prologue EEN('NULL') leads on to the next part.
    for (int part = 2; part <= 19; ++part) {
        if (part == 2) continue;
        f.label(e + "/" + std::to_string(part) + "/1", kBg, {}, textLabel("SWA('1');", "部", {"EEN('NULL');"}));
    }
    // Part 2: label 1 leads to the choice at label 2; runs of one label each, label 3
    // not the last of its part.
    f.label(e + "/2/1", kBg, {}, textLabel("FIN('0','0','0');", "名前は", {"EEN('label2');"}));
    // The choice leads to one of two labels, 3 or 4. Label 3 has label 4 after it in the part, yet
    // its EEN('NULL') must lead to part 3 and not to label 4.
    f.label(e + "/2/2", kBg, {},
            textLabel("SWA('1');", "どう名乗る？",
                      {"IFA('1','1');", "IFN('名乗る','黙る');", "IFT('label3','label4');", "IFS();", "EEN('NULL');"}));
    // Speech with the surname and given name placeholders side by side: 山田 and 春 must come out
    // joined, with the space before です kept.
    f.label(e + "/2/3", kBg, {}, {"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('貴女');", "MES('$LASTNAME$FIRSTNAME です');",
                                  "KWA();", "EEN('NULL');"});
    f.label(e + "/2/4", kBg, {}, textLabel("SWA('1');", "名乗った", {"EEN('NULL');"}));

    for (auto [pick, run] : {std::pair{"1", "2/3"}, {"2", "2/4"}}) {
        Trace t = runTrace(f.path(), {"--from-start", "--picks", pick, "--until", e, "--surname", "山田",
                                      "--given-name", "春"});
        ASSERT_EQ(t.exitCode, 0);
        auto labels = t.labels();
        // Label 1/1, then 2/1, 2/2 and one run label make four; parts 3 to 19 add 17, so 21. Index
        // 3 is the run label, index 4 the first label after it, index 20 part 19.
        ASSERT_EQ(labels.size(), 21u);
        EXPECT_EQ(labels[3], e + "/" + run);
        EXPECT_EQ(labels[4], e + "/3/1");
        EXPECT_EQ(labels.back(), e + "/19/1");
        // pick is a const char*; the std::string makes this a comparison of characters, not of
        // pointers. Label 2/3 holds the fourth text, hence index 3.
        if (std::string(pick) == "1") {
            EXPECT_EQ(t.of("text")[3]["lines"][0], "山田春 です");
        }
        // The route pick follows the prologue, before --until ends the run.
        EXPECT_EQ(t.of("decision").size(), 0u);
    }
    // Without --until the route pick follows; the route is not written here.
    Trace t = runTrace(f.path(), {"--from-start", "--route", "orlavin"});
    // Status 3 means that the next episode has no entry label. The decision is printed before the
    // episode is found missing, so both events are there.
    EXPECT_EQ(t.exitCode, 3);
    ASSERT_EQ(t.of("decision").size(), 1u);
    EXPECT_EQ(t.of("decision")[0], nlohmann::json::parse(R"({"event":"decision","kind":"route","value":"orlavin"})"));
    EXPECT_EQ(t.events.back(), nlohmann::json::parse(R"({"event":"not-built","episode":"orlavin/main/1/1"})"));
}

TEST(Trace, LongVersionPlaysOnlyPartsFiftyAndFiftyOne) {
    ScriptFolder f;
    const std::string e = "sethmire/main/4/18";
    for (int part : {1, 2, 50, 51}) {
        f.label(e + "/" + std::to_string(part) + "/1", kBg, {},
                textLabel("SWA('1');", "部" + std::to_string(part),
                          {part == 1 ? "CSK('2');" : part == 50 ? "CSK('51');" : "FOU('0','0','0');", "EEN('NULL');"}));
    }
    Trace plain = runTrace(f.path(), {"--episode", e});
    Trace longer = runTrace(f.path(), {"--episode", e, "--long"});
    EXPECT_EQ(plain.labels(), (std::vector<std::string>{e + "/1/1", e + "/2/1"}));
    EXPECT_EQ(longer.labels(), (std::vector<std::string>{e + "/50/1", e + "/51/1"}));
    // A run that starts on the finale still prints the decision, though no earlier episode led up
    // to it.
    EXPECT_EQ(longer.of("decision")[0]["value"], "long");
    EXPECT_EQ(plain.of("decision")[0]["value"], "plain");
    // --long on an episode without part 50 is a usage error.
    EXPECT_EQ(runTrace(f.path(), {"--episode", "sethmire/main/4/17", "--long"}).exitCode, 2);
    // Started on the finale, --finale names its version as --long does; the two may not disagree.
    EXPECT_EQ(runTrace(f.path(), {"--episode", e, "--finale", "long"}).labels(), longer.labels());
    EXPECT_EQ(runTrace(f.path(), {"--episode", e, "--long", "--finale", "long"}).labels(), longer.labels());
    EXPECT_EQ(runTrace(f.path(), {"--episode", e, "--finale", "plain"}).labels(), plain.labels());
    EXPECT_EQ(runTrace(f.path(), {"--episode", e, "--long", "--finale", "plain"}).exitCode, 2);
}

TEST(Trace, StoryOrderAsksForTheFinaleVersionAndGoesOnToChapterFive) {
    ScriptFolder f;
    f.label("sethmire/main/4/17/1/1", kBg, {}, textLabel("SWA('1');", "前", {"EEN('NULL');"}));
    // Both versions exist, so the entry at part 50 below can only come from --finale and not from
    // a missing part 1.
    for (int part : {1, 50}) {
        f.label("sethmire/main/4/18/" + std::to_string(part) + "/1", kBg, {},
                textLabel("SWA('1');", "決戦", {"EEN('NULL');"}));
    }
    f.label("sethmire/main/5/1/1/1", kBg, {}, textLabel("FIN('0','0','0');", "五章", {"EEN('NULL');"}));
    Trace t = runTrace(f.path(), {"--episode", "sethmire/main/4/17", "--follow", "--finale", "long"});
    EXPECT_EQ(t.exitCode, 3);  // chapter 5 episode 2 is not there
    EXPECT_EQ(t.labels(), (std::vector<std::string>{"sethmire/main/4/17/1/1", "sethmire/main/4/18/50/1",
                                                    "sethmire/main/5/1/1/1"}));
    EXPECT_EQ(t.of("decision")[0]["kind"], "finale");
    EXPECT_EQ(t.events.back()["episode"], "sethmire/main/5/2");
}

TEST(Trace, FinalChapterAndEndingDecisions) {
    ScriptFolder f;
    f.label("tamrizel/main/6/26/1/1", kBg, {}, textLabel("SWA('1');", "六章の終わり", {"EEN('NULL');"}));
    f.label("tamrizel/main/8/1/1/1", kBg, {}, textLabel("FIN('0','0','0');", "八章", {"EEN('NULL');"}));
    // --final 8 goes past chapter 7 straight to 8/1. Episode 8/2 is not written, but --until ends
    // the run first, so the status is 0 and not 3.
    Trace t = runTrace(f.path(), {"--episode", "tamrizel/main/6/26", "--follow", "--final", "8", "--until",
                                  "tamrizel/main/8/1"});
    EXPECT_EQ(t.exitCode, 0);
    EXPECT_EQ(t.of("decision")[0], nlohmann::json::parse(R"({"event":"decision","kind":"final","value":"8"})"));

    f.label("orlavin/side3006/1/9/1/1", kBg, {}, textLabel("SWA('1');", "共通の終わり", {"EEN('NULL');"}));
    f.label("orlavin/side3006/3/1/1/1", kBg, {}, textLabel("SWA('1');", "結末三", {"EEN('NULL');"}));
    // Ending 3 is chapter 3 of the side story: 1/9 leads to 3/1. Without --until the run then
    // looks for 3/2, which is not there, hence status 3.
    t = runTrace(f.path(), {"--episode", "orlavin/side3006/1/9", "--follow", "--ending", "3"});
    EXPECT_EQ(t.exitCode, 3);
    EXPECT_EQ(t.labels().back(), "orlavin/side3006/3/1/1/1");

    // A one-episode side story ends its series.
    f.label("kalvorn/side3008/1/1/1/1", kBg, {}, textLabel("SWA('1');", "新年", {"EEN('NULL');"}));
    // A finished series is a proper end with status 0; nothing further is looked up, unlike the
    // missing episodes above.
    t = runTrace(f.path(), {"--episode", "kalvorn/side3008/1/1", "--follow"});
    EXPECT_EQ(t.exitCode, 0);
    EXPECT_EQ(t.events.back()["event"], "series-end");
}

TEST(Trace, VoicedChoiceStopsTheClipAfterThePick) {
    ScriptFolder f;
    const std::string e = "tamrizel/main/1/15";
    // SET takes a node and a picture counted from 1 in this list: SET('3','2') puts the second
    // picture on node 3 and SET('5','3') the third on node 5. All three options lead to label2, so
    // the test does not depend on which is picked.
    f.label(e + "/1/1", {"adv/g71_s002_t2.jpg", "chara/qk_04a_up.png", "chara/qk_04_f1_up.png"},
            {"sound/qk_04_01_08.mp3"},
            {"SWA('0');", "SET('1','1');", "MOV('3','0','0');", "SET('3','2');", "SET('5','3');", "SWA('1');",
             "PLA('1');", "NAM('タムリゼル');", "MES('どれにする？');", "KWA();", "NAM('$LASTNAME $FIRSTNAME');",
             "MES('ええと');", "KWA();", "IFA('1','1','1');", "IFN('一','二','三');", "IFT('label2','label2','label2');",
             "IFS();", "STO('0');", "EEN('NULL');"});
    f.label(e + "/1/2", kBg, {}, textLabel("SWA('1');", "決めた", {"EEN('NULL');"}));
    Trace t = runTrace(f.path(), {"--episode", e});
    ASSERT_EQ(t.exitCode, 0);
    // STO stands after IFS in the list, so the stop is printed after the pick and before the next
    // label. MOV adds no event.
    EXPECT_EQ(t.kinds(),
              "label stage reveal clip text wait text wait options pick clip label stage reveal text wait episode-end");
    EXPECT_EQ(t.of("clip")[0]["path"], "sound/qk_04_01_08.mp3");
    EXPECT_EQ(t.of("clip")[1]["action"], "stop");
    // No names are passed, so the player's own default name fills the plate, with the space from
    // NAM between its halves.
    EXPECT_EQ(t.of("text")[1]["plate"], "鈴木 花子");
    EXPECT_EQ(t.of("stage")[0]["nodes"],
              nlohmann::json::parse(R"({"1":"adv/g71_s002_t2.jpg","3":"chara/qk_04a_up.png","5":"chara/qk_04_f1_up.png"})"));
}

TEST(Trace, TextsKeepEscapesCommasParenthesesAndRawLineFeeds) {
    ScriptFolder f;
    const std::string e = "orlavin/main/2/15";
    std::string descriptor = R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]})";
    // As the content writes them: \u3000 escaped, \\' before an apostrophe, a raw
    // line feed inside one text.
    f.raw(e + "/1/1", descriptor,
          " [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"NAM('オルラヴィン');\",\"MES('(それは、\\u3000違う)');\","
          "\"KWA();\",\"NAM('$FIRSTNAME');\",\"MES('Tom\\\\'s (a,b) 本\\n二行目');\",\"KWA();\","
          "\"NAM('オルラヴィン');\",\"MES('一行目\n二行目\\n三行目');\",\"KWA();\",\"EEN('NULL');\"] ");
    // The given name is itself spelled like a placeholder, to show that replacing makes one pass
    // over the text.
    Trace t = runTrace(f.path(), {"--episode", e, "--given-name", "$LASTNAME"});
    ASSERT_EQ(t.exitCode, 0) << t.kinds();
    auto texts = t.of("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]["lines"], nlohmann::json({"(それは、\u3000違う)"}));
    // A name brought in is never replaced again.
    EXPECT_EQ(texts[1]["plate"], "$LASTNAME");
    EXPECT_EQ(texts[1]["lines"], nlohmann::json({"Tom's (a,b) 本", "二行目"}));
    EXPECT_EQ(texts[2]["lines"], nlohmann::json({"一行目", "二行目", "三行目"}));
}

TEST(Trace, NineTextsWaitForNineTapsAndTheBareLabelWaitsForOne) {
    ScriptFolder f;
    const std::string e = "tamrizel/main/1/10";
    Commands nine = {"SWA('0');", "SET('1','1');", "SWA('1');"};
    for (int i = 1; i <= 9; ++i) {
        nine.insert(nine.end(), {"NAM('$OWNER');", "NAR('" + std::to_string(i) + "');", "KWA();"});
    }
    nine.push_back("EEN('label2');");
    f.label(e + "/1/1", kBg, {}, nine);
    f.label(e + "/1/2", {}, {}, {"SWA('0');", "SWA('1');", "KWA();", "EEN('label3');"});
    f.label(e + "/1/3", kBg, {}, textLabel("SWA('1');", "", {"EEN('NULL');"}));
    Trace t = runTrace(f.path(), {"--episode", e});
    ASSERT_EQ(t.exitCode, 0);
    // Nine taps from label 1, one from the bare label 2 and one from label 3 make 11. The bare
    // label has no text, so the texts come to 10.
    EXPECT_EQ(t.of("wait").size(), 11u);
    EXPECT_EQ(t.of("text").size(), 10u);
    // A label without pictures still prints a stage event, with an empty object; the nodes of
    // label 1 must not linger in it.
    EXPECT_EQ(t.of("stage")[1]["nodes"], nlohmann::json::object());
    // An empty text gives an empty list of lines, not a list with one empty line.
    EXPECT_EQ(t.of("text")[9]["lines"], nlohmann::json::array());
}

TEST(Trace, EffectsPrintTheirOwnEventsOnly) {
    ScriptFolder f;
    const std::string e = "sethmire/main/2/15";
    f.label(e + "/1/1", {"adv/qk_02_e1_2.jpg", "adv/qk_02_e1_1.jpg"}, {},
            {"SWA('0');", "SET('1','1');", "SET('2','2');", "FIT('2','1');", "FIN('0','0','0');", "SCR('1','1','7');",
             "NAM('$OWNER');", "NAR('');", "KWA();", "EEN('label2');"});
    f.label(e + "/1/2", {"adv/white.jpg"}, {}, {"SWA('0');", "SET('1','1');", "SWA('1');", "BLK('0','0','0');", "NAM('$OWNER');",
                                               "NAR('！');", "KWA();", "FOU('0','0','0');", "EEN('NULL');"});
    Trace t = runTrace(f.path(), {"--episode", e});
    ASSERT_EQ(t.exitCode, 0);
    // FIN and SWA('1') both appear as reveal, SCR as scroll, BLK as impact and FOU as fadeout; FIT
    // prints nothing of its own.
    EXPECT_EQ(t.kinds(),
              "label stage reveal scroll text wait label stage reveal impact text wait fadeout episode-end");
    EXPECT_EQ(t.of("stage")[0]["nodes"], nlohmann::json::parse(R"({"1":"adv/qk_02_e1_2.jpg","2":"adv/qk_02_e1_1.jpg"})"));
}

TEST(Trace, BrokenScriptsStopWithAnErrorNamingTheLabel) {
    // One picture and no clip: a SET of picture 2 or a PLA in the cases below refers to something
    // not listed.
    const std::string good = R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/a.jpg"],"sounds":[]})";
    // The space before the closing quote keeps the list's own bracket apart from the ]] added by
    // script; without it Lua would end the long string one bracket early.
    const std::string goodList = R"( ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('x');","KWA();","EEN('NULL');"] )";
    auto script = [](const std::string& d, const std::string& b) {
        return "local a = [[" + d + "]]\nlocal b = [[" + b +
               "]]\nfunction story_1100010001()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_1100010001()\n";
    };
    // Holds the opening and the end of a label fixed; the middle supplies reveal, plate and text,
    // or gets one of them wrong or leaves it out.
    auto list = [](const std::string& middle) {
        return " [\"SWA('0');\",\"SET('1','1');\"," + middle + ",\"KWA();\",\"EEN('NULL');\"] ";
    };
    // The endless loop must end through the instruction limit, which leaves an error event behind;
    // the rows for io and load show that these Lua functions are out of a script's reach.
    struct Case {
        const char* name;
        std::string file;
        const char* message;  // part of the error message
    } cases[] = {
        {"lua syntax", "local a = [[", "did not run"},
        {"runtime error", "local x = nil\nx()", "attempt to call a nil value (local 'x')"},
        {"calls nothing", "local x = 1\n", "neither setupResource nor startScript"},
        {"no startScript", "setupResource([[" + good + "]])\n", "did not call startScript"},
        {"io is not there", "io.open('/etc/passwd')\n" + script(good, goodList), "did not run"},
        {"load is not there", "load('x=1')()\n", "did not run"},
        {"endless loop", "while true do end\n", "instruction limit"},
        {"descriptor not json", script("{nodes", goodList), "not a JSON object"},
        {"descriptor other tree", script(R"({"nodes":{"1":{}},"images":[],"sounds":[]})", goodList), "node tree"},
        {"path out of the assets", script(R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/../../x.jpg"],"sounds":[]})", goodList), "outside the asset folders"},
        {"list not json", script(good, " [\"SWA('0');\" "), "not valid JSON"},
        {"command syntax", script(good, list("\"SWA('1')\",\"NAM('$OWNER');\",\"NAR('x');\"")), "expected ';'"},
        {"unknown mnemonic", script(good, list("\"XYZ('1');\",\"NAM('$OWNER');\",\"NAR('x');\"")), "unknown mnemonic XYZ"},
        {"grammar", script(good, list("\"NAM('$OWNER');\",\"NAR('x');\"")), "SWA('1') or FIN"},
        {"speech under $OWNER", script(good, list("\"SWA('1');\",\"NAM('$OWNER');\",\"MES('x');\"")), "narration plate"},
        {"SET beyond the list", script(good, " [\"SWA('0');\",\"SET('1','1');\",\"MOV('3','0','0');\",\"SET('3','2');\",\"SWA('1');\",\"NAM('$OWNER');\",\"NAR('x');\",\"KWA();\",\"EEN('NULL');\"] "), "names picture 2, but the descriptor lists 1"},
        {"PLA without a clip", script(good, " [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"PLA('1');\",\"NAM('$OWNER');\",\"NAR('x');\",\"KWA();\",\"STO('0');\",\"EEN('NULL');\"] "), "lists no clip"},
        {"EEN to no file", script(good, " [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"NAM('$OWNER');\",\"NAR('x');\",\"KWA();\",\"EEN('label7');\"] "), "no label script at kalvorn/main/1/1/tolvane_story_1label7.lua"},
        {"IFT to no file", script(good, " [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"NAM('$OWNER');\",\"NAR('x');\",\"KWA();\",\"IFA('1','1');\",\"IFN('a','b');\",\"IFT('label1','label9');\",\"IFS();\",\"EEN('NULL');\"] "), "option target label9 has no label script"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        f.write("kalvorn/main/1/1/1/1", c.file);
        Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/1"});
        EXPECT_EQ(t.exitCode, 1) << c.name;
        ASSERT_FALSE(t.events.empty()) << c.name;
        const auto& last = t.events.back();
        EXPECT_EQ(last["event"], "error") << c.name;
        // value with a default turns a missing message into an empty string, so the case fails
        // with its name instead of throwing.
        EXPECT_NE(last.value("message", std::string()).find(c.message), std::string::npos)
            << c.name << ": " << last.dump();
        std::string where = last["address"];
        // rfind at position 0 is a test for a prefix: the address must lie in part 1 of the
        // episode, whatever label it names.
        EXPECT_EQ(where.rfind("kalvorn/main/1/1/1/", 0), 0u) << c.name;
    }
}

TEST(Trace, NothingOfALabelIsQuotedAtLength) {
    // Each a label of the right form with one field grown to 60,000 letters: the run
    // stops on the label, and neither its trace nor its log holds the field whole.
    const std::string longText(60000, 'x');
    const std::vector<std::string> speech = {"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('$OWNER');",
                                             "NAR('x');", "KWA();"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> list = speech;
        list.insert(list.end(), tail.begin(), tail.end());
        return list;
    };
    // In the two path cases the folder and the extension are right and the length alone is wrong,
    // so the length check has to answer.
    struct Case {
        const char* name;
        std::vector<std::string> images, sounds, commands;
        const char* message;
    } cases[] = {
        {"EEN's argument", {"adv/a.jpg"}, {}, with({"EEN('" + longText + "');"}), "not a label name"},
        {"an option target", {"adv/a.jpg"}, {},
         with({"IFA('1','1');", "IFN('a','b');", "IFT('label1','" + longText + "');", "IFS();", "EEN('NULL');"}),
         "an option target is not a label name"},
        {"a picture path", {"adv/" + longText + ".jpg"}, {}, with({"EEN('NULL');"}), "longer than an asset's"},
        {"a clip path", {"adv/a.jpg"}, {"sound/" + longText + ".mp3"},
         {"SWA('0');", "SET('1','1');", "SWA('1');", "PLA('1');", "NAM('$OWNER');", "NAR('x');", "KWA();", "STO('0');",
          "EEN('NULL');"},
         "longer than an asset's"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        f.label("kalvorn/main/1/1/1/1", c.images, c.sounds, c.commands);
        std::string log;
        Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/1"}, &log);
        EXPECT_EQ(t.exitCode, 1) << c.name;
        ASSERT_FALSE(t.events.empty()) << c.name;
        EXPECT_EQ(t.events.back()["event"], "error") << c.name;
        const std::string message = t.events.back().value("message", std::string());
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
        // A field quoted whole would add 60,000 bytes, far past 600. The cut in the failure text
        // keeps a failing test readable.
        for (const auto& e : t.events) EXPECT_LT(e.dump().size(), 600u) << c.name << ": " << e.dump().substr(0, 300);
        EXPECT_LT(log.size(), 1000u) << c.name << ": " << log.substr(0, 300);
    }
}

TEST(Trace, MissingEntryLabelIsNotBuiltButAMissingLabelInsideIsAnError) {
    ScriptFolder f;
    f.label("kalvorn/main/1/1/1/1", kBg, {}, textLabel("SWA('1');", "一", {"EEN('NULL');"}));
    Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/1", "--follow"});
    // Episode 1/2 has no entry label, which is status 3 and no error; an EEN to a label that is
    // not there gives status 1 in the table of broken scripts above.
    EXPECT_EQ(t.exitCode, 3);
    EXPECT_EQ(t.events.back(), nlohmann::json::parse(R"({"event":"not-built","episode":"kalvorn/main/1/2"})"));
    // Episodes 9 and 10 follow in numeric order.
    f.label("kalvorn/main/1/9/1/1", kBg, {}, textLabel("SWA('1');", "九", {"EEN('NULL');"}));
    f.label("kalvorn/main/1/10/1/1", kBg, {}, textLabel("SWA('1');", "十", {"EEN('NULL');"}));
    t = runTrace(f.path(), {"--episode", "kalvorn/main/1/9", "--follow"});
    // Sorted as text, 10 would come before 9.
    EXPECT_EQ(t.labels(), (std::vector<std::string>{"kalvorn/main/1/9/1/1", "kalvorn/main/1/10/1/1"}));
    EXPECT_EQ(t.events.back()["episode"], "kalvorn/main/1/11");
}

TEST(Trace, UsageErrors) {
    ScriptFolder f;
    // The first entry is typed in full so that the others can be bare braces. An empty argument
    // list is an error too, episode 99 lies past the end of its chapter, and picks count from 1,
    // which makes 0 wrong.
    for (std::vector<std::string> args : {std::vector<std::string>{},
                                          {"--episode", "kalvorn/main/1/99"},
                                          {"--episode", "nowhere/main/1/1"},
                                          {"--from-start", "--route", "nobody"},
                                          {"--from-start", "--picks", "0"},
                                          {"--from-start", "--max-labels", "x"},
                                          {"--from-start", "--bogus"}}) {
        EXPECT_EQ(runTrace(f.path(), args).exitCode, 2);
    }
}

}  // namespace
}  // namespace story::testing
