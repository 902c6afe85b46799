#pragma once
// The story player's engine: stage, command runner, message window, voice, choices
// and story flow, as one state machine. No platform code: label scripts reach it
// through a ScriptHost, time through update(), touches through onTouchBegan().
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "descriptor.h"
#include "label_address.h"
#include "result.h"
#include "story_order.h"

namespace story {

// Durations of the timed effects, in milliseconds.
inline constexpr double kFadeInMs = 600;
inline constexpr double kFadeOutMs = 600;
inline constexpr double kImpactMs = 400;
inline constexpr double kScrollMs = 2400;

// Runs label script files; the scripts call back setupResource and startScript.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // `file` is relative to the script folder, extension included.
    virtual Status runScript(const std::string& file) = 0;
    virtual bool scriptExists(const std::string& file) const = 0;
    // Whether a folder below the script folder holds any label script: an episode
    // whose folder holds none is not written yet.
    virtual bool folderHoldsScripts(const std::string& folder) const = 0;
};

// Answers the decisions of story order. An empty answer means "not yet": the
// engine waits until provideDecision() is called.
class StoryDecider {
public:
    virtual ~StoryDecider() = default;
    virtual std::optional<std::string> decide(DecisionKind kind, const EpisodeId& after) = 0;
};

struct NodeView {
    std::string path;  // empty: nothing on the node
    double x = 0;      // offset on the stage, parents applied
    double y = 0;
};

struct StageView {
    std::array<NodeView, 6> nodes;  // nodes "1" to "6"
    bool empty() const;
};

struct WindowView {
    bool visible = false;     // off from SWA('0') until the reveal
    bool hasText = false;     // a text (possibly an empty narration) is up
    bool narration = false;
    std::string plate;        // names put in; empty for narration
    std::vector<std::string> lines;
    bool awaitingTap = false;
};

// What a front end draws.
struct Snapshot {
    StageView stage;              // what the screen shows
    double darkness = 0;          // 0 the stage in full view, 1 faded out to black
    double impact = -1;           // progress 0..1 of the impact effect; below 0 none
    bool scrolling = false;
    WindowView window;
    std::vector<std::string> options;  // captions while a choice is shown
};

// Everything a reader would see and hear, as events. The headless trace and the
// front end's sound listen here.
class StoryListener {
public:
    virtual ~StoryListener() = default;
    virtual void labelEntered(const LabelAddress&) {}
    // The label's EEN has run; what it names comes next.
    virtual void labelFinished(const LabelAddress&) {}
    virtual void staged(const StageView&) {}
    virtual void revealed(bool fade) { (void)fade; }
    virtual void impact() {}
    virtual void scroll() {}
    virtual void fadeOut() {}
    virtual void clipPlay(const std::string& path) { (void)path; }
    virtual void clipStop() {}
    virtual void text(const WindowView&) {}
    virtual void waitTap() {}
    virtual void options(const std::vector<std::string>& captions) { (void)captions; }
    virtual void picked(int option, const std::string& target) { (void)option; (void)target; }
    virtual void episodeEnded(const EpisodeId&) {}
    virtual void decided(DecisionKind, const std::string& value) { (void)value; }
    virtual void notBuilt(const EpisodeId&) {}
    virtual void seriesEnded(const EpisodeId& last) { (void)last; }
    virtual void storyEnded(const EpisodeId& last) { (void)last; }
    virtual void error(const std::string& address, const std::string& message) {
        (void)address; (void)message;
    }
};

enum class RunnerState { Idle, Running, Suspended, Ended };
enum class WaitKind { None, Tap, Pick, Effect };
enum class FlowState { Idle, InEpisode, AwaitingDecision, Failed };

class Engine {
public:
    explicit Engine(ScriptHost& host);

    void setListener(StoryListener* listener) { listener_ = listener; }
    void setDecider(StoryDecider* decider) { decider_ = decider; }
    // With follow on, an episode's end goes on through story order; off, it stops there.
    void setFollowStoryOrder(bool follow) { follow_ = follow; }
    void setNames(const std::string& surname, const std::string& givenName);
    const std::string& surname() const { return surname_; }
    const std::string& givenName() const { return givenName_; }

    // Story flow.
    // Both drop what the screen still shows of the story before: options, a running
    // effect, the darkness of a fade-out, a clip.
    void startEpisode(const EpisodeId& episode, bool longVersion = false);
    // Resumes at the start of a label (a saved position).
    void startAt(const LabelAddress& address);
    void provideDecision(const std::string& value);
    // Stops after the current call returns; nothing further runs until a new start.
    void halt();

    // The two calls of a label script.
    void setupResource(const std::string& descriptorText);
    void startScript(const std::string& commandListText);

    // Input and time.
    void onTouchBegan(std::optional<double> x, std::optional<double> y);
    // Picks option `index` (0-based) of the shown choice, as a touch on it would.
    void pickOption(int index);
    void update(double elapsedMs);
    // Ends the running timed effect at once.
    void finishEffect();
    // The front end's notice that the clip played to its end.
    void clipFinished();

    RunnerState runnerState() const { return runner_; }
    WaitKind waitKind() const { return wait_; }
    FlowState flowState() const { return flow_; }
    std::optional<DecisionKind> pendingDecision() const { return pendingDecision_; }
    const LabelAddress& position() const { return position_; }
    bool longVersion() const { return longVersion_; }
    const EpisodeId& lastEndedEpisode() const { return lastEnded_; }
    const Snapshot& snapshot() const { return shown_; }
    // Changes whenever the snapshot changes.
    std::uint64_t revision() const { return revision_; }
    bool animating() const { return effect_ != EffectKind::None; }
    bool clipPlaying() const { return clipPlaying_; }
    const std::string& errorMessage() const { return errorMessage_; }
    const ResourceDescriptor& descriptor() const { return descriptor_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }  // the label's, as run

private:
    enum class EffectKind { None, FadeIn, FadeOut, Impact, Scroll };

    void runLabel(const LabelAddress& address);
    void runCommands();
    Status execute(const ScriptCommand& command);
    void endLabel(const std::string& next);
    void endEpisode();
    void advanceStoryOrder(const std::optional<std::string>& decision);
    void enterEpisode(const EpisodeId& episode, bool longVersion);
    void clearShownStory();
    void startEffect(EffectKind kind, double durationMs);
    void completeEffect();
    void applyEffectProgress();
    void reveal(bool fade);
    void fail(const std::string& message);
    void changed() { ++revision_; }
    void composeShownStage();

    ScriptHost& host_;
    StoryListener* listener_ = nullptr;
    StoryDecider* decider_ = nullptr;
    bool follow_ = true;
    bool halted_ = false;
    std::string surname_;
    std::string givenName_;

    // Flow.
    FlowState flow_ = FlowState::Idle;
    LabelAddress position_;
    bool longVersion_ = false;
    std::optional<int> pendingPart_;
    std::optional<int> pendingPick_;
    std::optional<DecisionKind> pendingDecision_;
    EpisodeId lastEnded_;
    bool inScript_ = false;     // a label script is running
    bool labelSetUp_ = false;   // its setupResource has run
    bool labelStarted_ = false; // its startScript has run

    // Runner.
    RunnerState runner_ = RunnerState::Idle;
    WaitKind wait_ = WaitKind::None;
    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;

    // Stage being set up, and what the screen shows.
    ResourceDescriptor descriptor_;
    StageView building_;   // own offsets, as the set-up commands leave them
    StageView revealed_;   // own offsets of the stage on screen
    Snapshot shown_;
    std::string plate_;

    // Timed effect.
    EffectKind effect_ = EffectKind::None;
    double effectElapsed_ = 0;
    double effectDuration_ = 0;

    // Choice being built.
    std::vector<std::string> optionCaptions_;
    std::vector<std::string> optionTargets_;

    bool clipPlaying_ = false;
    std::string errorMessage_;
    std::uint64_t revision_ = 0;
};

}  // namespace story
