#pragma once
// `storyc stats`: the figures that the content is written to, per episode and in total.
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "checker.h"

namespace storyc {

struct EpisodeStats {
    std::string episode;  // "route/series/chapter/episode", or "total"
    int episodes = 0;
    int labels = 0;
    int parts = 0;
    int texts = 0;
    int speech = 0;         // every MES text, inner thoughts included
    int innerThoughts = 0;
    int narration = 0;      // every NAR text, empty narrations included
    int emptyNarrations = 0;
    int choices = 0;
    int options = 0;
    int voicedLabels = 0;
    int clips = 0;          // different clips
    int impacts = 0;
    int scrollLabels = 0;
    int cardLabels = 0;
    int twoCharacterStagings = 0;
    int sceneChanges = 0;   // fade-outs after which the episode goes on
    std::set<std::string> clipNames;
};

// Per episode, in story order, and the total last.
std::vector<EpisodeStats> computeStats(const std::vector<EpisodeRecords>& episodes);

void printStats(const std::vector<EpisodeStats>& stats, std::ostream& out);
void printStatsJson(const std::vector<EpisodeStats>& stats, std::ostream& out);

struct StatsOptions {
    std::string path;
    bool json = false;
};

// Exit status: 0, 1 when sources do not compile or scripts do not read, 2 usage or I/O.
int runStats(const StatsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace storyc
