#include "app/reader_session.h"

#include <algorithm>
#include <cmath>

#include "core/story_order.h"

namespace story::app {

namespace {

bool inSeries(const LabelAddress& at, const EpisodeId& episode) {
    return at.episode.route == episode.route && at.episode.series == episode.series;
}

// The story proper: the prologue and the routes' main chapters, as against the
// previews and side stories read on the side.
bool inStory(const EpisodeId& episode) { return episode.series == "main"; }

// The screens that ask the reader for an answer: they keep the answers' touch rule.
bool asksAnswer(ScreenKind kind) {
    return kind == ScreenKind::Decision || kind == ScreenKind::RoutePick || kind == ScreenKind::Notice ||
           kind == ScreenKind::Confirm;
}

}  // namespace

std::string ReaderSession::readsOnAt(const LabelAddress& place) const {
    return "OKで、しおりの場所（" + describeWithTitle(place.episode) + "）に戻ります。";
}

ReaderSession::ReaderSession(Engine& engine, const SaveStore* store, Hooks hooks)
    : engine_(engine), store_(store), hooks_(std::move(hooks)) {}

void ReaderSession::log(const std::string& text) const {
    if (hooks_.log) hooks_.log(text);
}

void ReaderSession::persist() {
    if (!store_) return;
    Status saved = store_->save(data_);
    if (saved) {
        saveFailed_ = false;
        lastSaved_ = bookmark();
        return;
    }
    // Said once, until a save succeeds again; the reading goes on and the old save stays
    // as it was. The window says it too: the log may be as unwritable as the save.
    if (!saveFailed_) {
        log("the save could not be written: " + saved.error());
        saveNoticeDue_ = true;
    }
    saveFailed_ = true;
}

bool ReaderSession::holdForSaveNotice(Action next) {
    if (!saveNoticeUp_ && !saveNoticeDue_) return false;
    // What comes next waits behind the notice, which shows now if it is due.
    behindSaveNotice_ = std::move(next);
    if (saveNoticeUp_) return true;
    saveNoticeDue_ = false;
    std::vector<std::string> lines{"保存先に書き込めないため、しおりを保存できませんでした。"};
    if (store_) lines.push_back("保存先：" + store_->file().string());
    lines.push_back(lastSaved_
                        ? "しおりは、最後に保存できた場所（" + describeWithTitle(lastSaved_->episode) + "）のままです。"
                        : "しおりは、まだ保存されていません。");
    lines.push_back("このまま読み進められます。保存は場面ごとに試し直します。");
    showNotice("保存できませんでした", std::move(lines), [this] {
        saveNoticeUp_ = false;
        Action then = std::move(behindSaveNotice_);
        behindSaveNotice_ = {};
        then();
    });
    saveNoticeUp_ = true;
    return true;
}

void ReaderSession::show(Screen screen, std::vector<Action> actions) {
    if ((saveNoticeUp_ || saveNoticeDue_) &&
        holdForSaveNotice([this, screen, actions] { show(screen, actions); })) {
        return;
    }
    gate_.shown(shownAt(), asksAnswer(screen.kind));
    screen_ = std::move(screen);
    actions_ = std::move(actions);
    menuHeld_ = false;
    outsideHeld_ = false;
    heldButton_ = -1;
    ++revision_;
}

void ReaderSession::showStory() {
    if (holdForSaveNotice([this] { showStory(); })) return;
    // The story's options, where they are in view again, are answers as before.
    gate_.shown(shownAt(), engine_.waitKind() == WaitKind::Pick);
    screen_.reset();
    actions_.clear();
    menuHeld_ = false;
    heldButton_ = -1;
    ++revision_;
}

bool ReaderSession::onWayBack(double x, double y) const {
    if (!screen_) return false;
    const int b = buttonAt(*screen_, x, y);
    return b >= 0 && screen_->buttons[static_cast<std::size_t>(b)].wayBack;
}

bool ReaderSession::keyAnswers() const {
    // Space and Enter never pick a story option; on a screen they answer where it has an
    // answer for them.
    if (!screen_) return false;
    if (screen_->confirmAction < 0) return false;
    for (const auto& b : screen_->buttons) {
        if (b.action == screen_->confirmAction) return !b.wayBack;
    }
    return true;
}

bool ReaderSession::admits(Ms at, bool answering) {
    if (!hooks_.now) return true;
    const bool wasHeld = gate_.heldBack();
    if (gate_.admits(at, answering)) return true;
    // A touch held back from the answers is not lost without a word: they say they wait
    // for a touch of its own.
    if (gate_.heldBack() && !wasHeld) {
        if (screen_) {
            screen_->message = kAnswersWait;
            screen_->messageIsProblem = false;
        }
        ++revision_;
    }
    return false;
}

void ReaderSession::runAction(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= actions_.size()) return;
    Action action = actions_[static_cast<std::size_t>(index)];  // the action may replace the screen
    if (action) action();
}

// ---- Opening --------------------------------------------------------------------

void ReaderSession::open(const LoadedSave& loaded, const std::optional<EpisodeId>& episode, bool longVersion) {
    data_ = loaded.data;
    // returnTo only means something while a preview or side story is being read: one
    // beside a place in the story itself is left over, and the place in view wins.
    if (data_.returnTo && (!data_.position || inStory(data_.position->episode))) {
        log("a kept place " + data_.returnTo->toString() + " was left over; the bookmark stays at " +
            (data_.position ? data_.position->toString() : std::string("none")));
        data_.returnTo.reset();
    }
    lastSaved_ = bookmark();
    // A saved name is held to every rule of name entry, the font's among them: one it
    // would refuse is asked for again, as name entry would, and the rest of the save stays.
    // The names screen then says why, in the words name entry would use.
    savedNameProblem_.reset();
    auto holdToRules = [this](std::string& name, NameField field) {
        if (name.empty()) return;  // not asked yet
        const std::string problem = checkName(name, field, hooks_.hasGlyph);
        if (problem.empty()) {
            name = trimName(name);  // as name entry takes it
            return;
        }
        log(std::string("the saved ") + (field == NameField::Surname ? "surname" : "given name") +
            " is one name entry refuses (" + problem + "): the names are asked for again");
        name.clear();
        if (!savedNameProblem_) {
            savedNameProblem_ = SavedNameProblem{field == NameField::Surname ? 0 : 1,
                                                 std::string("保存されていた") +
                                                     (field == NameField::Surname ? "姓" : "名") +
                                                     "は使えないため、入れ直してください。\n" + problem};
        }
    };
    holdToRules(data_.surname, NameField::Surname);
    holdToRules(data_.givenName, NameField::GivenName);
    // Names given on the command line win over the saved ones.
    if (!engine_.surname().empty() && !engine_.givenName().empty()) {
        savedNameProblem_.reset();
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
        showStart("保存データを読めなかったため、新しく始めます。\n元のデータは別名で残しました：\n" +
                      loaded.keptAside.filename().string(),
                  true);
    } else if (!loaded.problem.empty()) {
        showStart("保存データを読めませんでした。新しく始めます。", true);
    } else if (loaded.damage.any()) {
        for (const auto& detail : loaded.damage.details) log("the save was read in part: " + detail);
        std::vector<std::string> parts;
        if (loaded.damage.position) parts.push_back("しおりの場所");
        if (loaded.damage.returnTo) parts.push_back("しおりの元の場所");
        if (loaded.damage.read) parts.push_back("読み終えた話の記録");
        if (loaded.damage.decisions) parts.push_back("選んだ版や結末の記録");
        std::string what;
        for (const auto& part : parts) what += (what.empty() ? "" : "、") + part;
        showStart("保存データの一部が壊れていたため、その部分を除いて読み込みました。\n除いたもの：" + what, true);
    } else {
        showStart({}, false);
    }
}

// ---- Input ------------------------------------------------------------------------

void ReaderSession::touchDown(double x, double y, Ms at) {
    const InputAt input(*this, at);
    // A touch held back does nothing now and nothing when it ends. The menu button is
    // no answer: it keeps the settle time alone.
    const bool onMenu = (!screen_ || screen_->menuButton) && menuButtonRect(screen()).contains(x, y);
    // A touch beside the answers is taken as one aimed at them; a way back is none.
    if (!admits(at, !onMenu && !onWayBack(x, y))) return;
    if (onMenu) {
        menuHeld_ = true;
        heldAt_ = at;
        return;
    }
    if (!screen_) {
        const bool choosing = engine_.waitKind() == WaitKind::Pick;
        engine_.onTouchBegan(x, y);
        // The touch that picked an option is no touch on the text the option brings.
        if (choosing && !screen_ && engine_.waitKind() != WaitKind::Pick) gate_.shown(at, false);
        return;
    }
    if (int f = fieldAt(*screen_, x, y); f >= 0) {
        for (std::size_t i = 0; i < screen_->fields.size(); ++i) screen_->fields[i].focused = static_cast<int>(i) == f;
        placeCaret(screen_->fields[static_cast<std::size_t>(f)], x);
        ++revision_;
        return;
    }
    const int b = buttonAt(*screen_, x, y);
    if (b < 0 && screen_->outsideAction >= 0 && !screen_->panel.contains(x, y)) {
        outsideHeld_ = true;
        heldAt_ = at;
        return;
    }
    heldButton_ = b;
    heldAt_ = at;
    if (b != screen_->pressed) {
        screen_->pressed = b;
        ++revision_;
    }
}

void ReaderSession::touchMove(double x, double y) {
    if (!screen_ || heldButton_ < 0) return;
    const int lit = buttonAt(*screen_, x, y) == heldButton_ ? heldButton_ : -1;
    if (lit != screen_->pressed) {
        screen_->pressed = lit;
        ++revision_;
    }
}

void ReaderSession::touchUp(double x, double y) {
    if (menuHeld_) {
        menuHeld_ = false;
        const InputAt input(*this, heldAt_);
        if (menuButtonRect(screen()).contains(x, y)) openMenu();
        return;
    }
    if (outsideHeld_) {
        outsideHeld_ = false;
        const InputAt input(*this, heldAt_);
        if (screen_ && !screen_->panel.contains(x, y)) runAction(screen_->outsideAction);
        return;
    }
    if (!screen_ || heldButton_ < 0) return;
    const int held = heldButton_;
    heldButton_ = -1;
    screen_->pressed = -1;
    ++revision_;
    // A touch that slid off its button, or a button that came up under a finger that
    // was already down, does nothing.
    if (buttonAt(*screen_, x, y) != held) return;
    // What the button brings came up with the touch that began on it.
    const InputAt input(*this, heldAt_);
    runAction(screen_->buttons[static_cast<std::size_t>(held)].action);
}

void ReaderSession::press(Key key, Ms at) {
    const InputAt input(*this, at);
    // The keys that answer a screen or move the story on keep the touches' time rule;
    // where no key answers (the story's options, a list), they keep the settle time
    // alone and raise no note. Escape, a way back, keeps the settle time alone: what has
    // just come into view, a notice above all, is never taken back unseen.
    if (key == Key::Confirm || key == Key::Advance) {
        if (!admits(at, keyAnswers())) return;
    } else if (key == Key::Back) {
        if (!admits(at, false)) return;
    }
    if (!screen_) {
        switch (key) {
            case Key::Back: openMenu(); return;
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
        const auto index = static_cast<std::size_t>(focused - screen_->fields.begin());
        switch (key) {
            case Key::Confirm: confirmNames(); return;
            case Key::Erase:
                if (focused != screen_->fields.end()) {
                    focused->value = eraseBefore(focused->value, focused->caret);
                    fieldEdited(index, {});
                }
                return;
            case Key::Left:
            case Key::Right:
                if (focused != screen_->fields.end()) {
                    const std::size_t count = characterCount(focused->value);
                    if (key == Key::Left && focused->caret > 0) --focused->caret;
                    if (key == Key::Right && focused->caret < count) ++focused->caret;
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
    switch (key) {
        case Key::Confirm:
        case Key::Advance: runAction(screen_->confirmAction); return;
        case Key::Back:
            if (screen_->menuButton) {
                openMenu();
            } else {
                runAction(screen_->backAction);
            }
            return;
        default: return;
    }
}

void ReaderSession::type(const std::string& text) {
    if (!wantsText()) return;
    for (std::size_t i = 0; i < screen_->fields.size(); ++i) {
        TextField& field = screen_->fields[i];
        if (!field.focused) continue;
        NameEdit edit = insertIntoName(field.value, field.caret, text,
                                       i == 0 ? NameField::Surname : NameField::GivenName, hooks_.hasGlyph);
        field.value = edit.value;
        field.caret = edit.caret;
        fieldEdited(i, edit.refusal);
        return;
    }
}

void ReaderSession::fieldEdited(std::size_t index, const std::string& refusal) {
    if (!refusal.empty()) {
        screen_->message = refusal;
        screen_->messageIsProblem = true;
        screen_->messageField = static_cast<int>(index);
    } else if (screen_->messageField == static_cast<int>(index) &&
               checkName(screen_->fields[index].value, index == 0 ? NameField::Surname : NameField::GivenName,
                         hooks_.hasGlyph)
                   .empty()) {
        // The field the message was about is mended; a message about the other stays.
        screen_->message.clear();
        screen_->messageIsProblem = false;
        screen_->messageField = -1;
    }
    ++revision_;
}

void ReaderSession::placeCaret(TextField& field, double x) const {
    // The boundary between characters nearest the touch, as the field draws its text.
    const double left = field.rect.x + kFieldTextInset;
    const std::size_t count = characterCount(field.value);
    auto width = [this](const std::string& text) {
        if (hooks_.fieldTextWidth) return hooks_.fieldTextWidth(text);
        std::vector<char32_t> chars;
        decodeUtf8(text, chars);
        double w = 0;
        for (char32_t c : chars) w += c < 0x80 ? 18 : 36;
        return w;
    };
    std::size_t best = 0;
    double bestDistance = -1;
    for (std::size_t n = 0; n <= count; ++n) {
        const double distance = std::abs(left + width(firstCharacters(field.value, n)) - x);
        if (bestDistance < 0 || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    field.caret = best;
}

// ---- Starting the story -------------------------------------------------------------

void ReaderSession::chooseEpisode(const EpisodeId& episode) {
    const Action list = currentList_;
    // Nothing to start, so nothing to ask about: the bookmark stays where it is.
    if (!isWritten(episode)) {
        showNotBuilt(episode, list);
        return;
    }
    // The episode the bookmark stands in reads on from the bookmark, in the version it holds.
    if (const auto& mark = bookmark(); mark && mark->episode == episode) {
        const LabelAddress at = *mark;
        withNames([this, at] { resume(at); }, [list] { list(); });
        return;
    }
    // `version` is the finale's version, empty for any other episode.
    auto start = [this, episode, list](const std::string& version) {
        guardBookmark(
            placeToKeep(episode),
            [this, episode, version, list] {
                if (!version.empty()) {
                    data_.decisions[decisionKey(DecisionKind::Finale, episode)] = version;
                    persist();
                }
                withNames([this, episode, version] { startFromList(episode, version == "long"); },
                          [list] { list(); });
            },
            [list] { list(); });
    };
    if (isFinale(episode)) {
        showDecision(DecisionKind::Finale, episode, start, [list] { list(); });
        return;
    }
    start({});
}

std::optional<LabelAddress> ReaderSession::placeToKeep(const EpisodeId& episode) const {
    if (inStory(episode)) return std::nullopt;  // a new place in the story itself
    if (data_.position && inStory(data_.position->episode)) return data_.position;
    // From one preview or side story to another: the place in the story stays kept.
    if (data_.returnTo && !inSeries(*data_.returnTo, episode)) return data_.returnTo;
    return std::nullopt;
}

void ReaderSession::startEpisode(const EpisodeId& episode, bool longVersion) {
    if (hooks_.voice) hooks_.voice->stop();
    listBack_ = {};
    showStory();  // before the engine runs: what it reports may bring up a screen
    engine_.setFollowStoryOrder(true);
    engine_.startEpisode(episode, longVersion);
}

void ReaderSession::startFromList(const EpisodeId& episode, bool longVersion) {
    pending_ = PendingStart{placeToKeep(episode), currentList_};
    startEpisode(episode, longVersion);
}

bool ReaderSession::leaveSeries(const EpisodeId& last) {
    data_.position.reset();
    if (data_.returnTo && !inSeries(*data_.returnTo, last)) data_.position = data_.returnTo;
    data_.returnTo.reset();
    persist();
    return data_.position.has_value();
}

std::string ReaderSession::describeSeries(const EpisodeId& last) const {
    if (last.route == "prologue" && last.series != "main") return describeEpisode(last);
    std::string what = leadName(last.route) + " " + seriesName(last.series);
    if (last.series == "main") return what;
    if (std::string title = titleOfSeries(last.route, last.series); !title.empty()) what += "「" + title + "」";
    return what;
}

void ReaderSession::resume(const LabelAddress& at) {
    if (hooks_.voice) hooks_.voice->stop();
    pending_.reset();
    listBack_ = {};
    showStory();
    engine_.setFollowStoryOrder(true);
    engine_.startAt(at);
}

// ---- What the engine reports ----------------------------------------------------------

void ReaderSession::labelEntered(const LabelAddress& address) {
    if (hooks_.entered) hooks_.entered(address);
    if (pending_) {
        // The episode the reader picked has really begun.
        data_.returnTo = pending_->keep;
        pending_.reset();
    }
    data_.position = address;
    // Back in the story itself, nothing is kept aside any more.
    if (inStory(address.episode)) data_.returnTo.reset();
    if (routeCharacterNumber(address.episode.route) != 0) data_.route = address.episode.route;
    persist();
    if (!screen_) holdForSaveNotice([this] { showStory(); });
}

void ReaderSession::options(const std::vector<std::string>&) { gate_.shown(shownAt(), true); }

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
    if (kind == DecisionKind::Route) {
        showRoutePick(after);
        return std::nullopt;
    }
    // Over the story's last frame: the next label's cut lands on the picture in view.
    questionAgain_ = [this, kind, after] {
        showDecision(kind, after, [this](const std::string& value) {
            questionAgain_ = {};
            showStory();
            engine_.provideDecision(value);
        });
    };
    Action ask = questionAgain_;
    ask();
    return std::nullopt;
}

void ReaderSession::notBuilt(const EpisodeId& episode) {
    log("not built yet: " + episode.toString());
    // Back to the list it was picked from; from story order, to the route's list.
    Action back = pending_ && pending_->list ? pending_->list : Action([this, episode] { returnToList(episode); });
    pending_.reset();
    showNotBuilt(episode, std::move(back));
}

void ReaderSession::showNotBuilt(const EpisodeId& episode, Action back) {
    showNotice("準備中", {describeEpisode(episode), "このエピソードはまだ用意されていません。"}, std::move(back));
}

void ReaderSession::seriesEnded(const EpisodeId& last) {
    const bool givenBack = leaveSeries(last);
    std::vector<std::string> lines{describeSeries(last) + "を読み終えました。"};
    if (!givenBack) {
        showNotice("読了", std::move(lines), [this, last] { returnToList(last); });
        return;
    }
    // The place in the story the reader left for this series: OK reads on there.
    const LabelAddress back = *data_.position;
    lines.push_back("しおりを元の場所に戻しました。");
    lines.push_back(readsOnAt(back));
    showNotice("読了", std::move(lines), [this, back] { resume(back); });
}

void ReaderSession::storyEnded(const EpisodeId& last) {
    leaveSeries(last);
    showNotice("読了", {leadName(last.route) + "の物語の本編を、最後まで読み終えました。"},
               [this, last] { returnToList(last); });
}

void ReaderSession::error(const std::string& address, const std::string& message) {
    log("error at " + address + ": " + message);
    if (hooks_.voice) hooks_.voice->stop();
    const EpisodeId near = engine_.position().episode;
    // A preview or side story that cannot be shown leaves the way back open: the place
    // kept in the story becomes the bookmark again, and OK reads on there.
    std::optional<LabelAddress> kept;
    if (pending_) {
        kept = pending_->keep;
    } else if (!inStory(near)) {
        kept = data_.returnTo;
    }
    pending_.reset();
    if (kept) {
        data_.position = kept;
        data_.returnTo.reset();
        persist();
    }
    std::vector<std::string> lines = errorLines(address, message, hooks_.logPlace);
    if (kept) {
        lines.back() = readsOnAt(*kept);
        const LabelAddress back = *kept;
        showNotice("読み込みエラー", std::move(lines), [this, back] { resume(back); });
        return;
    }
    showNotice("読み込みエラー", std::move(lines), [this, near] { returnToList(near); });
}

}  // namespace story::app
