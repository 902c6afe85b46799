// The engine's story flow: starting episodes, running labels, following the links
// of the scripts, and story order after an episode ends.
#include "engine.h"

namespace story {

void Engine::startEpisode(const EpisodeId& episode, bool longVersion) {
    halted_ = false;
    errorMessage_.clear();
    clearShownStory();
    // Set before the checks below, because fail() reports position_ as the place of the error. The
    // long version enters at part 50, the plain one at part 1.
    position_ = LabelAddress{episode, longVersion ? 50 : 1, 1};
    if (!episodeExists(episode)) {
        fail("there is no episode " + episode.toString() + " in story order");
        return;
    }
    if (longVersion && !isFinale(episode)) {
        fail("episode " + episode.toString() + " has no long version");
        return;
    }
    if (isFinale(episode) && listener_) {
        listener_->decided(DecisionKind::Finale, longVersion ? "long" : "plain");
    }
    enterEpisode(episode, longVersion);
}

// Unlike startEpisode, this does not ask whether the episode exists: a wrong address shows up as
// runLabel's failure on the missing script. Picks, parts and decisions left from an earlier run
// are dropped, or endLabel would follow them from the new place.
void Engine::startAt(const LabelAddress& address) {
    halted_ = false;
    errorMessage_.clear();
    clearShownStory();
    pendingPart_.reset();
    pendingPick_.reset();
    pendingDecision_.reset();
    // An address carries no version flag, so it is taken from the part: part 50 or 51 means the
    // long version, part 2 the plain one.
    longVersion_ = address.part >= 50;
    runLabel(address);
}

void Engine::enterEpisode(const EpisodeId& episode, bool longVersion) {
    pendingPart_.reset();
    pendingPick_.reset();
    pendingDecision_.reset();
    longVersion_ = longVersion;
    LabelAddress entry{episode, longVersion ? 50 : 1, 1};
    const std::string file = entry.filePath();
    // Both tests must fail before the episode counts as not built. The rfind cuts the file name
    // off the path, leaving the episode's folder.
    if (!host_.scriptExists(file + kScriptExtension) && !host_.folderHoldsScripts(file.substr(0, file.rfind('/')))) {
        // Content not written yet: not a fault of the story, but nothing to play. An
        // episode with labels but no entry label is written, and runLabel fails on it.
        flow_ = FlowState::Idle;
        runner_ = RunnerState::Idle;
        position_ = entry;
        if (listener_) listener_->notBuilt(episode);
        return;
    }
    runLabel(entry);
}

void Engine::clearShownStory() {
    shown_.options.clear();
    optionCaptions_.clear();
    optionTargets_.clear();
    effect_ = EffectKind::None;
    effectElapsed_ = 0;
    effectDuration_ = 0;
    shown_.darkness = 0;
    shown_.impact = -1;
    shown_.scrolling = false;
    if (clipPlaying_) {
        // Cleared before the listener is told, so that a call back into the engine finds the clip
        // already stopped.
        clipPlaying_ = false;
        if (listener_) listener_->clipStop();
    }
    changed();
}

// Ignored without an error unless a decision is awaited and the value fits its kind; in that case
// the engine goes on waiting.
void Engine::provideDecision(const std::string& value) {
    if (flow_ != FlowState::AwaitingDecision || !pendingDecision_) return;
    // Copied out, since the reset below empties pendingDecision_. That reset comes before
    // advanceStoryOrder, which may set a new pending decision.
    DecisionKind kind = *pendingDecision_;
    if (!isDecisionValue(kind, value)) return;
    pendingDecision_.reset();
    flow_ = FlowState::Idle;
    // An accepted answer also lifts an earlier halt; otherwise runLabel would return at once.
    halted_ = false;
    if (listener_) listener_->decided(kind, value);
    advanceStoryOrder(value);
}

void Engine::halt() { halted_ = true; }

void Engine::runLabel(const LabelAddress& address) {
    if (halted_) return;
    position_ = address;
    flow_ = FlowState::InEpisode;
    runner_ = RunnerState::Idle;
    wait_ = WaitKind::None;
    labelSetUp_ = false;
    labelStarted_ = false;
    if (listener_) listener_->labelEntered(address);

    const std::string file = address.filePath() + kScriptExtension;
    if (!host_.scriptExists(file)) {
        fail("no label script at " + file);
        return;
    }
    inScript_ = true;
    Status status = host_.runScript(file);
    inScript_ = false;
    // A failure raised while the script ran keeps its own message, and a halt is no fault, so
    // neither is overwritten by the checks below.
    if (flow_ == FlowState::Failed || halted_) return;
    if (!status) {
        fail("the label script did not run: " + status.error());
        return;
    }
    // A label that has run EEN already was replaced by the next one; only a label
    // still in its own set-up can have skipped a call.
    if (position_ == address && !labelStarted_) {
        fail(labelSetUp_ ? "the label script did not call startScript"
                         : "the label script called neither setupResource nor startScript");
    }
}

void Engine::endLabel(const std::string& next) {
    runner_ = RunnerState::Ended;
    wait_ = WaitKind::None;
    if (clipPlaying_) {
        // No clip outlives its label.
        clipPlaying_ = false;
        if (listener_) listener_->clipStop();
    }
    // A copy, so that the next address is worked out from the label that ended, whatever the
    // listener's call does to position_.
    const LabelAddress here = position_;
    if (listener_) listener_->labelFinished(here);
    if (halted_) return;

    // The first match wins: a pick, a named next label, a requested part, the following part, the
    // end of the episode. With part 3 pending and next "7", label 7 of the current part runs and
    // part 3 stays pending until a label ends with "NULL" and no pick.
    if (pendingPick_) {
        int target = *pendingPick_;
        // Emptied before runLabel, because the next label may run to its end inside that call and
        // would otherwise take the same pick again.
        pendingPick_.reset();
        runLabel(LabelAddress{here.episode, here.part, target});
    } else if (next != "NULL") {
        runLabel(LabelAddress{here.episode, here.part, labelNumber(next)});
    } else if (pendingPart_) {
        int part = *pendingPart_;
        pendingPart_.reset();
        runLabel(LabelAddress{here.episode, part, 1});
    } else if (auto part = partAfter(here.episode, here.part)) {
        runLabel(LabelAddress{here.episode, *part, 1});
    } else {
        endEpisode();
    }
}

void Engine::endEpisode() {
    // Kept apart from position_, since a decision may arrive much later and stepAfter needs the
    // episode it follows.
    lastEnded_ = position_.episode;
    flow_ = FlowState::Idle;
    runner_ = RunnerState::Idle;
    if (listener_) listener_->episodeEnded(lastEnded_);
    if (halted_ || !follow_) return;
    advanceStoryOrder(std::nullopt);
}

// Called without a decision when an episode ends. If the step needs one, the function calls itself
// again with the value from decider_, or stops in AwaitingDecision until provideDecision calls it
// with one. A value that does not fit the kind is treated like no answer.
void Engine::advanceStoryOrder(const std::optional<std::string>& decision) {
    StoryStep step = stepAfter(lastEnded_, decision);
    switch (step.kind) {
        case StoryStep::Kind::Episode:
            enterEpisode(step.episode, step.longVersion);
            return;
        case StoryStep::Kind::Decide: {
            std::optional<std::string> value;
            if (decider_) value = decider_->decide(step.decision, lastEnded_);
            if (value && isDecisionValue(step.decision, *value)) {
                if (listener_) listener_->decided(step.decision, *value);
                if (halted_) return;
                advanceStoryOrder(value);
            } else {
                pendingDecision_ = step.decision;
                flow_ = FlowState::AwaitingDecision;
            }
            return;
        }
        case StoryStep::Kind::SeriesEnd:
            // Nothing further is started at the end of a series or of the story; flow_ stays Idle,
            // as endEpisode or provideDecision left it.
            if (listener_) listener_->seriesEnded(lastEnded_);
            return;
        case StoryStep::Kind::StoryEnd:
            if (listener_) listener_->storyEnded(lastEnded_);
            return;
    }
}

// The state is settled first and the error reported last, so a listener that looks at the engine
// from error() sees Failed and the message. halted_ is left as it was; startEpisode and startAt
// clear the message.
void Engine::fail(const std::string& message) {
    flow_ = FlowState::Failed;
    runner_ = RunnerState::Idle;
    wait_ = WaitKind::None;
    effect_ = EffectKind::None;
    shown_.options.clear();
    errorMessage_ = message;
    if (clipPlaying_) {
        clipPlaying_ = false;
        if (listener_) listener_->clipStop();
    }
    changed();
    if (listener_) listener_->error(position_.toString(), message);
}

}  // namespace story
