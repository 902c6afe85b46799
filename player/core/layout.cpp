#include "layout.h"

namespace story {

Rect optionRect(int index, int count) {
    // Options stack in the middle of the screen, above the message window.
    constexpr double width = 600;
    constexpr double height = 112;
    constexpr double gap = 36;
    const double total = count * height + (count - 1) * gap;
    const double top = 560 - total / 2;
    return Rect{(kStageWidth - width) / 2, top + index * (height + gap), width, height};
}

}  // namespace story
