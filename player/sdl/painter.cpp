#include "sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace story::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The reader's own look: night blue panels, cream ink, a line of old gold.
constexpr Colour kInk{246, 240, 228, 255};
constexpr Colour kInkDim{170, 168, 182, 255};
constexpr Colour kGold{214, 186, 122, 255};
constexpr Colour kWindowFill{16, 20, 40, 218};
constexpr Colour kPlateFill{112, 44, 62, 240};
constexpr Colour kOptionFill{250, 246, 236, 242};
constexpr Colour kOptionInk{44, 36, 56, 255};

Colour darker(Colour c, double f) {
    return Colour{static_cast<Uint8>(c.r * f), static_cast<Uint8>(c.g * f), static_cast<Uint8>(c.b * f), c.a};
}

const Rect kStage{0, 0, kStageWidth, kStageHeight};
const Rect kInset{130, 330, 460, 560};
// A note about the options stands across the stage, above them.
constexpr double kNoteLeft = 40;
constexpr double kNoteWidth = 640;
constexpr int kNoteSize = 26;

// The impact effect moves the nodes at most this far either way.
constexpr int kShakeMost = 22;
constexpr int kShakeRoom = kShakeMost + 2;

bool sameNode(const NodeView& a, const NodeView& b) { return a.path == b.path && a.x == b.x && a.y == b.y; }

bool sameStage(const StageView& a, const StageView& b) {
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        if (!sameNode(a.nodes[i], b.nodes[i])) return false;
    }
    return true;
}

// Writes `from` (at column `fromX` of its rows) into `to`, under a fill of grey
// `level` at opacity `alpha`, with the very arithmetic of the renderer's blended fill
// (each channel c becomes c * (255 - alpha) / 255 + level * alpha / 255, alpha too):
// one pass over the frame instead of a copy and a blend.
void copyUnderFill(const SDL_Surface* from, int fromX, SDL_Surface* to, Uint8 level, Uint8 alpha) {
    const unsigned inva = 255u - alpha;
    const unsigned add = level * static_cast<unsigned>(alpha) / 255u;
    Uint8 table[256];
    for (unsigned v = 0; v < 256; ++v) table[v] = static_cast<Uint8>(inva * v / 255u + add);
    Uint8 alphaTable[256];
    for (unsigned v = 0; v < 256; ++v) alphaTable[v] = static_cast<Uint8>(inva * v / 255u + alpha);
    for (int y = 0; y < to->h; ++y) {
        const auto* src = static_cast<const Uint8*>(from->pixels) + y * from->pitch + fromX * 4;
        auto* dst = static_cast<Uint8*>(to->pixels) + y * to->pitch;
        if (alpha == 0) {
            std::memcpy(dst, src, static_cast<std::size_t>(to->w) * 4);
            continue;
        }
        // ARGB8888 in memory: blue, green, red, alpha.
        for (int x = 0; x < to->w * 4; x += 4) {
            dst[x] = table[src[x]];
            dst[x + 1] = table[src[x + 1]];
            dst[x + 2] = table[src[x + 2]];
            dst[x + 3] = alphaTable[src[x + 3]];
        }
    }
}

bool sameWindow(const WindowView& a, const WindowView& b) {
    return a.visible == b.visible && a.hasText == b.hasText && a.narration == b.narration && a.plate == b.plate &&
           a.lines == b.lines && a.awaitingTap == b.awaitingTap;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextRenderer& text, PictureCache& pictures, SDL_Surface* frame)
    : renderer_(renderer), text_(text), pictures_(pictures), frame_(frame) {
    composing_ = frame_ && frame_->format->format == kStageFormat && frame_->w == kStageWidth &&
                 frame_->h == kStageHeight;
}

Painter::~Painter() { dropLayer(); }

void Painter::dropLayer() {
    if (layer_) SDL_FreeSurface(layer_);
    layer_ = nullptr;
    held_ = Layer::None;
}

// ---- The story ----------------------------------------------------------------------

void Painter::drawStory(const Snapshot& s, bool menuButton, const std::string& optionsNote) {
    pictures_.beginFrame();

    // The impact effect: a short shake that dies away, with a flash at its start.
    double shake = 0;
    double flash = 0;
    if (s.impact >= 0) {
        const double t = std::clamp(s.impact, 0.0, 1.0);
        shake = std::round(kShakeMost * (1 - t) * std::sin(t * 2 * kPi * 4));
        flash = t < 0.2 ? 0.55 * (1 - t / 0.2) : 0;
    }
    const Uint8 darkness = static_cast<Uint8>(std::lround(std::clamp(s.darkness, 0.0, 1.0) * 255));
    Layer layer = Layer::None;
    if (composing_ && s.impact >= 0) {
        layer = Layer::Nodes;
    } else if (composing_ && darkness > 0 && darkness < 255) {
        layer = Layer::Still;
    }
    if (layer == Layer::None) {
        dropLayer();
    } else if (!compose(layer, s)) {
        layer = Layer::None;
    }

    bool darkened = false;
    if (layer == Layer::Still) {
        SDL_RenderFlush(renderer_);
        copyUnderFill(layer_, 0, frame_, 0, darkness);
        darkened = true;
    } else {
        if (layer == Layer::Nodes) {
            SDL_RenderFlush(renderer_);
            copyUnderFill(layer_, kShakeRoom - static_cast<int>(shake), frame_, 255,
                          static_cast<Uint8>(flash * 255));
        } else {
            fillRect(renderer_, kStage, Colour{0, 0, 0, 255});
            drawNodes(s.stage, shake);
            if (flash > 0) fillRect(renderer_, kStage, Colour{255, 255, 255, static_cast<Uint8>(flash * 255)});
        }
        drawWindow(s.window);
        if (!s.options.empty()) drawOptions(s.options);
    }
    if (s.darkness > 0 && !darkened) {
        fillRect(renderer_, kStage, Colour{0, 0, 0, static_cast<Uint8>(std::lround(std::clamp(s.darkness, 0.0, 1.0) * 255))});
    }
    if (!optionsNote.empty() && !s.options.empty()) drawOptionsNote(optionsNote, static_cast<int>(s.options.size()));
    if (menuButton) drawMenuButton();
}

void Painter::drawNodes(const StageView& stage, double dx) {
    // Parents first, each face over its body, the second slot over the first.
    static const int kOrder[6] = {0, 1, 2, 4, 3, 5};
    for (int i : kOrder) drawNode(stage.nodes[static_cast<std::size_t>(i)], dx);
}

bool Painter::compose(Layer layer, const Snapshot& s) {
    const bool same = held_ == layer && sameStage(heldFor_.stage, s.stage) &&
                      (layer == Layer::Nodes || (sameWindow(heldFor_.window, s.window) && heldFor_.options == s.options));
    if (same && layer_) {
        // The pictures are not drawn this frame, but they are still on screen.
        for (const auto& node : s.stage.nodes) pictures_.get(node.path);
        return true;
    }
    held_ = Layer::None;
    const int width = kStageWidth + 2 * kShakeRoom;
    if (!layer_) layer_ = SDL_CreateRGBSurfaceWithFormat(0, width, kStageHeight, 32, kStageFormat);
    if (!layer_) return false;
    if (layer == Layer::Still) {
        // Drawn where it shows, then kept: the still frame is the stage-sized frame itself.
        fillRect(renderer_, kStage, Colour{0, 0, 0, 255});
        drawNodes(s.stage, 0);
        drawWindow(s.window);
        if (!s.options.empty()) drawOptions(s.options);
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < kStageHeight; ++y) {
            std::memcpy(static_cast<Uint8*>(layer_->pixels) + y * layer_->pitch,
                        static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch,
                        static_cast<std::size_t>(kStageWidth) * 4);
        }
        held_ = layer;
        heldFor_ = s;
        ++compositions_;
        return true;
    }
    // The nodes with the room around them that the shake brings into view: drawn by
    // the renderer on a target of its own, then read back once.
    SDL_Texture* target = SDL_CreateTexture(renderer_, kStageFormat, SDL_TEXTUREACCESS_TARGET, width, kStageHeight);
    if (!target) return false;
    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        fillRect(renderer_, Rect{0, 0, static_cast<double>(width), kStageHeight}, Colour{0, 0, 0, 255});
        drawNodes(s.stage, kShakeRoom);
        ok = SDL_RenderReadPixels(renderer_, nullptr, kStageFormat, layer_->pixels, layer_->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    if (!ok) return false;
    held_ = layer;
    heldFor_ = s;
    ++compositions_;
    return true;
}

void Painter::drawNode(const NodeView& node, double dx) {
    if (node.path.empty()) return;
    // Offsets land on whole pixels: a scroll that ends at 0 draws exactly where a
    // full-screen picture does.
    const double x = std::round(node.x) + dx;
    const double y = std::round(node.y);
    if (const Picture* picture = pictures_.get(node.path)) {
        if (!picture->texture) return;  // wholly transparent
        // The file covers the stage; the kept part stands where it stood in the file.
        const double sx = static_cast<double>(kStageWidth) / picture->fullW;
        const double sy = static_cast<double>(kStageHeight) / picture->fullH;
        SDL_FRect dst{static_cast<float>(x + picture->kept.x * sx), static_cast<float>(y + picture->kept.y * sy),
                      static_cast<float>(picture->kept.w * sx), static_cast<float>(picture->kept.h * sy)};
        SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
        return;
    }
    drawStandIn(describeStandIn(node.path), x, y);
}

void Painter::drawStandIn(const StandIn& st, double dx, double dy) {
    switch (st.kind) {
        case StandInKind::Plain:
            fillRect(renderer_, Rect{dx, dy, kStageWidth, kStageHeight}, st.colour);
            return;
        case StandInKind::FullScreen: {
            fillRect(renderer_, Rect{dx, dy, kStageWidth, kStageHeight}, st.colour);
            strokeRoundedRect(renderer_, Rect{dx + 24, dy + 24, kStageWidth - 48, kStageHeight - 48}, 18, 3,
                              kInk.withAlpha(70));
            // Near the top: characters stand over the middle and the window covers the foot.
            text_.draw(st.title, 36, kInk, dx + kStageWidth / 2.0, dy + 60, Align::Centre, kStageWidth - 80);
            text_.draw(st.detail, 26, kInk.withAlpha(190), dx + kStageWidth / 2.0, dy + 112, Align::Centre);
            return;
        }
        case StandInKind::Body:
        case StandInKind::Figure:
            drawFigure(st, dx, dy);
            return;
        case StandInKind::Face:
            drawFace(st, dx, dy);
            return;
        case StandInKind::Inset: {
            const Rect r{kInset.x + dx, kInset.y + dy, kInset.w, kInset.h};
            fillRoundedRect(renderer_, r, 20, st.colour.withAlpha(235));
            strokeRoundedRect(renderer_, r, 20, 4, kInk.withAlpha(150));
            text_.draw(st.title, 30, kInk, r.x + r.w / 2, r.y + r.h / 2 - 30, Align::Centre, r.w - 40);
            text_.draw(st.detail, 22, kInk.withAlpha(190), r.x + r.w / 2, r.y + r.h / 2 + 16, Align::Centre);
            return;
        }
    }
}

void Painter::drawFigure(const StandIn& st, double dx, double dy) {
    const FigureShape f = figureShape(st.placement);
    const double cx = f.centreX + dx;
    const Colour edge = darker(st.colour, 0.6);
    const Rect body{cx - f.shoulderWidth / 2, f.bodyTop + dy, f.shoulderWidth, kStageHeight - f.bodyTop + 200};
    fillRoundedRect(renderer_, body, f.shoulderWidth * 0.28, edge);
    fillRoundedRect(renderer_, Rect{body.x + 5, body.y + 5, body.w - 10, body.h}, f.shoulderWidth * 0.28 - 5, st.colour);
    fillEllipse(renderer_, cx, f.headY + dy, f.headRadius + 5, f.headRadius * 1.12 + 5, edge);
    fillEllipse(renderer_, cx, f.headY + dy, f.headRadius, f.headRadius * 1.12, st.colour);
    const double labelY = f.bodyTop + dy + f.shoulderWidth * 0.18;
    if (st.kind == StandInKind::Body) {
        text_.draw(st.title, 36, kOptionInk, cx, labelY, Align::Centre);
        text_.draw(st.detail, 26, kOptionInk, cx, labelY + 48, Align::Centre);
    } else {
        text_.draw(st.title, 26, kOptionInk, cx, labelY, Align::Centre, f.shoulderWidth - 20);
    }
}

void Painter::drawFace(const StandIn& st, double dx, double dy) {
    const FigureShape f = figureShape(st.placement);
    const double cx = f.centreX + dx;
    const double cy = f.headY + dy;
    const double r = f.headRadius;
    fillEllipse(renderer_, cx - r * 0.36, cy - r * 0.08, r * 0.13, r * 0.17, st.colour);
    fillEllipse(renderer_, cx + r * 0.36, cy - r * 0.08, r * 0.13, r * 0.17, st.colour);
    fillEllipse(renderer_, cx, cy + r * 0.48, r * 0.30, r * 0.09, st.colour);
    // The expression, on a tag over the head.
    const double w = std::max(70.0, text_.width(st.detail, 22) + 24);
    const Rect tag{cx - w / 2, cy - r * 1.12 - 44, w, 34};
    fillRoundedRect(renderer_, tag, 10, st.colour);
    text_.draw(st.detail, 22, kInk, cx, tag.y + 3, Align::Centre);
}

void Painter::drawWindow(const WindowView& w) {
    // The empty narration shows the stage alone.
    if (!w.visible || !w.hasText || w.lines.empty()) return;
    fillRoundedRect(renderer_, kWindowRect, 22, kWindowFill);
    strokeRoundedRect(renderer_, kWindowRect, 22, 2, kGold.withAlpha(200));
    const double maxWidth = kWindowRect.x + kWindowRect.w - kTextLeft - 28;
    for (std::size_t i = 0; i < w.lines.size() && i < 4; ++i) {
        text_.draw(w.lines[i], kTextSize, kInk, kTextLeft, kTextTop + static_cast<double>(i) * kLineStep, Align::Left,
                   maxWidth);
    }
    if (!w.narration && !w.plate.empty()) {
        const double width = std::max(140.0, text_.width(w.plate, kTextSize) + 56);
        const Rect plate{kPlateRect.x, kPlateRect.y, width, kPlateRect.h};
        fillRoundedRect(renderer_, plate, 14, kPlateFill);
        strokeRoundedRect(renderer_, plate, 14, 2, kGold);
        text_.draw(w.plate, kTextSize, kInk, plate.x + width / 2, plate.y + 9, Align::Centre, width - 24);
    }
    if (w.awaitingTap) {
        // A still mark: a blinking one would keep the reader drawing while it waits.
        const float x = static_cast<float>(kWindowRect.x + kWindowRect.w - 44);
        const float y = static_cast<float>(kWindowRect.y + kWindowRect.h - 40);
        fillTriangle(renderer_, SDL_FPoint{x, y}, SDL_FPoint{x + 24, y}, SDL_FPoint{x + 12, y + 16}, kGold);
    }
}

void Painter::drawOptions(const std::vector<std::string>& captions) {
    const int n = static_cast<int>(captions.size());
    for (int i = 0; i < n; ++i) {
        // Exactly where the engine's hit test looks for them.
        const Rect r = optionRect(i, n);
        fillRoundedRect(renderer_, Rect{r.x + 4, r.y + 6, r.w, r.h}, 24, Colour{0, 0, 0, 90});
        fillRoundedRect(renderer_, r, 24, kOptionFill);
        strokeRoundedRect(renderer_, r, 24, 3, kGold);
        const double top = r.y + (r.h - text_.lineHeight(kTextSize)) / 2;
        text_.draw(captions[static_cast<std::size_t>(i)], kTextSize, kOptionInk, r.x + r.w / 2, top, Align::Centre,
                   r.w - 40);
    }
}

void Painter::drawOptionsNote(const std::string& note, int count) {
    // On a band of its own just above the first option, clear of the stage's pictures.
    const std::vector<std::string> lines = text_.wrap(note, kNoteSize, kNoteWidth - 40);
    const double step = text_.lineHeight(kNoteSize);
    const double h = step * static_cast<double>(lines.size()) + 20;
    const Rect band{kNoteLeft, optionRect(0, count).y - 18 - h, kNoteWidth, h};
    fillRoundedRect(renderer_, band, 16, kWindowFill);
    strokeRoundedRect(renderer_, band, 16, 2, kGold.withAlpha(200));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text_.draw(lines[i], kNoteSize, kInk, kStageWidth / 2.0, band.y + 10 + step * static_cast<double>(i),
                   Align::Centre, kNoteWidth - 40);
    }
}

void Painter::drawMenuButton() {
    const Rect& r = app::kMenuButton;
    fillRoundedRect(renderer_, r, 16, Colour{16, 20, 40, 170});
    strokeRoundedRect(renderer_, r, 16, 2, kGold.withAlpha(180));
    for (int i = 0; i < 3; ++i) {
        fillRoundedRect(renderer_, Rect{r.x + 16, r.y + 19 + i * 12, r.w - 32, 4}, 2, kInk);
    }
}

}  // namespace story::sdl
