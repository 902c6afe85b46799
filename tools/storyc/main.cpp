// storyc: compiles episode sources into label scripts, checks script folders and
// counts what they hold.
#include <iostream>
#include <string>
#include <vector>

#include "build_command.h"
#include "check_command.h"
#include "stats.h"

namespace {

const char* kUsage =
    "usage: storyc build [--content DIR] [--out DIR] [--verify]\n"
    "       storyc check [DIR] [--cast FILE]\n"
    "       storyc stats PATH [--json]\n";

// Returns the exit status for a wrong call, so main can report and leave in one statement. An
// empty `why` prints the usage text alone.
int usage(const std::string& why) {
    if (!why.empty()) std::cerr << "storyc: " << why << "\n";
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is the command and the option loops start at 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("");
    const std::string command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        // Help that was asked for goes to standard output with status 0; usage() writes to
        // standard error with status 2.
        std::cout << kUsage;
        return 0;
    }
    // Takes the argument after an option and moves the caller's index onto it, so the loop's own
    // ++i goes past it. With '--out' as the last argument it returns false and changes nothing.
    auto value = [&](std::size_t& i, std::string& into) {
        if (i + 1 >= args.size()) return false;
        into = args[++i];
        return true;
    };
    if (command == "build") {
        storyc::BuildOptions options;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--content") {
                if (!value(i, options.content)) return usage("--content takes a folder");
            } else if (args[i] == "--out") {
                if (!value(i, options.out)) return usage("--out takes a folder");
            } else if (args[i] == "--verify") {
                options.verify = true;
            } else {
                return usage("unknown argument '" + args[i] + "' to build");
            }
        }
        return storyc::runBuild(options, std::cout, std::cerr);
    }
    if (command == "check") {
        storyc::CheckOptions options;
        // A flag of its own, so that an empty argument also counts as the folder. A second folder
        // then falls through to the unknown-argument message.
        bool haveDir = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--cast") {
                if (!value(i, options.cast)) return usage("--cast takes a file");
            } else if (!haveDir && (args[i].empty() || args[i][0] != '-')) {
                options.dir = args[i];
                haveDir = true;
            } else {
                return usage("unknown argument '" + args[i] + "' to check");
            }
        }
        return storyc::runCheck(options, std::cout, std::cerr);
    }
    if (command == "stats") {
        storyc::StatsOptions options;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--json") {
                // Options and path may come in either order: 'stats --json PATH' and 'stats PATH
                // --json' read the same.
                options.json = true;
            } else if (options.path.empty() && (args[i].empty() || args[i][0] != '-')) {
                options.path = args[i];
            } else {
                return usage("unknown argument '" + args[i] + "' to stats");
            }
        }
        // Tested after the loop, since the path may stand anywhere; an empty path argument ends
        // here as well.
        if (options.path.empty()) return usage("stats takes a source file, a source folder or a script folder");
        return storyc::runStats(options, std::cout, std::cerr);
    }
    return usage("unknown command '" + command + "'");
}
