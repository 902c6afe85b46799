// Every line of every one of the player's own screens stands inside its frame, clear of
// the buttons, the fields and the other lines, with the longest texts the reader can
// meet: the longest episode titles of the story's titles table, long paths for the save
// and the log, the longest names and refusals, and the note of answers held back. The
// window scales the whole 720x1280 frame (720x1280, 360x640, the 558x993 of a 1080p
// desktop alike), so one layout in logical units holds for every window size.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/reader_session.h"
#include "sdl/font.h"
#include "sdl/painter.h"
#include "sdl/screen_painter.h"
#include "story_setup.h"

namespace story::sdl {
namespace {

namespace fs = std::filesystem;
using app::Ms;
using app::Screen;
using app::ScreenKind;

const std::string kFixtures = STORY_SDL_FIXTURES;
const std::string kTitles = STORY_SCRIPTS "/titles.tsv";
const std::string kLongHome = "/home/a-reader-with-a-rather-long-name";
const std::string kLogPlace = kLongHome + "/.local/share/storyreader/storyplayer/storyplayer.log";

bool inside(const Rect& in, const Rect& r) {
    return r.x >= in.x - 0.5 && r.y >= in.y - 0.5 && r.x + r.w <= in.x + in.w + 0.5 && r.y + r.h <= in.y + in.h + 0.5;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

// What is wrong with where the screen's pieces went; empty when nothing is.
std::vector<std::string> faults(const Screen& screen, const ScreenLayout& layout) {
    std::vector<std::string> found;
    std::vector<std::pair<std::string, Rect>> solid;
    for (const auto& b : screen.buttons) solid.emplace_back("button " + b.caption, b.rect);
    for (const auto& f : screen.fields) solid.emplace_back("field " + f.label, f.rect);
    for (const auto& [what, rect] : solid) {
        if (!inside(layout.frame, rect)) found.push_back(what + " " + describe(rect) + " is outside the frame");
    }
    // Over the story the menu button keeps the story's corner, beside the panel.
    if (screen.menuButton) solid.emplace_back("the menu button", app::menuButtonRect(&screen));
    std::vector<const ScreenLayout::Text*> free;
    for (const auto& t : layout.texts) {
        if (t.rect.w <= 0) continue;
        const std::string what = "「" + t.text + "」 " + describe(t.rect);
        if (!inside(layout.frame, t.rect)) found.push_back(what + " is outside the frame " + describe(layout.frame));
        if (t.button >= 0) {
            const auto& b = screen.buttons[static_cast<std::size_t>(t.button)];
            if (!inside(b.rect, t.rect)) found.push_back(what + " leaves its button " + b.caption);
            continue;
        }
        if (t.field >= 0) continue;  // a field's own text is narrowed to the field
        for (const auto& [thing, rect] : solid) {
            if (overlap(t.rect, rect)) found.push_back(what + " is drawn over " + thing);
        }
        for (const auto* other : free) {
            if (overlap(t.rect, other->rect)) found.push_back(what + " is drawn over 「" + other->text + "」");
        }
        free.push_back(&t);
    }
    return found;
}

// Units of the wrap width: ASCII half, anything else whole.
double units(const std::string& text) {
    double n = 0;
    for (unsigned char c : text) {
        if (c < 0x80) {
            n += 0.5;
        } else if ((c & 0xC0) != 0x80) {
            n += 1;
        }
    }
    return n;
}

class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("screen_layout_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, kStageFormat);
        canvas_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(canvas_, nullptr) << SDL_GetError();
        const auto faces = readerFonts({});
        ASSERT_FALSE(faces.empty()) << "no Japanese font (tools/setup.sh installs fonts-noto-cjk)";
        text_ = std::make_unique<TextRenderer>(canvas_, faces);
        painter_ = std::make_unique<ScreenPainter>(canvas_, *text_);
        std::vector<std::string> problems;
        titles_.load(kTitles, &problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        // The longest place a bookmark can name: in the story, and anywhere.
        std::ifstream in(kTitles);
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
            const auto parsed = EpisodeId::parse(line.substr(0, tab));
            if (!parsed) continue;
            const EpisodeId& at = parsed.value();
            const double n = units(app::describeEpisode(at) + line.substr(tab + 1));
            if (n > longestUnits_) {
                longestUnits_ = n;
                longest_ = at;
            }
            if (at.series == "main" && n > longestInStoryUnits_) {
                longestInStoryUnits_ = n;
                longestInStory_ = at;
            }
        }
        ASSERT_GT(longestUnits_, 0);
    }
    void TearDown() override {
        session_.reset();
        setup_.reset();
        painter_.reset();
        text_.reset();
        SDL_DestroyRenderer(canvas_);
        SDL_FreeSurface(surface_);
        fs::remove_all(dir_);
    }

    void begin(const std::string& folder, app::LoadedSave loaded, std::optional<EpisodeId> straight = std::nullopt,
               const fs::path& saveFile = {}) {
        session_.reset();
        setup_ = std::make_unique<StorySetup>(folder);
        store_ = std::make_unique<app::SaveStore>(saveFile.empty() ? dir_ / "save.json" : saveFile);
        app::ReaderSession::Hooks hooks;
        hooks.titles = &titles_;
        hooks.logPlace = kLogPlace;
        hooks.hasGlyph = [this](char32_t c) { return text_->hasGlyph(c); };
        hooks.fieldTextWidth = [this](const std::string& t) { return text_->width(t, 36); };
        hooks.written = [this](const EpisodeId& e) {
            return setup_->host().scriptExists(LabelAddress{e, 1, 1}.filePath() + kScriptExtension);
        };
        hooks.now = [this] { return clock_ += 3000; };
        session_ = std::make_unique<app::ReaderSession>(setup_->engine(), store_.get(), hooks);
        setup_->engine().setListener(session_.get());
        setup_->engine().setDecider(session_.get());
        session_->open(loaded, straight);
    }
    void begin(app::LoadedSave loaded, std::optional<EpisodeId> straight = std::nullopt) {
        begin(kFixtures + "/flow", std::move(loaded), straight);
    }
    static app::LoadedSave named(std::optional<LabelAddress> at = std::nullopt) {
        app::LoadedSave loaded;
        loaded.found = true;
        loaded.data.surname = "鈴木";
        loaded.data.givenName = "花子";
        loaded.data.position = at;
        return loaded;
    }

    const Screen* screen() const { return session_->screen(); }
    // Taps the button of that caption on the screen in view.
    void tap(const std::string& caption) {
        ASSERT_NE(screen(), nullptr) << "no screen to tap " << caption;
        for (const auto& b : screen()->buttons) {
            if (b.caption != caption) continue;
            session_->tap(b.rect.x + b.rect.w / 2, b.rect.y + b.rect.h / 2);
            return;
        }
        FAIL() << "no button " << caption << " on " << screen()->title;
    }
    void taps(const std::vector<std::string>& captions) {
        for (const auto& c : captions) {
            tap(c);
            if (HasFatalFailure()) return;
        }
    }
    void tapStory() { session_->tap(360, 1150); }
    // A steady tap held back from the answers in view: they show their note.
    void heldTap() {
        const Ms at = clock_ + 100;
        session_->touchDown(360, 1240, at);
        session_->touchUp(360, 1240);
    }
    void settle() {
        while (setup_->engine().animating()) setup_->engine().update(10000);
    }

    // Lays out the screen in view, once for each look it has (title, lines, message,
    // buttons), and fails with what overlaps.
    void check(const std::string& what) {
        ASSERT_NE(screen(), nullptr) << what << ": no screen";
        check(*screen(), what);
    }
    void check(const Screen& s, const std::string& what) {
        std::string key = s.title + "|" + s.message;
        for (const auto& l : s.lines) key += "|" + l;
        for (const auto& b : s.buttons) key += "|" + b.caption + "/" + b.note;
        if (!seen_.insert(key).second) return;
        ScreenLayout layout;
        SDL_SetRenderDrawColor(canvas_, 0, 0, 0, 255);
        SDL_RenderClear(canvas_);
        painter_->draw(s, &layout);
        ++checked_;
        // SCREEN_LAYOUT_SHOTS=DIR keeps every screen laid out, for a person to look at.
        if (const char* shots = std::getenv("SCREEN_LAYOUT_SHOTS")) {
            SDL_RenderPresent(canvas_);
            char number[16];
            std::snprintf(number, sizeof number, "_%03d.png", checked_);
            const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            IMG_SavePNG(surface_, (std::string(shots) + "/" + test + number).c_str());
        }
        for (const auto& fault : faults(s, layout)) ADD_FAILURE() << what << " (" << s.title << "): " << fault;
    }

    fs::path dir_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* canvas_ = nullptr;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<ScreenPainter> painter_;
    app::EpisodeTitles titles_;
    std::unique_ptr<StorySetup> setup_;
    std::unique_ptr<app::SaveStore> store_;
    std::unique_ptr<app::ReaderSession> session_;
    Ms clock_ = 0;
    EpisodeId longest_, longestInStory_;
    double longestUnits_ = 0, longestInStoryUnits_ = 0;
    std::set<std::string> seen_;
    int checked_ = 0;
};

TEST_F(ScreenLayoutTest, TheFaultFinderSeesALineUnderAButton) {
    // What the finder is for: a question whose lines run under its first button, more
    // than any shrinking fits.
    Screen s;
    s.kind = ScreenKind::Confirm;
    s.title = "しおり";
    for (int i = 1; i <= 40; ++i) s.lines.push_back(std::to_string(i) + "行目");
    s.buttons.push_back(app::makeButton(Rect{110, 900, 250, 104}, "はい", 0));
    ScreenLayout layout;
    painter_->draw(s, &layout);
    const auto found = faults(s, layout);
    ASSERT_FALSE(found.empty());
    EXPECT_NE(found.front().find("button はい"), std::string::npos) << found.front();
}

TEST_F(ScreenLayoutTest, TheStartAndNameScreens) {
    const LabelAddress far{longest_, 1, 1};
    app::LoadedSave aside = named(far);
    aside.keptAside = dir_ / "save.json.unreadable-20261231-235959-12";
    aside.problem = "not JSON";
    begin(aside);
    check("the start screen after a save was kept aside");
    app::LoadedSave unreadable = named(far);
    unreadable.problem = "not JSON";
    begin(unreadable);
    check("the start screen after a save could not be read");

    // Every refusal on either field, the longest first.
    begin(app::LoadedSave{});
    tap("はじめから読む");
    check("name entry");
    for (int field = 0; field < 2; ++field) {
        if (field == 1) session_->press(app::Key::NextField);
        for (const char* typed : {"ＷＷＷＷＷ", "\t", "WWWWWWWWW"}) {
            session_->type(typed);
            check(std::string("a refusal of ") + typed);
        }
    }
    begin(named(far), EpisodeId{"kalvorn", "main", 1, 2});
    session_->press(app::Key::Back);
    tap("名前を変える");
    for (int i = 0; i < 2; ++i) session_->press(app::Key::Erase);
    session_->type("ＷＷＷＷＷ");
    check("renaming with a refusal");
    session_->type("ＷＷ");
    session_->press(app::Key::NextField);
    for (int i = 0; i < 2; ++i) session_->press(app::Key::Erase);
    session_->type("ＭＭＭＭ");
    tap("変更する");
    check("the names changed");
}

TEST_F(ScreenLayoutTest, EveryPageOfTheEpisodeList) {
    // Every list page the reader can reach over the story's own scripts, with their
    // titles, walked from the start screen; the bookmark stands at the longest place.
    std::vector<std::vector<std::string>> queue{{"エピソードを選ぶ"}};
    std::set<std::string> pages;
    while (!queue.empty()) {
        const std::vector<std::string> path = queue.back();
        queue.pop_back();
        begin(STORY_SCRIPTS, named(LabelAddress{longest_, 1, 1}));
        taps(path);
        if (HasFatalFailure()) return;
        if (!screen() || screen()->kind != ScreenKind::EpisodeList) continue;
        std::string key = screen()->title;
        for (const auto& b : screen()->buttons) key += "|" + b.caption;
        if (!pages.insert(key).second) continue;
        check("list " + key);
        for (const auto& b : screen()->buttons) {
            if (b.caption == "もどる" || b.caption == "前へ" || !b.enabled) continue;
            // Episodes open questions and notices, checked elsewhere; pages and series lead on.
            if (b.caption.rfind("第", 0) == 0 && b.caption.find("話") != std::string::npos) continue;
            if (b.caption == "プロローグ") continue;
            auto next = path;
            next.push_back(b.caption);
            queue.push_back(next);
        }
    }
    EXPECT_GT(pages.size(), 40u);
}

TEST_F(ScreenLayoutTest, QuestionsDecisionsAndTheRoutePick) {
    const LabelAddress far{longest_, 1, 1};
    // The bookmark question, with the longest place.
    begin(named(far));
    taps({"エピソードを選ぶ", "カルヴォルンの物語", "本編 第1章", "第2話"});
    check("the bookmark question");
    taps({"いいえ", "もどる", "本編 第4章", "次へ", "次へ", "第29話"});
    check("a finale's version from the list");
    heldTap();
    check("a finale's version from the list, held back");

    // Over the story, each decision, and again once a touch was held back.
    for (const auto& episode : {EpisodeId{"kalvorn", "main", 4, 28}, EpisodeId{"kalvorn", "main", 6, 28},
                                EpisodeId{"kalvorn", "side3005", 1, 9}}) {
        begin(named(), episode);
        settle();
        tapStory();
        settle();
        check("a decision over the story after " + episode.toString());
        heldTap();
        check("a decision held back after " + episode.toString());
        session_->press(app::Key::Back);
        check("the menu over a decision");
    }

    begin(named(LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 19, 1}));
    tap("つづきから読む");
    tapStory();
    check("the route pick");
    heldTap();
    check("the route pick, held back");
    tap("オルラヴィン");
    check("the route's question");
    heldTap();
    check("the route's question, held back");
}

TEST_F(ScreenLayoutTest, NoticesWithTheirLongestLines) {
    const LabelAddress inStory{longestInStory_, 1, 1};
    // A preview read to its end gives back the longest place in the story.
    begin(named(inStory));
    taps({"エピソードを選ぶ", "予告編", "外伝3001の予告"});
    tapStory();
    ASSERT_NE(screen(), nullptr);
    check("a series' end that gives the place back");
    heldTap();
    check("a series' end, held back");

    // Not written yet: the longest description of an episode the list offers.
    begin(named(inStory));
    taps({"エピソードを選ぶ", "オルラヴィンの物語", "外伝3006", "第2章 結末「みんなと」", "第4話"});
    check("an episode not written yet");

    // A label that cannot be shown, in the story and in a side story read from the list.
    begin(named(), EpisodeId{"kalvorn", "main", 1, 2});
    tapStory();
    check("an error in the story");
    const fs::path broken = dir_ / "broken";
    fs::copy(kFixtures + "/flow", broken, fs::copy_options::recursive);
    std::ofstream(broken / "kalvorn/side3002/1/1/tolvane_story_1label1.lua") << "function story_( -- cut short\n";
    begin(broken.string(), named(inStory));
    taps({"エピソードを選ぶ", "カルヴォルンの物語", "外伝3002"});
    check("an error in a side story, with the way back");

    // A save that cannot be written, under a long home folder.
    const fs::path unwritable = dir_ / kLongHome.substr(1) / ".local/share/storyreader/storyplayer";
    fs::create_directories(unwritable.parent_path());
    std::ofstream(unwritable) << "not a folder";
    begin(kFixtures + "/flow", named(inStory), std::nullopt, unwritable / "save.json");
    tap("つづきから読む");
    check("a save that cannot be written");

    // No script folder.
    check(app::missingScriptsScreen(
              {kLongHome + "/Downloads/storyreader/scripts", "/usr/local/share/storyreader/scripts"}, kLogPlace),
          "no script folder");
    EXPECT_GE(checked_, 7);
}

}  // namespace
}  // namespace story::sdl
