#pragma once
// How the flow moves on from a label inside its episode: the links a label script
// names, and the seams of the prologue's story parts.
#include <map>
#include <utility>
#include <vector>

#include "label_record.h"

namespace storyc {

using LabelKey = std::pair<int, int>;  // story part, label
using EpisodeLabels = std::map<LabelKey, const LabelRecord*>;

struct FlowLink {
    enum class Kind { Next, Option, Rejoin, PartSeam };
    Kind kind;
    LabelKey to;
};

// The labels that may follow `label`; empty where the episode ends.
std::vector<FlowLink> linksFrom(const story::EpisodeId& episode, const LabelRecord& label);

// True when the flow ends the episode after `label`.
bool endsEpisode(const story::EpisodeId& episode, const LabelRecord& label);

// The entry labels: label 1 of part 1, and of part 50 in a chapter-4 finale.
std::vector<LabelKey> entryLabels(const story::EpisodeId& episode);

bool isPrologueEpisode(const story::EpisodeId& episode);

}  // namespace storyc
