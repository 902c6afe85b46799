#pragma once
// Draws the player's own screens (app/screens.h) on the logical 720x1280 stage: a
// full screen of its own, or a dimmed panel over the story's frame, which the caller
// draws first.
#include <SDL.h>

#include "app/screens.h"
#include "sdl/text_renderer.h"

namespace story::sdl {

// Where a screen's pieces were drawn: every line of text, with the button or field it
// belongs to, and the frame they all stand in.
struct ScreenLayout {
    struct Text {
        std::string text;
        Rect rect;
        int button = -1;  // a line drawn on that button
        int field = -1;   // a field's own text
    };
    Rect frame;
    std::vector<Text> texts;
};

class ScreenPainter {
public:
    ScreenPainter(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}

    // `layout`, when given, gets where everything went.
    void draw(const app::Screen& screen, ScreenLayout* layout = nullptr);

private:
    void drawButton(const app::Button& button, int index, bool pressed);
    void drawField(const app::TextField& field, int index);
    void drawMenuMark(const Rect& r);
    // Centred lines from `y` down, broken to `width`; returns the y below them.
    double drawLines(const std::string& text, int size, Colour colour, double y, double width);
    // The panel a screen over the story stands in, or the frame of a screen of its own.
    static Rect frameOf(const app::Screen& screen);
    // The height of the screen's lines and message at `size`, broken to `width`.
    double textHeight(const app::Screen& screen, int size, double width);
    // How far down text from `top` may run: above the buttons and field labels below
    // it, inside the frame.
    double roomBelow(const app::Screen& screen, double top);
    // One line, as TextRenderer::draw, noted in the layout.
    void put(const std::string& text, int size, Colour colour, double x, double y, Align align, double maxWidth,
             int button = -1, int field = -1);

    SDL_Renderer* renderer_;
    TextRenderer& text_;
    ScreenLayout* layout_ = nullptr;
};

}  // namespace story::sdl
