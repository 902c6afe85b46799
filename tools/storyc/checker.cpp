/*
 * Loads a script folder into labels grouped by episode, checks them, and returns the faults in
 * story order. Loading already records faults for files it cannot take, and checkScripts carries
 * these along with its own. Labels are read and checked one by one on up to eight threads; the
 * rules for whole episodes and for the seams between them then run on one thread, as they need all
 * records. Sorting comes last, so that faults from the different steps end up together by address.
 */
#include "checker.h"

#include "build_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/episode_titles.h"
#include "core/file_read.h"
#include "core/story_order.h"
#include "episode_rules.h"
#include "file_io.h"
#include "known_places.h"
#include "label_rules.h"

namespace storyc {

namespace fs = std::filesystem;

namespace {

// A decimal number from 1 without leading zeros; 0 otherwise.
int positive(const std::string& s) {
    // Six digits at most keep the value at 999999 or below, well within an int. As 0 is never a
    // valid number here, it can stand for a refusal.
    if (s.empty() || s.size() > 6 || s[0] == '0') return 0;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "tolvane_story_12label3.lua" -> part 12, label 3.
bool parseLabelFileName(const std::string& name, int& part, int& label) {
    const std::string prefix = "tolvane_story_";
    const std::string ext = story::kScriptExtension;
    // A name must be longer than prefix and extension together, or the two could overlap and the
    // length of the middle below would wrap around.
    if (name.size() <= prefix.size() + ext.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0) {
        return false;
    }
    std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - ext.size());
    auto at = middle.find("label");
    if (at == std::string::npos) return false;
    part = positive(middle.substr(0, at));
    label = positive(middle.substr(at + 5));
    // Zero from either number refuses the name. Leading zeros are refused too, so "03label1" does
    // not pass as a second name for part 3, label 1.
    return part && label;
}

int routeIndex(const std::string& route) {
    if (route == "prologue") return 0;
    int n = story::routeCharacterNumber(route);
    return n ? n : 9;
}

int seriesIndex(const std::string& series) { return series == "main" ? 0 : positive(series.substr(4)); }

// Makes the numbers that faults are sorted by, so that chapter 10 comes after chapter 2. An
// episode address gives five numbers, and the fields for part and label add up to two more. A
// shorter key sorts before a longer one that begins with it, so the faults of an episode as a
// whole precede those of its labels.
std::vector<long> sortKey(const std::string& address) {
    std::vector<std::string> parts;
    std::stringstream in(address);
    std::string field;
    while (std::getline(in, field, '/')) parts.push_back(field);
    std::vector<long> key;
    if (parts.size() >= 4 && story::isKnownRoute(parts[0])) {
        key = {0, routeIndex(parts[0]), seriesIndex(parts[1]), positive(parts[2]), positive(parts[3])};
        for (std::size_t i = 4; i < parts.size() && i < 6; ++i) key.push_back(positive(parts[i]));
    } else {
        // Whatever does not begin like an episode of a known route, such as the titles file, sorts
        // behind all story addresses.
        key = {1};
    }
    return key;
}

}  // namespace

bool addressBefore(const std::string& a, const std::string& b) {
    auto ka = sortKey(a);
    auto kb = sortKey(b);
    if (ka != kb) return ka < kb;
    return a < b;  // equal addresses keep their order (the sort is stable)
}

void sortFaults(Faults& faults) {
    // Each address is parsed once, not on every comparison.
    struct Keyed {
        std::vector<long> key;
        std::size_t index;
    };
    // Positions are sorted in place of the faults, because the comparison still reads the
    // addresses through them; the faults are moved only once the order is settled. The stable sort
    // keeps faults with the same address in the order they were found.
    std::vector<Keyed> keyed(faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) keyed[i] = {sortKey(faults[i].address), i};
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        return faults[a.index].address < faults[b.index].address;
    });
    Faults sorted;
    sorted.reserve(faults.size());
    for (const auto& k : keyed) sorted.push_back(std::move(faults[k.index]));
    faults = std::move(sorted);
}

int CheckResult::faultCount() const {
    return static_cast<int>(std::count_if(faults.begin(), faults.end(), [](const Fault& f) { return !f.warning; }));
}

int CheckResult::warningCount() const { return static_cast<int>(faults.size()) - faultCount(); }

// The map points into `records`, so it is good only while these are neither changed nor moved. If
// two records had the same part and label, the later one would win.
EpisodeLabels EpisodeRecords::byKey() const {
    EpisodeLabels map;
    for (const auto& r : records) map[{r.address.part, r.address.label}] = &r;
    return map;
}

std::string scriptRootOf(const std::string& dir) {
    fs::path p = fs::absolute(dir).lexically_normal();
    // A path written with a trailing slash has an empty last name, which would otherwise be taken
    // for a folder.
    if (p.filename().empty()) p = p.parent_path();
    std::vector<std::string> names;
    for (const auto& part : p) names.push_back(part.string());
    // `dir` may be a route folder, or a series, chapter or episode folder below one:
    // the names from the route down must make the start of an episode address.
    for (std::size_t below = 0; below <= 3 && below + 1 < names.size(); ++below) {
        std::string address;
        for (std::size_t i = names.size() - 1 - below; i < names.size(); ++i) {
            address += (address.empty() ? "" : "/") + names[i];
        }
        // The padding fills the names up to a whole episode address that can be parsed. For
        // scripts/kalvorn/main, `below` = 1 gives kalvorn/main and the padding /1/1; going up two
        // folders then gives scripts.
        const char* padding[] = {"/main/1/1", "/1/1", "/1", ""};
        if (story::EpisodeId::parse(address + padding[below]).ok()) {
            fs::path root = p;
            for (std::size_t i = 0; i <= below; ++i) root = root.parent_path();
            return root.string();
        }
    }
    // No ending of the path looks like an address, so the folder is itself the root.
    return p.string();
}

// Walks `dir` but forms the addresses relative to `root`, so that checking a single route folder
// names its labels as a check of the whole does. Files that are refused become faults and the walk
// goes on; only a missing or unreadable folder makes it return false.
bool loadScriptFolder(const std::string& root, const std::string& dir, ScriptSet& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "no script folder at " + dir;
        return false;
    }
    const fs::path base = fs::absolute(root).lexically_normal();
    // Gathers the labels of an episode in whatever order the walk meets them, and gives out the
    // episodes in the order of their names.
    std::map<std::string, EpisodeScripts> episodes;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Entries of any kind but a folder: a label by the name of a FIFO or of a link is
        // taken or refused as the reader takes or refuses it.
        std::error_code kindEc;
        if (it->is_directory(kindEc)) continue;
        // The path is made plain as text without following links, so a link is addressed by where
        // it stands and not by its target.
        const fs::path file = fs::absolute(it->path()).lexically_normal();
        const std::string rel = file.lexically_relative(base).generic_string();
        const fs::path relPath(rel);
        // Equal only for the file directly in the root; one of this name further down falls
        // through and is reported as no label script.
        if (rel == kTitlesFileName) {
            // The episode list's titles, written by build, held to what the reader's own
            // reader of them takes: a line it refuses shows no title.
            std::vector<std::string> problems;
            story::app::EpisodeTitles().load(file, &problems);
            for (const auto& p : problems) {
                // The rule name already stands in the fault's line, so the word is cut off the
                // message where it leads.
                const std::string told = "titles ";
                out.faults.push_back(
                    {rel, "titles", p.compare(0, told.size(), told) == 0 ? p.substr(told.size()) : p});
            }
            continue;
        }
        int part = 0, label = 0;
        auto episode = story::EpisodeId::parse(relPath.parent_path().generic_string());
        if (!episode || !parseLabelFileName(relPath.filename().string(), part, label)) {
            out.faults.push_back({rel, "file", "not a label script at a label address "
                                               "(ROUTE/SERIES/CHAPTER/EPISODE/tolvane_story_<part>label<label>.lua)"});
            continue;
        }
        // The reader's own reading path: what it refuses (not a regular file, a link out
        // of the script folder, past the bound of a label script) is no label to it.
        std::string text, problem;
        if (!readInput(root, rel, story::fileBound::kLabelScript, text, problem)) {
            const std::string address = story::LabelAddress{episode.value(), part, label}.toString();
            out.faults.push_back({address, "file", relPath.filename().string() + " " + problem +
                                                       ", so the reader does not read it"});
            // The label is left out of the set, so the later checks see the episode without it.
            continue;
        }
        auto& e = episodes[episode->toString()];
        e.id = episode.value();
        e.labels.push_back({story::LabelAddress{episode.value(), part, label}, std::move(text)});
    }
    // An error ends the loop just as the end of the folder does, and only this test tells them
    // apart. The episodes found so far are then not handed out.
    if (ec) {
        error = "cannot read the folder " + dir + ": " + ec.message();
        return false;
    }
    for (auto& [name, e] : episodes) out.episodes.push_back(std::move(e));
    return true;
}

// Spreads the labels over threads and puts the results together again in job order, so that the
// outcome does not depend on how the threads ran. The jobs point into `set`, which must stay
// unchanged until the threads have been joined.
ReadResult readScripts(const ScriptSet& set, const CastSheet* cast, bool withLabelRules) {
    ReadResult result;
    struct Job {
        std::size_t episode;
        const LabelScriptEntry* entry;
    };
    std::vector<Job> jobs;
    result.episodes.resize(set.episodes.size());
    for (std::size_t i = 0; i < set.episodes.size(); ++i) {
        result.episodes[i].id = set.episodes[i].id;
        for (const auto& entry : set.episodes[i].labels) jobs.push_back({i, &entry});
    }
    // Each job has its own slot for record and faults, sized before the threads start, so the
    // threads write without a lock.
    std::vector<LabelRecord> records(jobs.size());
    std::vector<Faults> faults(jobs.size());
    // hardware_concurrency may return 0 when the number is unknown; the outer max turns that into
    // one thread.
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    if (jobs.size() < 64) threads = 1;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            // Each thread takes every `threads`-th job: with 8 threads, thread 3 takes jobs 3, 11,
            // 19 and so on. Long labels that stand next to each other are thereby shared out.
            for (std::size_t j = t; j < jobs.size(); j += threads) {
                records[j] = readLabel(jobs[j].entry->address, jobs[j].entry->text, faults[j]);
                if (withLabelRules) checkLabel(records[j], cast, faults[j]);
            }
        });
    }
    for (auto& th : pool) th.join();
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        result.episodes[jobs[j].episode].records.push_back(std::move(records[j]));
        for (auto& f : faults[j]) result.faults.push_back(std::move(f));
    }
    for (auto& e : result.episodes) {
        // The folder walk has no fixed order, so the records are sorted by number here, which puts
        // label 10 after label 9.
        std::sort(e.records.begin(), e.records.end(), [](const LabelRecord& a, const LabelRecord& b) {
            return std::make_pair(a.address.part, a.address.label) < std::make_pair(b.address.part, b.address.label);
        });
    }
    return result;
}

namespace {

// The episodes that may follow `e` in story order, with the entry label each begins at.
std::vector<std::pair<story::EpisodeId, LabelKey>> followers(const story::EpisodeId& e) {
    std::vector<std::pair<story::EpisodeId, LabelKey>> out;
    if (isPrologueEpisode(e)) return out;  // the route pick stands between
    auto add = [&](const story::StoryStep& step) {
        if (step.kind == story::StoryStep::Kind::Episode) {
            // An episode is entered at part 50, label 1 in its long version and at part 1, label 1
            // otherwise.
            out.push_back({step.episode, step.longVersion ? LabelKey{50, 1} : LabelKey{1, 1}});
        }
    };
    auto step = story::stepAfter(e, std::nullopt);
    if (step.kind == story::StoryStep::Kind::Decide) {
        // After a route decision no episode is taken as the follower. For other decisions each
        // possible value is tried, so an episode can have several followers.
        if (step.decision == story::DecisionKind::Route) return out;
        for (const auto& value : story::decisionValues(step.decision)) add(story::stepAfter(e, value));
    } else {
        add(step);
    }
    return out;
}

// Compares how an episode's last labels leave the screen with how the first label of each follower
// opens it: a fade-out must meet a fade-in, and no fade-out must meet none. With several followers
// one ending label can get a warning for each.
void checkSeams(const std::vector<EpisodeRecords>& episodes, Faults& faults) {
    std::map<std::string, const EpisodeRecords*> byName;
    for (const auto& e : episodes) byName[e.id.toString()] = &e;
    for (const auto& e : episodes) {
        for (const auto& [nextId, entryKey] : followers(e.id)) {
            auto it = byName.find(nextId.toString());
            // A follower that was not loaded is skipped, so checking a single chapter does not
            // complain about what lies beyond it.
            if (it == byName.end()) continue;
            const LabelRecord* entry = nullptr;
            for (const auto& r : it->second->records) {
                if (r.address.part == entryKey.first && r.address.label == entryKey.second) entry = &r;
            }
            if (!entry || !entry->readable) continue;
            if (isSeamDeparture(e.id.toString(), nextId.toString())) continue;
            for (const auto& r : e.records) {
                if (!endsEpisode(e.id, r) || r.fadeOut == entry->fadeIn) continue;
                std::string message = r.fadeOut ? "the episode ends with a fade-out here, but " + entry->name +
                                                      ", which follows it in story order, reveals with SWA('1')"
                                                : "the episode ends without a fade-out here, but " + entry->name +
                                                      ", which follows it in story order, reveals with FIN";
                // The last value marks it as a warning, so a seam does not count among the faults
                // that set the exit status.
                faults.push_back({r.name, "seam", message, true});
            }
        }
    }
}

}  // namespace

CheckResult checkScripts(const ScriptSet& set, const CastSheet* cast) {
    CheckResult result;
    ReadResult read = readScripts(set, cast, true);
    result.faults = set.faults;
    for (auto& f : read.faults) result.faults.push_back(std::move(f));
    for (const auto& e : read.episodes) {
        // The episode rules append to the same list. The map passed here points into `read`, which
        // outlives the call.
        checkEpisode(e.id, e.byKey(), result.faults);
        result.labels += static_cast<int>(e.records.size());
    }
    result.episodes = static_cast<int>(read.episodes.size());
    checkSeams(read.episodes, result.faults);
    sortFaults(result.faults);
    return result;
}

}  // namespace storyc
