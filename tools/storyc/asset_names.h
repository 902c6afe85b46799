#pragma once
// The name forms of pictures and clips, by asset folder and family.
#include <string>

namespace storyc {

// Empty when `path` is a picture that may stand on `node` (1..6); else why not.
std::string pictureNameFault(const std::string& path, int node);

struct ClipName {
    int character = 0;   // 1..5
    std::string group;   // "00", "01".."06", "07H", "07SH" or a side story code
    std::string number;  // "00".."99"
};

// Parses "sound/qk_<CC>_<group>_<NN>.mp3"; empty fault when it is one.
std::string clipNameFault(const std::string& path, ClipName& out);

// The clip group of a main chapter (1..8) or side series ("side3001"); empty for
// a series with no voice.
std::string chapterGroup(int chapter);
std::string sideGroup(const std::string& series);

}  // namespace storyc
