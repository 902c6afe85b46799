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
    heldUntil_ = std::max(heldUntil_, at + (underTaps_ ? kPauseMs : kSettleMs));
}

bool TouchGate::admits(Ms at) {
    if (at >= heldUntil_) return true;
    heldUntil_ = std::max(heldUntil_, at + (underTaps_ ? kPauseMs : kSettleMs));
    return false;
}

}  // namespace story::app
