#pragma once
// What follows an episode in story order, and which decisions the scripts leave to
// the player: the route pick, the plain or long finale, final chapter 7 or 8, and
// ending chapter 2 or 3 of the three-chapter side stories.
#include <optional>
#include <string>
#include <vector>

#include "label_address.h"

namespace story {

enum class DecisionKind { Route, Finale, Final, Ending };

const char* decisionKindName(DecisionKind kind);  // "route", "finale", "final", "ending"
// The values a decision may take: route names; "plain"/"long"; "7"/"8"; "2"/"3".
std::vector<std::string> decisionValues(DecisionKind kind);
bool isDecisionValue(DecisionKind kind, const std::string& value);

// Episodes in a chapter; 0 for a chapter or series that does not exist.
int episodesInChapter(const std::string& route, const std::string& series, int chapter);
// Chapters in a series of a route; 0 when the route has no such series.
int chaptersInSeries(const std::string& route, const std::string& series);
// All series of a route in the order the episode list shows them.
std::vector<std::string> seriesOfRoute(const std::string& route);
bool episodeExists(const EpisodeId& episode);

// The chapter-4 finale of a route (kalvorn 4/29, sethmire 4/18, orlavin 4/20, tamrizel 4/26).
std::optional<EpisodeId> finaleOf(const std::string& route);
bool isFinale(const EpisodeId& episode);

// The story part that goes on where a label of `part` ends naming no next label, no
// option and no part: the prologue's story parts follow one another (1 to 19); in
// every other episode the episode ends there.
std::optional<int> partAfter(const EpisodeId& episode, int part);

struct StoryStep {
    enum class Kind { Episode, Decide, SeriesEnd, StoryEnd };
    Kind kind = Kind::SeriesEnd;
    EpisodeId episode;        // Kind::Episode: what to start
    bool longVersion = false; // Kind::Episode: the long version of a finale
    DecisionKind decision = DecisionKind::Route;  // Kind::Decide: what to ask
};

// The step after `ended`. Where story order needs a decision and `decision` does
// not hold one, the step is Kind::Decide; call again with the value.
StoryStep stepAfter(const EpisodeId& ended, const std::optional<std::string>& decision);

}  // namespace story
