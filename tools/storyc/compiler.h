#pragma once
// Compiles one episode source into its label scripts.
#include <functional>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "episode_source.h"

namespace storyc {

struct LabelScriptFile {
    story::LabelAddress address;
    std::string path;  // below the script folder, extension included
    std::string text;
};

// Finds the source of another episode for a recap; nullptr when there is none.
using SourceLookup = std::function<const EpisodeSource*(const story::EpisodeId&)>;

std::vector<LabelScriptFile> compileEpisode(const EpisodeSource& episode, const CastSheet& cast,
                                            const SourceLookup& lookup, std::vector<SourceError>& errors);

// The script-folder path of a label: "kalvorn/main/1/5/tolvane_story_1label3.lua".
std::string labelScriptPath(const story::LabelAddress& address);

}  // namespace storyc
