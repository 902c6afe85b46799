// The episode list: the prologue, the previews, and each route's chapters, episodes and
// side stories in story order. Every episode can be opened; those read to their end
// are marked.
#include "app/reader_session.h"
#include "core/story_order.h"

namespace story::app {

void ReaderSession::showEpisodeRoot() {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = "エピソード一覧";
    auto rects = columnRects(6, 250, 560, 100, 22);
    std::vector<Action> actions;
    const EpisodeId prologue{"prologue", "main", 1, 1};
    Button first = makeButton(rects[0], "プロローグ", 0);
    first.highlighted = data_.read.count(prologue.toString()) > 0;
    s.buttons.push_back(first);
    actions.push_back([this, prologue] { chooseEpisode(prologue); });
    s.buttons.push_back(makeButton(rects[1], "予告編", 1));
    actions.push_back([this] { showPreviews(); });
    for (int n = 1; n <= 4; ++n) {
        const std::string route = routeForCharacter(n);
        s.buttons.push_back(makeButton(rects[static_cast<std::size_t>(n + 1)], leadName(route) + "の物語",
                                   static_cast<int>(actions.size())));
        actions.push_back([this, route] { showRoute(route); });
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
    s.backAction = static_cast<int>(actions.size());
    // Opened from the story's menu, "back" returns to the story as it was.
    actions.push_back([this] {
        if (Action back = listBack_) {
            back();
        } else {
            showStart({}, false);
        }
    });
    currentList_ = [this] { showEpisodeRoot(); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::showPreviews() {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = "予告編";
    std::vector<std::string> series;
    for (const auto& name : seriesOfRoute("prologue")) {
        if (name != "main") series.push_back(name);
    }
    auto rects = columnRects(static_cast<int>(series.size()), 250, 560, 100, 22);
    std::vector<Action> actions;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const EpisodeId e{"prologue", series[i], 1, 1};
        Button b = makeButton(rects[i], seriesName(series[i]) + "の予告", static_cast<int>(i));
        b.highlighted = data_.read.count(e.toString()) > 0;
        s.buttons.push_back(b);
        actions.push_back([this, e] { chooseEpisode(e); });
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
    s.backAction = static_cast<int>(actions.size());
    actions.push_back([this] { showEpisodeRoot(); });
    currentList_ = [this] { showPreviews(); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::showRoute(const std::string& route) {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = leadName(route) + "の物語";
    std::vector<Action> actions;
    const auto series = seriesOfRoute(route);
    const int count = chaptersInSeries(route, "main") + static_cast<int>(series.size()) - 1;
    auto rects = gridRects(count, 2, 240, 300, 78, 14);
    std::size_t at = 0;
    for (int chapter = 1; chapter <= chaptersInSeries(route, "main"); ++chapter) {
        std::string note = chapter >= 7 ? "最終章" : "";
        s.buttons.push_back(makeButton(rects[at++], "本編 第" + std::to_string(chapter) + "章",
                                   static_cast<int>(actions.size()), note));
        actions.push_back([this, route, chapter] {
            showChapter(EpisodeId{route, "main", chapter, 1}, [this, route] { showRoute(route); });
        });
    }
    for (const auto& name : series) {
        if (name == "main") continue;
        const EpisodeId first{route, name, 1, 1};
        Button b = makeButton(rects[at++], seriesName(name), static_cast<int>(actions.size()));
        if (chaptersInSeries(route, name) > 1) {
            b.note = "全3章";
            actions.push_back([this, route, name] { showSideChapters(route, name); });
        } else {
            b.highlighted = data_.read.count(first.toString()) > 0;
            actions.push_back([this, first] { chooseEpisode(first); });
        }
        s.buttons.push_back(b);
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
    s.backAction = static_cast<int>(actions.size());
    actions.push_back([this] { showEpisodeRoot(); });
    currentList_ = [this, route] { showRoute(route); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::showSideChapters(const std::string& route, const std::string& series) {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = leadName(route) + " " + seriesName(series);
    auto rects = columnRects(3, 300, 560, 100, 22);
    const char* captions[] = {"第1章（共通）", "第2章（結末）", "第3章（結末）"};
    std::vector<Action> actions;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        s.buttons.push_back(makeButton(rects[static_cast<std::size_t>(chapter - 1)], captions[chapter - 1], chapter - 1));
        actions.push_back([this, route, series, chapter] {
            showChapter(EpisodeId{route, series, chapter, 1}, [this, route, series] { showSideChapters(route, series); });
        });
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", 3));
    s.backAction = 3;
    actions.push_back([this, route] { showRoute(route); });
    currentList_ = [this, route, series] { showSideChapters(route, series); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::showChapter(const EpisodeId& first, Action back) {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    EpisodeId chapter = first;
    chapter.episode = 1;
    s.title = leadName(first.route) + " " + seriesName(first.series) + " 第" + std::to_string(first.chapter) + "章";
    const int count = episodesInChapter(first.route, first.series, first.chapter);
    auto rects = gridRects(count, 5, 270, 118, 100, 12);
    std::vector<Action> actions;
    for (int n = 1; n <= count; ++n) {
        EpisodeId e = chapter;
        e.episode = n;
        Button b = makeButton(rects[static_cast<std::size_t>(n - 1)], "第" + std::to_string(n) + "話", n - 1,
                          isFinale(e) ? "二つの版" : "");
        b.highlighted = data_.read.count(e.toString()) > 0;
        s.buttons.push_back(b);
        actions.push_back([this, e] { chooseEpisode(e); });
    }
    s.lines = {"色の変わった話は読み終えた話です。"};
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", count));
    s.backAction = count;
    actions.push_back(back);
    currentList_ = [this, first, back] { showChapter(first, back); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::returnToList(const EpisodeId& near) {
    if (routeCharacterNumber(near.route) != 0) {
        showRoute(near.route);
    } else {
        showEpisodeRoot();
    }
}

}  // namespace story::app
