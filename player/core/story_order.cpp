/*
 * Answers which episodes exist and what follows one, from constant tables and functions without
 * state. Existence goes through one chain: episodeExists asks episodesInChapter, which asks
 * chaptersInSeries, which checks route and series, so an unknown name becomes a count of 0.
 * stepAfter relies on that chain before it looks anything up. Where it needs a choice it returns a
 * Decide step, and the caller repeats the call with the same episode and a value.
 */
#include "story_order.h"

#include <algorithm>
#include <array>

namespace story {

namespace {

// Episodes per main chapter 1..8, by route in character order.
constexpr std::array<std::array<int, 8>, 4> kMainEpisodes = {{
    {12, 20, 19, 31, 28, 28, 14, 22},  // kalvorn
    {13, 17, 19, 18, 20, 15, 8, 7},    // sethmire
    {19, 24, 23, 20, 19, 17, 10, 12},  // orlavin
    {17, 22, 21, 26, 19, 26, 13, 22},  // tamrizel
}};

// Indexed by character number minus one, like kMainEpisodes. Each entry must stay within the
// route's chapter-4 count (31, 18, 20, 26), or the finale would not exist. For kalvorn, episodes
// 30 and 31 still follow it.
constexpr std::array<int, 4> kFinaleEpisode = {29, 18, 20, 26};

// Returns 3001 to 3010, or 0 for anything else, which callers read as "not a side story". The
// fixed length of eight keeps n at four digits, so it cannot overflow.
int sideNumber(const std::string& series) {
    if (series.size() != 8 || series.compare(0, 4, "side") != 0) return 0;
    int n = 0;
    for (std::size_t i = 4; i < 8; ++i) {
        if (series[i] < '0' || series[i] > '9') return 0;
        n = n * 10 + (series[i] - '0');
    }
    return n >= 3001 && n <= 3010 ? n : 0;
}

bool isThreeChapterSide(int side) { return side >= 3005 && side <= 3007; }

// Accepts "main" for any route, even an unknown one, so callers check isKnownRoute first. Of the
// character routes, kalvorn lacks side3010 and the others have all ten.
bool routeHasSeries(const std::string& route, const std::string& series) {
    if (series == "main") return true;
    int side = sideNumber(series);
    if (side == 0) return false;
    if (route == "prologue") return (side >= 3001 && side <= 3005) || side == 3007;
    if (route == "kalvorn") return side <= 3009;
    return routeCharacterNumber(route) != 0;
}

StoryStep episodeStep(const EpisodeId& episode, bool longVersion = false) {
    StoryStep step;
    step.kind = StoryStep::Kind::Episode;
    step.episode = episode;
    step.longVersion = longVersion;
    return step;
}

StoryStep decideStep(DecisionKind kind) {
    StoryStep step;
    step.kind = StoryStep::Kind::Decide;
    step.decision = kind;
    return step;
}

StoryStep endStep(StoryStep::Kind kind) {
    StoryStep step;
    step.kind = kind;
    return step;
}

// The next episode in a route's main story, asking for the finale version when the
// next one is the chapter-4 finale.
StoryStep enterMain(const EpisodeId& next, const std::optional<std::string>& decision) {
    if (!isFinale(next)) return episodeStep(next);
    // A value of another kind, such as "7", counts as no decision, so the question is asked again
    // instead of a version being assumed.
    if (!decision || !isDecisionValue(DecisionKind::Finale, *decision)) return decideStep(DecisionKind::Finale);
    return episodeStep(next, *decision == "long");
}

}  // namespace

const char* decisionKindName(DecisionKind kind) {
    switch (kind) {
        case DecisionKind::Route: return "route";
        case DecisionKind::Finale: return "finale";
        case DecisionKind::Final: return "final";
        case DecisionKind::Ending: return "ending";
    }
    return "";
}

// stepAfter uses these strings directly: route values become EpisodeId::route, and the Final and
// Ending values are converted to chapter numbers. A new value has to keep to that form.
std::vector<std::string> decisionValues(DecisionKind kind) {
    switch (kind) {
        case DecisionKind::Route: return {"kalvorn", "sethmire", "orlavin", "tamrizel"};
        case DecisionKind::Finale: return {"plain", "long"};
        case DecisionKind::Final: return {"7", "8"};
        case DecisionKind::Ending: return {"2", "3"};
    }
    return {};
}

bool isDecisionValue(DecisionKind kind, const std::string& value) {
    auto values = decisionValues(kind);
    return std::find(values.begin(), values.end(), value) != values.end();
}

int chaptersInSeries(const std::string& route, const std::string& series) {
    if (!isKnownRoute(route) || !routeHasSeries(route, series)) return 0;
    if (series == "main") return route == "prologue" ? 1 : 8;
    // Must come before the three-chapter test: in the prologue side3005 and side3007 have a single
    // chapter too.
    if (route == "prologue") return 1;
    return isThreeChapterSide(sideNumber(series)) ? 3 : 1;
}

int episodesInChapter(const std::string& route, const std::string& series, int chapter) {
    // Also guards the table lookup below: an unknown route has 0 chapters and leaves here. The
    // prologue, whose character number is 0, leaves on the next check, so the index cannot become
    // -1.
    if (chapter < 1 || chapter > chaptersInSeries(route, series)) return 0;
    if (route == "prologue") return 1;
    if (series == "main") {
        return kMainEpisodes[static_cast<std::size_t>(routeCharacterNumber(route) - 1)]
                            [static_cast<std::size_t>(chapter - 1)];
    }
    // Chapter 1 has nine episodes; chapters 2 and 3, the alternative endings, have four each.
    if (isThreeChapterSide(sideNumber(series))) return chapter == 1 ? 9 : 4;
    return 1;
}

std::vector<std::string> seriesOfRoute(const std::string& route) {
    std::vector<std::string> out;
    if (!isKnownRoute(route)) return out;
    out.push_back("main");
    for (int side = 3001; side <= 3010; ++side) {
        std::string name = "side" + std::to_string(side);
        if (routeHasSeries(route, name)) out.push_back(name);
    }
    return out;
}

bool episodeExists(const EpisodeId& episode) {
    return episode.episode >= 1 &&
           episode.episode <= episodesInChapter(episode.route, episode.series, episode.chapter);
}

std::optional<EpisodeId> finaleOf(const std::string& route) {
    int n = routeCharacterNumber(route);
    if (n == 0) return std::nullopt;
    return EpisodeId{route, "main", 4, kFinaleEpisode[static_cast<std::size_t>(n - 1)]};
}

bool isFinale(const EpisodeId& episode) {
    auto finale = finaleOf(episode.route);
    return finale && *finale == episode;
}

// Part 18 gives 19; part 19 gives nothing, which hands over to stepAfter.
std::optional<int> partAfter(const EpisodeId& episode, int part) {
    constexpr int kPrologueParts = 19;
    if (episode.route == "prologue" && episode.series == "main" && part < kPrologueParts) return part + 1;
    return std::nullopt;
}

StoryStep stepAfter(const EpisodeId& ended, const std::optional<std::string>& decision) {
    if (!episodeExists(ended)) return endStep(StoryStep::Kind::SeriesEnd);

    if (ended.route == "prologue") {
        // The prologue leads to the route pick; a preview ends its series.
        if (ended.series != "main") return endStep(StoryStep::Kind::SeriesEnd);
        if (!decision || !isDecisionValue(DecisionKind::Route, *decision)) return decideStep(DecisionKind::Route);
        return episodeStep(EpisodeId{*decision, "main", 1, 1});
    }

    const int inChapter = episodesInChapter(ended.route, ended.series, ended.chapter);
    if (ended.series == "main") {
        if (ended.episode < inChapter) {
            // Goes through enterMain because the next episode may be the finale: after sethmire
            // 4/17 comes a question about 4/18, while after 4/16 comes 4/17 directly.
            return enterMain(EpisodeId{ended.route, "main", ended.chapter, ended.episode + 1}, decision);
        }
        // The last episode of chapters 1 to 5 leads to the first of the next chapter.
        if (ended.chapter < 6) return enterMain(EpisodeId{ended.route, "main", ended.chapter + 1, 1}, decision);
        if (ended.chapter == 6) {
            if (!decision || !isDecisionValue(DecisionKind::Final, *decision)) return decideStep(DecisionKind::Final);
            // std::stoi cannot fail here, since the check above let through only "7" or "8".
            return episodeStep(EpisodeId{ended.route, "main", std::stoi(*decision), 1});
        }
        return endStep(StoryStep::Kind::StoryEnd);  // the end of final chapter 7 or 8
    }

    if (!isThreeChapterSide(sideNumber(ended.series))) return endStep(StoryStep::Kind::SeriesEnd);
    if (ended.episode < inChapter) {
        return episodeStep(EpisodeId{ended.route, ended.series, ended.chapter, ended.episode + 1});
    }
    // Chapters 2 and 3 exclude each other, so the end of chapter 2 does not lead on to 3 but ends
    // the series.
    if (ended.chapter == 1) {
        if (!decision || !isDecisionValue(DecisionKind::Ending, *decision)) return decideStep(DecisionKind::Ending);
        return episodeStep(EpisodeId{ended.route, ended.series, std::stoi(*decision), 1});
    }
    return endStep(StoryStep::Kind::SeriesEnd);
}

}  // namespace story
