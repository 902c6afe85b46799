#include "sdl/text_renderer.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "app/name_rules.h"

namespace story::sdl {

namespace {

constexpr int kGlyphCheckSize = 30;

std::size_t bytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFace face, std::size_t byteBudget)
    : renderer_(renderer), face_(std::move(face)), budget_(byteBudget) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        problem_ = std::string("the text library did not start: ") + TTF_GetError();
        return;
    }
    // One face for every size: a CJK face takes megabytes, a size change takes nothing.
    font_ = TTF_OpenFontIndex(face_.file.c_str(), kGlyphCheckSize, face_.index);
    if (!font_) {
        problem_ = "cannot open the font " + face_.file + ": " + TTF_GetError();
        return;
    }
    size_ = kGlyphCheckSize;
}

TextRenderer::~TextRenderer() {
    clear();
    if (font_) TTF_CloseFont(font_);
}

void TextRenderer::clear() {
    for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.first.texture);
    lines_.clear();
    order_.clear();
    bytes_ = 0;
    if (unkept_.texture) SDL_DestroyTexture(unkept_.texture);
    unkept_ = Line{};
}

TTF_Font* TextRenderer::font(int size) {
    if (!font_) return nullptr;
    if (size != size_ && TTF_SetFontSize(font_, size) == 0) size_ = size;
    return font_;
}

std::string TextRenderer::drawnPart(TTF_Font* f, const std::string& text) {
    std::size_t cut = std::min(text.size(), kMostLineBytes);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    std::string part = text.substr(0, cut);
    int extent = 0, count = 0;
    if (!f || TTF_MeasureUTF8(f, part.c_str(), kMostLineWidth, &extent, &count) != 0) return part;
    // `count` is in characters: the byte where the first one that does not fit begins.
    std::size_t at = 0;
    for (int n = 0; n < count && at < part.size(); ++n) {
        do {
            ++at;
        } while (at < part.size() && (static_cast<unsigned char>(part[at]) & 0xC0) == 0x80);
    }
    part.resize(at);
    return part;
}

const TextRenderer::Line* TextRenderer::line(const std::string& text, int size, Colour c) {
    // Keyed by no more than the bytes a line is drawn from: texts that agree that far
    // are drawn alike.
    std::string key = std::to_string(size) + ":" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                      std::to_string(c.b) + "," + std::to_string(c.a) + ":" +
                      text.substr(0, std::min(text.size(), kMostLineBytes));
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        order_.splice(order_.end(), order_, it->second.second);
        return &it->second.first;
    }
    if (unkept_.texture && unkept_.key == key) return &unkept_;
    TTF_Font* f = font(size);
    if (!f || text.empty()) return nullptr;
    const std::string drawn = drawnPart(f, text);
    if (drawn.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, drawn.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!surface) return nullptr;
    Line made;
    made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    made.w = surface->w;
    made.h = surface->h;
    SDL_FreeSurface(surface);
    if (!made.texture) return nullptr;
    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(made.texture, c.a);
    ++renders_;
    // Least recently drawn go first. A line drawn earlier in this frame may go too:
    // SDL finishes drawing with a texture before it is destroyed.
    const std::size_t bytes = bytesOf(made.w, made.h);
    if (bytes > budget_) {
        // Kept by nothing: it would push out every other line and still not fit.
        if (unkept_.texture) SDL_DestroyTexture(unkept_.texture);
        unkept_ = made;
        unkept_.key = key;
        return &unkept_;
    }
    while (bytes_ + bytes > budget_ && !order_.empty()) {
        auto oldest = lines_.find(order_.front());
        SDL_DestroyTexture(oldest->second.first.texture);
        bytes_ -= bytesOf(oldest->second.first.w, oldest->second.first.h);
        lines_.erase(oldest);
        order_.pop_front();
    }
    bytes_ += bytes;
    order_.push_back(key);
    auto placed = lines_.emplace(key, std::make_pair(made, std::prev(order_.end())));
    return &placed.first->second.first;
}

double TextRenderer::draw(const std::string& text, int size, Colour colour, double x, double y, Align align,
                          double maxWidth) {
    const Line* l = line(text, size, colour);
    if (!l) return 0;
    double w = l->w;
    if (maxWidth > 0 && w > maxWidth) w = maxWidth;
    double left = x;
    if (align == Align::Centre) left = x - w / 2;
    if (align == Align::Right) left = x - w;
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(y), static_cast<float>(w), static_cast<float>(l->h)};
    SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
    return w;
}

double TextRenderer::width(const std::string& text, int size) {
    TTF_Font* f = font(size);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextRenderer::lineHeight(int size) {
    TTF_Font* f = font(size);
    return f ? TTF_FontLineSkip(f) : size;
}

std::vector<std::string> TextRenderer::wrap(const std::string& text, int size, double maxWidth) {
    return app::breakLines(text, maxWidth, [this, size](const std::string& piece) { return width(piece, size); });
}

bool TextRenderer::hasGlyph(char32_t c) {
    TTF_Font* f = font_;
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

}  // namespace story::sdl
