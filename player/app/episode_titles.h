#pragma once
// Short titles of episodes and series for the episode list, read from an optional
// `titles.tsv` beside the label scripts: one title a line, an episode or a series and
// its title split by a tab ("kalvorn/main/1/5<TAB>図書室", "kalvorn/side3001<TAB>眠れない夜").
// Blank lines and lines starting with '#' are skipped. A series without a line of its
// own keeps the built-in title (seriesTitle()).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/label_address.h"

namespace story::app {

class EpisodeTitles {
public:
    // Reads `text`; each line it cannot take is skipped, and the first few of them are
    // named in `problems` (the rest counted in one more).
    void read(const std::string& text, std::vector<std::string>* problems = nullptr);
    // Reads the file if it is there; a missing file is no problem. One that is not a
    // regular file in its folder or is larger than a titles table can be is named in
    // `problems` and not read.
    void load(const std::filesystem::path& file, std::vector<std::string>* problems = nullptr);

    // Empty where none is known.
    std::string episode(const EpisodeId& episode) const;
    std::string series(const std::string& route, const std::string& series) const;

private:
    std::map<std::string, std::string> titles_;
};

}  // namespace story::app
