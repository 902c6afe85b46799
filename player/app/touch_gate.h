#pragma once
// When a touch may act on what is in view. Anything that has just come up takes only
// touches that began after it was drawn and a settle time after that: the second half
// of a double tap and a tap already on its way land on what the reader saw, not on
// what replaced it. Answers (the story's options, a question, a notice, the route
// pick) take a touch only once the reader's touches have paused: a reader tapping
// through the story at a steady pace never answers by tapping on.
#include <cstdint>
#include <optional>

namespace story::app {

using Ms = std::uint64_t;

// Longer than the spacing of a double tap, shorter than a reader's look at a new screen.
inline constexpr Ms kSettleMs = 300;
// How long after the reader's last touch a touch may answer: longer than the spacing of
// steady reading taps (0.3 s to about 1 s), short of a reader's look at what they answer.
inline constexpr Ms kAnswerPauseMs = 1200;

class TouchGate {
public:
    // What is in view changed at `at`. `answers`: it asks the reader for an answer.
    void shown(Ms at, bool answers);
    // The frame that shows it reached the screen at `at`: the settle time runs from there.
    void drawn(Ms at);
    // Whether a touch (or a key) that began at `at` may act. Every touch counts towards
    // the reader's pace, whether it acts or not: taps kept up over the answers never
    // answer them. `answering` false: the touch is on no answer (the menu button) and
    // keeps the settle time alone.
    bool admits(Ms at, bool answering = true);
    // A touch was held back from the answers in view: they show that they wait for one
    // of its own.
    bool heldBack() const { return heldBack_; }

private:
    Ms heldUntil_ = 0;
    std::optional<Ms> lastTouch_;
    bool answers_ = false;
    bool drawnYet_ = true;
    bool heldBack_ = false;
};

}  // namespace story::app
