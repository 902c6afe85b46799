#pragma once
// `storyc check [DIR] [--cast FILE]`.
#include <iosfwd>
#include <string>

namespace storyc {

struct CheckOptions {
    std::string dir = "scripts";
    std::string cast;  // empty: content/cast.tsv, or the one beside the script folder
};

// Exit status: 0 clean, 1 faults found, 2 usage or I/O error.
int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);

}  // namespace storyc
