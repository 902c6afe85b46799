#pragma once
// Compiles episode sources into their label scripts.
#include <memory>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "episode_source.h"
#include "recap_resolver.h"

namespace storyc {

struct LabelScriptFile {
    story::LabelAddress address;
    std::string path;  // below the script folder, extension included
    std::string text;
};

// One compiler serves a whole build: the texts of each label, recaps put in, are
// worked out once however many episodes recap it, and an error found on the way is
// reported once, in the source where it stands. The sources must stay where they are
// while the compiler lives.
class Compiler {
public:
    Compiler(const CastSheet& cast, SourceLookup lookup, std::vector<SourceError>& errors);
    ~Compiler();
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;

    // A label script for each label of the episode that compiles; a label with an
    // error, or one that recaps a label with an error, gives none.
    std::vector<LabelScriptFile> compile(const EpisodeSource& episode);

private:
    std::unique_ptr<RecapResolver> recaps_;
    std::vector<SourceError>& errors_;
};

// The script-folder path of a label: "kalvorn/main/1/5/tolvane_story_1label3.lua".
std::string labelScriptPath(const story::LabelAddress& address);

}  // namespace storyc
