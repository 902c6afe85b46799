#pragma once
// Japanese text through SDL2_ttf: one face at the few sizes the reader uses (and the
// next faces for a character it lacks, such as 𠮷). A face file is opened through the
// reading path (core/file_read.h); one that cannot be opened is logged and the next in
// the list takes its place. Each rendered line is kept as a texture (cached by text,
// size and colour) so that a text that stays up costs nothing to draw again. The kept lines are bounded by the bytes
// they take: a long reading brings thousands of lines, each a picture of its own.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdl/font.h"
#include "sdl/shapes.h"

namespace story::sdl {

enum class Align { Left, Centre, Right };

class TextRenderer {
public:
    // A few screens' worth of lines: the fullest of the player's screens holds less.
    static constexpr std::size_t kDefaultBudget = 4u << 20;
    // No line is rendered wider than this, nor from more than kMostLineBytes of text:
    // twice the stage's width, which a line narrowed to fit could still be drawn from.
    // What lies past it is not drawn at all.
    static constexpr int kMostLineWidth = 1440;
    static constexpr std::size_t kMostLineBytes = 2048;

    // Sizes in logical pixels; the face opens once and changes its size as asked.
    TextRenderer(SDL_Renderer* renderer, FontFace face, std::size_t byteBudget = kDefaultBudget);
    using Log = std::function<void(const std::string&)>;
    // `faces` in the order tried for each character; the first that opens is the
    // text's own. A face that cannot be opened is told to `log` (SDL_Log when empty).
    TextRenderer(SDL_Renderer* renderer, std::vector<FontFace> faces, std::size_t byteBudget = kDefaultBudget,
                 Log log = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return font_ != nullptr; }
    const std::string& problem() const { return problem_; }

    // Draws one line with its top at `y`; x is its left, centre or right by `align`.
    // A line wider than `maxWidth` (when above 0) is narrowed to fit; one wider than
    // kMostLineWidth loses its end first. Returns the width drawn.
    double draw(const std::string& text, int size, Colour colour, double x, double y, Align align = Align::Left,
                double maxWidth = 0);
    double width(const std::string& text, int size);
    int lineHeight(int size);
    // Breaks text to lines no wider than `width` by the rules of Japanese text
    // (app/line_breaks.h); "\n" starts a new line.
    std::vector<std::string> wrap(const std::string& text, int size, double width);
    // Whether any of the faces draws `c`.
    bool hasGlyph(char32_t c);
    // Drops the textures (the renderer lost them).
    void clear();

    std::size_t bytes() const { return bytes_; }     // what the kept lines take
    std::uint64_t renders() const { return renders_; }  // lines rendered so far

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::string key;  // set on the one line kept by nothing
    };
    // A run of text drawn with one face.
    struct Run {
        std::size_t face;
        std::string text;
    };
    // Opens one face through the reading path; null (and a line in the log) when it
    // cannot be had.
    TTF_Font* open(std::size_t face);
    TTF_Font* font(int size) { return font(0, size); }
    TTF_Font* font(std::size_t face, int size);
    // The face that draws `c`: the first that has it, else the text's own.
    std::size_t faceFor(char32_t c);
    std::vector<Run> runs(const std::string& text);
    SDL_Surface* render(const std::string& text, int size, Colour colour);
    const Line* line(const std::string& text, int size, Colour colour);
    // The start of `text` that a line is rendered from: within kMostLineBytes and kMostLineWidth.
    static std::string drawnPart(TTF_Font* f, const std::string& text);

    SDL_Renderer* renderer_;
    std::vector<FontFace> faces_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t renders_ = 0;
    TTF_Font* font_ = nullptr;  // fonts_[0]
    // Opened when first needed; a face that does not open stays null and is skipped.
    std::vector<TTF_Font*> fonts_;
    std::vector<int> sizes_;
    std::vector<bool> tried_;
    Log log_;
    std::string problem_;
    // Least recently used first.
    std::list<std::string> order_;
    // The last line drawn that was too large for the budget: kept until the next one.
    Line unkept_;
    std::unordered_map<std::string, std::pair<Line, std::list<std::string>::iterator>> lines_;
};

}  // namespace story::sdl
