/*
 * Runs the check from the command line: it finds and parses the cast sheet, loads the script
 * folder, checks it, and prints the faults to `out` and the errors and the summary to `err`. The
 * steps depend on each other, so the first that fails ends the run with status 2 before a script
 * is checked.
 */
#include "check_command.h"

#include <filesystem>
#include <ostream>

#include "checker.h"
#include "file_io.h"

namespace storyc {

namespace fs = std::filesystem;

int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    std::string castPath = options.cast;
    const std::string root = scriptRootOf(options.dir);
    if (castPath.empty()) {
        std::error_code ec;
        castPath = "content/cast.tsv";
        fs::path beside = fs::path(root).parent_path() / "content" / "cast.tsv";
        // The sheet below the current folder goes first. For the folder work/scripts/kalvorn the
        // root is work/scripts, and the second choice is work/content/cast.tsv. When neither
        // exists the path stays content/cast.tsv, which the error below then names.
        if (!fs::exists(castPath, ec) && fs::exists(beside, ec)) castPath = beside.string();
    }
    std::string castText, problem;
    if (!readInputAt(castPath, kSourceBytes, castText, problem)) {
        err << "storyc check: cannot read the cast sheet: " << castPath << " " << problem
            << " (give it with --cast FILE)\n";
        return 2;
    }
    std::vector<std::string> castErrors;
    CastSheet cast = CastSheet::parse(castText, castPath, castErrors);
    if (!castErrors.empty()) {
        for (const auto& e : castErrors) err << e << "\n";
        return 2;
    }
    ScriptSet set;
    std::string error;
    if (!loadScriptFolder(root, options.dir, set, error)) {
        err << "storyc check: " << error << "\n";
        return 2;
    }
    CheckResult result = checkScripts(set, &cast);
    for (const auto& f : result.faults) out << formatFault(f) << "\n";
    auto count = [](int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); };
    err << "storyc check: " << count(result.labels, "label") << " in " << count(result.episodes, "episode") << ": "
        << count(result.faultCount(), "fault") << ", " << count(result.warningCount(), "warning") << "\n";
    // Warnings are printed and counted but leave the status at 0.
    return result.faultCount() ? 1 : 0;
}

}  // namespace storyc
