#pragma once
// When a touch may act on what is in view. A screen that has just come up (a question,
// a notice, a list page, or the story again after one of them) takes only touches that
// began after it was drawn and a settle time after that: the second half of a double
// tap and a tap already on its way land on what the reader saw, not on what replaced
// it. A screen that came up under the reader's taps on the story takes a touch only
// once those taps pause, so that steady reading taps never answer it.
#include <cstdint>

namespace story::app {

using Ms = std::uint64_t;

// Longer than the spacing of a double tap, shorter than a reader's look at a new screen.
inline constexpr Ms kSettleMs = 300;
// How long the taps must pause before a screen that came up under them takes one.
inline constexpr Ms kPauseMs = 2 * kSettleMs;

class TouchGate {
public:
    // What is in view changed at `at`. `underTaps`: it came up while the reader was
    // tapping the story.
    void shown(Ms at, bool underTaps);
    // The frame that shows it reached the screen at `at`: the settle time runs from there.
    void drawn(Ms at);
    // Whether a touch (or a key) that began at `at` may act. Under the story's taps one
    // that may not keeps the screen held: a burst of taps is swallowed whole.
    bool admits(Ms at);

private:
    Ms heldUntil_ = 0;
    bool underTaps_ = false;
    bool drawnYet_ = true;
};

}  // namespace story::app
