#include "sdl/text_renderer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/line_breaks.h"
#include "app/name_rules.h"
#include "core/file_read.h"
#include "core/texts.h"

namespace story::sdl {

namespace {

constexpr int kGlyphCheckSize = 30;

std::size_t bytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontFace face, std::size_t byteBudget)
    : TextRenderer(renderer, std::vector<FontFace>{std::move(face)}, byteBudget) {}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::vector<FontFace> faces, std::size_t byteBudget, Log log)
    : renderer_(renderer), faces_(std::move(faces)), budget_(byteBudget), log_(std::move(log)) {
    if (faces_.empty()) {
        problem_ = "no font to draw with";
        return;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        problem_ = std::string("the text library did not start: ") + TTF_GetError();
        return;
    }
    fonts_.assign(faces_.size(), nullptr);
    sizes_.assign(faces_.size(), 0);
    tried_.assign(faces_.size(), false);
    // One face for every size: a CJK face takes megabytes, a size change takes nothing.
    // The first face that opens is the text's own; those before it are logged and left.
    while (!faces_.empty() && !(font_ = font(0, kGlyphCheckSize))) {
        faces_.erase(faces_.begin());
        fonts_.erase(fonts_.begin());
        sizes_.erase(sizes_.begin());
        tried_.erase(tried_.begin());
    }
    if (!font_) problem_ = "none of the fonts could be opened (the log says why of each)";
}

TextRenderer::~TextRenderer() {
    clear();
    for (TTF_Font* f : fonts_) {
        if (f) TTF_CloseFont(f);
    }
}

TTF_Font* TextRenderer::open(std::size_t face) {
    const FontFace& f = faces_[face];
    auto fail = [&](const std::string& why) -> TTF_Font* {
        // The path as the setting wrote it, however long: quoted once, cut short.
        const std::string line =
            "font " + excerpt(f.file) + " (face " + std::to_string(f.index) + ") cannot be used: " + why;
        if (log_) {
            log_(line);
        } else {
            SDL_Log("%s", line.c_str());
        }
        return nullptr;
    };
    // Through the reading path: a FIFO named as the font is not waited on.
    std::string why;
    std::size_t size = 0;
    const int fd = openToRead(f.file, fileBound::kFont, why, &size, "the file");
    if (fd < 0) return fail(why);
    if (size == 0) {
        ::close(fd);
        return fail("the file is empty");
    }
    // Read as the text library reads a font it opens by name: through a stream, the
    // tables it needs as it needs them.
    std::FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        ::close(fd);
        return fail(std::string("it cannot be read: ") + std::strerror(errno));
    }
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
        std::fclose(stream);
        return fail(SDL_GetError());
    }
    TTF_Font* font = TTF_OpenFontIndexRW(rw, 1, kGlyphCheckSize, f.index);
    if (!font) return fail(TTF_GetError());
    // The light auto-hinter, never the font's own glyph programs: those run as long as
    // the font says (up to the library's limit of a million instructions a glyph) on
    // the drawing thread, at every size change. The CJK faces are CFF, which the light
    // mode hints as before.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

void TextRenderer::clear() {
    for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.first.texture);
    lines_.clear();
    order_.clear();
    bytes_ = 0;
    if (unkept_.texture) SDL_DestroyTexture(unkept_.texture);
    unkept_ = Line{};
}

TTF_Font* TextRenderer::font(std::size_t face, int size) {
    if (face >= fonts_.size() || (face > 0 && !font_)) return nullptr;
    if (!tried_[face]) {
        tried_[face] = true;
        fonts_[face] = open(face);
        sizes_[face] = kGlyphCheckSize;
    }
    TTF_Font* f = fonts_[face];
    if (f && size != sizes_[face] && TTF_SetFontSize(f, size) == 0) sizes_[face] = size;
    return f;
}

std::size_t TextRenderer::faceFor(char32_t c) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        TTF_Font* f = font(i, sizes_[i] ? sizes_[i] : kGlyphCheckSize);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0) return i;
    }
    return 0;
}

std::vector<TextRenderer::Run> TextRenderer::runs(const std::string& text) {
    std::vector<Run> out;
    std::vector<char32_t> chars;
    if (faces_.size() < 2 || !app::decodeUtf8(text, chars)) return {Run{0, text}};
    // A text that decodes is in the shortest form, so each character's bytes follow
    // from the character itself.
    std::size_t at = 0;
    for (char32_t c : chars) {
        const std::size_t bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const std::size_t face = faceFor(c);
        if (out.empty() || out.back().face != face) out.push_back(Run{face, {}});
        out.back().text.append(text, at, bytes);
        at += bytes;
    }
    return out;
}

SDL_Surface* TextRenderer::render(const std::string& text, int size, Colour c) {
    const SDL_Color ink{c.r, c.g, c.b, 255};
    std::vector<Run> pieces = runs(text);
    if (pieces.size() == 1) {
        TTF_Font* f = font(pieces[0].face, size);
        return f ? TTF_RenderUTF8_Blended(f, pieces[0].text.c_str(), ink) : nullptr;
    }
    // Each run in its own face, set on one baseline.
    std::vector<SDL_Surface*> parts;
    std::vector<int> ascents;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : pieces) {
        TTF_Font* f = font(run.face, size);
        SDL_Surface* part = f ? TTF_RenderUTF8_Blended(f, run.text.c_str(), ink) : nullptr;
        if (!part) continue;
        parts.push_back(part);
        ascents.push_back(TTF_FontAscent(f));
        width += part->w;
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, part->h - TTF_FontAscent(f));
    }
    SDL_Surface* whole = parts.empty() ? nullptr
                                       : SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1),
                                                                        32, SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (whole) {
            SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - ascents[i], parts[i]->w, parts[i]->h};
            SDL_BlitSurface(parts[i], nullptr, whole, &at);
        }
        x += parts[i]->w;
        SDL_FreeSurface(parts[i]);
    }
    return whole;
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
    if (!font_ || text.empty()) return nullptr;
    // The cut is measured in the first face; a run another face draws is near enough in
    // width for a bound that only keeps an endless line from being rendered whole.
    const std::string drawn = drawnPart(font(size), text);
    if (drawn.empty()) return nullptr;
    SDL_Surface* surface = render(drawn, size, c);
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
    if (!font_ || text.empty()) return 0;
    double total = 0;
    for (const Run& run : runs(text)) {
        TTF_Font* f = font(run.face, size);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

int TextRenderer::lineHeight(int size) {
    TTF_Font* f = font(size);
    return f ? TTF_FontLineSkip(f) : size;
}

std::vector<std::string> TextRenderer::wrap(const std::string& text, int size, double maxWidth) {
    return app::breakLines(text, maxWidth, [this, size](const std::string& piece) { return width(piece, size); });
}

bool TextRenderer::hasGlyph(char32_t c) {
    if (!font_) return false;
    const std::size_t face = faceFor(c);
    TTF_Font* f = font(face, sizes_[face]);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

}  // namespace story::sdl
