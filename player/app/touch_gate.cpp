#include "app/touch_gate.h"

#include <algorithm>

namespace story::app {

void TouchGate::shown(Ms at, bool underTaps) {
    underTaps_ = underTaps;
    heldUntil_ = at + (underTaps ? kPauseMs : kSettleMs);
    drawnYet_ = false;
}

void TouchGate::drawn(Ms at) {
    if (drawnYet_) return;
    drawnYet_ = true;
    heldUntil_ = std::max(heldUntil_, at + kSettleMs);
}

bool TouchGate::admits(Ms at) {
    if (at >= heldUntil_) return true;
    // Under the story's taps the next one is likely on its way too.
    if (underTaps_) heldUntil_ = std::max(heldUntil_, at + kPauseMs);
    return false;
}

}  // namespace story::app
