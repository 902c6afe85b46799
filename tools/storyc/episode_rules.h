#pragma once
// The rules that hold across the labels of one episode: story parts, gaps, links,
// the choice form, the flow from every entry label along every option, and fade
// pairing over every link.
#include "episode_flow.h"

namespace storyc {

void checkEpisode(const story::EpisodeId& episode, const EpisodeLabels& labels, Faults& faults);

}  // namespace storyc
