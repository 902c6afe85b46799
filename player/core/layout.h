#pragma once
// Logical screen geometry shared by the engine's hit tests and every front end.
namespace story {

inline constexpr int kStageWidth = 720;
inline constexpr int kStageHeight = 1280;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

// Where option i of n stands while a choice is shown.
Rect optionRect(int index, int count);

}  // namespace story
