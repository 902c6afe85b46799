// The engine: the two calls of a label script, the command runner, timed effects
// and touches. The story flow is in engine_flow.cpp.
#include "engine.h"

#include <algorithm>
#include <cmath>

#include "layout.h"
#include "texts.h"

namespace story {

namespace {

// Child nodes: "2" of "1", "5" of "3", "6" of "4" (indices from 0).
constexpr int kParent[6] = {-1, 0, -1, -1, 2, 3};

// Two parabola halves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875, so motion starts
// and ends slowly.
double easeInOut(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }

// "3" gives 3. An empty or longer string gives 0, which is below the first node and picture
// number, so SET reports it as an error.
int digit(const std::string& s) { return s.size() == 1 ? s[0] - '0' : 0; }

}  // namespace

// Looks at paths alone; a node that was moved but holds no picture still counts as empty.
bool StageView::empty() const {
    return std::all_of(nodes.begin(), nodes.end(), [](const NodeView& n) { return n.path.empty(); });
}

Engine::Engine(ScriptHost& host) : host_(host) {}

// Names are put in when MES or NAR runs, so a text already on screen keeps the old ones.
void Engine::setNames(const std::string& surname, const std::string& givenName) {
    surname_ = surname;
    givenName_ = givenName;
}

// ---- The two calls of a label script ------------------------------------------

void Engine::setupResource(const std::string& descriptorText) {
    if (flow_ == FlowState::Failed) return;
    if (!inScript_ || labelSetUp_) {
        fail(inScript_ ? "setupResource was called twice" : "setupResource was called outside a label");
        return;
    }
    auto parsed = parseDescriptor(descriptorText);
    if (!parsed) {
        fail(parsed.error());
        return;
    }
    // Reached only with a valid descriptor. The new label starts from blank nodes at offset 0,
    // while revealed_ and shown_ keep the old scene until reveal() replaces it.
    descriptor_ = std::move(parsed.value());
    building_ = StageView{};
    labelSetUp_ = true;
}

// Runs the label's commands before returning, up to the first wait, a failure or the hand-over at
// EEN. After a wait, touches and update() carry the list on.
void Engine::startScript(const std::string& commandListText) {
    if (flow_ == FlowState::Failed) return;
    if (!inScript_ || labelStarted_) {
        fail(inScript_ ? "startScript was called twice" : "startScript was called outside a label");
        return;
    }
    if (!labelSetUp_) {
        fail("startScript was called before setupResource");
        return;
    }
    labelStarted_ = true;
    auto parsed = parseCommandList(commandListText);
    if (!parsed) {
        fail(parsed.error());
        return;
    }
    // The whole list is checked before its first command runs, so a fault in the last command
    // leaves the screen as it was. execute() indexes its arguments without counting them and
    // depends on this.
    if (Status grammar = checkLabelGrammar(parsed.value()); !grammar) {
        fail("the command list breaks the label grammar " + grammar.error());
        return;
    }
    commands_ = std::move(parsed.value());
    next_ = 0;
    // Captions, targets and the plate belong to one label; without the reset a MES with no NAM
    // before it would show the previous label's plate.
    optionCaptions_.clear();
    optionTargets_.clear();
    plate_.clear();
    runCommands();
}

// ---- The command runner ---------------------------------------------------------

void Engine::runCommands() {
    // Entered from startScript() and again after each wait. next_ holds the place and moves on
    // before a command is executed, so resuming starts at the command after the one that waited.
    runner_ = RunnerState::Running;
    wait_ = WaitKind::None;
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_++];
        if (command.mnemonic == Mnemonic::EEN) {
            // The hand-over runs the next label, which takes the runner over; this
            // pass ends with it.
            std::string next = command.args[0];
            // The name was copied because command refers into commands_, which the next label's
            // startScript() replaces.
            endLabel(next);
            return;
        }
        Status status = execute(command);
        if (!status) {
            fail(status.error());
            return;
        }
        // A waiting command returns success and marks the runner Suspended, so the state has to be
        // looked at as well as the status.
        if (runner_ == RunnerState::Suspended || flow_ == FlowState::Failed) return;
    }
    fail("the command list ended without EEN");
}

// Carries out one command. Faults go back as a Status for runCommands() to pass to fail();
// commands that wait set runner_ and wait_ themselves or through startEffect().
Status Engine::execute(const ScriptCommand& command) {
    const auto& a = command.args;
    switch (command.mnemonic) {
        case Mnemonic::SWA:
            if (a[0] == "0") {
                // The set-up begins: the window goes, the old scene stays until the reveal.
                shown_.window = WindowView{};
                changed();
            } else {
                reveal(false);
            }
            return {};
        case Mnemonic::SET: {
            int node = digit(a[0]);
            int picture = digit(a[1]);
            if (node < 1 || node > 6) return Error{"SET names node '" + a[0] + "', not one of the nodes 1 to 6"};
            // Pictures count from 1: with two images listed, '2' takes images[1] and '3' is
            // refused. With an empty list every number is refused.
            if (picture < 1 || static_cast<std::size_t>(picture) > descriptor_.images.size()) {
                return Error{"SET('" + a[0] + "','" + a[1] + "') names picture " + a[1] + ", but the descriptor lists " +
                             std::to_string(descriptor_.images.size())};
            }
            // Goes to building_, so the picture stays off the screen until the next reveal().
            building_.nodes[static_cast<std::size_t>(node - 1)].path =
                descriptor_.images[static_cast<std::size_t>(picture - 1)];
            return {};
        }
        case Mnemonic::MOV: {
            // Sets the node's own offset rather than adding to it, so the last MOV for a node
            // wins. A child's offset is relative to its parent.
            auto& node = building_.nodes[static_cast<std::size_t>(digit(a[0]) - 1)];
            node.x = std::stod(a[1]);
            node.y = std::stod(a[2]);
            return {};
        }
        case Mnemonic::FIT:
            // Node 2 joins node 1 edge to edge, just right of the screen.
            building_.nodes[1].x = kStageWidth;
            building_.nodes[1].y = 0;
            return {};
        case Mnemonic::FIN:
            reveal(true);
            return {};
        case Mnemonic::FOU:
            if (listener_) listener_->fadeOut();
            startEffect(EffectKind::FadeOut, kFadeOutMs);
            return {};
        case Mnemonic::BLK:
            if (listener_) listener_->impact();
            startEffect(EffectKind::Impact, kImpactMs);
            return {};
        case Mnemonic::SCR:
            if (listener_) listener_->scroll();
            startEffect(EffectKind::Scroll, kScrollMs);
            return {};
        case Mnemonic::PLA:
            // Playing a clip does not suspend the runner; the commands after it run while it
            // sounds.
            if (descriptor_.sounds.empty()) return Error{"PLA('1') plays clip 1, but the descriptor lists no clip"};
            clipPlaying_ = true;
            if (listener_) listener_->clipPlay(descriptor_.sounds[0]);
            return {};
        case Mnemonic::STO:
            clipPlaying_ = false;
            if (listener_) listener_->clipStop();
            return {};
        case Mnemonic::NAM:
            plate_ = a[0];
            return {};
        case Mnemonic::MES:
        case Mnemonic::NAR: {
            // Texts go straight into the shown window, with no reveal needed. The command does not
            // wait for the reader either; that is left to KWA.
            WindowView& w = shown_.window;
            w.visible = true;
            w.hasText = true;
            // A MES under the narration plate is treated like NAR, and both leave the window's
            // plate empty.
            w.narration = command.mnemonic == Mnemonic::NAR || plate_ == kNarrationPlate;
            w.plate = w.narration ? std::string() : putNames(plate_, surname_, givenName_);
            w.lines = splitLines(putNames(a[0], surname_, givenName_));
            w.awaitingTap = false;
            changed();
            if (listener_) listener_->text(w);
            return {};
        }
        case Mnemonic::KWA:
            runner_ = RunnerState::Suspended;
            wait_ = WaitKind::Tap;
            shown_.window.awaitingTap = true;
            changed();
            if (listener_) listener_->waitTap();
            return {};
        case Mnemonic::IFA:
            return {};  // every option's value is "1" and nothing reads it back
        case Mnemonic::IFN:
            optionCaptions_ = a;
            return {};
        case Mnemonic::IFT:
            optionTargets_ = a;
            // Targets are looked up in the current episode and part before the choice is shown, so
            // a missing label fails here and not after the reader has picked it.
            for (const auto& target : a) {
                LabelAddress address{position_.episode, position_.part, labelNumber(target)};
                if (!host_.scriptExists(address.filePath() + kScriptExtension)) {
                    return Error{"option target " + target + " has no label script (" + address.toString() + ")"};
                }
            }
            return {};
        case Mnemonic::IFS:
            // Shows the captions stored by IFN and waits; pickOption() resumes the runner.
            shown_.options = optionCaptions_;
            shown_.window.awaitingTap = false;
            runner_ = RunnerState::Suspended;
            wait_ = WaitKind::Pick;
            changed();
            if (listener_) listener_->options(optionCaptions_);
            return {};
        case Mnemonic::CSK:
            pendingPart_ = std::stoi(a[0]);
            return {};
        case Mnemonic::EEN:
            return {};  // handled by the runner
    }
    return {};
}

void Engine::reveal(bool fade) {
    // A copy, so that a scroll can move the stage on screen without altering what the set-up
    // commands built.
    revealed_ = building_;
    composeShownStage();
    shown_.window.visible = true;
    shown_.impact = -1;
    shown_.scrolling = false;
    if (listener_) {
        // The stage is composed by now, so the listener gets final positions, and it hears of the
        // stage before the reveal.
        listener_->staged(shown_.stage);
        listener_->revealed(fade);
    }
    if (fade) {
        shown_.darkness = 1;
        // Suspends the runner until the fade is over; without a fade the next command runs at
        // once.
        startEffect(EffectKind::FadeIn, kFadeInMs);
    } else {
        shown_.darkness = 0;
    }
    changed();
}

// Adds the parent's offset to a child's: node 1 at x 10 and node 2 at x 5 put node 2 at 15. One
// step is enough because nodes 1, 3 and 4 have no parent themselves. It reads revealed_ and writes
// shown_, so repeated calls do not add up.
void Engine::composeShownStage() {
    for (std::size_t i = 0; i < 6; ++i) {
        NodeView node = revealed_.nodes[i];
        if (kParent[i] >= 0) {
            const NodeView& parent = revealed_.nodes[static_cast<std::size_t>(kParent[i])];
            node.x += parent.x;
            node.y += parent.y;
        }
        shown_.stage.nodes[i] = node;
    }
}

// ---- Timed effects ------------------------------------------------------------

void Engine::startEffect(EffectKind kind, double durationMs) {
    // There is one effect slot, and the runner stays suspended until completeEffect() frees it.
    // Applying progress at once, with 0 ms elapsed, puts the first frame in the snapshot before
    // the next update().
    effect_ = kind;
    effectElapsed_ = 0;
    effectDuration_ = durationMs;
    runner_ = RunnerState::Suspended;
    wait_ = WaitKind::Effect;
    if (kind == EffectKind::Scroll) shown_.scrolling = true;
    applyEffectProgress();
}

void Engine::applyEffectProgress() {
    // 300 of 600 ms gives 0.5, so a fade stands at half darkness. A duration of 0 counts as
    // finished, which also avoids the division.
    double t = effectDuration_ > 0 ? std::clamp(effectElapsed_ / effectDuration_, 0.0, 1.0) : 1.0;
    switch (effect_) {
        case EffectKind::FadeIn: shown_.darkness = 1 - t; break;
        case EffectKind::FadeOut: shown_.darkness = t; break;
        case EffectKind::Impact: shown_.impact = t; break;
        case EffectKind::Scroll:
            // Computed afresh from t, so uneven ticks leave no drift. After 600 of 2400 ms, t is
            // 0.25 and node 1 has moved left by an eighth of the stage width; composing again
            // takes its child node 2 along.
            revealed_.nodes[0].x = -kStageWidth * easeInOut(t);
            composeShownStage();
            break;
        case EffectKind::None: break;
    }
    changed();
}

void Engine::completeEffect() {
    EffectKind kind = effect_;
    // Forces the last frame, also when a tap cuts the effect short. This has to precede clearing
    // effect_, which applyEffectProgress() switches on.
    effectElapsed_ = effectDuration_;
    applyEffectProgress();
    effect_ = EffectKind::None;
    if (kind == EffectKind::Impact) shown_.impact = -1;
    if (kind == EffectKind::Scroll) shown_.scrolling = false;
    changed();
    // Must come last: the commands that follow may start another effect, and clearing effect_
    // after that would wipe it out.
    if (runner_ == RunnerState::Suspended && wait_ == WaitKind::Effect) runCommands();
}

void Engine::update(double elapsedMs) {
    if (effect_ == EffectKind::None || elapsedMs <= 0) return;
    effectElapsed_ += elapsedMs;
    // Time beyond the end is dropped: a tick of 50 ms with 20 ms left finishes this effect and
    // gives the next one nothing.
    if (effectElapsed_ >= effectDuration_) {
        completeEffect();
    } else {
        applyEffectProgress();
    }
}

void Engine::finishEffect() {
    if (effect_ != EffectKind::None) completeEffect();
}

// Clears the flag alone, since no wait of the runner depends on a clip.
void Engine::clipFinished() { clipPlaying_ = false; }

// ---- Touches --------------------------------------------------------------------

void Engine::onTouchBegan(std::optional<double> x, std::optional<double> y) {
    if (runner_ != RunnerState::Suspended) return;  // nothing waits: between labels or episodes
    switch (wait_) {
        case WaitKind::Tap:
            // The wait is cleared before the runner goes on, because the next commands may set a
            // new one. The touch's place does not matter here.
            wait_ = WaitKind::None;
            shown_.window.awaitingTap = false;
            changed();
            runCommands();
            return;
        case WaitKind::Pick: {
            if (!x || !y) return;  // a touch with no place falls on no option
            const int n = static_cast<int>(shown_.options.size());
            for (int i = 0; i < n; ++i) {
                // The first option containing the point is taken; a touch beside them leaves the
                // choice open.
                if (optionRect(i, n).contains(*x, *y)) {
                    pickOption(i);
                    return;
                }
            }
            return;
        }
        case WaitKind::Effect:
            // The tap finishes the effect; it does not also end the wait that follows.
            finishEffect();
            return;
        case WaitKind::None:
            return;
    }
}

// Also callable without a touch, so it checks for itself that a choice is waiting; a call at
// another time or with an index out of range does nothing.
void Engine::pickOption(int index) {
    if (runner_ != RunnerState::Suspended || wait_ != WaitKind::Pick) return;
    if (index < 0 || static_cast<std::size_t>(index) >= optionTargets_.size()) return;
    const std::string target = optionTargets_[static_cast<std::size_t>(index)];
    // With targets {"label4","label7"}, index 1 stores 7 and the listener hears option 2. The pick
    // is stored before runCommands(), which may reach EEN and leave the label within the same
    // call.
    pendingPick_ = labelNumber(target);
    shown_.options.clear();
    wait_ = WaitKind::None;
    changed();
    if (listener_) listener_->picked(index + 1, target);
    runCommands();
}

}  // namespace story
