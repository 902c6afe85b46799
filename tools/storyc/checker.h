#pragma once
// `storyc check`: every label script of a folder, every link, every episode along
// every option, and the seams between episodes in story order.
#include <memory>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "episode_flow.h"
#include "label_record.h"

namespace storyc {

struct ScriptSet {
    std::vector<EpisodeScripts> episodes;
    Faults faults;  // files that stand at no label address
};

// Reads every file below `dir`. `root` is the script folder that addresses are
// relative to (`dir` itself or a folder above it). Returns false on an I/O error.
bool loadScriptFolder(const std::string& root, const std::string& dir, ScriptSet& out, std::string& error);

// The script folder above `dir`: `dir` itself, unless `dir` names a route, series,
// chapter or episode folder inside one.
std::string scriptRootOf(const std::string& dir);

struct EpisodeRecords {
    story::EpisodeId id;
    std::vector<LabelRecord> records;  // in part and label order
    EpisodeLabels byKey() const;
};

struct ReadResult {
    std::vector<EpisodeRecords> episodes;
    Faults faults;  // of reading: form, decoding, grammar
};

// Reads every label of the set, in parallel; `cast` may be null.
ReadResult readScripts(const ScriptSet& set, const CastSheet* cast, bool withLabelRules);

struct CheckResult {
    Faults faults;  // sorted by address; warnings among them
    int labels = 0;
    int episodes = 0;
    int faultCount() const;
    int warningCount() const;
};

CheckResult checkScripts(const ScriptSet& set, const CastSheet* cast);

// Story order of addresses (route, series, chapter, episode, part, label).
bool addressBefore(const std::string& a, const std::string& b);

// Puts faults in story order of their addresses, keeping the order of equal ones.
void sortFaults(Faults& faults);

}  // namespace storyc
