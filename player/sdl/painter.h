#pragma once
// Draws what the reader sees of the story on the logical 720x1280 stage: the engine's
// snapshot (the six nodes, the impact effect, the fade, the message window with its
// plate, the options). The window and the PNG frames of the headless runner both draw
// through here; the player's own screens are screen_painter.h's.
#include <SDL.h>

#include "app/screens.h"
#include "core/engine.h"
#include "sdl/picture_cache.h"
#include "sdl/stand_in.h"
#include "sdl/text_renderer.h"

namespace story::sdl {

// Where the message window and the name plate stand.
inline constexpr Rect kWindowRect{16, 1012, 688, 244};
inline constexpr double kTextLeft = 44;
inline constexpr double kTextTop = 1050;
inline constexpr double kLineStep = 56;
inline constexpr int kTextSize = 30;
inline constexpr Rect kPlateRect{28, 952, 0, 58};  // width follows the name
// The one pixel format the window's frames and the PNG frames are drawn in: blending
// rounds differently from one format to another, and the two must match pixel for pixel.
inline constexpr Uint32 kStageFormat = SDL_PIXELFORMAT_ARGB8888;

class Painter {
public:
    Painter(SDL_Renderer* renderer, TextRenderer& text, PictureCache& pictures);

    // The story as the snapshot has it; `menuButton` adds the corner button.
    void drawStory(const Snapshot& snapshot, bool menuButton);

private:
    void drawNode(const NodeView& node, double dx);
    void drawStandIn(const StandIn& standIn, double dx, double dy);
    void drawFigure(const StandIn& standIn, double dx, double dy);
    void drawFace(const StandIn& standIn, double dx, double dy);
    void drawWindow(const WindowView& window);
    void drawOptions(const std::vector<std::string>& captions);
    void drawMenuButton();

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    PictureCache& pictures_;
};

}  // namespace story::sdl
