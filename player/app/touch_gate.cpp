#include "app/touch_gate.h"

#include <algorithm>

namespace story::app {

void TouchGate::shown(Ms at, bool answers) {
    answers_ = answers;
    heldUntil_ = at + kSettleMs;
    drawnYet_ = false;
    heldBack_ = false;
}

void TouchGate::drawn(Ms at) {
    if (drawnYet_) return;
    drawnYet_ = true;
    heldUntil_ = std::max(heldUntil_, at + kSettleMs);
}

bool TouchGate::admits(Ms at, bool answering) {
    const bool paused = !lastTouch_ || at >= *lastTouch_ + kAnswerPauseMs;
    lastTouch_ = std::max(lastTouch_.value_or(at), at);
    const bool asked = answers_ && answering;
    if (at >= heldUntil_ && (!asked || paused)) return true;
    if (asked) heldBack_ = true;
    return false;
}

}  // namespace story::app
