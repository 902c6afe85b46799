#pragma once
// Where a label lives: route, series, chapter, episode, story part and label,
// and the script file that holds it.
#include <string>

#include "result.h"

namespace story {

struct EpisodeId {
    std::string route;   // prologue, kalvorn, sethmire, orlavin, tamrizel
    std::string series;  // main, side3001 .. side3010
    int chapter = 1;
    int episode = 1;

    // "kalvorn/main/1/5"
    std::string toString() const;
    // "kalvorn/main/1/5" -> EpisodeId
    static Result<EpisodeId> parse(const std::string& text);
    bool operator==(const EpisodeId& other) const = default;
};

struct LabelAddress {
    EpisodeId episode;
    int part = 1;
    int label = 1;

    // "kalvorn/main/1/5/1/3"
    std::string toString() const;
    static Result<LabelAddress> parse(const std::string& text);
    // "kalvorn/main/1/5/tolvane_story_1label3" (without the script extension)
    std::string filePath() const;
    bool operator==(const LabelAddress& other) const = default;
};

// Extension of label script files below the script folder.
inline constexpr const char* kScriptExtension = ".lua";

bool isKnownRoute(const std::string& route);
// 01 kalvorn .. 04 tamrizel; 0 for anything else.
int routeCharacterNumber(const std::string& route);
const char* routeForCharacter(int number);

// The story number of an episode ("1100040018", "3300500020003").
std::string storyNumber(const EpisodeId& episode);

}  // namespace story
