#include "sdl/screen_painter.h"

#include <algorithm>

#include "app/name_rules.h"

namespace story::sdl {

namespace {

// The reader's own look: night blue panels, cream ink, a line of old gold.
constexpr Colour kInk{246, 240, 228, 255};
constexpr Colour kInkDim{170, 168, 182, 255};
constexpr Colour kGold{214, 186, 122, 255};
constexpr Colour kFieldFill{250, 246, 236, 242};
constexpr Colour kFieldInk{44, 36, 56, 255};
constexpr Colour kScreenTop{30, 32, 62, 255};
constexpr Colour kScreenBottom{10, 10, 22, 255};
constexpr Colour kPanelFill{20, 22, 44, 240};
constexpr Colour kButtonFill{54, 58, 98, 255};
constexpr Colour kButtonPressed{84, 90, 140, 255};
constexpr Colour kButtonRead{104, 88, 52, 255};
constexpr Colour kButtonOff{36, 38, 54, 255};
constexpr Colour kButtonUnwritten{30, 32, 48, 255};
constexpr Colour kBadgeRead{214, 186, 122, 255};
constexpr Colour kBadgeBookmark{178, 62, 84, 255};
constexpr Colour kProblem{244, 140, 136, 255};
constexpr Colour kNotice{170, 210, 240, 255};

const Rect kStage{0, 0, kStageWidth, kStageHeight};
constexpr int kLineSize = 26;
constexpr int kNoteSize = 24;
constexpr int kSmallNoteSize = 22;

}  // namespace

double ScreenPainter::drawLines(const std::string& text, int size, Colour colour, double y, double width) {
    const int step = text_.lineHeight(size) + 4;
    for (const auto& piece : text_.wrap(text, size, width)) {
        text_.draw(piece, size, colour, kStageWidth / 2.0, y, Align::Centre);
        y += step;
    }
    return y;
}

void ScreenPainter::draw(const app::Screen& screen) {
    double y = 0;
    double width = 600;
    if (screen.overStory) {
        // The story's frame stays in view, dimmed, behind a panel.
        fillRect(renderer_, kStage, Colour{0, 0, 0, 170});
        const Rect panel = screen.panel.w > 0 ? screen.panel : Rect{60, 300, 600, 560};
        fillRoundedRect(renderer_, panel, 28, kPanelFill);
        strokeRoundedRect(renderer_, panel, 28, 3, kGold);
        text_.draw(screen.title, 36, kInk, kStageWidth / 2.0, panel.y + 36, Align::Centre, panel.w - 60);
        fillRect(renderer_, Rect{kStageWidth / 2.0 - 90, panel.y + 96, 180, 2}, kGold.withAlpha(160));
        y = panel.y + 118;
        width = panel.w - 80;
    } else {
        fillGradient(renderer_, kStage, kScreenTop, kScreenBottom);
        strokeRoundedRect(renderer_, Rect{20, 20, kStageWidth - 40, kStageHeight - 40}, 24, 2, kGold.withAlpha(110));
        // The start screen and the short ones (a question, a notice) stand in the middle.
        const bool middle = screen.kind == app::ScreenKind::Start || screen.kind == app::ScreenKind::Confirm ||
                            screen.kind == app::ScreenKind::Notice;
        const double titleY = middle ? 360 : 110;
        text_.draw(screen.title, 44, kInk, kStageWidth / 2.0, titleY, Align::Centre, kStageWidth - 160);
        fillRect(renderer_, Rect{kStageWidth / 2.0 - 120, titleY + 70, 240, 2}, kGold);
        y = titleY + 100;
    }
    for (const auto& line : screen.lines) y = drawLines(line, kLineSize, kInkDim, y, width);
    if (!screen.message.empty()) {
        drawLines(screen.message, kLineSize, screen.messageIsProblem ? kProblem : kNotice, y + 10, width);
    }
    for (const auto& field : screen.fields) drawField(field);
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        drawButton(screen.buttons[i], static_cast<int>(i) == screen.pressed);
    }
    if (screen.menuButton) drawMenuMark(app::menuButtonRect(&screen));
}

void ScreenPainter::drawButton(const app::Button& b, bool pressed) {
    Colour fill = !b.enabled ? kButtonOff : b.unwritten ? kButtonUnwritten : b.highlighted ? kButtonRead : kButtonFill;
    if (pressed) fill = kButtonPressed;
    fillRoundedRect(renderer_, b.rect, 18, fill);
    if (b.unwritten) {
        // Not written yet: a thin dim frame instead of the gold one.
        strokeRoundedRect(renderer_, b.rect, 18, 1, kInkDim.withAlpha(120));
    } else {
        strokeRoundedRect(renderer_, b.rect, 18, 2, b.enabled ? kGold.withAlpha(200) : kInkDim.withAlpha(80));
    }
    const Colour ink = b.enabled && !b.unwritten ? kInk : kInkDim;
    const int size = b.rect.h < 90 ? 26 : 30;
    const double cx = b.rect.x + b.rect.w / 2;
    const double room = b.rect.w - 16;
    // The note at a size that still reads in the smallest window, on two lines where one
    // is too narrow and the button has the room; else on one line at the smaller size.
    int noteSize = kNoteSize;
    std::vector<std::string> notes;
    if (!b.note.empty()) {
        notes = text_.wrap(b.note, noteSize, room);
        const double twoLines = text_.lineHeight(size) + static_cast<double>(notes.size()) * text_.lineHeight(noteSize);
        if (notes.size() > 2 || (notes.size() > 1 && twoLines > b.rect.h - 6)) {
            noteSize = kSmallNoteSize;
            notes = {b.note};
        }
    }
    // The lines stand one under the other by the font's own heights, the whole centred
    // in the button.
    const double captionH = text_.lineHeight(size);
    const double noteH = notes.empty() ? 0 : text_.lineHeight(noteSize);
    const double notesH = noteH * static_cast<double>(notes.size());
    const double gap = notes.empty() ? 0 : std::clamp((b.rect.h - captionH - notesH) / 4, -4.0, 6.0);
    const double top = b.rect.y + (b.rect.h - captionH - notesH - gap) / 2;
    text_.draw(b.caption, size, ink, cx, top, Align::Centre, room);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        text_.draw(notes[i], noteSize, kInkDim, cx, top + captionH + gap + noteH * static_cast<double>(i), Align::Centre,
                   room);
    }
    if (!b.badge.empty()) {
        const int badgeSize = 18;
        const double w = text_.width(b.badge, badgeSize) + 14;
        const double h = text_.lineHeight(badgeSize);
        const Rect tag{b.rect.x + b.rect.w - w - 6, b.rect.y - h / 2 + 4, w, h};
        fillRoundedRect(renderer_, tag, 8, b.badge == "しおり" ? kBadgeBookmark : kBadgeRead);
        text_.draw(b.badge, badgeSize, b.badge == "しおり" ? kInk : kFieldInk, tag.x + w / 2, tag.y, Align::Centre);
    }
}

void ScreenPainter::drawField(const app::TextField& f) {
    text_.draw(f.label, 26, kInkDim, f.rect.x, f.rect.y - 40);
    fillRoundedRect(renderer_, f.rect, 14, kFieldFill);
    if (f.focused) strokeRoundedRect(renderer_, f.rect, 14, 4, kGold);
    const double top = f.rect.y + (f.rect.h - text_.lineHeight(36)) / 2;
    text_.draw(f.value, 36, kFieldInk, f.rect.x + app::kFieldTextInset, top, Align::Left, f.rect.w - 48);
    if (f.focused) {
        const double w = text_.width(app::firstCharacters(f.value, f.caret), 36);
        fillRect(renderer_, Rect{f.rect.x + app::kFieldTextInset + w + 1, f.rect.y + 22, 3, f.rect.h - 44}, kFieldInk);
    }
}

void ScreenPainter::drawMenuMark(const Rect& r) {
    fillRoundedRect(renderer_, r, 16, Colour{16, 20, 40, 170});
    strokeRoundedRect(renderer_, r, 16, 2, kGold.withAlpha(180));
    for (int i = 0; i < 3; ++i) fillRoundedRect(renderer_, Rect{r.x + 16, r.y + 19 + i * 12, r.w - 32, 4}, 2, kInk);
}

}  // namespace story::sdl
