#pragma once
// `storyc build`: compiles content/ into scripts/, rewriting only what changed.
#include <iosfwd>
#include <string>

namespace storyc {

// The episodes' titles for the reader's episode list, written beside the label scripts.
inline constexpr const char* kTitlesFileName = "titles.tsv";

struct BuildOptions {
    std::string content = "content";
    std::string out = "scripts";
    bool verify = false;  // write nothing; exit 1 when out differs
};

// Exit status: 0 done (or up to date), 1 source errors or, with verify, differences,
// 2 an I/O error.
int runBuild(const BuildOptions& options, std::ostream& out, std::ostream& err);

}  // namespace storyc
