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
    // `frame` is the surface `renderer` draws on (a software renderer's), in
    // kStageFormat; with it, the effects copy and darken a composed frame straight
    // into it. Without it every frame draws every layer.
    Painter(SDL_Renderer* renderer, TextRenderer& text, PictureCache& pictures, SDL_Surface* frame = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The story as the snapshot has it; `menuButton` adds the corner button, and
    // `optionsNote` a note over the options, where they are shown ("\n" breaks it).
    void drawStory(const Snapshot& snapshot, bool menuButton, const std::string& optionsNote = {});
    // Off: every frame draws every layer (for comparing the two ways, pixel for pixel).
    void setComposing(bool on) { composing_ = on; }
    // Times the still layers were drawn into a composed frame (for tests).
    int compositions() const { return compositions_; }

private:
    // During a fade the stage, the window and the options stand still, and during the
    // impact effect the nodes do (they only shake): those are drawn once into a frame
    // of their own, which each frame of the effect copies, darkened or moved.
    enum class Layer { None, Nodes, Still };
    bool compose(Layer layer, const Snapshot& s);
    void dropLayer();
    void drawNodes(const StageView& stage, double dx);
    void drawNode(const NodeView& node, double dx);
    void drawStandIn(const StandIn& standIn, double dx, double dy);
    void drawFigure(const StandIn& standIn, double dx, double dy);
    void drawFace(const StandIn& standIn, double dx, double dy);
    void drawWindow(const WindowView& window);
    void drawOptions(const std::vector<std::string>& captions);
    void drawOptionsNote(const std::string& note, int count);
    void drawMenuButton();

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    PictureCache& pictures_;
    SDL_Surface* frame_;
    bool composing_ = true;
    // The composed frame, with room to shake on either side (a still frame uses the
    // left part); kept only while an effect runs.
    SDL_Surface* layer_ = nullptr;
    Layer held_ = Layer::None;  // what `layer_` holds, drawn from `heldFor_`
    Snapshot heldFor_;
    int compositions_ = 0;
};

}  // namespace story::sdl
