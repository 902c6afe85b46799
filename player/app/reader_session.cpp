#include "app/reader_session.h"

#include <algorithm>

#include "core/story_order.h"

namespace story::app {

namespace {

std::string decisionCaption(DecisionKind kind, const std::string& value) {
    switch (kind) {
        case DecisionKind::Route: return leadName(value);
        case DecisionKind::Finale: return value == "long" ? "ロング版" : "通常版";
        case DecisionKind::Final:
        case DecisionKind::Ending: return "第" + value + "章";
    }
    return value;
}

bool inSeries(const LabelAddress& at, const EpisodeId& episode) {
    return at.episode.route == episode.route && at.episode.series == episode.series;
}

std::string decisionNote(DecisionKind kind, const std::string& value) {
    if (kind == DecisionKind::Finale) return value == "long" ? "ボイスとイベント絵つきの長い版" : "いつもの版";
    return {};
}

}  // namespace

std::string decisionKey(DecisionKind kind, const EpisodeId& after) {
    std::string key = decisionKindName(kind);
    switch (kind) {
        case DecisionKind::Route: return key;
        case DecisionKind::Finale:
        case DecisionKind::Final: return key + ":" + after.route;
        case DecisionKind::Ending: return key + ":" + after.route + "/" + after.series;
    }
    return key;
}

ReaderSession::ReaderSession(Engine& engine, const SaveStore* store, Hooks hooks)
    : engine_(engine), store_(store), hooks_(std::move(hooks)) {}

void ReaderSession::log(const std::string& text) const {
    if (hooks_.log) hooks_.log(text);
}

void ReaderSession::persist() {
    if (!store_) return;
    Status saved = store_->save(data_);
    if (!saved) {
        // Say it once; the reading goes on and the old save stays as it was.
        if (!saveFailed_) log("the save could not be written: " + saved.error());
        saveFailed_ = true;
    } else {
        saveFailed_ = false;
    }
}

void ReaderSession::show(Screen screen, std::vector<Action> actions) {
    screen_ = std::move(screen);
    actions_ = std::move(actions);
    ++revision_;
}

void ReaderSession::showStory() {
    screen_.reset();
    actions_.clear();
    ++revision_;
}

// ---- Opening --------------------------------------------------------------------

void ReaderSession::open(const LoadedSave& loaded, const std::optional<EpisodeId>& episode, bool longVersion) {
    data_ = loaded.data;
    // Names given on the command line win over the saved ones.
    if (!engine_.surname().empty() && !engine_.givenName().empty()) {
        data_.surname = engine_.surname();
        data_.givenName = engine_.givenName();
    } else if (!data_.surname.empty() && !data_.givenName.empty()) {
        engine_.setNames(data_.surname, data_.givenName);
    }
    if (episode) {
        withNames([this, e = *episode, longVersion] { startEpisode(e, longVersion); }, {});
        return;
    }
    if (!loaded.keptAside.empty()) {
        log("unreadable save moved to " + loaded.keptAside.string() + ": " + loaded.problem);
        showStart("保存データを読めなかったため、新しく始めます。\n元のデータは別名で残しました:\n" +
                      loaded.keptAside.filename().string(),
                  true);
    } else if (!loaded.problem.empty()) {
        showStart("保存データを読めませんでした。新しく始めます。", true);
    } else {
        showStart({}, false);
    }
}

// ---- Input ------------------------------------------------------------------------

void ReaderSession::tap(double x, double y) {
    if (!screen_) {
        if (kMenuButton.contains(x, y)) {
            showMenu();
            return;
        }
        engine_.onTouchBegan(x, y);
        return;
    }
    if (int f = fieldAt(*screen_, x, y); f >= 0) {
        for (std::size_t i = 0; i < screen_->fields.size(); ++i) screen_->fields[i].focused = static_cast<int>(i) == f;
        ++revision_;
        return;
    }
    int b = buttonAt(*screen_, x, y);
    if (b < 0) return;
    int index = screen_->buttons[static_cast<std::size_t>(b)].action;
    if (index < 0 || static_cast<std::size_t>(index) >= actions_.size()) return;
    Action action = actions_[static_cast<std::size_t>(index)];  // the action may replace the screen
    if (action) action();
}

void ReaderSession::press(Key key) {
    if (!screen_) {
        switch (key) {
            case Key::Back: showMenu(); return;
            case Key::Confirm:
            case Key::Advance:
                // Taps the message window, where no option stands: it ends a tap wait or an
                // effect, and never picks an option.
                engine_.onTouchBegan(kStageWidth / 2.0, kStageHeight - 120.0);
                return;
            default: return;
        }
    }
    if (screen_->kind == ScreenKind::Names) {
        auto focused = std::find_if(screen_->fields.begin(), screen_->fields.end(),
                                    [](const TextField& f) { return f.focused; });
        switch (key) {
            case Key::Confirm: confirmNames(); return;
            case Key::Erase:
                if (focused != screen_->fields.end()) {
                    focused->value = eraseLastCharacter(focused->value);
                    screen_->message.clear();
                    ++revision_;
                }
                return;
            case Key::NextField:
                if (screen_->fields.size() == 2) {
                    bool first = screen_->fields[0].focused;
                    screen_->fields[0].focused = !first;
                    screen_->fields[1].focused = first;
                    ++revision_;
                }
                return;
            case Key::Back:
                if (namesBack_) {
                    Action back = namesBack_;
                    back();
                }
                return;
            case Key::Advance: return;
        }
    }
    if (key == Key::Back) {
        // Back is the button labelled so, where the screen has one.
        for (const Button& b : screen_->buttons) {
            if (b.caption == "もどる" && b.action >= 0 && static_cast<std::size_t>(b.action) < actions_.size()) {
                Action action = actions_[static_cast<std::size_t>(b.action)];
                action();
                return;
            }
        }
        if (screen_->kind == ScreenKind::Menu) showStory();
    }
}

void ReaderSession::type(const std::string& text) {
    if (!wantsText()) return;
    for (std::size_t i = 0; i < screen_->fields.size(); ++i) {
        TextField& field = screen_->fields[i];
        if (!field.focused) continue;
        NameEdit edit = typeIntoName(field.value, text, i == 0 ? NameField::Surname : NameField::GivenName,
                                     hooks_.hasGlyph);
        field.value = edit.value;
        screen_->message = edit.refusal;
        screen_->messageIsProblem = !edit.refusal.empty();
        ++revision_;
        return;
    }
}

// ---- Screens ----------------------------------------------------------------------

void ReaderSession::showStart(const std::string& message, bool problem) {
    Screen s;
    s.kind = ScreenKind::Start;
    s.title = "ストーリープレイヤー";
    s.message = message;
    s.messageIsProblem = problem;
    auto rects = columnRects(3, 640);
    s.buttons.push_back(makeButton(rects[0], "はじめから読む", 0));
    Button resumeButton = makeButton(rects[1], "つづきから読む", 1,
                                 data_.position ? describeEpisode(data_.position->episode) : "しおりはまだありません");
    resumeButton.enabled = data_.position.has_value();
    s.buttons.push_back(resumeButton);
    s.buttons.push_back(makeButton(rects[2], "エピソードを選ぶ", 2));
    show(std::move(s), {
        [this] {
            showNames(
                [this] {
                    // A new reading: nothing from an earlier one to come back to.
                    data_.returnTo.reset();
                    startEpisode(EpisodeId{"prologue", "main", 1, 1}, false);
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

void ReaderSession::showNames(Action then, Action back) {
    namesThen_ = std::move(then);
    namesBack_ = std::move(back);
    Screen s;
    s.kind = ScreenKind::Names;
    s.title = "お名前の入力";
    s.lines = {"物語の主人公の姓と名を入れてください。", "それぞれ全角4文字（半角8文字）までです。"};
    TextField surname{Rect{110, 420, 500, 96}, "姓", engine_.surname(), true};
    TextField given{Rect{110, 590, 500, 96}, "名", engine_.givenName(), false};
    if (surname.value.empty()) surname.value = data_.surname;
    if (given.value.empty()) given.value = data_.givenName;
    s.fields = {surname, given};
    auto rects = columnRects(2, 800, 400, 96);
    s.buttons.push_back(makeButton(rects[0], "決定", 0));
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
    std::string problem = checkName(screen_->fields[0].value, NameField::Surname, hooks_.hasGlyph);
    if (problem.empty()) problem = checkName(screen_->fields[1].value, NameField::GivenName, hooks_.hasGlyph);
    if (!problem.empty()) {
        screen_->message = problem;
        screen_->messageIsProblem = true;
        ++revision_;
        return;
    }
    engine_.setNames(surname, given);
    data_.surname = surname;
    data_.givenName = given;
    persist();
    Action then = namesThen_;
    namesThen_ = {};
    namesBack_ = {};
    if (then) then();
}

void ReaderSession::showMenu() {
    Screen s;
    s.kind = ScreenKind::Menu;
    s.title = "メニュー";
    s.overStory = true;
    auto rects = columnRects(3, 460);
    s.buttons.push_back(makeButton(rects[0], "つづきを読む", 0));
    s.buttons.push_back(makeButton(rects[1], "エピソード一覧", 1));
    s.buttons.push_back(makeButton(rects[2], "名前を変える", 2));
    show(std::move(s), {
        [this] { showStory(); },
        [this] {
            if (hooks_.voice) hooks_.voice->stop();
            engine_.halt();
            returnToList(engine_.position().episode);
        },
        [this] {
            const std::pair<std::string, std::string> before{engine_.surname(), engine_.givenName()};
            showNames(
                [this, before] {
                    // The text in view holds the old names: the label starts again with the new ones.
                    const bool changed = before != std::pair{engine_.surname(), engine_.givenName()};
                    if (changed && engine_.flowState() == FlowState::InEpisode) {
                        resume(engine_.position());
                    } else {
                        showStory();
                    }
                },
                [this] { showMenu(); });
        },
    });
}

void ReaderSession::showNotice(const std::string& title, std::vector<std::string> lines, Action then) {
    Screen s;
    s.kind = ScreenKind::Notice;
    s.title = title;
    s.lines = std::move(lines);
    s.buttons.push_back(makeButton(columnRects(1, 900, 400)[0], "OK", 0));
    show(std::move(s), {std::move(then)});
}

void ReaderSession::showDecision(DecisionKind kind, const EpisodeId& after,
                                 std::function<void(const std::string&)> then, Action back) {
    Screen s;
    s.kind = kind == DecisionKind::Route ? ScreenKind::RoutePick : ScreenKind::Decision;
    switch (kind) {
        case DecisionKind::Route:
            s.title = "誰の物語を読みますか";
            s.lines = {"四人のうち一人を選んでください。"};
            break;
        case DecisionKind::Finale: {
            // From the list `after` is the finale itself; in story order, the episode before it.
            const auto finale = finaleOf(after.route);
            s.title = finale ? "第4章 第" + std::to_string(finale->episode) + "話" : "第4章";
            s.lines = {leadName(after.route) + "の物語", "この話には二つの版があります。", "どちらで読みますか。"};
            break;
        }
        case DecisionKind::Final:
            s.title = "最終章";
            s.lines = {leadName(after.route) + "の物語", "どちらの結末へ進みますか。"};
            break;
        case DecisionKind::Ending:
            s.title = seriesName(after.series) + " 結末";
            s.lines = {leadName(after.route) + "の物語", "どちらの結末へ進みますか。"};
            break;
    }
    const auto values = decisionValues(kind);
    const auto before = data_.decisions.find(decisionKey(kind, after));
    auto rects = columnRects(static_cast<int>(values.size()), kind == DecisionKind::Route ? 420 : 560, 560, 112);
    std::vector<Action> actions;
    for (std::size_t i = 0; i < values.size(); ++i) {
        Button b = makeButton(rects[i], decisionCaption(kind, values[i]), static_cast<int>(i), decisionNote(kind, values[i]));
        b.highlighted = before != data_.decisions.end() && before->second == values[i];
        s.buttons.push_back(b);
        actions.push_back([this, kind, after, value = values[i], then] {
            data_.decisions[decisionKey(kind, after)] = value;
            if (kind == DecisionKind::Route) data_.route = value;
            persist();
            then(value);
        });
    }
    if (back) {
        s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
        actions.push_back(std::move(back));
    }
    show(std::move(s), std::move(actions));
}

// ---- Starting the story -------------------------------------------------------------

void ReaderSession::chooseEpisode(const EpisodeId& episode) {
    if (isFinale(episode)) {
        showDecision(
            DecisionKind::Finale, episode,
            [this, episode](const std::string& value) {
                withNames([this, episode, value] { startFromList(episode, value == "long"); },
                          [this, episode] { returnToList(episode); });
            },
            [this, episode] {
                showChapter(EpisodeId{episode.route, episode.series, episode.chapter, 1},
                            [this, episode] { showRoute(episode.route); });
            });
        return;
    }
    withNames([this, episode] { startFromList(episode, false); }, [this, episode] { returnToList(episode); });
}

void ReaderSession::startEpisode(const EpisodeId& episode, bool longVersion) {
    if (hooks_.voice) hooks_.voice->stop();
    showStory();  // before the engine runs: what it reports may bring up a screen
    engine_.setFollowStoryOrder(true);
    engine_.startEpisode(episode, longVersion);
}

void ReaderSession::startFromList(const EpisodeId& episode, bool longVersion) {
    if (data_.returnTo && inSeries(*data_.returnTo, episode)) {
        data_.returnTo.reset();  // back in the series the place was kept for
    } else if (!data_.returnTo && data_.position && !inSeries(*data_.position, episode)) {
        data_.returnTo = data_.position;
    }
    persist();  // an episode that is not there yet enters no label
    startEpisode(episode, longVersion);
}

void ReaderSession::leaveSeries(const EpisodeId& last) {
    data_.position.reset();
    if (data_.returnTo && !inSeries(*data_.returnTo, last)) data_.position = data_.returnTo;
    data_.returnTo.reset();
    persist();
}

void ReaderSession::resume(const LabelAddress& at) {
    if (hooks_.voice) hooks_.voice->stop();
    showStory();
    engine_.setFollowStoryOrder(true);
    engine_.startAt(at);
}

// ---- What the engine reports ----------------------------------------------------------

void ReaderSession::labelEntered(const LabelAddress& address) {
    if (hooks_.entered) hooks_.entered(address);
    data_.position = address;
    if (routeCharacterNumber(address.episode.route) != 0) data_.route = address.episode.route;
    persist();
}

void ReaderSession::clipPlay(const std::string& path) {
    // Nothing to wait for when the clip cannot sound.
    if (!hooks_.voice || !hooks_.voice->play(path)) engine_.clipFinished();
}

void ReaderSession::clipStop() {
    if (hooks_.voice) hooks_.voice->stop();
}

void ReaderSession::episodeEnded(const EpisodeId& episode) {
    data_.read.insert(episode.toString());
    persist();
}

void ReaderSession::decided(DecisionKind kind, const std::string& value) {
    if (kind == DecisionKind::Finale) data_.decisions[decisionKey(kind, engine_.position().episode)] = value;
}

std::optional<std::string> ReaderSession::decide(DecisionKind kind, const EpisodeId& after) {
    showDecision(kind, after, [this](const std::string& value) {
        showStory();
        engine_.provideDecision(value);
    });
    return std::nullopt;
}

void ReaderSession::notBuilt(const EpisodeId& episode) {
    log("not built yet: " + episode.toString());
    showNotice("準備中", {describeEpisode(episode), "このエピソードはまだ用意されていません。"},
               [this, episode] { returnToList(episode); });
}

void ReaderSession::seriesEnded(const EpisodeId& last) {
    leaveSeries(last);
    std::string what = last.route == "prologue" && last.series != "main"
                           ? describeEpisode(last)
                           : leadName(last.route) + " " + seriesName(last.series);
    showNotice("読了", {what, "を読み終えました。"}, [this, last] { returnToList(last); });
}

void ReaderSession::storyEnded(const EpisodeId& last) {
    leaveSeries(last);
    showNotice("読了", {leadName(last.route) + "の物語", "本編を最後まで読み終えました。"},
               [this, last] { returnToList(last); });
}

void ReaderSession::error(const std::string& address, const std::string& message) {
    log("error at " + address + ": " + message);
    if (hooks_.voice) hooks_.voice->stop();
    const EpisodeId near = engine_.position().episode;
    showNotice("読み込みエラー", {"この場面を表示できませんでした。", "場所: " + address, "原因: " + message},
               [this, near] { returnToList(near); });
}

}  // namespace story::app
