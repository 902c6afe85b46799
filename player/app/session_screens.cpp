// The player's own screens of the session: start, names, menu, notices, questions and
// the decisions of story order. The episode list is in episode_lists.cpp.
#include <algorithm>

#include "app/reader_session.h"
#include "core/story_order.h"

namespace story::app {

std::string ReaderSession::decisionCaption(DecisionKind kind, const std::string& value, const EpisodeId& after) const {
    // What each answer is called, as the episode list calls it.
    switch (kind) {
        case DecisionKind::Route: return leadName(value);
        case DecisionKind::Finale: return value == "long" ? "ロング版" : "通常版";
        case DecisionKind::Final: return finalChapterCaption(value == "8" ? 8 : 7);
        case DecisionKind::Ending: return sideChapter(after.route, after.series, value == "3" ? 3 : 2);
    }
    return value;
}

namespace {

std::string decisionNote(DecisionKind kind, const std::string& value) {
    if (kind == DecisionKind::Finale) return value == "long" ? "ボイスとイベント絵つきの長い版" : "いつもの版";
    return {};
}

// What the name fields keep (name_rules.h): a half-width katakana counts as a full one.
constexpr const char* kNameRule = "それぞれ4文字（半角の英数字と記号は8文字）までです。";

// The panel that a screen over the story stands in.
constexpr double kPanelX = 60;
constexpr double kPanelW = 600;

}  // namespace

void ReaderSession::showStart(const std::string& message, bool problem) {
    listBack_ = {};
    Screen s;
    s.kind = ScreenKind::Start;
    s.title = "ストーリープレイヤー";
    s.message = message;
    s.messageIsProblem = problem;
    auto rects = columnRects(3, 640, 560, 112);
    // つづきから読む has room for its note on two lines: an episode's place and title.
    rects[1].h = 150;
    rects[2].y += rects[1].h - rects[0].h;
    s.buttons.push_back(makeButton(rects[0], "はじめから読む", 0));
    // With nothing to resume, the note says why: nothing begun yet, or all read to its end.
    Button resumeButton = makeButton(rects[1], "つづきから読む", 1,
                                     data_.position   ? describeWithTitle(data_.position->episode)
                                     : data_.read.empty() ? "しおりはまだありません"
                                                          : "読みかけの話はありません");
    resumeButton.enabled = data_.position.has_value();
    s.buttons.push_back(resumeButton);
    s.buttons.push_back(makeButton(rects[2], "エピソードを選ぶ", 2));
    show(std::move(s), {
        [this] {
            guardBookmark(
                std::nullopt,
                [this] {
                    showNames(
                        [this] {
                            // A new reading: nothing from an earlier one to come back to.
                            pending_ = PendingStart{std::nullopt, {}};
                            startEpisode(EpisodeId{"prologue", "main", 1, 1}, false);
                        },
                        [this] { showStart({}, false); });
                },
                [this] { showStart({}, false); });
        },
        [this] {
            if (data_.position) {
                LabelAddress at = *data_.position;
                withNames([this, at] { resume(at); }, [this] { showStart({}, false); });
            }
        },
        [this] { showEpisodeRoot(); },
    });
}

void ReaderSession::withNames(Action then, Action back) {
    if (!engine_.surname().empty() && !engine_.givenName().empty()) {
        then();
        return;
    }
    showNames(std::move(then), std::move(back));
}

void ReaderSession::showNames(Action then, Action back, bool renaming) {
    namesThen_ = std::move(then);
    namesBack_ = std::move(back);
    Screen s;
    s.kind = ScreenKind::Names;
    if (renaming) {
        s.title = "名前を変える";
        s.lines = {"主人公の新しい姓と名を入れてください。", kNameRule};
    } else {
        s.title = "お名前の入力";
        s.lines = {"物語の主人公の姓と名を入れてください。", kNameRule};
    }
    // Below the lines, with room for a refusal of two lines between them and the 姓 label.
    TextField surname{Rect{110, 500, 500, 96}, "姓", engine_.surname(), true};
    TextField given{Rect{110, 660, 500, 96}, "名", engine_.givenName(), false};
    if (surname.value.empty()) surname.value = data_.surname;
    if (given.value.empty()) given.value = data_.givenName;
    surname.caret = characterCount(surname.value);
    given.caret = characterCount(given.value);
    if (savedNameProblem_ && !renaming) {
        // A saved name name entry refuses: the field it was in is the one to mend.
        const auto bad = static_cast<std::size_t>(savedNameProblem_->field);
        s.message = savedNameProblem_->message;
        s.messageIsProblem = true;
        s.messageField = savedNameProblem_->field;
        surname.focused = bad == 0;
        given.focused = bad == 1;
    }
    s.fields = {surname, given};
    auto rects = columnRects(2, 820, 400, 96);
    s.buttons.push_back(makeButton(rects[0], renaming ? "変更する" : "決定", 0));
    std::vector<Action> actions{[this] { confirmNames(); }};
    if (namesBack_) {
        s.buttons.push_back(makeButton(rects[1], "もどる", 1));
        actions.push_back([this] {
            Action goBack = namesBack_;
            goBack();
        });
    }
    show(std::move(s), std::move(actions));
}

void ReaderSession::confirmNames() {
    if (!screen_ || screen_->kind != ScreenKind::Names || screen_->fields.size() != 2) return;
    const std::string surname = trimName(screen_->fields[0].value);
    const std::string given = trimName(screen_->fields[1].value);
    for (std::size_t i = 0; i < 2; ++i) {
        std::string problem = checkName(screen_->fields[i].value, i == 0 ? NameField::Surname : NameField::GivenName,
                                        hooks_.hasGlyph);
        if (problem.empty()) continue;
        screen_->message = problem;
        screen_->messageIsProblem = true;
        screen_->messageField = static_cast<int>(i);
        for (std::size_t k = 0; k < 2; ++k) screen_->fields[k].focused = k == i;
        ++revision_;
        return;
    }
    engine_.setNames(surname, given);
    savedNameProblem_.reset();
    data_.surname = surname;
    data_.givenName = given;
    persist();
    Action then = namesThen_;
    namesThen_ = {};
    namesBack_ = {};
    if (then) then();
}

void ReaderSession::openMenu() {
    if (!screen_) {
        menuClose_ = [this] { showStory(); };
        menuOverStory_ = true;
    } else if (screen_->menuButton && questionAgain_) {
        // Over a question of story order: closing the menu asks it again.
        menuClose_ = questionAgain_;
        menuOverStory_ = screen_->overStory;
    } else {
        return;
    }
    showMenu();
}

void ReaderSession::showMenu() {
    Screen s;
    s.kind = ScreenKind::Menu;
    s.title = "メニュー";
    s.overStory = menuOverStory_;
    s.panel = Rect{kPanelX, 290, kPanelW, 640};
    s.outsideAction = 0;  // a tap beside the panel closes the menu
    auto rects = columnRects(4, 420, 480, 96, 22);
    s.buttons.push_back(makeButton(rects[0], "つづきを読む", 0));
    s.buttons.push_back(makeButton(rects[1], "エピソード一覧", 1));
    s.buttons.push_back(makeButton(rects[2], "名前を変える", 2));
    s.buttons.push_back(makeButton(rects[3], "タイトルへもどる", 3));
    s.backAction = 0;
    show(std::move(s), {
        [this] {
            Action close = menuClose_;
            close();
        },
        [this] {
            if (hooks_.voice) hooks_.voice->stop();
            // The story stays as it was: "back" from the list's first page returns to it.
            listBack_ = menuClose_;
            showEpisodeRoot();
        },
        [this] {
            const std::pair<std::string, std::string> before{engine_.surname(), engine_.givenName()};
            showNames(
                [this, before] {
                    const bool changed = before != std::pair{engine_.surname(), engine_.givenName()};
                    Action close = menuClose_;
                    if (!changed) {
                        close();
                        return;
                    }
                    // The text in view holds the old names: the label starts again with the new ones.
                    Action then = close;
                    if (engine_.flowState() == FlowState::InEpisode) then = [this] { resume(engine_.position()); };
                    showNotice("名前を変えました",
                               {"「" + before.first + " " + before.second + "」から「" + engine_.surname() + " " +
                                engine_.givenName() + "」に変えました。"},
                               then);
                },
                [this] { showMenu(); }, true);
        },
        [this] {
            if (hooks_.voice) hooks_.voice->stop();
            showStart({}, false);
        },
    });
}

void ReaderSession::showNotice(const std::string& title, std::vector<std::string> lines, Action then) {
    Screen s;
    s.kind = ScreenKind::Notice;
    s.title = title;
    s.lines = std::move(lines);
    // As low as a question's answers: the lines above have the room of the screen.
    s.buttons.push_back(makeButton(columnRects(1, kConfirmTop, 400)[0], "OK", 0));
    s.confirmAction = 0;
    s.backAction = 0;
    show(std::move(s), {std::move(then)});
}

void ReaderSession::showConfirm(const std::string& title, std::vector<std::string> lines, Action yes, Action no) {
    Screen s;
    s.kind = ScreenKind::Confirm;
    s.title = title;
    s.lines = std::move(lines);
    // Below every button a question is opened from (the lists, the route pick, the start
    // screen), and above the back button.
    auto rects = gridRects(2, 2, kConfirmTop, 250, 104, 40);
    s.buttons.push_back(makeButton(rects[0], "はい", 0));
    s.buttons.push_back(makeButton(rects[1], "いいえ", 1));
    s.buttons.back().wayBack = true;
    s.confirmAction = 0;
    s.backAction = 1;
    show(std::move(s), {std::move(yes), std::move(no)});
}

void ReaderSession::guardBookmark(const std::optional<LabelAddress>& keep, Action then, Action no) {
    const std::optional<LabelAddress>& place = data_.returnTo ? data_.returnTo : data_.position;
    if (!place || keep == place) {
        then();
        return;
    }
    showConfirm("しおり", {"しおりが上書きされます。よろしいですか？", "いまのしおり：" + describeWithTitle(place->episode)},
                std::move(then), std::move(no));
}

void ReaderSession::showDecision(DecisionKind kind, const EpisodeId& after,
                                 std::function<void(const std::string&)> then, Action back) {
    Screen s;
    s.kind = ScreenKind::Decision;
    switch (kind) {
        case DecisionKind::Route: break;  // showRoutePick
        case DecisionKind::Finale: {
            // From the list `after` is the finale itself; in story order, the episode before it.
            const auto finale = finaleOf(after.route);
            s.title = finale ? "第4章 第" + std::to_string(finale->episode) + "話" : "第4章";
            s.lines = {leadName(after.route) + "の物語 本編", "この話には二つの版があります。", "どちらで読みますか？"};
            break;
        }
        case DecisionKind::Final:
            s.title = "最終章";
            s.lines = {leadName(after.route) + "の物語 本編", "物語は、ここで二つの結末に分かれます。",
                       "どちらの結末へ進みますか？"};
            break;
        case DecisionKind::Ending:
            s.title = "結末";
            s.lines = {describeSeries(after), "どちらの結末へ進みますか？"};
            break;
    }
    const auto values = decisionValues(kind);
    const auto before = data_.decisions.find(decisionKey(kind, after));
    std::vector<Rect> rects;
    if (back) {
        rects = columnRects(static_cast<int>(values.size()), 560, 560, 112);
    } else {
        // Over the stage, dimmed and kept as it was, in a panel of its own, with the
        // story's menu.
        s.overStory = true;
        s.menuButton = true;
        // The lines and a note of a touch held back above the answers.
        s.panel = Rect{kPanelX, 290, kPanelW, 660};
        rects = columnRects(static_cast<int>(values.size()), 660, 480, 112);
    }
    std::vector<Action> actions;
    for (std::size_t i = 0; i < values.size(); ++i) {
        Button b = makeButton(rects[i], decisionCaption(kind, values[i], after), static_cast<int>(i),
                              decisionNote(kind, values[i]));
        b.highlighted = before != data_.decisions.end() && before->second == values[i];
        s.buttons.push_back(b);
        const bool record = !back;  // from the list, the start records it once it is sure
        actions.push_back([this, kind, after, value = values[i], then, record] {
            if (record) {
                data_.decisions[decisionKey(kind, after)] = value;
                persist();
            }
            then(value);
        });
    }
    if (back) {
        s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
        s.buttons.back().wayBack = true;
        s.backAction = static_cast<int>(actions.size());
        actions.push_back(std::move(back));
    }
    show(std::move(s), std::move(actions));
}

void ReaderSession::showRoutePick(const EpisodeId& after) {
    questionAgain_ = [this, after] { showRoutePick(after); };
    Screen s;
    s.kind = ScreenKind::RoutePick;
    s.title = "誰の物語を読みますか？";
    s.lines = {"四人のうち一人を選んでください。"};
    s.menuButton = true;
    const auto values = decisionValues(DecisionKind::Route);
    auto rects = columnRects(static_cast<int>(values.size()), 420, 560, 112);
    std::vector<Action> actions;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // No mark of an earlier pick: every lead is offered alike.
        s.buttons.push_back(makeButton(rects[i], leadName(values[i]), static_cast<int>(i)));
        actions.push_back([this, after, value = values[i]] {
            showConfirm(
                leadName(value), {"この人の物語を読みますか？"},
                [this, value] {
                    data_.decisions[decisionKey(DecisionKind::Route, {})] = value;
                    data_.route = value;
                    persist();
                    questionAgain_ = {};
                    showStory();
                    engine_.provideDecision(value);
                },
                [this, after] { showRoutePick(after); });
        });
    }
    show(std::move(s), std::move(actions));
}

}  // namespace story::app
