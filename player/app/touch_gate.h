#pragma once
// When a touch may act on what is in view. Anything that has just come up takes only
// touches that began a settle time after its frame reached the screen: the second half
// of a double tap and a tap already on its way land on what the reader saw, not on
// what replaced it.
//
// Answers (the story's options, a question's はい, a notice's OK, the route pick) tell
// the careful reader from the impatient one by the reader's own pace:
// - a touch that begins less than kAnswerSettleMs after the answers came up is held back;
// - a reader who was tapping briskly (the touch before the answers came less than
//   kBriskPaceMs after the one before it) and goes on at that pace has the first touch
//   on the answers held back; one who read at a slower pace, or paused, answers at once;
// - once a touch was held back, the answers say so (heldBack()) and the next touch that
//   comes kRetryMs after the last one held back answers, the note having been in view
//   kNoteInViewMs: a reader tapping on faster than that answers nothing.
// A way back (いいえ, もどる), the menu button and Escape keep the settle time alone.
#include <cstdint>
#include <optional>

namespace story::app {

using Ms = std::uint64_t;

// Longer than the spacing of a double tap, shorter than a reader's look at a new screen.
inline constexpr Ms kSettleMs = 300;
// Answers take no touch sooner after they came up: a tap on its way, or a tap kept up
// from the texts before at 0.3 to 0.45 s, lands before the reader could read them.
inline constexpr Ms kAnswerSettleMs = 500;
// Touches closer together than this are a reader tapping on, not one reading each text.
inline constexpr Ms kBriskPaceMs = 950;
// A touch this long after the one before it is no longer part of a run of taps.
inline constexpr Ms kAnswerPauseMs = 1200;
// After a touch held back from the answers, the next one this long after it answers: a
// reader told to wait never waits longer than 0.6 s, and taps kept up at 0.5 s or
// faster answer nothing.
inline constexpr Ms kRetryMs = 550;
// ... and only once the note that a touch was held back has been in view this long.
inline constexpr Ms kNoteInViewMs = 500;

class TouchGate {
public:
    // What is in view changed; it came up at `at` (when the touch that brought it began,
    // or when it came by itself). `answers`: it asks the reader for an answer.
    void shown(Ms at, bool answers);
    // A frame reached the screen at `at`: the settle time of what came up runs from the
    // first one, and the note of a held-back touch is in view from the first after it.
    void drawn(Ms at);
    // Whether a touch (or a key) that began at `at` may act. Every touch counts towards
    // the reader's pace, whether it acts or not. `answering` false: the touch is on no
    // answer (a way back, the menu button, a place with no button) and keeps the settle
    // time alone.
    bool admits(Ms at, bool answering = true);
    // A touch was held back from the answers in view: they show that they wait for one
    // of its own.
    bool heldBack() const { return heldBack_; }

private:
    void holdBack(Ms at);

    Ms heldUntil_ = 0;   // the settle time of what is in view
    Ms cameAt_ = 0;      // when the answers in view came up
    bool answers_ = false;
    bool drawnYet_ = true;
    bool brisk_ = false;  // the reader was tapping on as the answers came
    std::optional<Ms> lastTouch_;
    std::optional<Ms> lastGap_;   // between the last two touches
    std::optional<Ms> lastHeld_;  // the last touch held back from the answers in view
    bool heldBack_ = false;
    bool noteDrawn_ = false;
    Ms noteAt_ = 0;  // when the note came into view
};

}  // namespace story::app
