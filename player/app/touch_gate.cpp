#include "app/touch_gate.h"

#include <algorithm>

namespace story::app {

void TouchGate::shown(Ms at, bool answers) {
    answers_ = answers;
    cameAt_ = at;
    heldUntil_ = at + kSettleMs;
    drawnYet_ = false;
    // Only the reader's pace up to the moment the answers came tells how they read.
    brisk_ = answers && lastGap_ && *lastGap_ < kBriskPaceMs;
    lastHeld_.reset();
    heldBack_ = false;
    noteDrawn_ = false;
}

void TouchGate::drawn(Ms at) {
    if (!drawnYet_) {
        drawnYet_ = true;
        heldUntil_ = std::max(heldUntil_, at + kSettleMs);
    }
    if (heldBack_ && !noteDrawn_) {
        noteDrawn_ = true;
        noteAt_ = std::max(noteAt_, at);
    }
}

void TouchGate::holdBack(Ms at) {
    if (!heldBack_) {
        heldBack_ = true;
        noteAt_ = at;
    }
    lastHeld_ = std::max(lastHeld_.value_or(at), at);
}

bool TouchGate::admits(Ms at, bool answering) {
    const std::optional<Ms> before = lastTouch_;
    if (before && at >= *before) lastGap_ = at - *before;
    lastTouch_ = std::max(before.value_or(at), at);

    const bool asked = answers_ && answering;
    bool admitted = at >= heldUntil_;
    if (admitted && asked) {
        if (at < cameAt_ + kAnswerSettleMs) {
            admitted = false;
        } else if (lastHeld_) {
            // Told to wait: one more look is all it takes.
            admitted = at >= *lastHeld_ + kRetryMs && at >= noteAt_ + kNoteInViewMs;
        } else if (brisk_ && before && at < *before + kAnswerPauseMs) {
            // Still tapping on at the pace that brought the answers.
            admitted = false;
        }
    }
    if (!admitted && asked) holdBack(at);
    return admitted;
}

}  // namespace story::app
