#pragma once
// Helpers of the storyc tests: sources compiled in memory, fault lines, temp folders.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "checker.h"
#include "compiler.h"
#include "episode_source.h"

namespace storyc::test {

// The plates the fixtures speak under.
inline const char* kCastText =
    "# key\tplate\tcharacter\n"
    "heroine\t$LASTNAME $FIRSTNAME\t-\n"
    "unknown\t？？？\t-\n"
    "kalvorn\tカルヴォルン\t01\n"
    "sethmire\tセスマイア\t02\n"
    "tamrizel\tタムリゼル\t04\n"
    "support\t榊\t05\n"
    "zembrot\tゼンブロート\t-\n";

CastSheet testCast();

// Compiles sources given by "route/series/chapter/episode" into label scripts.
std::vector<LabelScriptFile> compileSources(const std::map<std::string, std::string>& sources,
                                            std::vector<std::string>& errors);

// The same, as the script set that the checker reads.
ScriptSet scriptSet(const std::vector<LabelScriptFile>& files);

// "ADDRESS: RULE: message" of every fault and warning.
std::vector<std::string> faultLines(const CheckResult& result);

// The text of the label file whose path ends with `suffix`.
std::string& fileText(std::vector<LabelScriptFile>& files, const std::string& suffix);

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& relative, const std::string& text) const;
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace storyc::test
