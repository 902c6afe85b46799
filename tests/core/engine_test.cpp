// The engine on a fake clock and a fake host: waits, effects, voice and touches.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "core/engine.h"
#include "core/layout.h"

namespace story {
namespace {

// Serves labels from memory and makes their two calls, as a label script would.
class FakeHost : public ScriptHost {
public:
    // Set by the fixture once the engine exists, since the engine needs its host first. It must be
    // set before a script runs.
    Engine* engine = nullptr;
    // Keyed by the script's full path with its extension; each value holds the descriptor text and
    // then the command list.
    std::map<std::string, std::pair<std::string, std::string>> files;

    // The key is built with the same address functions as the real paths, so tests can name labels
    // by address. The address must be valid, and adding it twice replaces the first script.
    void add(const std::string& address, const std::vector<std::string>& images,
             const std::vector<std::string>& sounds, const std::vector<std::string>& commands) {
        std::string d = std::string("{\"nodes\":") + kNodeTreeJson + ",\"images\":" + nlohmann::json(images).dump() +
                        ",\"sounds\":" + nlohmann::json(sounds).dump() + "}";
        auto a = LabelAddress::parse(address).value();
        files[a.filePath() + kScriptExtension] = {d, " " + nlohmann::json(commands).dump() + " "};
    }
    // Both calls reach the engine before this returns, resources first and commands second. A path
    // that was never added gives an error, which is how a test makes a label fail to load.
    Status runScript(const std::string& file) override {
        auto it = files.find(file);
        if (it == files.end()) return Error{"no file"};
        engine->setupResource(it->second.first);
        engine->startScript(it->second.second);
        return {};
    }
    bool scriptExists(const std::string& file) const override { return files.count(file) > 0; }
    bool folderHoldsScripts(const std::string& folder) const override {
        for (const auto& [file, texts] : files) {
            // The added slash keeps folder "1" from matching "10", and the match must begin at the
            // start of the path.
            if (file.rfind(folder + "/", 0) == 0) return true;
        }
        return false;
    }
};

// Keeps the events as texts in the order they arrive, so one comparison checks both content and
// sequence. Only the first line of a text is kept.
class Recorder : public StoryListener {
public:
    std::vector<std::string> events;
    void clipPlay(const std::string& p) override { events.push_back("play " + p); }
    void clipStop() override { events.push_back("stop"); }
    void text(const WindowView& w) override { events.push_back("text " + (w.lines.empty() ? "" : w.lines[0])); }
    void episodeEnded(const EpisodeId& e) override { events.push_back("end " + e.toString()); }
    void error(const std::string& a, const std::string& m) override { events.push_back("error " + a + " " + m); }
};

// Returning nothing puts the decision off, leaving the engine to wait for provideDecision; the
// count shows how often it was asked.
class DeferringDecider : public StoryDecider {
public:
    int asked = 0;
    std::optional<std::string> decide(DecisionKind, const EpisodeId&) override {
        ++asked;
        return std::nullopt;
    }
};

// The host is declared before the engine because members are built in that order and the engine is
// given the host. The constructor body then closes the circle by pointing the host back at the
// engine.
struct EngineFixture : ::testing::Test {
    FakeHost host;
    Engine engine{host};
    Recorder recorder;
    EngineFixture() {
        host.engine = &engine;
        engine.setListener(&recorder);
        engine.setNames("山田", "花子");
    }
    void tap() { engine.onTouchBegan(10.0, 10.0); }
};

const std::vector<std::string> kBg = {"adv/g71_s002_t2.jpg"};

// No text event may arrive while the fade runs. Darkness falls evenly from 1, so half of kFadeInMs
// leaves 0.5.
TEST_F(EngineFixture, FadeInHoldsTheFirstTextUntilItEnds) {
    host.add("kalvorn/main/1/1/1/1", kBg, {},
             {"SWA('0');", "SET('1','1');", "FIN('0','0','0');", "NAM('$OWNER');", "NAR('一');", "KWA();", "NAM('$OWNER');",
              "NAR('二');", "KWA();", "EEN('NULL');"});
    engine.startEpisode({"kalvorn", "main", 1, 1});
    EXPECT_EQ(engine.waitKind(), WaitKind::Effect);
    EXPECT_DOUBLE_EQ(engine.snapshot().darkness, 1.0);
    EXPECT_TRUE(recorder.events.empty());
    engine.update(kFadeInMs / 2);
    EXPECT_NEAR(engine.snapshot().darkness, 0.5, 1e-9);
    EXPECT_EQ(engine.waitKind(), WaitKind::Effect);
    // More time than the fade has left: the surplus must not push darkness below 0 or skip the tap
    // wait that follows.
    engine.update(kFadeInMs);
    EXPECT_EQ(engine.waitKind(), WaitKind::Tap);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"text 一"});
    EXPECT_DOUBLE_EQ(engine.snapshot().darkness, 0.0);
}

// Each tap may do one thing. The first ends the fade-in and lets the first text show, the second
// brings the second text, the third starts the fade-out and the fourth completes it. Were a tap to
// carry over into the next wait, a text would be passed unread.
TEST_F(EngineFixture, ATapDuringAnEffectFinishesItAndNothingMore) {
    host.add("kalvorn/main/1/1/1/1", kBg, {},
             {"SWA('0');", "SET('1','1');", "FIN('0','0','0');", "NAM('$OWNER');", "NAR('一');", "KWA();", "NAM('$OWNER');",
              "NAR('二');", "KWA();", "FOU('0','0','0');", "EEN('NULL');"});
    engine.startEpisode({"kalvorn", "main", 1, 1});
    tap();  // ends the fade-in only
    EXPECT_EQ(engine.waitKind(), WaitKind::Tap);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"text 一"});
    tap();
    tap();  // ends the second text's wait: the fade-out starts
    EXPECT_EQ(engine.waitKind(), WaitKind::Effect);
    EXPECT_EQ(recorder.events.back(), "text 二");
    tap();  // finishes the fade-out; the episode ends
    EXPECT_EQ(recorder.events.back(), "end kalvorn/main/1/1");
    EXPECT_DOUBLE_EQ(engine.snapshot().darkness, 1.0);
    tap();  // nothing runs: ignored
    EXPECT_EQ(engine.runnerState(), RunnerState::Idle);
}

// The clip belongs to the label rather than to one text: the first tap moves on to the second text
// with the sound still playing, and the next tap reaches STO and then the fade-out.
TEST_F(EngineFixture, ClipPlaysAcrossTapsUntilStoAndFadeOutKeepsTheScreenDarkUntilTheReveal) {
    host.add("kalvorn/main/1/1/1/1", kBg, {"sound/qk_01_01_01.mp3"},
             {"SWA('0');", "SET('1','1');", "SWA('1');", "PLA('1');", "NAM('カルヴォルン');", "MES('一');", "KWA();",
              "NAM('$OWNER');", "NAR('二');", "KWA();", "STO('0');", "FOU('0','0','0');", "EEN('label2');"});
    // The next label shows its scene with a cut: the dark screen ends at once.
    host.add("kalvorn/main/1/1/1/2", {"adv/black.jpg"}, {},
             {"SWA('0');", "SET('1','1');", "SWA('1');", "BLK('0','0','0');", "NAM('$OWNER');", "NAR('三');", "KWA();",
              "EEN('NULL');"});
    engine.startEpisode({"kalvorn", "main", 1, 1});
    EXPECT_TRUE(engine.clipPlaying());
    tap();
    EXPECT_TRUE(engine.clipPlaying());
    tap();
    EXPECT_FALSE(engine.clipPlaying());
    EXPECT_EQ(engine.waitKind(), WaitKind::Effect);
    // One millisecond before its end the fade still holds label 1. The last millisecond finishes
    // it and loads label 2 within the same update, where SWA('1') shows the new scene at once and
    // darkness drops to 0.
    engine.update(kFadeOutMs - 1);
    EXPECT_GT(engine.snapshot().darkness, 0.99);
    EXPECT_EQ(engine.position().label, 1);
    engine.update(1);
    EXPECT_EQ(engine.position().label, 2);
    EXPECT_DOUBLE_EQ(engine.snapshot().darkness, 0.0);
    EXPECT_GE(engine.snapshot().impact, 0.0);
    EXPECT_EQ(engine.snapshot().stage.nodes[0].path, "adv/black.jpg");
    // The text of label 2 is not among the events yet, since it stands behind BLK.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"play sound/qk_01_01_01.mp3", "text 一", "text 二", "stop"}));
}

// Two pictures scroll as one strip. The second begins one stage width to the right, the gap stays
// the same at every moment, and at the end the first is at -kStageWidth and the second at 0.
TEST_F(EngineFixture, ScrollEndsWithNodeTwoExactlyWhereAFullScreenPictureStands) {
    host.add("sethmire/main/1/13/1/1", {"adv/qk_02_e1_2.jpg", "adv/qk_02_e1_1.jpg"}, {},
             {"SWA('0');", "SET('1','1');", "SET('2','2');", "FIT('2','1');", "SWA('1');", "SCR('1','1','7');",
              "NAM('$OWNER');", "NAR('');", "KWA();", "EEN('NULL');"});
    engine.startEpisode({"sethmire", "main", 1, 13});
    // This reference is read again after each update, so the test relies on snapshot() giving
    // access to the live state and not a copy.
    const auto& nodes = engine.snapshot().stage.nodes;
    EXPECT_DOUBLE_EQ(nodes[0].x, 0);
    EXPECT_DOUBLE_EQ(nodes[1].x, kStageWidth);  // just off screen, edge to edge
    engine.update(kScrollMs / 2);
    EXPECT_LT(nodes[0].x, 0);
    EXPECT_DOUBLE_EQ(nodes[1].x - nodes[0].x, kStageWidth);
    EXPECT_EQ(engine.waitKind(), WaitKind::Effect);  // the empty narration waits for the scroll
    engine.update(kScrollMs);
    EXPECT_DOUBLE_EQ(nodes[0].x, -kStageWidth);
    EXPECT_DOUBLE_EQ(nodes[1].x, 0);
    EXPECT_DOUBLE_EQ(nodes[1].y, 0);
    EXPECT_EQ(engine.waitKind(), WaitKind::Tap);
}

// A choice must not be passed by accident: a touch without coordinates, or one beside the options,
// leaves the engine waiting for a pick.
TEST_F(EngineFixture, ChoiceTakesOnlyATouchOnAnOption) {
    host.add("kalvorn/main/1/5/1/1", kBg, {},
             {"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('$OWNER');", "NAR('?');", "KWA();", "IFA('1','1','1');",
              "IFN('a','b','c');", "IFT('label2','label3','label4');", "IFS();", "EEN('NULL');"});
    // Every target gets a script, so a wrong pick would show up as a wrong label number and not as
    // a failed load.
    for (int l = 2; l <= 4; ++l) {
        host.add("kalvorn/main/1/5/1/" + std::to_string(l), kBg, {},
                 {"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('$OWNER');", "NAR('" + std::to_string(l) + "');",
                  "KWA();", "EEN('NULL');"});
    }
    engine.startEpisode({"kalvorn", "main", 1, 5});
    tap();
    ASSERT_EQ(engine.waitKind(), WaitKind::Pick);
    EXPECT_EQ(engine.snapshot().options.size(), 3u);
    engine.onTouchBegan(std::nullopt, std::nullopt);
    engine.onTouchBegan(1.0, 1.0);  // beside every option
    EXPECT_EQ(engine.waitKind(), WaitKind::Pick);
    // Options are counted from 0, so optionRect(2, 3) is the third of three. Its target is the
    // third name in IFT, label4. One unit in from the corner is enough to lie inside.
    Rect third = optionRect(2, 3);
    engine.onTouchBegan(third.x + 1, third.y + 1);
    EXPECT_EQ(engine.position().label, 4);
    EXPECT_TRUE(engine.snapshot().options.empty());
}

// The decider is asked once and gives no answer, so the engine stops in AwaitingDecision and keeps
// the kind of decision for the reader's side to see. An answer that names no route changes
// nothing, and a valid one starts that route's first label straight away.
TEST_F(EngineFixture, DeferredDecisionWaitsForTheReader) {
    DeferringDecider decider;
    engine.setDecider(&decider);
    host.add("prologue/main/1/1/19/1", kBg, {},
             {"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('$OWNER');", "NAR('終');", "KWA();", "EEN('NULL');"});
    host.add("tamrizel/main/1/1/1/1", kBg, {},
             {"SWA('0');", "SET('1','1');", "FIN('0','0','0');", "NAM('$OWNER');", "NAR('');", "KWA();", "EEN('NULL');"});
    // Starts directly at story 19, so the route decision is reached with a single tap and the
    // earlier stories need no scripts.
    engine.startAt(LabelAddress{{"prologue", "main", 1, 1}, 19, 1});
    tap();
    EXPECT_EQ(decider.asked, 1);
    EXPECT_EQ(engine.flowState(), FlowState::AwaitingDecision);
    EXPECT_EQ(engine.pendingDecision(), DecisionKind::Route);
    engine.provideDecision("nobody");  // not a route: still waiting
    EXPECT_EQ(engine.flowState(), FlowState::AwaitingDecision);
    engine.provideDecision("tamrizel");
    EXPECT_EQ(engine.position().toString(), "tamrizel/main/1/1/1/1");
}

// Label 2 is never added, so the jump from label 1 fails. The position then names the label that
// could not be loaded, not the one that asked for it, and the error is the last event recorded.
TEST_F(EngineFixture, AnErrorStopsTheLabelAndTheClip) {
    host.add("kalvorn/main/1/1/1/1", kBg, {"sound/qk_01_01_01.mp3"},
             {"SWA('0');", "SET('1','1');", "SWA('1');", "PLA('1');", "NAM('a');", "MES('b');", "KWA();", "STO('0');",
              "EEN('label2');"});
    engine.startEpisode({"kalvorn", "main", 1, 1});
    tap();
    EXPECT_EQ(engine.flowState(), FlowState::Failed);
    EXPECT_EQ(engine.position().toString(), "kalvorn/main/1/1/1/2");
    EXPECT_NE(recorder.events.back().find("no label script"), std::string::npos);
    tap();  // nothing happens after a failure
    EXPECT_EQ(engine.flowState(), FlowState::Failed);
}

}  // namespace
}  // namespace story
