#pragma once
// The player's own screens as data: what each shows and where its buttons and fields
// stand on the logical 720x1280 screen. The front end draws them; taps are matched
// here, so the screens behave the same whoever draws them.
#include <string>
#include <vector>

#include "core/label_address.h"
#include "core/layout.h"

namespace story::app {

// Where a name field's text begins, from the field's left edge.
inline constexpr double kFieldTextInset = 24;

// The menu button, in the top right corner, clear of the message window and the options.
inline constexpr Rect kMenuButton{636, 20, 64, 64};
// On the player's own screens it stands inside their frame.
inline constexpr Rect kScreenMenuButton{612, 44, 64, 64};
// The top of a question's はい and いいえ: below every button a question is opened from.
inline constexpr double kConfirmTop = 1000;

enum class ScreenKind { Start, Names, RoutePick, Decision, EpisodeList, Menu, Notice, Confirm };

struct Button {
    Rect rect;
    std::string caption;
    std::string note;          // a smaller second line
    bool enabled = true;
    bool highlighted = false;  // read already, or the choice made last time
    std::string badge;         // a small mark in its corner: "既読", "しおり"
    bool unwritten = false;    // an episode not written yet: drawn apart, still tappable
    bool wayBack = false;      // leaves without answering (いいえ, もどる): no answer's touch rule
    int action = -1;
};

struct TextField {
    Rect rect;
    std::string label;
    std::string value;
    bool focused = false;
    std::size_t caret = 0;  // in characters
};

struct Screen {
    ScreenKind kind = ScreenKind::Start;
    std::string title;
    std::vector<std::string> lines;  // under the title
    std::string message;             // a notice or a refusal; "\n" starts a new line
    bool messageIsProblem = false;
    int messageField = -1;           // the field the message is about; it goes once that field is mended
    std::vector<TextField> fields;
    std::vector<Button> buttons;
    bool overStory = false;          // drawn over the story, which stays in view (dimmed)
    Rect panel{};                    // over the story: the panel the screen stands in
    bool menuButton = false;         // the corner menu button, as the story has it
    int pressed = -1;                // the button held down, not yet released
    // What Enter or Space and what Escape do here, as indexes of the screen's actions; -1 none.
    int confirmAction = -1;
    int backAction = -1;
    int outsideAction = -1;  // what a tap beside the panel does; -1 nothing
};

// Where the menu button of the story or of `screen` stands.
Rect menuButtonRect(const Screen* screen);

// Buttons stacked in one centred column, from `top` down.
std::vector<Rect> columnRects(int count, double top, double width = 560, double height = 96, double gap = 24);
// Buttons in a grid of `columns`, centred, from `top` down.
std::vector<Rect> gridRects(int count, int columns, double top, double width, double height, double gap);

Button makeButton(const Rect& rect, std::string caption, int action, std::string note = {});
// Where every screen that has one keeps its "back" button.
Rect backButtonRect();

// The enabled button under the point, or -1.
int buttonAt(const Screen& screen, double x, double y);
// The field under the point, or -1.
int fieldAt(const Screen& screen, double x, double y);

// Display names for what the reader picks from.
std::string leadName(const std::string& route);          // "カルヴォルン"
std::string seriesName(const std::string& series);       // "本編", "外伝3005"
std::string describeEpisode(const EpisodeId& episode);   // "カルヴォルン 本編 第1章 第5話"
// A side story's short title, the same in every route ("贈り物の日"); empty where none is set.
std::string seriesTitle(const std::string& series);
// The chapters of a three-chapter side story: the common one and the two endings, told apart.
std::string sideChapterCaption(const std::string& series, int chapter);
// Whether sideChapterCaption() names the series' endings (3005 and 3006, alike in every route).
bool hasEndingNames(const std::string& series);
// The two final chapters of a main story, alternative endings: "第7章 結末「別れ」".
std::string finalChapterCaption(int chapter);
// The ending alone: "結末「別れ」".
std::string finalEnding(int chapter);

// The lines of the error screen: what went wrong, as a reader would put it, and where.
// `detail` is the engine's own wording, which goes to the log; `logPlace`, where the log
// is kept, is named when known.
std::vector<std::string> errorLines(const std::string& address, const std::string& detail,
                                    const std::string& logPlace = {});

// The screen shown when the reader finds no label scripts: it opens a window all the
// same, since a reader started from a desktop menu sees no terminal. `looked` are the
// folders it looked in.
Screen missingScriptsScreen(const std::vector<std::string>& looked, const std::string& logPlace = {});

}  // namespace story::app
