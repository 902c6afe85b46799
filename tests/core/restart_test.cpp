// Starting an episode or a saved position while the story before still shows
// something (a choice, an effect, a clip): the new start begins clean.
#include <gtest/gtest.h>

#include "fixture.h"
#include "story_setup.h"

namespace story::testing {
namespace {

const std::vector<std::string> kBg = {"adv/g71_s002_t2.jpg"};

class Clips : public StoryListener {
public:
    int plays = 0, stops = 0;
    void clipPlay(const std::string&) override { ++plays; }
    void clipStop() override { ++stops; }
};

TEST(Restart, ANewStartClearsWhatTheStoryBeforeLeftOnScreen) {
    ScriptFolder f;
    // The story left behind, one label per thing it can leave: options shown, a
    // fade-out running, an impact effect, a scroll, a clip.
    f.label("kalvorn/main/1/5/1/1", kBg, {},
            textLabel("SWA('1');", "どうする？",
                      {"IFA('1','1');", "IFN('行く','待つ');", "IFT('label1','label1');", "IFS();", "EEN('NULL');"}));
    f.label("kalvorn/main/1/6/1/1", kBg, {}, textLabel("SWA('1');", "暗転", {"FOU('0','0','0');", "EEN('NULL');"}));
    f.label("kalvorn/main/1/7/1/1", {"adv/white.jpg"}, {},
            {"SWA('0');", "SET('1','1');", "SWA('1');", "BLK('0','0','0');", "NAM('$OWNER');", "NAR('！');", "KWA();",
             "EEN('NULL');"});
    f.label("kalvorn/main/1/8/1/1", {"adv/qk_01_e1_2.jpg", "adv/qk_01_e1_1.jpg"}, {},
            {"SWA('0');", "SET('1','1');", "SET('2','2');", "FIT('2','1');", "SWA('1');", "SCR('1','1','7');",
             "NAM('$OWNER');", "NAR('');", "KWA();", "EEN('NULL');"});
    f.label("kalvorn/main/1/9/1/1", kBg, {"sound/qk_01_01_01.mp3"},
            {"SWA('0');", "SET('1','1');", "SWA('1');", "PLA('1');", "NAM('カルヴォルン');", "MES('声');", "KWA();",
             "STO('0');", "EEN('NULL');"});
    // What is started next: a cut onto a new background, one text.
    f.label("sethmire/main/1/1/1/1", {"adv/g03_s003_t1.jpg"}, {}, textLabel("SWA('1');", "新しい話", {"EEN('NULL');"}));

    struct Case {
        const char* name;
        int episode;
        int taps;  // taps into the old story before the new start
    } cases[] = {
        {"options", 5, 1}, {"fade-out", 6, 1}, {"impact", 7, 0}, {"scroll", 8, 0}, {"clip", 9, 0},
    };
    for (bool savedPosition : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (savedPosition ? " (saved position)" : "");
            StorySetup setup(f.path());
            Engine& engine = setup.engine();
            Clips clips;
            engine.setListener(&clips);
            engine.setFollowStoryOrder(false);
            engine.startEpisode({"kalvorn", "main", 1, c.episode});
            for (int i = 0; i < c.taps; ++i) engine.onTouchBegan(360.0, 1100.0);
            engine.update(1);  // the old effect is under way
            ASSERT_NE(engine.flowState(), FlowState::Failed) << name << ": " << engine.errorMessage();

            // As the menu does: halt, then start anew.
            engine.halt();
            if (savedPosition) {
                engine.startAt(LabelAddress{{"sethmire", "main", 1, 1}, 1, 1});
            } else {
                engine.startEpisode({"sethmire", "main", 1, 1});
            }
            ASSERT_EQ(engine.position().toString(), "sethmire/main/1/1/1/1") << name;
            ASSERT_EQ(engine.waitKind(), WaitKind::Tap) << name;
            // Long after any old effect would have ended, the new label is still in full view.
            engine.update(10000);
            const Snapshot& s = engine.snapshot();
            EXPECT_TRUE(s.options.empty()) << name;
            EXPECT_DOUBLE_EQ(s.darkness, 0.0) << name;
            EXPECT_LT(s.impact, 0.0) << name;
            EXPECT_FALSE(s.scrolling) << name;
            EXPECT_FALSE(engine.animating()) << name;
            EXPECT_DOUBLE_EQ(s.stage.nodes[0].x, 0.0) << name;
            EXPECT_EQ(s.stage.nodes[0].path, "adv/g03_s003_t1.jpg") << name;
            EXPECT_EQ(s.window.lines, std::vector<std::string>{"新しい話"}) << name;
            EXPECT_FALSE(engine.clipPlaying()) << name;
            EXPECT_EQ(clips.stops, clips.plays) << name;
            EXPECT_EQ(engine.waitKind(), WaitKind::Tap) << name;
            // The new label goes on as it would have from a clean start.
            engine.onTouchBegan(360.0, 1100.0);
            EXPECT_EQ(engine.lastEndedEpisode().toString(), "sethmire/main/1/1") << name;
        }
    }
}

}  // namespace
}  // namespace story::testing
