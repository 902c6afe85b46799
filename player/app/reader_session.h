#pragma once
// The reader's session: which of the player's own screens is up, what the reader's
// taps and keys do there and on the story, and what the save keeps. It is the
// engine's listener and decider. No platform code: the front end forwards input in
// logical units, draws screen() or the engine's snapshot, and plays the clips that
// reach VoiceOut.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/episode_titles.h"
#include "app/name_rules.h"
#include "app/save_file.h"
#include "app/screens.h"
#include "app/touch_gate.h"
#include "core/engine.h"

namespace story::app {

class VoiceOut {
public:
    virtual ~VoiceOut() = default;
    // `path` is relative to the asset folder. False when nothing plays (no device, no
    // such clip): the story goes on in silence.
    virtual bool play(const std::string& path) = 0;
    virtual void stop() = 0;
};

// What answers in view say once a touch was held back from them (touch_gate.h).
// It speaks to a reader at the keys as to one at the screen.
inline constexpr const char* kAnswersWait = "ひと息おいてから、もう一度選んでください。";

enum class Key { Confirm, Advance, Back, Erase, NextField, Left, Right };

class ReaderSession : public StoryListener, public StoryDecider {
public:
    struct Hooks {
        VoiceOut* voice = nullptr;
        GlyphCheck hasGlyph;
        std::function<void(const std::string&)> log;  // details for the log
        std::function<void(const LabelAddress&)> entered;  // each label as it starts
        // Whether an episode's entry label is there (the list shows the others apart);
        // unset: every episode is taken as written.
        std::function<bool(const EpisodeId&)> written;
        // The drawn width of a name field's text, for placing the caret where it is
        // tapped; unset: a full-width character 36, any ASCII one 18.
        std::function<double(const std::string&)> fieldTextWidth;
        // Titles of episodes and series beyond the built-in ones; may be null.
        const EpisodeTitles* titles = nullptr;
        // The time in ms, on the clock the touches' times are on. Unset: every touch acts
        // whenever it comes (a driver with no clock).
        std::function<Ms()> now;
        // Where the log is kept, for the error screen to name; empty: not named.
        std::string logPlace;
    };

    // `store` may be null: nothing is written (a writer's look at one episode).
    ReaderSession(Engine& engine, const SaveStore* store, Hooks hooks);

    // The first screen: the start screen, or straight into `episode`.
    void open(const LoadedSave& loaded, const std::optional<EpisodeId>& episode = std::nullopt,
              bool longVersion = false);

    // A button acts when the touch that began on it ends on it; a touch on the story
    // acts at once, as the engine's own touches do. `at` is when the touch began or
    // ended (Hooks::now's clock); without it, now. What has just come into view takes
    // only touches that began a settle time after it was drawn, and answers only a touch
    // after a pause in the reader's touches (touch_gate.h).
    void touchDown(double x, double y) { touchDown(x, y, now()); }
    void touchDown(double x, double y, Ms at);
    void touchUp(double x, double y);
    // The finger moved while down: the button it began on is lit only while it is under it.
    void touchMove(double x, double y);
    void tap(double x, double y) {
        touchDown(x, y);
        touchUp(x, y);
    }
    void press(Key key) { press(key, now()); }
    void press(Key key, Ms at);
    // The front end's word that the frame showing the latest screen() is on screen.
    void drawn(Ms at) { gate_.drawn(at); }
    void type(const std::string& text);

    // The screen that is up, or null while the story shows.
    const Screen* screen() const { return screen_ ? &*screen_ : nullptr; }
    bool storyInView() const { return !screen_ || screen_->overStory; }
    // A touch was held back from the story's options: they say they wait for one of its
    // own (kAnswersWait, drawn with them).
    bool optionsWait() const { return !screen_ && gate_.heldBack(); }
    bool wantsText() const { return screen_ && screen_->kind == ScreenKind::Names; }
    // Changes whenever screen() changes.
    std::uint64_t revision() const { return revision_; }
    const SaveData& save() const { return data_; }
    // Where the bookmark stands: the place kept in the story while a preview or side
    // story is read, else the position.
    const std::optional<LabelAddress>& bookmark() const { return data_.returnTo ? data_.returnTo : data_.position; }

    // StoryListener
    void labelEntered(const LabelAddress& address) override;
    void options(const std::vector<std::string>& captions) override;
    void clipPlay(const std::string& path) override;
    void clipStop() override;
    void episodeEnded(const EpisodeId& episode) override;
    void decided(DecisionKind kind, const std::string& value) override;
    void notBuilt(const EpisodeId& episode) override;
    void seriesEnded(const EpisodeId& last) override;
    void storyEnded(const EpisodeId& last) override;
    void error(const std::string& address, const std::string& message) override;

    // StoryDecider: every decision is the reader's, on a screen of its own.
    std::optional<std::string> decide(DecisionKind kind, const EpisodeId& after) override;

private:
    using Action = std::function<void()>;

    void show(Screen screen, std::vector<Action> actions);
    void showStory();
    void persist();
    // Where a save failed, the reader is told before `next` shows: true when `next` waits
    // behind that notice (run by its OK).
    bool holdForSaveNotice(Action next);
    void log(const std::string& text) const;
    Ms now() const { return hooks_.now ? hooks_.now() : 0; }
    // When what comes into view now came up: at the touch or key that brought it, else now.
    Ms shownAt() const { return inputAt_ ? *inputAt_ : now(); }
    bool admits(Ms at, bool answering = true);
    // Whether a touch there lands on a way back (いいえ, もどる) of the screen in view.
    bool onWayBack(double x, double y) const;
    // Whether Space or Enter answers what is in view.
    bool keyAnswers() const;
    // The time of the touch or key being handled, while it is.
    struct InputAt {
        InputAt(ReaderSession& session, Ms at) : session_(session), before_(session.inputAt_) {
            session_.inputAt_ = at;
        }
        ~InputAt() { session_.inputAt_ = before_; }
        InputAt(const InputAt&) = delete;
        InputAt& operator=(const InputAt&) = delete;
        ReaderSession& session_;
        std::optional<Ms> before_;
    };

    void runAction(int index);

    void showStart(const std::string& message, bool problem);
    // `renaming`: reached from the menu, the screen says so.
    void showNames(Action then, Action back, bool renaming = false);
    // After an edit of field `index`: a message about it goes once the field is mended.
    void fieldEdited(std::size_t index, const std::string& refusal);
    void placeCaret(TextField& field, double x) const;
    // The menu over what is in view (the story or the route pick).
    void openMenu();
    void showMenu();
    void showNotice(const std::string& title, std::vector<std::string> lines, Action then);
    // 準備中: `episode` is not written yet; OK runs `back`.
    void showNotBuilt(const EpisodeId& episode, Action back);
    void showConfirm(const std::string& title, std::vector<std::string> lines, Action yes, Action no);
    // `back`, where given, leaves without deciding (a decision asked from the list);
    // without it the question stands over the story's last frame.
    void showDecision(DecisionKind kind, const EpisodeId& after, std::function<void(const std::string&)> then,
                      Action back = {});
    void showRoutePick(const EpisodeId& after);
    // Asks before the bookmark moves where the start would lose the reader's place;
    // `keep` is what SaveData::returnTo will hold once it starts.
    void guardBookmark(const std::optional<LabelAddress>& keep, Action then, Action no);
    void showEpisodeRoot();
    void showPreviews();
    void showRoute(const std::string& route);
    void showSideChapters(const std::string& route, const std::string& series);
    // `page` -1: the page the bookmark stands in.
    void showChapter(const EpisodeId& first, Action back, int page = -1);
    void returnToList(const EpisodeId& near);
    bool isWritten(const EpisodeId& episode) const;
    bool chapterWritten(const EpisodeId& chapter) const;
    std::string chapterReadNote(const EpisodeId& chapter) const;
    std::string seriesReadNote(const std::string& route, const std::string& series) const;
    int episodesRead(const std::string& route, const std::string& series, int chapter) const;
    // Whether the bookmark stands in that series (and chapter, when not 0).
    bool bookmarkIn(const std::string& route, const std::string& series, int chapter = 0) const;
    std::string episodeTitle(const EpisodeId& episode) const;
    std::string titleOfSeries(const std::string& route, const std::string& series) const;
    // A three-chapter side story's chapter as the list and its ending question call it:
    // sideChapterCaption(), an ending named by its first episode's title where the series
    // names none of its own.
    std::string sideChapter(const std::string& route, const std::string& series, int chapter) const;
    std::string decisionCaption(DecisionKind kind, const std::string& value, const EpisodeId& after) const;
    // describeEpisode() with the episode's own title, where one is known.
    std::string describeWithTitle(const EpisodeId& episode) const;
    // The line of a notice whose OK reads on at the bookmark, `place`.
    std::string readsOnAt(const LabelAddress& place) const;

    // Starts an episode from the list (asking the finale's version first).
    void chooseEpisode(const EpisodeId& episode);
    void startEpisode(const EpisodeId& episode, bool longVersion);
    // Starts an episode picked from the list, keeping the reader's place in the story
    // to come back to (SaveData::returnTo) when it is a preview or a side story.
    void startFromList(const EpisodeId& episode, bool longVersion);
    // What returnTo holds once `episode` has started from the list.
    std::optional<LabelAddress> placeToKeep(const EpisodeId& episode) const;
    // The position once the series holding `last` is read to its end; true when a place
    // kept in the story is given back.
    bool leaveSeries(const EpisodeId& last);
    // "カルヴォルン 外伝3005「贈り物の日」": the series that holds `episode`, with its title.
    std::string describeSeries(const EpisodeId& episode) const;
    void resume(const LabelAddress& at);
    // Runs `then` once the reader's names are known.
    void withNames(Action then, Action back);
    void confirmNames();

    Engine& engine_;
    const SaveStore* store_;
    Hooks hooks_;
    SaveData data_;
    std::optional<Screen> screen_;
    std::vector<Action> actions_;
    // A saved name that name entry refuses: which field (0 the surname) and why, as the
    // names screen says it until names are entered.
    struct SavedNameProblem {
        int field = 0;
        std::string message;
    };
    std::optional<SavedNameProblem> savedNameProblem_;
    Action namesThen_;
    Action namesBack_;
    // An episode the reader started and whose first label has not come yet: returnTo
    // changes only once it does (an episode not written yet changes nothing).
    struct PendingStart {
        std::optional<LabelAddress> keep;
        Action list;  // the list it was picked from, if any
    };
    std::optional<PendingStart> pending_;
    Action currentList_;   // shows the list in view again
    Action listBack_;      // "back" from the list's first page; unset: the start screen
    Action menuClose_;     // closes the menu onto what it was opened over
    bool menuOverStory_ = false;
    // Shows again the question of story order that the menu was opened over.
    Action questionAgain_;
    TouchGate gate_;
    std::optional<Ms> inputAt_;  // see InputAt
    bool menuHeld_ = false;  // a touch began on the corner menu button
    int heldButton_ = -1;    // the button a touch began on, lit or not
    Ms heldAt_ = 0;          // when the touch held down began
    bool outsideHeld_ = false;  // a touch began beside the panel of a screen that closes so
    std::uint64_t revision_ = 0;
    bool saveFailed_ = false;
    bool saveNoticeDue_ = false;  // a save failed after the last one that succeeded, not told yet
    bool saveNoticeUp_ = false;   // that notice is in view: what comes next waits behind it
    Action behindSaveNotice_;
    std::optional<LabelAddress> lastSaved_;  // the bookmark as the save on disk holds it
};

}  // namespace story::app
