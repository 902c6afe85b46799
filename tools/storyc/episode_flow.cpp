/*
 * Works out where the flow may go after a label, from the label's own links and the story's part
 * order.
 */
#include "episode_flow.h"

#include "core/story_order.h"

namespace storyc {

bool isPrologueEpisode(const story::EpisodeId& episode) {
    return episode.route == "prologue" && episode.series == "main";
}

std::vector<FlowLink> linksFrom(const story::EpisodeId& episode, const LabelRecord& label) {
    std::vector<FlowLink> links;
    const int part = label.address.part;
    // The first way out that applies is taken alone: options, then the next label, then a rejoin,
    // then the part seam.
    if (label.choice) {
        for (int target : label.targets) links.push_back({FlowLink::Kind::Option, {part, target}});
    } else if (label.next) {
        links.push_back({FlowLink::Kind::Next, {part, label.next}});
    } else if (label.rejoin) {
        links.push_back({FlowLink::Kind::Rejoin, {label.rejoin, 1}});
    } else if (auto next = story::partAfter(episode, part)) {
        links.push_back({FlowLink::Kind::PartSeam, {*next, 1}});
    }
    return links;
}

bool endsEpisode(const story::EpisodeId& episode, const LabelRecord& label) {
    // An unreadable label has no links that can be trusted, so it does not count as an end.
    return label.readable && linksFrom(episode, label).empty();
}

std::vector<LabelKey> entryLabels(const story::EpisodeId& episode) {
    std::vector<LabelKey> entries{{1, 1}};
    if (story::isFinale(episode)) entries.push_back({50, 1});
    return entries;
}

}  // namespace storyc
