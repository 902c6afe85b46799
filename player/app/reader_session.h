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

#include "app/name_rules.h"
#include "app/save_file.h"
#include "app/screens.h"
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

enum class Key { Confirm, Advance, Back, Erase, NextField };

// "finale:kalvorn", "final:kalvorn", "ending:kalvorn/side3005", "route".
std::string decisionKey(DecisionKind kind, const EpisodeId& after);

class ReaderSession : public StoryListener, public StoryDecider {
public:
    struct Hooks {
        VoiceOut* voice = nullptr;
        GlyphCheck hasGlyph;
        std::function<void(const std::string&)> log;  // details for the log
        std::function<void(const LabelAddress&)> entered;  // each label as it starts
    };

    // `store` may be null: nothing is written (a writer's look at one episode).
    ReaderSession(Engine& engine, const SaveStore* store, Hooks hooks);

    // The first screen: the start screen, or straight into `episode`.
    void open(const LoadedSave& loaded, const std::optional<EpisodeId>& episode = std::nullopt,
              bool longVersion = false);

    void tap(double x, double y);
    void press(Key key);
    void type(const std::string& text);

    // The screen that is up, or null while the story shows.
    const Screen* screen() const { return screen_ ? &*screen_ : nullptr; }
    bool storyInView() const { return !screen_ || screen_->overStory; }
    bool wantsText() const { return screen_ && screen_->kind == ScreenKind::Names; }
    // Changes whenever screen() changes.
    std::uint64_t revision() const { return revision_; }
    const SaveData& save() const { return data_; }

    // StoryListener
    void labelEntered(const LabelAddress& address) override;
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
    void log(const std::string& text) const;

    void showStart(const std::string& message, bool problem);
    void showNames(Action then, Action back);
    void showMenu();
    void showNotice(const std::string& title, std::vector<std::string> lines, Action then);
    // `back`, where given, leaves without deciding (a decision asked from the list).
    void showDecision(DecisionKind kind, const EpisodeId& after, std::function<void(const std::string&)> then,
                      Action back = {});
    void showEpisodeRoot();
    void showPreviews();
    void showRoute(const std::string& route);
    void showSideChapters(const std::string& route, const std::string& series);
    void showChapter(const EpisodeId& first, Action back);
    void returnToList(const EpisodeId& near);

    // Starts an episode from the list (asking the finale's version first).
    void chooseEpisode(const EpisodeId& episode);
    void startEpisode(const EpisodeId& episode, bool longVersion);
    // Starts an episode picked from the list, keeping the reader's place in another
    // series to come back to (SaveData::returnTo).
    void startFromList(const EpisodeId& episode, bool longVersion);
    // The position once the series holding `last` is read to its end.
    void leaveSeries(const EpisodeId& last);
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
    Action namesThen_;
    Action namesBack_;
    std::uint64_t revision_ = 0;
    bool saveFailed_ = false;
};

}  // namespace story::app
