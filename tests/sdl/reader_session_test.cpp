#include "app/reader_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "story_setup.h"

namespace story::app {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = STORY_SDL_FIXTURES;

class SilentVoice : public VoiceOut {
public:
    bool play(const std::string& path) override {
        played.push_back(path);
        return false;
    }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("session_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store_ = std::make_unique<SaveStore>(dir_ / "save.json");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A session over a fixture folder, its save in the test's own folder.
    void begin(const std::string& fixture, LoadedSave loaded = {}, std::optional<EpisodeId> straight = std::nullopt) {
        beginIn(kFixtures + "/" + fixture, std::move(loaded), straight);
    }
    // A session over the script folder at `folder`.
    void beginIn(const std::string& folder, LoadedSave loaded = {}, std::optional<EpisodeId> straight = std::nullopt) {
        setup_ = std::make_unique<StorySetup>(folder);
        ReaderSession::Hooks hooks;
        hooks.voice = &voice_;
        hooks.hasGlyph = hasGlyph_;
        hooks.log = [this](const std::string& line) { log_.push_back(line); };
        hooks.entered = [this](const LabelAddress& at) { entered_.push_back(at); };
        hooks.titles = &titles_;
        // Each look at the clock is three seconds on: every touch comes long after what
        // it answers, unless a test holds the clock and gives the times itself.
        hooks.now = [this] {
            if (ticking_) clock_ += 3000;
            return clock_;
        };
        hooks.written = [this](const EpisodeId& e) {
            return setup_->host().scriptExists(LabelAddress{e, 1, 1}.filePath() + kScriptExtension);
        };
        session_ = std::make_unique<ReaderSession>(engine(), store_.get(), hooks);
        engine().setListener(session_.get());
        engine().setDecider(session_.get());
        session_->open(loaded, straight);
    }

    Engine& engine() { return setup_->engine(); }
    ReaderSession& session() { return *session_; }

    const Button* find(const std::string& caption) {
        const Screen* s = session().screen();
        if (!s) return nullptr;
        for (const auto& b : s->buttons) {
            if (b.caption == caption) return &b;
        }
        return nullptr;
    }
    void tapButton(const std::string& caption) {
        const Button* b = find(caption);
        ASSERT_NE(b, nullptr) << "no button " << caption;
        if (!ticking_) clock_ += 3000;
        session().tap(b->rect.x + b->rect.w / 2, b->rect.y + b->rect.h / 2);
    }
    // Taps through screens by their buttons' captions.
    void tapButtons(const std::vector<std::string>& captions) {
        for (const auto& caption : captions) {
            tapButton(caption);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    bool showing(ScreenKind kind) const { return session_->screen() && session_->screen()->kind == kind; }
    void openMenu() { session().tap(kMenuButton.x + kMenuButton.w / 2, kMenuButton.y + kMenuButton.h / 2); }
    // A tap on the stage, clear of the menu button and of any option.
    void tapStory() { session().tap(360, 1150); }
    void settleEffects() {
        while (engine().animating()) engine().update(10000);
    }

    static LoadedSave named(std::optional<LabelAddress> position = std::nullopt) {
        LoadedSave loaded;
        loaded.found = true;
        loaded.data.surname = "鈴木";
        loaded.data.givenName = "花子";
        loaded.data.position = position;
        return loaded;
    }

    fs::path dir_;
    std::unique_ptr<SaveStore> store_;
    std::unique_ptr<StorySetup> setup_;
    std::unique_ptr<ReaderSession> session_;
    SilentVoice voice_;
    std::vector<std::string> log_;
    std::vector<LabelAddress> entered_;
    EpisodeTitles titles_;
    Ms clock_ = 0;
    bool ticking_ = true;
    GlyphCheck hasGlyph_;  // unset: every character is drawn
};

TEST_F(SessionTest, TheMenuButtonOpensTheMenuAndIsNoStoryTap) {
    begin("stage", named(), EpisodeId{"kalvorn", "main", 1, 1});
    ASSERT_EQ(session().screen(), nullptr);
    ASSERT_EQ(engine().waitKind(), WaitKind::Tap);

    session().tap(kMenuButton.x + kMenuButton.w / 2, kMenuButton.y + kMenuButton.h / 2);
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Menu);
    EXPECT_TRUE(session().storyInView());
    EXPECT_EQ(engine().position().label, 1);
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);

    // A tap beside the menu's panel closes it and does not reach the story either.
    tapStory();
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position().label, 1);
    openMenu();
    const Rect panel = session().screen()->panel;
    session().tap(panel.x + 10, panel.y + 10);  // on the panel, beside its buttons: it stays
    ASSERT_TRUE(showing(ScreenKind::Menu));

    tapButton("つづきを読む");
    EXPECT_EQ(session().screen(), nullptr);
    tapStory();
    EXPECT_EQ(engine().position().label, 2);

    // Escape opens the menu as the button does, and closes it again.
    session().press(Key::Back);
    ASSERT_NE(session().screen(), nullptr);
    session().press(Key::Back);
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position().label, 2);
}

TEST_F(SessionTest, NewNamesFromTheMenuShowInTheTextInView) {
    begin("stage", named(), EpisodeId{"kalvorn", "main", 1, 1});
    ASSERT_EQ(engine().snapshot().window.lines.at(0).rfind("鈴木殿", 0), 0u);

    session().press(Key::Back);
    tapButton("名前を変える");
    ASSERT_EQ(session().screen()->kind, ScreenKind::Names);
    EXPECT_EQ(session().screen()->title, "名前を変える");
    session().press(Key::Erase);
    session().press(Key::Erase);
    session().type("佐藤");
    tapButton("変更する");

    // The change is confirmed before the story comes back.
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->lines.at(0), "「鈴木 花子」から「佐藤 花子」に変えました。");
    tapButton("OK");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), (LabelAddress{EpisodeId{"kalvorn", "main", 1, 1}, 1, 1}));
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);
    EXPECT_EQ(engine().snapshot().window.lines.at(0).rfind("佐藤殿", 0), 0u) << engine().snapshot().window.lines.at(0);

    // Names left as they were: the menu closes on the story as it stood.
    tapStory();
    ASSERT_EQ(engine().position().label, 2);
    const std::size_t labelsEntered = entered_.size();
    session().press(Key::Back);
    tapButton("名前を変える");
    tapButton("変更する");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(entered_.size(), labelsEntered);
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);
}

TEST_F(SessionTest, KeysEndATapWaitButOnlyATouchOnAnOptionPicks) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 3});
    session().press(Key::Advance);
    ASSERT_EQ(engine().waitKind(), WaitKind::Pick);
    ASSERT_EQ(engine().snapshot().options.size(), 3u);

    session().press(Key::Advance);
    session().press(Key::Confirm);
    tapStory();
    EXPECT_EQ(engine().waitKind(), WaitKind::Pick);
    EXPECT_EQ(engine().position().label, 1);

    const Rect second = optionRect(1, 3);
    session().tap(second.x + second.w / 2, second.y + second.h / 2);
    EXPECT_EQ(engine().position().label, 3);
}

TEST_F(SessionTest, ADecisionOfStoryOrderIsTheReadersOwnScreenAndIsSaved) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 6, 28});
    settleEffects();
    tapStory();
    settleEffects();  // the fade-out ends the episode

    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Decision);
    EXPECT_EQ(engine().flowState(), FlowState::AwaitingDecision);
    EXPECT_EQ(session().save().read.count("kalvorn/main/6/28"), 1u);
    // Asked over the episode's last frame, which stays staged as it was.
    EXPECT_TRUE(session().screen()->overStory);
    EXPECT_TRUE(session().storyInView());
    EXPECT_EQ(engine().snapshot().stage.nodes[0].path, "adv/g02_s010_t3.jpg");

    tapButton("第8章 結末「ともに」");
    EXPECT_EQ(session().save().decisions.at("final:kalvorn"), "8");
    // Chapter 8 is not in the fixture: the reader is told, and sent to the list.
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Notice);
    EXPECT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "main", 8, 1}));

    LoadedSave onDisk = store_->load();
    EXPECT_EQ(onDisk.data.decisions.at("final:kalvorn"), "8");
    EXPECT_EQ(onDisk.data.read.count("kalvorn/main/6/28"), 1u);

    tapButton("OK");
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::EpisodeList);
}

TEST_F(SessionTest, ADecisionOverTheStoryHasTheStorysMenu) {
    struct Case {
        const char* what;
        bool byKey;        // Escape, else the ☰ button
        bool tapBeside;    // closed by a tap beside the panel, else つづきを読む
    };
    const Case cases[] = {
        {"Escape, then つづきを読む", true, false},
        {"☰, then a tap beside the panel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin("flow", named(), EpisodeId{"kalvorn", "main", 6, 28});
        settleEffects();
        tapStory();
        settleEffects();
        ASSERT_TRUE(showing(ScreenKind::Decision));
        EXPECT_TRUE(session().screen()->menuButton);
        if (c.byKey) {
            session().press(Key::Back);
        } else {
            const Rect r = menuButtonRect(session().screen());
            session().tap(r.x + r.w / 2, r.y + r.h / 2);
        }
        ASSERT_TRUE(showing(ScreenKind::Menu));
        EXPECT_TRUE(session().screen()->overStory);
        if (c.tapBeside) {
            const Rect panel = session().screen()->panel;
            session().tap(panel.x + panel.w / 2, panel.y + panel.h + 60);
        } else {
            tapButton("つづきを読む");
        }
        // The question is asked again, still unanswered.
        ASSERT_TRUE(showing(ScreenKind::Decision));
        EXPECT_EQ(engine().flowState(), FlowState::AwaitingDecision);
        EXPECT_EQ(session().save().decisions.count("final:kalvorn"), 0u);
        tapButton(finalChapterCaption(7));
        EXPECT_EQ(session().save().decisions.at("final:kalvorn"), "7");
    }
}

TEST_F(SessionTest, TheRoutePickFollowsThePrologueAndKeepsTheLead) {
    const LabelAddress lastPart{EpisodeId{"prologue", "main", 1, 1}, 19, 1};
    begin("flow", named(lastPart));
    tapButton("つづきから読む");
    ASSERT_EQ(engine().position(), lastPart);
    tapStory();

    const Screen* s = session().screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, ScreenKind::RoutePick);
    ASSERT_EQ(s->buttons.size(), 4u);
    EXPECT_EQ(s->buttons[0].caption, leadName("kalvorn"));
    EXPECT_EQ(s->buttons[3].caption, leadName("tamrizel"));

    EXPECT_TRUE(s->menuButton);

    // The pick is asked again before it counts; "no" leaves every lead open.
    tapButton(leadName("sethmire"));
    ASSERT_TRUE(showing(ScreenKind::Confirm));
    EXPECT_EQ(session().screen()->lines.at(0), "この人の物語を読みますか？");
    tapButton("いいえ");
    ASSERT_TRUE(showing(ScreenKind::RoutePick));
    EXPECT_EQ(engine().flowState(), FlowState::AwaitingDecision);
    EXPECT_TRUE(session().save().route.empty());

    tapButton(leadName("sethmire"));
    tapButton("はい");
    EXPECT_EQ(engine().position().episode, (EpisodeId{"sethmire", "main", 1, 1}));
    EXPECT_EQ(session().save().route, "sethmire");
    EXPECT_EQ(store_->load().data.decisions.at("route"), "sethmire");

    // A second pass through the prologue offers the four alike: no earlier pick looks chosen.
    begin("flow", named(lastPart));
    tapButton("つづきから読む");
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::RoutePick));
    for (const auto& b : session().screen()->buttons) EXPECT_FALSE(b.highlighted) << b.caption;
}

TEST_F(SessionTest, TheRoutePickHasTheStorysMenu) {
    begin("flow", named(LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1}));
    tapButton("つづきから読む");
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::RoutePick));

    openMenu();
    ASSERT_TRUE(showing(ScreenKind::Menu));
    EXPECT_FALSE(session().storyInView());  // the pick is no story frame to dim
    tapButton("つづきを読む");
    ASSERT_TRUE(showing(ScreenKind::RoutePick));

    // Escape opens the same menu; the list's "back" comes back to the pick.
    session().press(Key::Back);
    ASSERT_TRUE(showing(ScreenKind::Menu));
    tapButtons({"エピソード一覧", "もどる"});
    EXPECT_TRUE(showing(ScreenKind::RoutePick));
    EXPECT_EQ(engine().flowState(), FlowState::AwaitingDecision);
}

TEST_F(SessionTest, AFaultyLabelShowsItsAddressAndLeadsBackToTheEpisodeList) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 2});
    tapStory();
    const Screen* s = session().screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, ScreenKind::Notice);
    bool named = false;
    for (const auto& line : s->lines) named = named || line.find("kalvorn/main/1/2/1/2") != std::string::npos;
    EXPECT_TRUE(named);
    // The reader reads what went wrong in Japanese; the engine's own wording is for the log.
    const std::string detail = engine().errorMessage();
    ASSERT_FALSE(detail.empty());
    for (const auto& line : s->lines) EXPECT_EQ(line.find(detail), std::string::npos) << line;
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("kalvorn/main/1/2/1/2"), std::string::npos);
    EXPECT_NE(log_.back().find(detail), std::string::npos);

    tapButton("OK");
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::EpisodeList);
    // The list still works: the reader can pick another episode.
    tapButton("本編 第1章");
    tapButton("第3話");
    ASSERT_TRUE(showing(ScreenKind::Confirm));  // the bookmark stands in 1/2
    tapButton("はい");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().flowState(), FlowState::InEpisode);
}

TEST_F(SessionTest, AVoiceClipPlaysAcrossTapsUntilItsStop) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 4});
    ASSERT_EQ(voice_.played, (std::vector<std::string>{"sound/qk_01_01_03.mp3"}));
    const int stopsAtStart = voice_.stops;
    tapStory();  // the second text: the clip plays on
    EXPECT_EQ(voice_.stops, stopsAtStart);
    EXPECT_EQ(engine().position().label, 1);
    tapStory();  // STO
    EXPECT_GT(voice_.stops, stopsAtStart);
    EXPECT_EQ(voice_.played.size(), 1u);
}

TEST_F(SessionTest, AReturningReaderResumesAtTheStartOfTheSavedLabel) {
    const LabelAddress saved{EpisodeId{"kalvorn", "main", 1, 1}, 1, 3};
    begin("stage", named(saved));
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Start);
    ASSERT_NE(find("つづきから読む"), nullptr);
    EXPECT_TRUE(find("つづきから読む")->enabled);

    tapButton("つづきから読む");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), saved);
    EXPECT_EQ(engine().snapshot().window.lines.size(), 1u);  // label 3's one narration line
    EXPECT_EQ(engine().surname(), "鈴木");
}

TEST_F(SessionTest, ASavedNameThatNameEntryRefusesIsAskedForAgainAndTheRestKept) {
    // The font draws everything but U+1FAE8.
    hasGlyph_ = [](char32_t c) { return c != 0x1FAE8; };
    const LabelAddress saved{EpisodeId{"kalvorn", "main", 1, 1}, 1, 3};
    struct Case {
        const char* name;
        std::string surname, given;
        std::string keptSurname, keptGiven;  // what the names screen holds
        std::string why;                     // what it says about the saved name
    } cases[] = {
        {"a surname no face draws", "\xF0\x9F\xAB\xA8", "花子", "", "花子",
         "保存されていた姓は使えないため、入れ直してください。\n姓に名前に使えない文字があります。"},
        {"a given name past its room", "鈴木", "花子花子花子", "鈴木", "",
         "保存されていた名は使えないため、入れ直してください。\n名は4文字（半角の英数字と記号は8文字）までです。"},
        {"a surname past its room", "佐藤佐藤佐", "花子", "", "花子",
         "保存されていた姓は使えないため、入れ直してください。\n姓は4文字（半角の英数字と記号は8文字）までです。"},
        {"a line break", "鈴\n木", "花子", "", "花子",
         "保存されていた姓は使えないため、入れ直してください。\n姓に名前に使えない文字があります。"},
        {"a right-to-left mark", "鈴木", "\xE2\x80\xAE花子", "鈴木", "",
         "保存されていた名は使えないため、入れ直してください。\n名に名前に使えない文字があります。"},
        {"blanks alone", "\xE3\x80\x80", "花子", "", "花子",
         "保存されていた姓は使えないため、入れ直してください。\n姓を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        LoadedSave loaded = named(saved);
        loaded.data.surname = c.surname;
        loaded.data.givenName = c.given;
        loaded.data.route = "kalvorn";
        loaded.data.read = {"prologue/main/1/1"};
        log_.clear();
        begin("stage", loaded);
        EXPECT_TRUE(engine().surname().empty());
        ASSERT_TRUE(showing(ScreenKind::Start));
        ASSERT_NE(find("つづきから読む"), nullptr);
        EXPECT_TRUE(find("つづきから読む")->enabled);  // the place is kept
        tapButton("つづきから読む");
        ASSERT_TRUE(showing(ScreenKind::Names));
        EXPECT_EQ(session().screen()->fields[0].value, c.keptSurname);
        EXPECT_EQ(session().screen()->fields[1].value, c.keptGiven);
        EXPECT_FALSE(log_.empty());
        // It says why, in the reader's words, and the field to mend has the caret.
        EXPECT_EQ(session().screen()->message, c.why);
        EXPECT_TRUE(session().screen()->messageIsProblem);
        EXPECT_EQ(session().screen()->fields[c.keptSurname.empty() ? 0 : 1].focused, true);

        // Entered afresh, the names go with the rest of the save and the story resumes.
        if (c.keptSurname.empty()) {
            session().type("田中");
            EXPECT_EQ(session().screen()->message, "") << "mended, the word goes";
            session().press(Key::NextField);
        }
        if (c.keptGiven.empty()) session().type("葉子");
        session().press(Key::Confirm);
        EXPECT_EQ(session().screen(), nullptr);
        EXPECT_EQ(engine().position(), saved);
        const SaveData after = store_->load().data;
        EXPECT_EQ(after.surname, c.keptSurname.empty() ? "田中" : c.keptSurname);
        EXPECT_EQ(after.givenName, c.keptGiven.empty() ? "葉子" : c.keptGiven);
        EXPECT_EQ(after.route, "kalvorn");
        EXPECT_EQ(after.read, (std::set<std::string>{"prologue/main/1/1"}));
    }
    // Names name entry takes are taken as they are.
    begin("stage", named(saved));
    EXPECT_EQ(engine().surname(), "鈴木");
    EXPECT_EQ(engine().givenName(), "花子");
}

TEST_F(SessionTest, ContinueIsOffForANewReader) {
    begin("stage");
    ASSERT_NE(find("つづきから読む"), nullptr);
    EXPECT_FALSE(find("つづきから読む")->enabled);
    tapButton("つづきから読む");
    EXPECT_EQ(session().screen()->kind, ScreenKind::Start);
}

TEST_F(SessionTest, ANewReaderEntersBothNamesBeforeTheStoryBegins) {
    begin("stage");
    tapButton("はじめから読む");
    ASSERT_EQ(session().screen()->kind, ScreenKind::Names);
    ASSERT_TRUE(session().wantsText());

    tapButton("決定");
    EXPECT_EQ(session().screen()->kind, ScreenKind::Names);
    EXPECT_TRUE(session().screen()->messageIsProblem);

    session().type("鈴木");
    session().press(Key::NextField);
    session().type("花子さんです");  // past the room: the rest is refused with a message
    EXPECT_EQ(session().screen()->fields[1].value, "花子さん");
    EXPECT_FALSE(session().screen()->message.empty());
    session().press(Key::Erase);
    session().press(Key::Erase);
    session().press(Key::Confirm);

    EXPECT_EQ(engine().surname(), "鈴木");
    EXPECT_EQ(engine().givenName(), "花子");
    EXPECT_EQ(store_->load().data.givenName, "花子");
    // The fixture holds no prologue: the reader hears so instead of a blank screen.
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Notice);
    EXPECT_EQ(engine().position().episode, (EpisodeId{"prologue", "main", 1, 1}));
}

TEST_F(SessionTest, APreviewReadFromTheListGivesBackThePlaceInTheStory) {
    const LabelAddress kept{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    begin("flow", named(kept));
    tapButton("エピソードを選ぶ");
    tapButton("予告編");
    tapButton("外伝3001の予告");
    ASSERT_EQ(session().screen(), nullptr);
    ASSERT_EQ(engine().position().episode, (EpisodeId{"prologue", "side3001", 1, 1}));

    // The reader closes the app in the preview and comes back to it.
    begin("flow", store_->load());
    tapButton("つづきから読む");
    ASSERT_EQ(engine().position().episode, (EpisodeId{"prologue", "side3001", 1, 1}));
    tapStory();  // the preview's last tap: its series ends
    ASSERT_NE(session().screen(), nullptr);
    EXPECT_EQ(session().screen()->kind, ScreenKind::Notice);

    LoadedSave onDisk = store_->load();
    EXPECT_EQ(onDisk.data.position, kept);
    EXPECT_FALSE(onDisk.data.returnTo.has_value());
    EXPECT_EQ(onDisk.data.read.count("prologue/side3001/1/1"), 1u);

    // The notice says the place is given back, by name, and OK reads on there.
    const auto& lines = session().screen()->lines;
    EXPECT_EQ(lines.at(0), "予告編 外伝3001「眠れない夜」を読み終えました。");
    EXPECT_EQ(lines.at(1), "しおりを元の場所に戻しました。");
    EXPECT_NE(lines.at(2).find(describeEpisode(kept.episode)), std::string::npos) << lines.at(2);
    tapButton("OK");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), kept);

    // So does つづきから読む after a restart.
    begin("flow", store_->load());
    ASSERT_NE(find("つづきから読む"), nullptr);
    EXPECT_TRUE(find("つづきから読む")->enabled);
    tapButton("つづきから読む");
    EXPECT_EQ(engine().position(), kept);
}

TEST_F(SessionTest, ADamagedPartOfASaveIsToldOnTheStartScreenAndTheRestKept) {
    struct Case {
        const char* what;
        std::string position, read;
        std::string told;
        bool resumes;  // つづきから読む still reads on
    } const cases[] = {
        {"a position outside the story", "\"kalvorn/main/9/1/1/1\"", "[\"prologue/main/1/1\"]",
         "保存データの一部が壊れていたため、その部分を除いて読み込みました。\n除いたもの：しおりの場所", false},
        {"an episode read that the story does not hold", "\"kalvorn/main/1/3/1/1\"",
         "[\"prologue/main/1/1\",\"kalvorn/main/1/99\"]",
         "保存データの一部が壊れていたため、その部分を除いて読み込みました。\n除いたもの：読み終えた話の記録", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir_ / "save.json") << "{\"format\":1,\"surname\":\"鈴木\",\"givenName\":\"花子\","
                                             "\"route\":\"kalvorn\",\"position\":" + c.position +
                                                 ",\"returnTo\":null,\"decisions\":{\"route\":\"kalvorn\"},\"read\":" +
                                                 c.read + "}";
        log_.clear();
        begin("flow", store_->load());
        ASSERT_TRUE(showing(ScreenKind::Start));
        EXPECT_EQ(session().screen()->message, c.told);
        EXPECT_TRUE(session().screen()->messageIsProblem);
        EXPECT_FALSE(log_.empty());
        ASSERT_NE(find("つづきから読む"), nullptr);
        EXPECT_EQ(find("つづきから読む")->enabled, c.resumes);
        EXPECT_EQ(find("つづきから読む")->note, c.resumes ? "カルヴォルン 本編 第1章 第3話" : "読みかけの話はありません");
        // The rest stands: the names, the route, the episodes read.
        EXPECT_EQ(engine().surname(), "鈴木");
        EXPECT_EQ(session().save().route, "kalvorn");
        EXPECT_EQ(session().save().read, (std::set<std::string>{"prologue/main/1/1"}));
        if (c.resumes) {
            tapButton("つづきから読む");
            EXPECT_EQ(session().screen(), nullptr);
            EXPECT_EQ(engine().position(), (LabelAddress{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1}));
        }
    }
}

TEST_F(SessionTest, AKeptAsideSaveIsToldOnTheStartScreen) {
    LoadedSave loaded;
    loaded.keptAside = dir_ / "save.json.unreadable-20260101-000000";
    loaded.problem = "the save is not JSON";
    begin("stage", loaded);
    ASSERT_EQ(session().screen()->kind, ScreenKind::Start);
    EXPECT_TRUE(session().screen()->messageIsProblem);
    EXPECT_NE(session().screen()->message.find("save.json.unreadable-20260101-000000"), std::string::npos);
}

TEST_F(SessionTest, AnEndingIsNamedAlikeInItsQuestionAndInTheList) {
    // 3005 and 3006 name their endings themselves; 3007's endings differ by route and
    // take the titles of their first episodes; with no title they are told apart by number.
    titles_.read("kalvorn/side3007/2/1\t人混みの中で\nkalvorn/side3007/3/1\tあの木の下へ\n"
                 "kalvorn/side3005/2/1\t前夜の台所\n");
    // A script folder with the last label of 3007's common chapter, ending the chapter.
    const EpisodeId last{"kalvorn", "side3007", 1, 9};
    const fs::path script = dir_ / "scripts" / (LabelAddress{last, 1, 1}.filePath() + kScriptExtension);
    fs::create_directories(script.parent_path());
    std::ofstream(script) << "local a = [[{\"nodes\":{\"1\":{\"2\":{}},\"3\":{\"5\":{}},\"4\":{\"6\":{}}},"
                             "\"images\":[\"adv/qkeve1000_00.jpg\"],\"sounds\":[]}]]\n"
                             "local b = [[ [\"SWA('0');\",\"SET('1','1');\",\"SWA('1');\",\"NAM('$OWNER');\","
                             "\"NAR('共通の章は、ここまで。');\",\"KWA();\",\"EEN('NULL');\"] ]]\n"
                             "function story_" +
                                 storyNumber(last) +
                                 "()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_" + storyNumber(last) + "()\n";
    auto captions = [this] {
        std::vector<std::string> out;
        for (const auto& b : session().screen()->buttons) out.push_back(b.caption);
        return out;
    };
    beginIn((dir_ / "scripts").string(), named(), last);
    settleEffects();
    tapStory();
    for (int i = 0; i < 100 && !session().screen(); ++i) engine().update(100);
    ASSERT_TRUE(showing(ScreenKind::Decision)) << "the ending question; log: " << (log_.empty() ? "" : log_.back()) << " at " << engine().position().toString();
    const std::vector<std::string> named3007{"第2章 結末「人混みの中で」", "第3章 結末「あの木の下へ」"};
    EXPECT_EQ(captions(), named3007);

    begin("flow", named());
    tapButtons({"エピソードを選ぶ", leadName("kalvorn") + "の物語", seriesName("side3007")});
    auto chapters = captions();
    chapters.resize(3);
    EXPECT_EQ(chapters, (std::vector<std::string>{"第1章 共通", named3007[0], named3007[1]}));
    tapButtons({"もどる", seriesName("side3005")});
    chapters = captions();
    chapters.resize(3);
    EXPECT_EQ(chapters, (std::vector<std::string>{"第1章 共通", "第2章 結末「みんなと」", "第3章 結末「二人で」"}));
    tapButtons({"もどる", "もどる", leadName("sethmire") + "の物語", seriesName("side3007")});
    chapters = captions();
    chapters.resize(3);
    EXPECT_EQ(chapters, (std::vector<std::string>{"第1章 共通", "第2章 結末・その一", "第3章 結末・その二"}));

    // The ending question of 3005 keeps its own names.
    begin("flow", named(), EpisodeId{"kalvorn", "side3005", 1, 9});
    settleEffects();
    tapStory();
    for (int i = 0; i < 100 && !session().screen(); ++i) engine().update(100);
    ASSERT_TRUE(showing(ScreenKind::Decision));
    EXPECT_EQ(captions(), (std::vector<std::string>{"第2章 結末「みんなと」", "第3章 結末「二人で」"}));
}

TEST_F(SessionTest, AFinaleVersionPickedFromTheListIsAFullScreenWithABackButton) {
    begin("flow", named());
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第4章", "次へ", "次へ", "第29話"});
    ASSERT_TRUE(showing(ScreenKind::Decision));
    EXPECT_FALSE(session().screen()->overStory);
    session().press(Key::Back);
    EXPECT_TRUE(showing(ScreenKind::EpisodeList));
    EXPECT_EQ(session().screen()->title, "カルヴォルン 本編 第4章");
}

// Off until the engine drops a shown choice when a new episode starts: the screens
// draw only the engine's own options, so the fix lies there.
TEST_F(SessionTest, AChoiceLeftThroughTheMenuIsNotDrawnOverTheNextEpisode) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 3});
    tapStory();
    ASSERT_EQ(engine().snapshot().options.size(), 3u);
    openMenu();
    tapButtons({"エピソード一覧", "カルヴォルンの物語", "本編 第1章", "第4話", "はい"});
    ASSERT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "main", 1, 4}));
    EXPECT_TRUE(engine().snapshot().options.empty());
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);
}

// ---- The place in the story: SaveData::returnTo --------------------------------------

class PlaceTest : public SessionTest {
protected:
    const LabelAddress kInStory{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    const LabelAddress kReadOn{EpisodeId{"kalvorn", "main", 1, 4}, 1, 1};

    // From the list's first page; OK on the notice of its end reads on at the place given back.
    void readPreviewToItsEnd() {
        tapButtons({"予告編", "外伝3001の予告"});
        ASSERT_EQ(engine().position().episode, (EpisodeId{"prologue", "side3001", 1, 1}));
        tapStory();
        ASSERT_TRUE(showing(ScreenKind::Notice));
        tapButton("OK");
        EXPECT_EQ(session().screen(), nullptr);
        EXPECT_EQ(engine().position(), store_->load().data.position);
    }
    LabelAddress bookmark() {
        LoadedSave onDisk = store_->load();
        EXPECT_FALSE(onDisk.data.returnTo.has_value()) << onDisk.data.returnTo->toString();
        return onDisk.data.position.value_or(LabelAddress{});
    }
};

TEST_F(PlaceTest, AnEpisodeNotWrittenYetKeepsNoPlaceToThrowTheReaderBackTo) {
    begin("flow", named(kInStory));
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "外伝3001"});
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_FALSE(store_->load().data.returnTo.has_value());
    tapButton("OK");
    ASSERT_TRUE(showing(ScreenKind::EpisodeList));
    EXPECT_EQ(session().screen()->title, "カルヴォルンの物語");  // the list it came from

    // The reader reads on in the story, then reads a preview.
    tapButtons({"もどる", "もどる", "つづきから読む"});
    ASSERT_EQ(engine().position(), kInStory);
    tapStory();
    const Rect first = optionRect(0, 3);
    session().tap(first.x + first.w / 2, first.y + first.h / 2);
    tapStory();
    ASSERT_EQ(engine().position(), kReadOn);
    openMenu();
    tapButton("エピソード一覧");
    readPreviewToItsEnd();
    EXPECT_EQ(bookmark(), kReadOn);
}

TEST_F(PlaceTest, APreviewThenASideStoryGiveBackThePlaceInTheStory) {
    begin("flow", named(kInStory));
    tapButtons({"エピソードを選ぶ", "予告編", "外伝3001の予告"});
    ASSERT_EQ(engine().position().episode.series, "side3001");
    openMenu();
    tapButtons({"エピソード一覧", "カルヴォルンの物語", "外伝3002"});
    ASSERT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "side3002", 1, 1}));
    EXPECT_EQ(store_->load().data.returnTo, kInStory);
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(bookmark(), kInStory);
}

TEST_F(PlaceTest, APreviewReadTwiceGivesBackTheSamePlace) {
    begin("flow", named(kInStory));
    tapButton("エピソードを選ぶ");
    readPreviewToItsEnd();
    EXPECT_EQ(bookmark(), kInStory);
    openMenu();
    tapButton("エピソード一覧");
    readPreviewToItsEnd();
    EXPECT_EQ(bookmark(), kInStory);
}

TEST_F(PlaceTest, AnEpisodeOfTheStoryStartedMidPreviewDropsTheKeptPlace) {
    begin("flow", named(kInStory));
    tapButtons({"エピソードを選ぶ", "予告編", "外伝3001の予告"});
    openMenu();
    tapButton("タイトルへもどる");
    ASSERT_TRUE(showing(ScreenKind::Start));
    EXPECT_EQ(find("つづきから読む")->note, describeEpisode(EpisodeId{"prologue", "side3001", 1, 1}));

    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第4話"});
    ASSERT_TRUE(showing(ScreenKind::Confirm));  // the kept place would go
    tapButton("はい");
    ASSERT_EQ(engine().position(), kReadOn);
    EXPECT_EQ(bookmark(), kReadOn);

    openMenu();
    tapButton("エピソード一覧");
    readPreviewToItsEnd();
    EXPECT_EQ(bookmark(), kReadOn);
}

TEST_F(PlaceTest, AKeptPlaceBesideAPlaceInTheStoryIsLeftOverAndNeverWins) {
    LoadedSave loaded = named(kReadOn);
    loaded.data.returnTo = LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 3, 2};
    begin("flow", loaded);
    tapButton("エピソードを選ぶ");
    readPreviewToItsEnd();
    EXPECT_EQ(bookmark(), kReadOn);
}

TEST_F(PlaceTest, ALabelThatCannotBeShownInASideStoryLeavesTheWayBackToTheKeptPlace) {
    // The flow fixture with the side story's only label broken.
    const fs::path folder = dir_ / "scripts";
    fs::copy(kFixtures + "/flow", folder, fs::copy_options::recursive);
    {
        std::ofstream broken(folder / "kalvorn/side3002/1/1/tolvane_story_1label1.lua", std::ios::trunc);
        broken << "function story_3310200010001( -- cut short\n";
    }
    const LabelAddress inSide{EpisodeId{"kalvorn", "side3002", 1, 1}, 1, 1};
    struct Case {
        const char* what;
        LabelAddress position;
        std::optional<LabelAddress> returnTo;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"picked from the list", kInStory, std::nullopt, {"エピソードを選ぶ", "カルヴォルンの物語", "外伝3002"}},
        {"read on with つづきから読む", inSide, kInStory, {"つづきから読む"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedSave loaded = named(c.position);
        loaded.data.returnTo = c.returnTo;
        beginIn(folder.string(), loaded);
        tapButtons(c.path);
        ASSERT_TRUE(showing(ScreenKind::Notice));
        EXPECT_EQ(session().screen()->title, "読み込みエラー");
        // The kept place is the bookmark again, and the notice says OK leads there.
        EXPECT_EQ(bookmark(), kInStory);
        EXPECT_NE(session().screen()->lines.back().find(describeEpisode(kInStory.episode)), std::string::npos)
            << session().screen()->lines.back();
        tapButton("OK");
        EXPECT_EQ(session().screen(), nullptr);
        EXPECT_EQ(engine().position(), kInStory);
        // つづきから読む after a restart reads on there too, not into the broken label.
        beginIn(folder.string(), store_->load());
        EXPECT_EQ(find("つづきから読む")->note, describeEpisode(kInStory.episode));
        tapButton("つづきから読む");
        EXPECT_EQ(session().screen(), nullptr);
        EXPECT_EQ(engine().position(), kInStory);
    }
}

TEST_F(PlaceTest, WhileASideStoryIsReadTheListLeadsBackToTheKeptPlace) {
    begin("flow", named(kInStory));
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "外伝3002"});
    ASSERT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "side3002", 1, 1}));
    openMenu();
    tapButtons({"エピソード一覧", "カルヴォルンの物語"});
    // The list marks the kept place, not the side story in view.
    EXPECT_EQ(find("本編 第1章")->badge, "しおり");
    tapButton("本編 第1章");
    EXPECT_EQ(find("第3話")->badge, "しおり");
    // Picked, it reads on from the kept place, unasked; it does not start the episode over.
    tapButton("第3話");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), kInStory);
    EXPECT_EQ(bookmark(), kInStory);

    // A series read to its end names it, and OK reads on in the story.
    openMenu();
    tapButtons({"エピソード一覧", "カルヴォルンの物語", "外伝3002"});
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->lines.at(0), "カルヴォルン 外伝3002「" + seriesTitle("side3002") + "」を読み終えました。");
    EXPECT_EQ(session().screen()->lines.at(1), "しおりを元の場所に戻しました。");
    tapButton("OK");
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), kInStory);
}

TEST_F(SessionTest, EveryEntryNamesWhatItHoldsOnce) {
    // Every side story of every route carries its title in the list, 3009 and 3010 too.
    begin("flow", named());
    tapButton("エピソードを選ぶ");
    for (int n = 1; n <= 4; ++n) {
        const std::string route = routeForCharacter(n);
        tapButton(leadName(route) + "の物語");
        for (const auto& series : seriesOfRoute(route)) {
            if (series == "main") continue;
            const Button* b = find(seriesName(series));
            ASSERT_NE(b, nullptr) << route << " " << series;
            EXPECT_FALSE(seriesTitle(series).empty()) << series;
            EXPECT_EQ(b->note.rfind(seriesTitle(series), 0), 0u) << route << " " << series << ": " << b->note;
        }
        tapButton("もどる");
    }

    // A preview's own title repeats the series' title: the start screen names it once.
    titles_.read("prologue/side3001/1/1\t予告『眠れない夜』\nkalvorn/main/1/3\t迷う道\n");
    struct Case {
        LabelAddress at;
        std::string note;
    };
    const Case cases[] = {
        {LabelAddress{EpisodeId{"prologue", "side3001", 1, 1}, 1, 1}, "予告編 外伝3001「眠れない夜」"},
        {LabelAddress{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1}, "カルヴォルン 本編 第1章 第3話「迷う道」"},
    };
    for (const Case& c : cases) {
        begin("flow", named(c.at));
        EXPECT_EQ(find("つづきから読む")->note, c.note);
    }
}

// One wording on every screen: full-width 「：」, もどる for every way back, a question
// with its 「？」, a message with its 「。」.
TEST_F(SessionTest, TheScreensSpeakOneWording) {
    const LabelAddress inStory{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    std::vector<std::string> seen;
    auto look = [&](const char* where) {
        const Screen* s = session().screen();
        ASSERT_NE(s, nullptr) << where;
        std::vector<std::string> texts{s->title, s->message};
        texts.insert(texts.end(), s->lines.begin(), s->lines.end());
        for (const auto& b : s->buttons) {
            texts.push_back(b.caption);
            texts.push_back(b.note);
            EXPECT_EQ(b.caption.find("戻る"), std::string::npos) << where << ": " << b.caption;
        }
        for (const auto& text : texts) {
            if (text.empty()) continue;
            EXPECT_EQ(text.find(": "), std::string::npos) << where << ": " << text;
            const std::string end = "か";
            EXPECT_FALSE(text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0)
                << where << ": a question without ？: " << text;
        }
    };
    struct Case {
        const char* where;
        LabelAddress saved;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {"the start screen", inStory, {}},
        {"the bookmark question", inStory, {"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第4話"}},
        {"the finale's version", inStory, {"エピソードを選ぶ", "カルヴォルンの物語", "本編 第4章", "次へ", "次へ", "第29話"}},
        {"the route pick", LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1}, {"つづきから読む", "story"}},
        {"the route's confirmation", LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1},
         {"つづきから読む", "story", leadName("orlavin")}},
        {"the story's menu", inStory, {"つづきから読む", "menu"}},
        {"the error screen", LabelAddress{EpisodeId{"kalvorn", "main", 1, 2}, 1, 1}, {"つづきから読む", "story"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        begin("flow", named(c.saved));
        for (const auto& step : c.path) {
            if (step == "story") {
                tapStory();
            } else if (step == "menu") {
                openMenu();
            } else {
                tapButton(step);
            }
            ASSERT_FALSE(HasFatalFailure());
        }
        look(c.where);
    }

    // The name screen and each of its refusals.
    begin("stage");
    tapButton("はじめから読む");
    look("the name screen");
    std::vector<std::string> refusals;
    tapButton("決定");  // both empty
    refusals.push_back(session().screen()->message);
    session().type("ｶﾙｳﾞｫﾙﾝ");  // half-width katakana counts full: past the room
    refusals.push_back(session().screen()->message);
    session().type("\t");
    refusals.push_back(session().screen()->message);
    for (const auto& refusal : refusals) {
        ASSERT_FALSE(refusal.empty());
        EXPECT_EQ(refusal.substr(refusal.size() - std::string("。").size()), "。") << refusal;
    }
    // The message says the rule the field keeps: four, not eight, of these.
    EXPECT_EQ(session().screen()->fields[0].value, "ｶﾙｳﾞ");
    EXPECT_NE(refusals[1].find("4文字"), std::string::npos) << refusals[1];
}

// ---- The bookmark is not moved without asking --------------------------------------

TEST_F(SessionTest, StartingAnotherEpisodeAsksBeforeTheBookmarkMoves) {
    const LabelAddress saved{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    struct Case {
        const char* what;
        std::vector<std::string> path;   // to the start
        ScreenKind noLeadsTo;
        EpisodeId starts;
    };
    const Case cases[] = {
        {"from the beginning", {"はじめから読む"}, ScreenKind::Start, EpisodeId{"prologue", "main", 1, 1}},
        {"from the list", {"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第4話"}, ScreenKind::EpisodeList,
         EpisodeId{"kalvorn", "main", 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedSave loaded = named(saved);
        loaded.data.route = "kalvorn";
        loaded.data.decisions["route"] = "kalvorn";
        loaded.data.read = {"prologue/main/1/1"};
        ASSERT_TRUE(store_->save(loaded.data));
        begin("flow", store_->load());
        tapButtons(c.path);
        ASSERT_TRUE(showing(ScreenKind::Confirm));
        EXPECT_EQ(session().screen()->lines.at(0), "しおりが上書きされます。よろしいですか？");
        tapButton("いいえ");
        EXPECT_TRUE(showing(c.noLeadsTo));
        EXPECT_EQ(store_->load().data, loaded.data);

        begin("flow", store_->load());
        tapButtons(c.path);
        tapButton("はい");
        if (showing(ScreenKind::Names)) tapButton("決定");  // names as they were
        EXPECT_EQ(engine().position().episode, c.starts);
        const SaveData after = store_->load().data;
        EXPECT_EQ(after.route, "kalvorn");
        EXPECT_EQ(after.decisions, loaded.data.decisions);
        EXPECT_EQ(after.read, loaded.data.read);
    }

    // A reader with no bookmark is not asked.
    fs::remove(dir_ / "save.json");
    begin("flow", named());
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第4話"});
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "main", 1, 4}));
}

// ---- Name entry ---------------------------------------------------------------------

TEST_F(SessionTest, TheCaretMovesAndTypingGoesWhereItStands) {
    begin("stage");
    tapButton("はじめから読む");
    session().type("鈴木");
    session().press(Key::Left);
    session().press(Key::Left);
    session().type("佐");  // before both
    EXPECT_EQ(session().screen()->fields[0].value, "佐鈴木");
    session().press(Key::Right);
    session().press(Key::Erase);  // the character before the caret: 鈴
    EXPECT_EQ(session().screen()->fields[0].value, "佐木");
    EXPECT_EQ(session().screen()->fields[0].caret, 1u);
    session().press(Key::Right);
    session().press(Key::Right);  // no further than the end
    EXPECT_EQ(session().screen()->fields[0].caret, 2u);

    // A tap in the field puts the caret at the nearest boundary (36 a character here).
    const Rect r = session().screen()->fields[0].rect;
    session().tap(r.x + kFieldTextInset + 40, r.y + r.h / 2);
    EXPECT_EQ(session().screen()->fields[0].caret, 1u);
    session().type("々");
    EXPECT_EQ(session().screen()->fields[0].value, "佐々木");
}

TEST_F(SessionTest, AMessageGoesOnlyWhenItsOwnFieldIsMended) {
    begin("stage");
    tapButton("はじめから読む");
    session().type("鈴木");
    tapButton("決定");  // the given name is empty
    ASSERT_TRUE(session().screen()->messageIsProblem);
    EXPECT_EQ(session().screen()->messageField, 1);
    EXPECT_TRUE(session().screen()->fields[1].focused);

    // Editing the surname leaves the message about the given name standing.
    session().press(Key::NextField);
    session().type("子");
    session().press(Key::Erase);
    EXPECT_FALSE(session().screen()->message.empty());

    session().press(Key::NextField);
    session().type("\u3000");  // blanks only: still empty
    EXPECT_FALSE(session().screen()->message.empty());
    session().press(Key::Erase);
    session().type("花子");
    EXPECT_TRUE(session().screen()->message.empty());
}

// ---- The lists say what they hold ----------------------------------------------------

TEST_F(SessionTest, TheListsMarkWhatIsReadTheBookmarkAndWhatIsNotWrittenYet) {
    LoadedSave loaded = named(LabelAddress{EpisodeId{"kalvorn", "main", 1, 4}, 1, 1});
    loaded.data.read = {"kalvorn/main/1/3", "kalvorn/main/1/2"};
    titles_.read("kalvorn/main/1/3\t迷う道\nkalvorn/main/1/4\t声\n");
    begin("flow", loaded);
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語"});
    ASSERT_TRUE(showing(ScreenKind::EpisodeList));
    const int inChapter1 = episodesInChapter("kalvorn", "main", 1);
    EXPECT_EQ(find("本編 第1章")->note, "既読 2/" + std::to_string(inChapter1));
    EXPECT_EQ(find("本編 第1章")->badge, "しおり");
    EXPECT_FALSE(find("本編 第1章")->unwritten);
    EXPECT_TRUE(find("本編 第2章")->unwritten);
    // The final chapters by the endings they are, as the question calls them.
    EXPECT_EQ(find("本編 第7章")->note, "結末「別れ」・既読 0/" + std::to_string(episodesInChapter("kalvorn", "main", 7)));
    EXPECT_EQ(find("本編 第8章")->note, "結末「ともに」・既読 0/" + std::to_string(episodesInChapter("kalvorn", "main", 8)));
    EXPECT_FALSE(find("外伝3002")->unwritten);
    EXPECT_TRUE(find("外伝3001")->unwritten);
    // A three-chapter side story counts its episodes over the three chapters.
    EXPECT_EQ(find("外伝3005")->note, "贈り物の日・既読 0/17");

    tapButton("本編 第1章");
    struct Mark {
        const char* caption;
        const char* badge;
        bool highlighted;
        bool unwritten;
    };
    const Mark marks[] = {
        {"第1話", "", false, true},      // not in the fixture
        {"第2話", "既読", true, false},
        {"第3話", "既読", true, false},
        {"第4話", "しおり", false, false},
        {"第5話", "", false, true},
    };
    for (const Mark& m : marks) {
        const Button* b = find(m.caption);
        ASSERT_NE(b, nullptr) << m.caption;
        EXPECT_EQ(b->badge, m.badge) << m.caption;
        EXPECT_EQ(b->highlighted, m.highlighted) << m.caption;
        EXPECT_EQ(b->unwritten, m.unwritten) << m.caption;
    }
    EXPECT_EQ(find("第5話")->note, "準備中");
    EXPECT_EQ(find("第3話")->note, "迷う道");  // from the titles beside the scripts
    tapButtons({"もどる", "もどる", "もどる"});
    ASSERT_TRUE(showing(ScreenKind::Start));
    EXPECT_EQ(find("つづきから読む")->note, "カルヴォルン 本編 第1章 第4話「声」");
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章"});

    // The two ending chapters of a three-chapter side story read differently.
    tapButtons({"もどる", "外伝3005"});
    const Screen* s = session().screen();
    ASSERT_EQ(s->buttons.size(), 4u);
    EXPECT_NE(s->buttons[1].caption, s->buttons[2].caption);
    EXPECT_NE(s->buttons[1].caption.find("結末"), std::string::npos);
}

// ---- Navigation ------------------------------------------------------------------------

TEST_F(SessionTest, BackFromTheListOpenedInTheStoryReturnsToTheStoryAsItWas) {
    begin("stage", named(), EpisodeId{"kalvorn", "main", 1, 1});
    tapStory();
    ASSERT_EQ(engine().position().label, 2);
    const Snapshot before = engine().snapshot();

    openMenu();
    tapButtons({"エピソード一覧", "カルヴォルンの物語", "本編 第1章", "もどる", "もどる", "もどる"});
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position().label, 2);
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);
    EXPECT_EQ(engine().snapshot().window.lines, before.window.lines);
    tapStory();
    EXPECT_EQ(engine().position().label, 3);

    openMenu();
    tapButton("タイトルへもどる");
    EXPECT_TRUE(showing(ScreenKind::Start));
    tapButton("つづきから読む");
    EXPECT_EQ(engine().position().label, 3);
}

TEST_F(SessionTest, AButtonActsWhenTheTouchEndsOnIt) {
    begin("stage", named());
    const Button start = *find("エピソードを選ぶ");
    const double x = start.rect.x + start.rect.w / 2, y = start.rect.y + start.rect.h / 2;

    session().touchDown(x, y);
    EXPECT_TRUE(showing(ScreenKind::Start));
    EXPECT_GE(session().screen()->pressed, 0);  // drawn held
    session().touchUp(x, y + start.rect.h);  // slid off
    EXPECT_TRUE(showing(ScreenKind::Start));
    EXPECT_EQ(session().screen()->pressed, -1);

    // Lit only while the finger is on it; back on it, the release still acts.
    session().touchDown(x, y);
    const int held = session().screen()->pressed;
    session().touchMove(x, y + start.rect.h);
    EXPECT_EQ(session().screen()->pressed, -1);
    session().touchMove(x, y);
    EXPECT_EQ(session().screen()->pressed, held);
    session().touchMove(x, y + start.rect.h);
    session().touchUp(x, y + start.rect.h);
    EXPECT_TRUE(showing(ScreenKind::Start));

    session().touchDown(x, y);
    session().touchUp(x + 10, y);
    ASSERT_TRUE(showing(ScreenKind::EpisodeList));

    // A button that comes up under a finger already down does not take its release.
    const Button back = *find("もどる");
    session().touchDown(back.rect.x + 5, back.rect.y + 5);
    session().touchUp(back.rect.x + 5, back.rect.y + 5);
    ASSERT_TRUE(showing(ScreenKind::Start));
    const Button* under = find("はじめから読む");
    session().touchUp(under->rect.x + 5, under->rect.y + 5);
    EXPECT_TRUE(showing(ScreenKind::Start));

    // The story's menu button, too, acts on release only.
    begin("stage", named(), EpisodeId{"kalvorn", "main", 1, 1});
    session().touchDown(kMenuButton.x + 5, kMenuButton.y + 5);
    EXPECT_EQ(session().screen(), nullptr);
    session().touchUp(kMenuButton.x - 100, kMenuButton.y + 300);
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position().label, 1);
}

TEST_F(SessionTest, TheNoticeOfAnUnwrittenEpisodeTakesKeysAndGoesBackToItsList) {
    for (Key key : {Key::Confirm, Key::Advance, Key::Back}) {
        begin("flow", named());
        tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第5話"});
        ASSERT_TRUE(showing(ScreenKind::Notice));
        session().press(key);
        ASSERT_TRUE(showing(ScreenKind::EpisodeList));
        EXPECT_EQ(session().screen()->title, "カルヴォルン 本編 第1章");
    }
}

TEST_F(SessionTest, AnUnwrittenEpisodeSaysSoAtOnceWithoutAskingAboutTheBookmark) {
    // With the bookmark elsewhere in the story, an episode that is written asks first;
    // one that is not has nothing to start and nothing to ask.
    const LabelAddress saved{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    begin("flow", named(saved));
    tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第2話"});
    ASSERT_TRUE(showing(ScreenKind::Confirm));
    tapButtons({"いいえ", "第5話"});
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->title, "準備中");
    EXPECT_EQ(session().screen()->lines.at(0), "カルヴォルン 本編 第1章 第5話");
    tapButton("OK");
    ASSERT_TRUE(showing(ScreenKind::EpisodeList));
    EXPECT_EQ(session().save().position, saved);
    EXPECT_EQ(store_->load().data.position, std::nullopt);  // nothing was written for it
}

TEST_F(SessionTest, ASaveThatCannotBeWrittenIsToldOnceAndTheReadingGoesOn) {
    // A data folder the reader cannot write in: a file stands where the folder should be,
    // as a full or read-only file system would refuse it to anyone, root included.
    const fs::path folder = dir_ / "data";
    auto writable = [&](bool yes) {
        fs::remove_all(folder);
        if (yes) {
            fs::create_directories(folder);
        } else {
            std::ofstream(folder) << "not a folder";
        }
    };
    writable(false);
    store_ = std::make_unique<SaveStore>(folder / "save.json");
    const LabelAddress saved{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    begin("flow", named(saved));
    tapButton("つづきから読む");

    // Told in the window before the story: what failed, where the bookmark stays, that
    // the reading goes on.
    ASSERT_TRUE(showing(ScreenKind::Notice));
    const std::vector<std::string> told = session().screen()->lines;
    EXPECT_EQ(session().screen()->title, "保存できませんでした");
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[1], "保存先：" + (folder / "save.json").string());
    EXPECT_EQ(told[2], "しおりは、最後に保存できた場所（カルヴォルン 本編 第1章 第3話）のままです。");
    EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                            [](const std::string& l) { return l.rfind("the save could not be written", 0) == 0; }),
              1);
    tapButton("OK");
    ASSERT_EQ(session().screen(), nullptr);
    EXPECT_EQ(engine().position(), saved);
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);

    // Each label tries again; while it fails, nothing more is said.
    tapStory();
    const Rect first = optionRect(0, 3);
    session().tap(first.x + first.w / 2, first.y + first.h / 2);
    EXPECT_EQ(engine().position().label, 2);
    EXPECT_EQ(session().screen(), nullptr);

    // The next save that succeeds says nothing either.
    writable(true);
    tapStory();
    ASSERT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "main", 1, 4}));
    EXPECT_EQ(session().screen(), nullptr);
    EXPECT_EQ(store_->load().data.position, engine().position());

    // Failing again after that is told again, with the place saved since, and before
    // what the story brings next (here: the next episode is not written yet).
    writable(false);
    tapStory();
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->title, "保存できませんでした");
    EXPECT_EQ(session().screen()->lines.at(2), "しおりは、最後に保存できた場所（カルヴォルン 本編 第1章 第4話）のままです。");
    session().press(Key::Confirm);
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->title, "準備中");
}

TEST_F(SessionTest, TheNoticeOfAFailedSaveComesBeforeTheScreenThatFollows) {
    // The save fails as a series ends: its notice first, then the series' end.
    const fs::path folder = dir_ / "data";
    std::ofstream(folder) << "not a folder";
    store_ = std::make_unique<SaveStore>(folder / "save.json");
    begin("flow", named(), EpisodeId{"kalvorn", "side3002", 1, 1});
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->title, "保存できませんでした");
    EXPECT_EQ(session().screen()->lines.at(2), "しおりは、まだ保存されていません。");
    tapButton("OK");
    tapStory();
    ASSERT_TRUE(showing(ScreenKind::Notice));
    EXPECT_EQ(session().screen()->title, "読了");
}

// ---- Touches land on what the reader has seen -----------------------------------------

class TouchTimeTest : public SessionTest {
protected:
    // The clock stands still: each touch carries the time the test gives it, counted
    // from the time returned (later than anything shown so far).
    Ms holdClock() {
        ticking_ = false;
        clock_ += 10000;
        return clock_;
    }
    void tapAt(double x, double y, Ms at) {
        clock_ = at;
        session().touchDown(x, y, at);
        session().touchUp(x, y);
    }
    // A double click as a mouse gives it: two touches `spacing` ms apart.
    void doubleTap(double x, double y, Ms at, Ms spacing = 100) {
        tapAt(x, y, at);
        tapAt(x, y, at + spacing);
    }
    Rect rectOf(const std::string& caption) {
        const Button* b = find(caption);
        EXPECT_NE(b, nullptr) << "no button " << caption;
        return b ? b->rect : Rect{};
    }
    static double midX(const Rect& r) { return r.x + r.w / 2; }
    static double midY(const Rect& r) { return r.y + r.h / 2; }
};

TEST_F(TouchTimeTest, TheSecondHalfOfADoubleTapNeverAnswersTheQuestionItBrings) {
    // Route pick → confirmation; list → finale version → bookmark question; an episode → bookmark question.
    struct Case {
        const char* what;
        LabelAddress saved;
        std::vector<std::string> path;  // taps, a second apart, to the screen under test
        std::string doubleTapped;       // its button
    };
    const LabelAddress inStory{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1};
    const Case cases[] = {
        {"the route pick", LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1}, {"つづきから読む", "story"},
         leadName("orlavin")},
        {"a finale's version", inStory,
         {"エピソードを選ぶ", "カルヴォルンの物語", "本編 第4章", "次へ", "次へ", "第29話"}, "ロング版"},
        {"an episode of the list", inStory, {"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章"}, "第4話"},
        {"はじめから読む", inStory, {}, "はじめから読む"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin("flow", named(c.saved));
        Ms t = holdClock();
        for (const auto& step : c.path) {
            t += 3000;
            if (step == "story") {
                tapAt(360, 1150, t);
            } else {
                const Rect r = rectOf(step);
                tapAt(midX(r), midY(r), t);
            }
        }
        const Rect r = rectOf(c.doubleTapped);
        t += 3000;
        doubleTap(midX(r), midY(r), t);
        // The question stands, unanswered; nothing has started or moved.
        ASSERT_TRUE(showing(ScreenKind::Confirm));
        EXPECT_TRUE(session().save().route.empty());
        EXPECT_EQ(session().save().position, c.saved);
        // A tap on its way as the question came (it came with the first tap), even one
        // on はい, is swallowed too.
        const Rect yes = rectOf("はい");
        tapAt(midX(yes), midY(yes), t + kSettleMs - 1);
        ASSERT_TRUE(showing(ScreenKind::Confirm));
        EXPECT_EQ(session().save().position, c.saved);
        // A touch after the settle time answers it.
        tapButton("いいえ");
        EXPECT_FALSE(showing(ScreenKind::Confirm));
    }
}

TEST_F(TouchTimeTest, TheSettleTimeRunsFromTheFrameOnScreen) {
    begin("flow", named(LabelAddress{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1}));
    const Ms t = holdClock();
    const Rect r = rectOf("エピソードを選ぶ");
    tapAt(midX(r), midY(r), t);
    ASSERT_TRUE(showing(ScreenKind::EpisodeList));
    session().drawn(t + 200);  // a slow frame
    const Rect prologue = rectOf("予告編");
    tapAt(midX(prologue), midY(prologue), t + kSettleMs + 50);
    EXPECT_EQ(session().screen()->title, "エピソード一覧");
    tapAt(midX(prologue), midY(prologue), t + 200 + kSettleMs);
    EXPECT_EQ(session().screen()->title, "予告編");
}

// Where the answers in view stand: the first option or the first button of the screen
// that asks; none while the story reads on.
struct AnswerSpot {
    bool shown = false;
    double x = 360, y = 650;  // a tap on the stage's middle while nothing is asked
};

class AnswerPaceTest : public TouchTimeTest {
protected:
    AnswerSpot answers() {
        AnswerSpot spot;
        if (const Screen* s = session().screen()) {
            if (s->buttons.empty()) return spot;
            for (const auto& b : s->buttons) {
                if (b.caption == target_) return AnswerSpot{true, midX(b.rect), midY(b.rect)};
            }
            const Rect r = s->buttons.front().rect;
            return AnswerSpot{true, midX(r), midY(r)};
        }
        if (engine().waitKind() == WaitKind::Pick) {
            const Rect r = optionRect(0, static_cast<int>(engine().snapshot().options.size()));
            return AnswerSpot{true, midX(r), midY(r)};
        }
        return spot;
    }
    // A tap where the answers stand (or the story's middle), the time running on the
    // engine's effects too, and the frame it brings on screen at once.
    void tapOnAnswers(Ms at, Ms since) {
        passTime(at - since, at);
        const AnswerSpot spot = answers();
        tapAt(spot.x, spot.y, at);
        lastTap_ = at;
        if (!came_ && newAnswers()) came_ = at;
        session().drawn(at + 16);
    }
    // The effects run on and each new frame reaches the screen, as time passes.
    void passTime(Ms from, Ms to) {
        for (Ms t = from; t < to;) {
            const Ms step = std::min<Ms>(50, to - t);
            t += step;
            clock_ = t;
            engine().update(static_cast<double>(step));
            if (!came_ && newAnswers()) came_ = t;
            session().drawn(t);
        }
    }
    // From now on, the time the next answers come up is kept (came_).
    void watchForAnswers() {
        before_ = answered();
        wereShown_ = answers().shown;
        came_.reset();
    }
    bool newAnswers() { return answers().shown && (!wereShown_ || answered() != before_); }
    // Reads on from `t` at `pace` ms between taps (where the answers in view stand, if
    // any) until the next answers come up; returns when they came. The first touch does
    // nothing (on a screen it lands beside every button, in the story it slides off the
    // menu button), so that even answers one tap away are tapped into at that pace.
    Ms readInto(Ms t, Ms pace) {
        watchForAnswers();
        clock_ = t;
        if (session().screen()) {
            session().touchDown(5, 5, t);
            session().touchUp(5, 5);
        } else {
            session().touchDown(midX(kMenuButton), midY(kMenuButton), t);
            session().touchUp(midX(kMenuButton), 400);
        }
        EXPECT_FALSE(newAnswers());
        lastTap_ = t;
        // Answers that come at the end of an effect are not tapped at once.
        for (int i = 0; i < 12 && !came_; ++i) {
            passTime(t, t + pace);
            t += pace;
            if (came_) break;
            const AnswerSpot spot = answers();
            tapAt(spot.x, spot.y, t);
            lastTap_ = t;
            if (newAnswers()) came_ = t;
            session().drawn(t + 16);
        }
        EXPECT_TRUE(came_.has_value()) << "no answers came";
        return came_.value_or(t);
    }
    // The next tap of a reader who keeps to `pace`, after answers that came at `came`
    // (with a tap, or at the end of an effect between two taps).
    Ms nextInStep(Ms came, Ms pace) {
        Ms next = lastTap_ + pace;
        while (next < came) next += pace;
        return next;
    }
    bool noteUp() {
        const Screen* s = session().screen();
        return s ? s->message == kAnswersWait : session().optionsWait();
    }
    // Opens `what` just before its answers: one tap on the story brings them.
    void openBefore(const std::string& what) {
        ticking_ = true;
        target_.clear();
        if (what == "a story option") {
            begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 3});
        } else if (what == "the finale's version") {
            begin("flow", named(), EpisodeId{"kalvorn", "main", 4, 28});
        } else if (what == "the final chapter") {
            begin("flow", named(), EpisodeId{"kalvorn", "main", 6, 28});
        } else if (what == "a side story's ending") {
            begin("flow", named(), EpisodeId{"kalvorn", "side3005", 1, 9});
        } else if (what == "the route pick") {
            begin("flow", named(LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1}));
            tapButton("つづきから読む");
        } else if (what == "a series' end") {
            begin("flow", named(), EpisodeId{"kalvorn", "side3002", 1, 1});
        } else if (what == "the route's question") {
            openBefore("the route pick");
            tapStory();
            settleEffects();
            EXPECT_TRUE(showing(ScreenKind::RoutePick));
        } else if (what == "the bookmark question") {
            // はじめから読む, the first button of the start screen, asks first.
            begin("flow", named(LabelAddress{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1}));
        } else if (what == "the list's finale version") {
            begin("flow", named(LabelAddress{EpisodeId{"kalvorn", "main", 1, 3}, 1, 1}));
            tapButtons({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第4章", "次へ", "次へ"});
            target_ = "第29話";
        }
        settleEffects();
    }
    // What the reader has answered so far: the options gone, a screen gone or another one up.
    std::string answered() {
        if (const Screen* s = session().screen()) return s->title;
        return engine().waitKind() == WaitKind::Pick ? "options" : "story at " + engine().position().toString();
    }

    std::string target_;  // the button to tap where there is one, else the first
    std::string before_;
    bool wereShown_ = false;
    std::optional<Ms> came_;
    Ms lastTap_ = 0;
};

const char* const kAnswers[] = {"a story option", "the finale's version", "the final chapter",
                                "a side story's ending", "the route pick", "a series' end"};

// The readers of the answers' rule, each through every kind of answer: how they read
// into the answers (the pace of their taps through the texts), then what they do there.

TEST_F(AnswerPaceTest, ACarefulReadersOneTapAnswersAtOnce) {
    for (const char* what : kAnswers) {
        for (Ms pace : {1000, 1500}) {
            for (Ms after : {500, 800, 1000}) {
                SCOPED_TRACE(std::string(what) + ", read at " + std::to_string(pace) + " ms, answered " +
                             std::to_string(after) + " ms after");
                openBefore(what);
                const Ms came = readInto(holdClock(), pace);
                ASSERT_TRUE(answers().shown);
                const std::string asked = answered();
                tapOnAnswers(came + after, came + after - lastTap_);
                EXPECT_NE(answered(), asked);
                EXPECT_FALSE(noteUp()) << "a careful reader is told to wait";
            }
        }
    }
}

TEST_F(AnswerPaceTest, ACarefulReaderAtTheKeysAnswersAQuestionAtOnce) {
    // Space or Enter on the route's question, on the bookmark question and on a notice.
    for (const char* what : {"the route's question", "the bookmark question", "a series' end"}) {
        for (Ms after : {500, 800, 1000}) {
            SCOPED_TRACE(std::string(what) + ", " + std::to_string(after) + " ms after");
            openBefore(what);
            const Ms came = readInto(holdClock(), 1000);
            ASSERT_TRUE(answers().shown);
            const std::string asked = answered();
            session().press(Key::Confirm, came + after);
            EXPECT_NE(answered(), asked);
        }
    }
}

TEST_F(AnswerPaceTest, AReaderToldToWaitAnswersWithTheNextTapAfterAMoment) {
    // Held back by a tap too soon after the answers came (the careful reader's) or by a
    // brisk run of taps; 0.6 s after it, the next tap answers, whatever the taps before.
    for (const char* what : kAnswers) {
        for (Ms pace : {500, 800, 1500}) {
            for (Ms retry : {600, 900}) {
                SCOPED_TRACE(std::string(what) + ", read at " + std::to_string(pace) + " ms, again after " +
                             std::to_string(retry) + " ms");
                openBefore(what);
                const Ms came = readInto(holdClock(), pace);
                ASSERT_TRUE(answers().shown);
                const std::string asked = answered();
                const Ms held = pace >= 1000 ? came + 200 : nextInStep(came, pace);
                tapOnAnswers(held, held - lastTap_);
                ASSERT_EQ(answered(), asked);
                ASSERT_TRUE(noteUp());
                tapOnAnswers(held + retry, retry);
                EXPECT_NE(answered(), asked);
            }
        }
    }
}

TEST_F(AnswerPaceTest, AnImpatientReaderTappingOnAnswersNothing) {
    for (const char* what : kAnswers) {
        for (Ms pace : {300, 380, 450}) {
            SCOPED_TRACE(std::string(what) + ", taps " + std::to_string(pace) + " ms apart");
            openBefore(what);
            Ms t = readInto(holdClock(), pace);
            ASSERT_TRUE(answers().shown);
            const std::string asked = answered();
            // Taps kept up where the answers stand: 14 and more, ten seconds of them.
            for (int i = 0; i < 30; ++i) tapOnAnswers(t += pace, pace);
            ASSERT_EQ(answered(), asked);
            EXPECT_TRUE(noteUp()) << "the answers do not say that they wait for a touch of their own";
            EXPECT_EQ(session().save().decisions.size(), 0u);
            // The keys at that pace answer nothing either.
            for (int i = 0; i < 4; ++i) session().press(Key::Confirm, t += pace);
            ASSERT_EQ(answered(), asked);
            // Once they stop, one look at the note and the next tap answers.
            tapOnAnswers(t + kRetryMs, kRetryMs);
            EXPECT_NE(answered(), asked);
        }
    }
}

TEST_F(AnswerPaceTest, ABriskReadersFirstTouchIsHeldAndTheNoteIsSeenBeforeAnAnswer) {
    for (const char* what : kAnswers) {
        for (Ms pace : {500, 600, 700, 800, 900}) {
            SCOPED_TRACE(std::string(what) + ", taps " + std::to_string(pace) + " ms apart");
            openBefore(what);
            Ms t = nextInStep(readInto(holdClock(), pace), pace);
            ASSERT_TRUE(answers().shown);
            const std::string asked = answered();
            tapOnAnswers(t, pace);
            ASSERT_EQ(answered(), asked) << "the first touch on the answers answered";
            ASSERT_TRUE(noteUp());
            const Ms noteDrawn = t + 16;
            // Tapping on at the same pace: an answer only once the note was in view 0.5 s.
            for (int i = 0; i < 12 && answered() == asked; ++i) tapOnAnswers(t += pace, pace);
            if (answered() != asked) {
                EXPECT_GE(t, noteDrawn + kNoteInViewMs);
                EXPECT_GE(pace, kRetryMs);
            } else {
                EXPECT_LT(pace, kRetryMs);
            }
        }
    }
}

TEST_F(AnswerPaceTest, AnyTouchSoonAfterTheAnswersCameIsHeldWithTheNote) {
    for (const char* what : kAnswers) {
        for (Ms soon : {0, 100, 300, 450, 499}) {
            SCOPED_TRACE(std::string(what) + ", " + std::to_string(soon) + " ms after");
            openBefore(what);
            const Ms came = readInto(holdClock(), 3000);
            ASSERT_TRUE(answers().shown);
            const std::string asked = answered();
            const AnswerSpot spot = answers();
            tapAt(spot.x, spot.y, came + soon);
            EXPECT_EQ(answered(), asked);
            EXPECT_TRUE(noteUp());
        }
    }
}

TEST_F(AnswerPaceTest, ATapThreeSecondsAfterTheAnswersCameAnswers) {
    // However the reader tapped into them.
    for (const char* what : kAnswers) {
        for (Ms pace : {300, 700, 1500}) {
            SCOPED_TRACE(std::string(what) + ", read at " + std::to_string(pace) + " ms");
            openBefore(what);
            const Ms came = readInto(holdClock(), pace);
            ASSERT_TRUE(answers().shown);
            const std::string asked = answered();
            tapOnAnswers(came + 3000, came + 3000 - lastTap_);
            EXPECT_NE(answered(), asked);
        }
    }
}

TEST_F(AnswerPaceTest, AWayBackTakesTheSettleTimeAlone) {
    // いいえ on a question and もどる on the list's finale version leave right after the
    // settle time, even as a brisk reader's first touch, and raise no note.
    struct Case {
        const char* what;
        std::string back;
        ScreenKind then;
    } const cases[] = {
        {"the route's question", "いいえ", ScreenKind::RoutePick},
        {"the bookmark question", "いいえ", ScreenKind::Start},
        {"the list's finale version", "もどる", ScreenKind::EpisodeList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openBefore(c.what);
        const Ms came = readInto(holdClock(), 500);
        ASSERT_TRUE(answers().shown);
        const Rect r = rectOf(c.back);
        tapAt(midX(r), midY(r), came + 16 + kSettleMs - 1);  // a tap on its way
        ASSERT_FALSE(showing(c.then));
        EXPECT_FALSE(noteUp());
        tapAt(midX(r), midY(r), came + 16 + kSettleMs);
        EXPECT_TRUE(showing(c.then));
    }
}

TEST_F(AnswerPaceTest, EscapeKeepsTheSettleTimeOnWhatJustCameIntoView) {
    // Space ends the last text and the end-of-series notice comes; Escape (a notice's
    // Escape is its OK) right after does not take it away unseen, after the settle time
    // it does.
    openBefore("a series' end");
    const Ms t = holdClock();
    watchForAnswers();
    session().press(Key::Advance, t);
    passTime(t, t + 3000);
    ASSERT_TRUE(came_.has_value());
    ASSERT_TRUE(showing(ScreenKind::Notice));
    session().press(Key::Back, *came_ + 150);
    ASSERT_TRUE(showing(ScreenKind::Notice)) << "Escape took the notice away unseen";
    EXPECT_FALSE(noteUp());
    session().press(Key::Back, *came_ + kSettleMs);
    EXPECT_FALSE(showing(ScreenKind::Notice));
}

TEST_F(AnswerPaceTest, KeysThatCannotAnswerRaiseNoNote) {
    // At the story's options Space and Enter pick nothing; on a question of story order
    // asked over the story they have no answer either.
    for (const char* what : {"a story option", "the final chapter"}) {
        SCOPED_TRACE(what);
        openBefore(what);
        Ms t = readInto(holdClock(), 400);
        ASSERT_TRUE(answers().shown);
        const std::string asked = answered();
        for (int i = 0; i < 3; ++i) session().press(Key::Confirm, t += 400);
        EXPECT_EQ(answered(), asked);
        EXPECT_FALSE(noteUp());
        // A touch on an option still keeps the answers' rule: held after that run.
        tapOnAnswers(t += 400, 400);
        EXPECT_EQ(answered(), asked);
        EXPECT_TRUE(noteUp());
        EXPECT_EQ(std::string(kAnswersWait).find("タッチ"), std::string::npos) << "the note speaks to touches alone";
    }
}

TEST_F(AnswerPaceTest, TheMenuButtonOverTheAnswersIsNoAnswer) {
    for (const char* what : {"a story option", "the final chapter", "the route pick"}) {
        SCOPED_TRACE(what);
        openBefore(what);
        Ms t = holdClock();
        tapOnAnswers(t, 0);
        for (int i = 0; i < 3 && !answers().shown; ++i) tapOnAnswers(t += 300, 300);
        tapOnAnswers(t += 300, 300);
        ASSERT_TRUE(answers().shown);
        // Right after a held tap, the corner button opens the menu all the same.
        const Rect menu = menuButtonRect(session().screen());
        tapAt(midX(menu), midY(menu), t + 300);
        EXPECT_TRUE(showing(ScreenKind::Menu));
    }
}

TEST_F(AnswerPaceTest, AReaderTappingEveryThreeSecondsAnswersWithTheFirstTouch) {
    for (const char* what : kAnswers) {
        SCOPED_TRACE(what);
        openBefore(what);
        const Ms t = holdClock();
        tapOnAnswers(t, 0);
        // Where a fade-out ends the episode, the question comes with the end of it.
        passTime(t, t + 1000);
        ASSERT_TRUE(answers().shown);
        const std::string asked = answered();
        EXPECT_FALSE(session().optionsWait());
        if (session().screen()) {
            EXPECT_EQ(session().screen()->message, "");
        }
        tapOnAnswers(t + 3000, 3000);
        EXPECT_NE(answered(), asked);
    }
}

TEST_F(AnswerPaceTest, AnswersThatComeWithoutATouchStandASettleTimeOnce) {
    // The final chapter's question comes at the end of the chapter's fade-out, with no
    // touch of its own; a touch right on its frame is on its way, the next one answers.
    openBefore("the final chapter");
    Ms t = holdClock();
    tapAt(360, 1150, t);  // the last text; the fade-out runs
    ASSERT_EQ(session().screen(), nullptr);
    t += 3000;
    engine().update(3000);
    ASSERT_TRUE(showing(ScreenKind::Decision));
    session().drawn(t);
    const Rect r = rectOf(finalChapterCaption(7));
    tapAt(midX(r), midY(r), t + kSettleMs - 50);
    ASSERT_TRUE(showing(ScreenKind::Decision));
    tapAt(midX(r), midY(r), t + kSettleMs - 50 + kAnswerPauseMs);
    EXPECT_EQ(session().save().decisions.at("final:kalvorn"), "7");
}

TEST_F(TouchTimeTest, TheTouchThatPicksAnOptionIsNoTapOnTheTextItBrings) {
    begin("flow", named(), EpisodeId{"kalvorn", "main", 1, 3});
    settleEffects();
    const Ms t = holdClock();
    tapAt(360, 1150, t - 3000);  // the text before the choice
    ASSERT_EQ(engine().waitKind(), WaitKind::Pick);
    const Rect second = optionRect(1, 3);
    doubleTap(midX(second), midY(second), t, 80);
    ASSERT_EQ(engine().position().label, 3);
    EXPECT_EQ(engine().waitKind(), WaitKind::Tap);
    EXPECT_EQ(engine().snapshot().window.lines.at(0), "しばらく待った。");
    // The next tap, a settle time on, reads on.
    tapAt(360, 1150, t + kSettleMs);
    EXPECT_EQ(engine().position().episode, (EpisodeId{"kalvorn", "main", 1, 4}));
}

TEST(TouchGateTest, HoldsByTheTimeAScreenCameAndTheReadersPace) {
    struct Touch {
        Ms at;
        bool admitted;
        bool answering = true;
    };
    struct Case {
        const char* what;
        bool answers;
        Ms gapBefore;  // between the reader's last two touches; the last one at 1000
        std::vector<Touch> touches;  // after it came up at 1000
    };
    const Case cases[] = {
        {"a list: a settle time after it came", false, 700, {{1100, false}, {1299, false}, {1300, true}, {1400, true}}},
        {"careful: answers half a second after they came", true, 1000, {{1499, false}, {2099, true}}},
        {"careful: the first touch", true, 1000, {{1500, true}}},
        {"brisk: the first touch held, the next one 0.6 s on answers", true, 700, {{1700, false}, {2300, true}}},
        {"brisk: a retry too soon starts the wait again", true, 900, {{1900, false}, {2400, false}, {3000, true}}},
        {"impatient: taps kept up answer nothing", true, 400,
         {{1400, false}, {1800, false}, {2200, false}, {2600, false}, {3000, false}, {3400, false}}},
        {"brisk, then a pause", true, 700, {{2200, true}}},
        {"brisk, three seconds on", true, 500, {{4000, true}}},
        {"a way back keeps the settle time alone", true, 400, {{1299, false, false}, {1300, true, false}}},
        {"a touch on the menu button does not hold the next one", true, 1000, {{1400, true, false}, {1600, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchGate gate;
        ASSERT_TRUE(gate.admits(1000 - c.gapBefore));
        ASSERT_TRUE(gate.admits(1000));  // the touch that brought it
        gate.shown(1000, c.answers);
        bool held = false;
        for (std::size_t i = 0; i < c.touches.size(); ++i) {
            const Touch& t = c.touches[i];
            EXPECT_EQ(gate.admits(t.at, t.answering), t.admitted) << i;
            held = held || (!t.admitted && t.answering && c.answers);
        }
        EXPECT_EQ(gate.heldBack(), held) << "the sign that a touch was held back";
    }
}

TEST(TouchGateTest, TheNoteIsSeenBeforeAnAnswerAndASlowFrameDelaysBoth) {
    TouchGate gate;
    gate.admits(300);
    gate.admits(1000);
    gate.shown(1000, true);
    gate.drawn(1250);  // a slow frame: the settle time runs from it
    EXPECT_FALSE(gate.admits(1540));
    EXPECT_TRUE(gate.heldBack());
    gate.drawn(1700);  // the note reaches the screen late
    EXPECT_FALSE(gate.admits(2150)) << "the note was in view 0.45 s";
    EXPECT_TRUE(gate.admits(2750));
    // What comes up next starts afresh: no note, the pace since then counts.
    gate.shown(2750, true);
    EXPECT_FALSE(gate.heldBack());
    EXPECT_TRUE(gate.admits(5000));
}

}  // namespace
}  // namespace story::app
