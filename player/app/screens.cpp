/*
 * Lays out the rectangles of buttons and fields, finds which one a point falls on, and composes
 * the Japanese captions and notices shown to the reader. The layout functions return plain rects
 * that makeButton() wraps with a caption and an action number. The naming functions build on each
 * other: describeEpisode() joins route, series, chapter and episode names, and errorLines() uses
 * it to say where a scene failed. Nothing here keeps state between calls except a constant title
 * table.
 */
#include "app/screens.h"

#include "core/story_order.h"

namespace story::app {

// Centres the column on the stage width. A count of zero gives an empty vector, so callers that
// take element [0] must ask for at least one.
std::vector<Rect> columnRects(int count, double top, double width, double height, double gap) {
    std::vector<Rect> rects;
    const double x = (kStageWidth - width) / 2;
    for (int i = 0; i < count; ++i) rects.push_back(Rect{x, top + i * (height + gap), width, height});
    return rects;
}

// Fills row by row: with 3 columns, index 4 lands in row 1, column 1. The left edge comes from
// `columns`, not `count`, so a short last row stays left-aligned under the others. `columns` must
// not be zero, since it divides the index.
std::vector<Rect> gridRects(int count, int columns, double top, double width, double height, double gap) {
    std::vector<Rect> rects;
    const double rowWidth = columns * width + (columns - 1) * gap;
    const double left = (kStageWidth - rowWidth) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        rects.push_back(Rect{left + column * (width + gap), top + row * (height + gap), width, height});
    }
    return rects;
}

Button makeButton(const Rect& rect, std::string caption, int action, std::string note) {
    Button b;
    b.rect = rect;
    b.caption = std::move(caption);
    b.note = std::move(note);
    b.action = action;
    return b;
}

Rect backButtonRect() { return columnRects(1, 1130, 320, 88)[0]; }

// A null screen gets the same rect as a screen laid over the story.
Rect menuButtonRect(const Screen* screen) { return !screen || screen->overStory ? kMenuButton : kScreenMenuButton; }

// Returns an index into `buttons`, not the button's action, or -1 for no hit. Where rects overlap,
// the earliest enabled button wins; a disabled one lets the point through to those after it.
int buttonAt(const Screen& screen, double x, double y) {
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        const Button& b = screen.buttons[i];
        if (b.enabled && b.rect.contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

int fieldAt(const Screen& screen, double x, double y) {
    for (std::size_t i = 0; i < screen.fields.size(); ++i) {
        if (screen.fields[i].rect.contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

std::string leadName(const std::string& route) {
    // The leads' plates, as the cast sheet writes them.
    if (route == "kalvorn") return "カルヴォルン";
    if (route == "sethmire") return "セスマイア";
    if (route == "orlavin") return "オルラヴィン";
    if (route == "tamrizel") return "タムリゼル";
    if (route == "prologue") return "プロローグ";
    // An unknown route shows its raw id rather than an empty name.
    return route;
}

std::string seriesName(const std::string& series) {
    if (series == "main") return "本編";
    // Only a leading "side" counts, and its four letters are dropped: "side3005" becomes "外伝3005".
    if (series.rfind("side", 0) == 0) return "外伝" + series.substr(4);
    return series;
}

std::string seriesTitle(const std::string& series) {
    // What each side story is about, as its preview shows it; a series not listed has
    // no title yet.
    static const std::pair<const char*, const char*> kTitles[] = {
        {"side3001", "眠れない夜"}, {"side3002", "二人の朝"},  {"side3003", "庭の馬は見ていた"},
        {"side3004", "街へお出かけ"}, {"side3005", "贈り物の日"}, {"side3006", "お返しの日"}, {"side3007", "花見の宴"},
        {"side3008", "新年の便り"}, {"side3009", "春のまどろみ"}, {"side3010", "ふいに近くて"},
    };
    for (const auto& [name, title] : kTitles) {
        if (series == name) return title;
    }
    return {};
}

bool hasEndingNames(const std::string& series) { return series == "side3005" || series == "side3006"; }

std::string sideChapterCaption(const std::string& series, int chapter) {
    if (chapter == 1) return "第1章 共通";
    // In 3005 and 3006 ending chapter 2 ends with everyone, chapter 3 with the lead alone.
    if (hasEndingNames(series)) {
        return chapter == 2 ? "第2章 結末「みんなと」" : "第3章 結末「二人で」";
    }
    return chapter == 2 ? "第2章 結末・その一" : "第3章 結末・その二";
}

// Any chapter but 7 gets the second ending, so callers must pass only 7 or 8.
std::string finalEnding(int chapter) {
    // Both go on from the end of chapter 6: in 7 the lead leaves and the heroine stays
    // behind; in 8 the two stay together.
    return chapter == 7 ? "結末「別れ」" : "結末「ともに」";
}

std::string finalChapterCaption(int chapter) { return "第" + std::to_string(chapter) + "章 " + finalEnding(chapter); }

// Numbers appear only where there is a choice: a series of one chapter shows no chapter number,
// and a chapter of one episode no episode number. The prologue route returns early, without
// either.
std::string describeEpisode(const EpisodeId& e) {
    if (e.route == "prologue") {
        if (e.series == "main") return "プロローグ";
        const std::string title = seriesTitle(e.series);
        return "予告編 " + seriesName(e.series) + (title.empty() ? "" : "「" + title + "」");
    }
    std::string text = leadName(e.route) + " " + seriesName(e.series);
    if (std::string title = e.series == "main" ? "" : seriesTitle(e.series); !title.empty()) {
        text += "「" + title + "」";
    }
    if (chaptersInSeries(e.route, e.series) > 1) text += " 第" + std::to_string(e.chapter) + "章";
    if (episodesInChapter(e.route, e.series, e.chapter) > 1) text += " 第" + std::to_string(e.episode) + "話";
    return text;
}

}  // namespace story::app

namespace story::app {

namespace {

// Where the details went, named when known.
std::string logNote(const std::string& logPlace) {
    return logPlace.empty() ? "くわしい内容は記録に残しました。" : "くわしい内容は記録（" + logPlace + "）に残しました。";
}

}  // namespace

// The sentence is chosen by matching the English wording of `detail`, which is not itself shown.
// Rewording those messages where they are made would silently drop them to the general sentence.
// An address that does not parse is shown as it came.
std::vector<std::string> errorLines(const std::string& address, const std::string& detail,
                                    const std::string& logPlace) {
    std::string what = "物語のデータに誤りがあるため、この場面を表示できませんでした。";
    // rfind(..., 0) matches only at the start of the text, while find() matches anywhere in it.
    if (detail.rfind("no label script", 0) == 0 || detail.find("has no label script") != std::string::npos) {
        what = "この場面のデータが見つからないため、表示できませんでした。";
    } else if (detail.rfind("there is no episode", 0) == 0 || detail.find("has no long version") != std::string::npos) {
        what = "このエピソードは物語の中にありません。";
    } else if (detail.rfind("the label script did not run", 0) == 0) {
        what = "この場面のデータを読み込めなかったため、表示できませんでした。";
    }
    std::string where = address;
    if (auto at = LabelAddress::parse(address)) {
        where = describeEpisode(at->episode) + " 第" + std::to_string(at->part) + "部 " + std::to_string(at->label) +
                "番目の場面（" + address + "）";
    }
    std::vector<std::string> lines{what, "場所：" + where};
    lines.push_back(logNote(logPlace));
    lines.push_back("エピソード一覧から別の話を選べます。");
    return lines;
}

Screen missingScriptsScreen(const std::vector<std::string>& looked, const std::string& logPlace) {
    Screen s;
    s.kind = ScreenKind::Notice;
    s.title = "物語のデータがありません";
    s.lines.push_back("物語のデータ（scripts フォルダ）が見つからないため、読み始められません。");
    for (const auto& place : looked) s.lines.push_back("探した場所：" + place);
    // With no log place the note is dropped here, whereas errorLines() keeps it in its unnamed
    // form.
    if (!logPlace.empty()) s.lines.push_back(logNote(logPlace));
    s.lines.push_back("OKで閉じます。");
    s.buttons.push_back(makeButton(columnRects(1, 1000, 400)[0], "OK", 0));
    // Confirming and going back both carry the OK button's action, 0, so each way out of the
    // notice does the same.
    s.confirmAction = 0;
    s.backAction = 0;
    return s;
}

}  // namespace story::app
