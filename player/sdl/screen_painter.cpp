/*
 * Paints one app::Screen for each call of draw: first the background and frame, then the title,
 * lines and message, then fields, buttons and the menu mark on top. The text is measured before it
 * is drawn, by textHeight and roomBelow, so that a title can rise and lines can shrink to stay
 * clear of buttons and fields. Nearly all text goes through put, which also notes it in the
 * caller's layout; a badge's text is drawn directly and is not noted. The layout pointer is held
 * only while draw runs.
 */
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
// Alpha 240 leaves the panel slightly see-through, so a trace of the dimmed story shows under it.
constexpr Colour kPanelFill{20, 22, 44, 240};
constexpr Colour kButtonFill{54, 58, 98, 255};
constexpr Colour kButtonPressed{84, 90, 140, 255};
// The fill of a button whose highlighted flag is set.
constexpr Colour kButtonRead{104, 88, 52, 255};
constexpr Colour kButtonOff{36, 38, 54, 255};
constexpr Colour kButtonUnwritten{30, 32, 48, 255};
constexpr Colour kBadgeRead{214, 186, 122, 255};
constexpr Colour kBadgeBookmark{178, 62, 84, 255};
constexpr Colour kProblem{244, 140, 136, 255};
constexpr Colour kNotice{170, 210, 240, 255};

const Rect kStage{0, 0, kStageWidth, kStageHeight};
// The line around a screen of its own.
const Rect kFrame{20, 20, kStageWidth - 40, kStageHeight - 40};
constexpr int kLineSize = 26;
constexpr int kNoteSize = 24;
constexpr int kSmallNoteSize = 22;
// The lines under a title shrink to this at most to stay clear of what stands below.
constexpr int kSmallestLineSize = 22;
// Counted by textHeight and added again in draw before the message; both must use the same gap or
// the measured height no longer matches what is drawn.
constexpr double kMessageGap = 10;
// A rising title stops here even when its lines still do not fit; the shrinking of the lines then
// has to do the rest.
constexpr double kHighestTitle = 60;
// A field's label stands this far above it.
constexpr double kFieldLabelAbove = 40;

}  // namespace

void ScreenPainter::put(const std::string& text, int size, Colour colour, double x, double y, Align align,
                        double maxWidth, int button, int field) {
    // The width that comes back turns the anchor x into a left edge for the layout: a centred text
    // at x 360 that is 200 wide starts at 260, a right-aligned one at 160.
    const double w = text_.draw(text, size, colour, x, y, align, maxWidth);
    if (!layout_) return;
    const double left = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    layout_->texts.push_back(
        ScreenLayout::Text{text, Rect{left, y, w, static_cast<double>(text_.lineHeight(size))}, button, field});
}

Rect ScreenPainter::frameOf(const app::Screen& screen) {
    if (!screen.overStory) return kFrame;
    // A panel without a width falls back to this one, 600 wide at x 60, which is centred on the
    // 720 wide stage.
    return screen.panel.w > 0 ? screen.panel : Rect{60, 300, 600, 560};
}

// Must step as drawLines does, line height plus 4 for each wrapped piece, or the fitting in draw
// works with a wrong height. An empty message adds neither its gap nor a line.
double ScreenPainter::textHeight(const app::Screen& screen, int size, double width) {
    const double step = text_.lineHeight(size) + 4;
    double h = 0;
    for (const auto& line : screen.lines) h += step * static_cast<double>(text_.wrap(line, size, width).size());
    if (!screen.message.empty()) {
        h += kMessageGap + step * static_cast<double>(text_.wrap(screen.message, size, width).size());
    }
    return h;
}

double ScreenPainter::roomBelow(const app::Screen& screen, double top) {
    const Rect frame = frameOf(screen);
    // Starts 16 above the frame's bottom and only moves up from there. With the frame at y 300 and
    // 560 high the limit is 844; a button at y 700 brings it to 688.
    double bottom = frame.y + frame.h - 16;
    for (const auto& b : screen.buttons) {
        // Buttons that start at or above `top` are passed over, since text running down from there
        // does not head towards them. One just below `top` can put the limit above `top`, so
        // callers must accept a negative room.
        if (b.rect.y > top) bottom = std::min(bottom, b.rect.y - 12);
    }
    for (const auto& f : screen.fields) {
        // The label is the first thing the text would run into, so the limit is taken from it and
        // not from the field: a field at y 500 has its label at 460 and stops the text at 448.
        const double label = f.rect.y - kFieldLabelAbove;
        if (label > top) bottom = std::min(bottom, label - 12);
    }
    return bottom;
}

double ScreenPainter::drawLines(const std::string& text, int size, Colour colour, double y, double width) {
    const int step = text_.lineHeight(size) + 4;
    for (const auto& piece : text_.wrap(text, size, width)) {
        put(piece, size, colour, kStageWidth / 2.0, y, Align::Centre, 0);
        y += step;
    }
    return y;
}

void ScreenPainter::draw(const app::Screen& screen, ScreenLayout* layout) {
    layout_ = layout;
    // Cleared first, so a layout reused from frame to frame holds only this screen's pieces.
    if (layout_) *layout_ = ScreenLayout{};
    double y = 0;
    double width = 600;
    if (screen.overStory) {
        // The story's frame stays in view, dimmed, behind a panel.
        fillRect(renderer_, kStage, Colour{0, 0, 0, 170});
        const Rect panel = frameOf(screen);
        fillRoundedRect(renderer_, panel, 28, kPanelFill);
        strokeRoundedRect(renderer_, panel, 28, 3, kGold);
        if (layout_) layout_->frame = panel;
        put(screen.title, 36, kInk, kStageWidth / 2.0, panel.y + 36, Align::Centre, panel.w - 60);
        fillRect(renderer_, Rect{kStageWidth / 2.0 - 90, panel.y + 96, 180, 2}, kGold.withAlpha(160));
        // Leaves 20 under the gold line, which ends at 98.
        y = panel.y + 118;
        width = panel.w - 80;
    } else {
        fillGradient(renderer_, kStage, kScreenTop, kScreenBottom);
        strokeRoundedRect(renderer_, kFrame, 24, 2, kGold.withAlpha(110));
        if (layout_) layout_->frame = kFrame;
        // The start screen and the short ones (a question, a notice) stand in the middle.
        const bool middle = screen.kind == app::ScreenKind::Start || screen.kind == app::ScreenKind::Confirm ||
                            screen.kind == app::ScreenKind::Notice;
        double titleY = middle ? 360 : 110;
        // A long notice rises to keep its lines above its buttons.
        if (middle) {
            // The 100 is the distance from the title down to the first line, as set for y below;
            // change the two together. The height is taken at the full line size, so the title
            // rises before any line shrinks.
            const double needed = textHeight(screen, kLineSize, width) + 100;
            // With the limit at 700 and 500 needed, the title moves from 360 up to 200. With 680
            // needed it would go to 20 and is held at 60. A short text leaves it at 360.
            titleY = std::max(kHighestTitle, std::min(titleY, roomBelow(screen, titleY) - needed));
        }
        put(screen.title, 44, kInk, kStageWidth / 2.0, titleY, Align::Centre, kStageWidth - 160);
        fillRect(renderer_, Rect{kStageWidth / 2.0 - 120, titleY + 70, 240, 2}, kGold);
        y = titleY + 100;
    }
    // The lines at the largest size that keeps them above the buttons and fields below.
    int size = kLineSize;
    // Measured afresh from the first line, because the title may have moved and other buttons may
    // now lie below. The sizes tried are 26, 24 and 22; the last is taken whether it fits or not.
    const double room = roomBelow(screen, y) - y;
    while (size > kSmallestLineSize && textHeight(screen, size, width) > room) size -= 2;
    // Each call hands back the y below its text, so a wrapped line pushes down the next one and
    // the message after them.
    for (const auto& line : screen.lines) y = drawLines(line, size, kInkDim, y, width);
    if (!screen.message.empty()) {
        drawLines(screen.message, size, screen.messageIsProblem ? kProblem : kNotice, y + kMessageGap, width);
    }
    for (std::size_t i = 0; i < screen.fields.size(); ++i) drawField(screen.fields[i], static_cast<int>(i));
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        // The position in screen.buttons is also the number noted in the layout. A pressed value
        // outside the list matches no button.
        drawButton(screen.buttons[i], static_cast<int>(i), static_cast<int>(i) == screen.pressed);
    }
    if (screen.menuButton) drawMenuMark(app::menuButtonRect(&screen));
    // The layout belongs to the caller, so the pointer is dropped before returning and not kept
    // for a later call.
    layout_ = nullptr;
}

void ScreenPainter::drawButton(const app::Button& b, int index, bool pressed) {
    // The order decides when several flags are set: disabled wins over unwritten, and unwritten
    // over highlighted. The pressed colour then replaces whichever was chosen.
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
        // Falls back to one line when the note wraps to three or more, or when two lines and the
        // caption do not fit with 6 to spare. With line heights of 40 and 32, two lines need 104,
        // so the button must be at least 110 high.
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
    // A quarter of the spare height, between -4 and 6. A button 100 high with a caption of 40 and
    // one note of 32 has 28 spare, which gives 7 and is held at 6. When the lines are taller than
    // the button the gap turns negative and pulls them together.
    const double gap = notes.empty() ? 0 : std::clamp((b.rect.h - captionH - notesH) / 4, -4.0, 6.0);
    // In the same example the caption starts 11 below the button's top, and 11 is left under the
    // note.
    const double top = b.rect.y + (b.rect.h - captionH - notesH - gap) / 2;
    put(b.caption, size, ink, cx, top, Align::Centre, room, index);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        put(notes[i], noteSize, kInkDim, cx, top + captionH + gap + noteH * static_cast<double>(i), Align::Centre, room,
            index);
    }
    if (!b.badge.empty()) {
        const int badgeSize = 18;
        const double w = text_.width(b.badge, badgeSize) + 14;
        const double h = text_.lineHeight(badgeSize);
        // The tag sits across the button's top edge, 6 in from its right side. Its width includes
        // 7 of padding on each side of the text.
        const Rect tag{b.rect.x + b.rect.w - w - 6, b.rect.y - h / 2 + 4, w, h};
        fillRoundedRect(renderer_, tag, 8, b.badge == "しおり" ? kBadgeBookmark : kBadgeRead);
        text_.draw(b.badge, badgeSize, b.badge == "しおり" ? kInk : kFieldInk, tag.x + w / 2, tag.y, Align::Centre);
    }
}

void ScreenPainter::drawField(const app::TextField& f, int index) {
    // The label is noted without a field number; only the value carries the index, so the layout
    // can tell the two apart.
    put(f.label, 26, kInkDim, f.rect.x, f.rect.y - kFieldLabelAbove, Align::Left, 0);
    fillRoundedRect(renderer_, f.rect, 14, kFieldFill);
    if (f.focused) strokeRoundedRect(renderer_, f.rect, 14, 4, kGold);
    const double top = f.rect.y + (f.rect.h - text_.lineHeight(36)) / 2;
    put(f.value, 36, kFieldInk, f.rect.x + app::kFieldTextInset, top, Align::Left, f.rect.w - 48, -1, index);
    if (f.focused) {
        // Only the text before the caret is measured, at size 36 like the value above; change both
        // sizes together or the caret drifts from its place.
        const double w = text_.width(app::firstCharacters(f.value, f.caret), 36);
        fillRect(renderer_, Rect{f.rect.x + app::kFieldTextInset + w + 1, f.rect.y + 22, 3, f.rect.h - 44}, kFieldInk);
    }
}

void ScreenPainter::drawMenuMark(const Rect& r) {
    fillRoundedRect(renderer_, r, 16, Colour{16, 20, 40, 170});
    strokeRoundedRect(renderer_, r, 16, 2, kGold.withAlpha(180));
    // The bars start 19, 31 and 43 below the top and are 4 high, so they stand centred in a mark
    // 66 high.
    for (int i = 0; i < 3; ++i) fillRoundedRect(renderer_, Rect{r.x + 16, r.y + 19 + i * 12, r.w - 32, 4}, 2, kInk);
}

}  // namespace story::sdl
