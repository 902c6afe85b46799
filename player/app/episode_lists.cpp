// The episode list: the prologue, the previews, and each route's chapters, episodes and
// side stories in story order. Every episode can be opened. Each entry says what it
// holds: read ones carry 既読, the one the bookmark stands in しおり, a chapter how
// many of its episodes are read, and an episode not written yet is drawn apart.
#include <algorithm>

#include "app/reader_session.h"
#include "core/story_order.h"

namespace story::app {

namespace {

// The list's two badge texts. A button carries one badge at a time, so markEpisode() has to choose
// between them.
constexpr const char* kRead = "既読";
constexpr const char* kBookmark = "しおり";
// A chapter's episodes on one page of the list: seven rows of two.
constexpr int kEpisodesPerPage = 14;

std::string readNote(int read, int count) {
    return std::string(kRead) + " " + std::to_string(read) + "/" + std::to_string(count);
}

}  // namespace

// Marks an episode's button by what the save holds and whether it is written.
static void markEpisode(Button& b, const EpisodeId& e, const SaveData& data,
                        const std::optional<LabelAddress>& mark, bool written) {
    // The lookup key is the episode's toString(), the same one episodesRead() uses, so a button's
    // highlight and its chapter's count agree.
    b.highlighted = data.read.count(e.toString()) > 0;
    // The bookmark wins over the read mark because there is room for one badge. A read episode
    // with the bookmark in it shows しおり and stays highlighted, so nothing is lost.
    if (mark && mark->episode == e) {
        b.badge = kBookmark;
    } else if (b.highlighted) {
        b.badge = kRead;
    }
    b.unwritten = !written;
}

// The lists here share one scheme: a button carries the index of its action in `actions`. A button
// and its action must therefore be pushed together and in the same order, or a tap runs the wrong
// one.
void ReaderSession::showEpisodeRoot() {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = "エピソード一覧";
    // Six places: the prologue, the previews and the four routes. The loop below puts route n at
    // rects[n + 1], so n = 1 takes rects[2] and n = 4 takes rects[5], the last.
    auto rects = columnRects(6, 250, 560, 100, 22);
    std::vector<Action> actions;
    const EpisodeId prologue{"prologue", "main", 1, 1};
    Button first = makeButton(rects[0], "プロローグ", 0);
    markEpisode(first, prologue, data_, bookmark(), isWritten(prologue));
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
    // Read before the push below, so the size is the index the back action is about to get, here
    // 6.
    s.backAction = static_cast<int>(actions.size());
    // Opened from the story's menu, "back" returns to the story as it was.
    actions.push_back([this] {
        // The call runs on a copy, so the function stays alive even if listBack_ is replaced while
        // it runs. With nothing set, back goes to the start screen.
        if (Action back = listBack_) {
            back();
        } else {
            showStart({}, false);
        }
    });
    // The stored call builds the list anew instead of keeping this screen, so read marks and the
    // bookmark come from the save as it is at that time.
    currentList_ = [this] { showEpisodeRoot(); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::showPreviews() {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = "予告編";
    std::vector<std::string> series;
    for (const auto& name : seriesOfRoute("prologue")) {
        // The prologue's "main" series is the prologue itself, which the list above opens with its
        // own button.
        if (name != "main") series.push_back(name);
    }
    // Sized after the filter, so rects[i] and series[i] belong together in the loop below.
    auto rects = columnRects(static_cast<int>(series.size()), 250, 560, 100, 22);
    std::vector<Action> actions;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // A preview is addressed as the first episode of the first chapter of its series, under
        // the prologue's route.
        const EpisodeId e{"prologue", series[i], 1, 1};
        Button b = makeButton(rects[i], seriesName(series[i]) + "の予告", static_cast<int>(i),
                              titleOfSeries("prologue", series[i]));
        markEpisode(b, e, data_, bookmark(), isWritten(e));
        s.buttons.push_back(b);
        actions.push_back([this, e] { chooseEpisode(e); });
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
    s.backAction = static_cast<int>(actions.size());
    actions.push_back([this] { showEpisodeRoot(); });
    currentList_ = [this] { showPreviews(); };
    show(std::move(s), std::move(actions));
}

// How many of a chapter's episodes are read.
int ReaderSession::episodesRead(const std::string& route, const std::string& series, int chapter) const {
    int read = 0;
    // Walks the episodes the chapter has, not the keys in the save. A saved key that names no
    // episode of this chapter is never counted, so the result cannot exceed episodesInChapter(). A
    // chapter without episodes gives 0.
    for (int n = 1; n <= episodesInChapter(route, series, chapter); ++n) {
        read += data_.read.count(EpisodeId{route, series, chapter, n}.toString()) > 0 ? 1 : 0;
    }
    return read;
}

// "既読 3/12": how many of a chapter's episodes are read.
std::string ReaderSession::chapterReadNote(const EpisodeId& chapter) const {
    return readNote(episodesRead(chapter.route, chapter.series, chapter.chapter),
                    episodesInChapter(chapter.route, chapter.series, chapter.chapter));
}

// "既読 3/17": how many of a three-chapter side story's episodes are read, both endings counted.
std::string ReaderSession::seriesReadNote(const std::string& route, const std::string& series) const {
    // Both sums run over the same chapters: 5, 6 and 6 episodes with 2, 1 and 0 read make 3/17.
    int read = 0, count = 0;
    for (int chapter = 1; chapter <= chaptersInSeries(route, series); ++chapter) {
        read += episodesRead(route, series, chapter);
        count += episodesInChapter(route, series, chapter);
    }
    return readNote(read, count);
}

// A chapter of 0 matches a bookmark anywhere in the series. The optional is tested first, so the
// fields are read only when there is a bookmark. Callers such as showChapter() rely on this and
// dereference bookmark() after a true result.
bool ReaderSession::bookmarkIn(const std::string& route, const std::string& series, int chapter) const {
    const auto& mark = bookmark();
    return mark && mark->episode.route == route && mark->episode.series == series &&
           (chapter == 0 || mark->episode.chapter == chapter);
}

// One written episode is enough for the chapter to count as written. The episode number passed in
// is ignored, and a chapter without episodes counts as unwritten.
bool ReaderSession::chapterWritten(const EpisodeId& chapter) const {
    const int count = episodesInChapter(chapter.route, chapter.series, chapter.chapter);
    for (int n = 1; n <= count; ++n) {
        if (isWritten(EpisodeId{chapter.route, chapter.series, chapter.chapter, n})) return true;
    }
    return false;
}

std::string ReaderSession::episodeTitle(const EpisodeId& episode) const {
    // An empty result means "no title known", and sideChapter() and describeWithTitle() test for
    // it. It is also what comes back when no titles table is set.
    return hooks_.titles ? hooks_.titles->episode(episode) : std::string();
}

std::string ReaderSession::titleOfSeries(const std::string& route, const std::string& series) const {
    // Without a table the built-in title is used, the same one EpisodeTitles::series() falls back
    // to for a series it has no line for.
    return hooks_.titles ? hooks_.titles->series(route, series) : seriesTitle(series);
}

std::string ReaderSession::sideChapter(const std::string& route, const std::string& series, int chapter) const {
    // An ending chapter without a name of its own is named by the title of its first
    // episode, as its route tells it.
    const std::string builtIn = sideChapterCaption(series, chapter);
    // The first chapter and any series with ending names of its own keep the built-in caption.
    // Only the later chapters of the other series go on to look for a title.
    if (chapter == 1 || hasEndingNames(series)) return builtIn;
    const std::string title = episodeTitle(EpisodeId{route, series, chapter, 1});
    if (title.empty()) return builtIn;
    // For chapter 2 with a first episode titled 図書室 this gives 第2章 結末「図書室」.
    return "第" + std::to_string(chapter) + "章 結末「" + title + "」";
}

std::string ReaderSession::describeWithTitle(const EpisodeId& episode) const {
    const std::string title = episodeTitle(episode);
    const std::string described = describeEpisode(episode);
    // A preview's own title ("予告『眠れない夜』") names again what the series' title says.
    const std::string series = episode.series == "main" ? "" : titleOfSeries(episode.route, episode.series);
    // find() of an empty text succeeds at position 0, so without the emptiness test an episode
    // with no series title to compare would always lose its own title.
    if (title.empty() || (!series.empty() && title.find(series) != std::string::npos)) return described;
    return described + "「" + title + "」";
}

// With no hook set, every episode counts as written and nothing is drawn apart.
bool ReaderSession::isWritten(const EpisodeId& episode) const { return !hooks_.written || hooks_.written(episode); }

void ReaderSession::showRoute(const std::string& route) {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    s.title = leadName(route) + "の物語";
    std::vector<Action> actions;
    const auto series = seriesOfRoute(route);
    // One place for each main chapter and one for each other series; the 1 taken off is "main",
    // which the series list holds too. With 8 chapters and "main" plus 3 side stories that is 8 +
    // 4 - 1 = 11. It must match the number of times the two loops below advance `at`, or rects is
    // read past its end.
    const int count = chaptersInSeries(route, "main") + static_cast<int>(series.size()) - 1;
    auto rects = gridRects(count, 2, 240, 300, 78, 14);
    // Runs on through both loops, so the side stories follow the last main chapter in the grid.
    std::size_t at = 0;
    for (int chapter = 1; chapter <= chaptersInSeries(route, "main"); ++chapter) {
        const EpisodeId first{route, "main", chapter, 1};
        std::string note = chapterReadNote(first);
        // From chapter 7 on, the ending's text goes before the count, joined by a middle dot.
        if (chapter >= 7) note = finalEnding(chapter) + "・" + note;
        Button b = makeButton(rects[at++], "本編 第" + std::to_string(chapter) + "章", static_cast<int>(actions.size()),
                              note);
        b.unwritten = !chapterWritten(first);
        if (bookmarkIn(route, "main", chapter)) b.badge = kBookmark;
        s.buttons.push_back(b);
        actions.push_back([this, route, chapter] {
            // The chapter gets its way back as a call, because showChapter() is opened from this
            // list and from showSideChapters() and cannot tell which.
            showChapter(EpisodeId{route, "main", chapter, 1}, [this, route] { showRoute(route); });
        });
    }
    for (const auto& name : series) {
        if (name == "main") continue;
        const EpisodeId first{route, name, 1, 1};
        Button b = makeButton(rects[at++], seriesName(name), static_cast<int>(actions.size()), titleOfSeries(route, name));
        // A series of several chapters leads to a list of its chapters. One with a single chapter
        // has no such list: its button opens the first episode directly and is marked like an
        // episode.
        if (chaptersInSeries(route, name) > 1) {
            const std::string read = seriesReadNote(route, name);
            // With the title 眠れない夜 and 3 of 17 read the note becomes 眠れない夜・既読 3/17; without a
            // title it is 全3章・既読 3/17.
            b.note = b.note.empty() ? "全3章・" + read : b.note + "・" + read;
            bool any = false;
            for (int chapter = 1; chapter <= chaptersInSeries(route, name); ++chapter) {
                // Once one chapter is found written, `||` skips the question for the rest.
                any = any || chapterWritten(EpisodeId{route, name, chapter, 1});
            }
            b.unwritten = !any;
            if (bookmarkIn(route, name)) b.badge = kBookmark;
            actions.push_back([this, route, name] { showSideChapters(route, name); });
        } else {
            markEpisode(b, first, data_, bookmark(), isWritten(first));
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
    if (std::string title = titleOfSeries(route, series); !title.empty()) s.lines = {title};
    auto rects = columnRects(3, 300, 560, 110, 22);
    std::vector<Action> actions;
    // Three is fixed throughout this screen: three rects, actions 0 to 2 for the chapters and 3
    // for back. These numbers have to change together.
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const EpisodeId first{route, series, chapter, 1};
        Button b = makeButton(rects[static_cast<std::size_t>(chapter - 1)], sideChapter(route, series, chapter),
                              chapter - 1, chapterReadNote(first));
        b.unwritten = !chapterWritten(first);
        if (bookmarkIn(route, series, chapter)) b.badge = kBookmark;
        s.buttons.push_back(b);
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

// A negative page asks for the page to be chosen here; the page buttons and the redraw pass a
// definite one.
void ReaderSession::showChapter(const EpisodeId& first, Action back, int page) {
    Screen s;
    s.kind = ScreenKind::EpisodeList;
    EpisodeId chapter = first;
    chapter.episode = 1;
    s.title = leadName(first.route) + " " + seriesName(first.series) + " 第" + std::to_string(first.chapter) + "章";
    const int count = episodesInChapter(first.route, first.series, first.chapter);
    // Rounds up: 14 episodes make one page, 15 make two, and none make zero.
    const int pages = (count + kEpisodesPerPage - 1) / kEpisodesPerPage;
    if (page < 0) {
        // Opened from the list above: at the page the bookmark stands in, else the first.
        page = bookmarkIn(first.route, first.series, first.chapter)
                   ? (bookmark()->episode.episode - 1) / kEpisodesPerPage
                   : 0;
    }
    // The inner max keeps the upper bound at 0 for an empty chapter, since std::clamp is undefined
    // when the upper bound is below the lower one.
    page = std::clamp(page, 0, std::max(pages - 1, 0));
    const int from = page * kEpisodesPerPage + 1;
    // The last page may be short: of 17 episodes, page 1 runs from 15 to 17. An empty chapter
    // gives 1 to 0, so no rects are asked for and the loop does not run.
    const int to = std::min(count, from + kEpisodesPerPage - 1);
    // Two columns: a title of ten characters reads on one line at the note's size.
    auto rects = gridRects(to - from + 1, 2, 250, 300, 96, 14);
    std::vector<Action> actions;
    for (int n = from; n <= to; ++n) {
        EpisodeId e = chapter;
        e.episode = n;
        Button b = makeButton(rects[static_cast<std::size_t>(n - from)], "第" + std::to_string(n) + "話",
                              static_cast<int>(actions.size()), isFinale(e) ? "二つの版" : episodeTitle(e));
        markEpisode(b, e, data_, bookmark(), isWritten(e));
        // Has to follow markEpisode(), which sets `unwritten`. It replaces the note, so an
        // unwritten episode does not show its title.
        if (b.unwritten) b.note = "準備中";
        s.buttons.push_back(b);
        actions.push_back([this, e] { chooseEpisode(e); });
    }
    // The count covers the whole chapter, not just this page. The text after it explains the
    // bookmark's badge.
    std::string about = chapterReadNote(chapter) + "　しおり：読みかけの話";
    if (pages > 1) about += "　" + std::to_string(from) + "〜" + std::to_string(to) + "話";
    s.lines = {about};
    if (page > 0) {
        s.buttons.push_back(makeButton(Rect{40, 1130, 150, 88}, "前へ", static_cast<int>(actions.size())));
        // `back` is handed on unchanged, so from any page もどる leaves the chapter at once instead
        // of stepping back through the pages.
        actions.push_back([this, first, back, page] { showChapter(first, back, page - 1); });
    }
    if (page + 1 < pages) {
        s.buttons.push_back(makeButton(Rect{530, 1130, 150, 88}, "次へ", static_cast<int>(actions.size())));
        actions.push_back([this, first, back, page] { showChapter(first, back, page + 1); });
    }
    s.buttons.push_back(makeButton(backButtonRect(), "もどる", static_cast<int>(actions.size())));
    s.backAction = static_cast<int>(actions.size());
    // Copied, not moved, because the redraw call below captures `back` as well.
    actions.push_back(back);
    // `page` is already settled here, so a redraw stays on this page even if the bookmark has
    // moved to another.
    currentList_ = [this, first, back, page] { showChapter(first, back, page); };
    show(std::move(s), std::move(actions));
}

void ReaderSession::returnToList(const EpisodeId& near) {
    // A route with character number 0 has no list among the four, so the way back leads to the
    // root list.
    if (routeCharacterNumber(near.route) != 0) {
        showRoute(near.route);
    } else {
        showEpisodeRoot();
    }
}

}  // namespace story::app
