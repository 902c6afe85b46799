/*
 * Counts what the labels of each episode hold and prints the counts as a table or as JSON.
 * runStats() compiles sources or loads a folder of scripts; both ways end in readScripts(), so the
 * counts are taken from script text in either case. computeStats() returns one entry per episode
 * in address order and the total last. The JSON printer finds the total by that position and the
 * table printer by the name "total", while fields() gives both the same rows.
 */
#include "stats.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>

#include "content_folder.h"

namespace storyc {

namespace fs = std::filesystem;

namespace {

// A card shows one picture and nothing more: none of nodes 2 to 6 is set, the only text is an
// empty narration, and the picture of node 1 has one of the listed names. For example
// adv/qk_02_door_ed1.jpg matches, and adv/qk_02_door7.jpg does not. The size test must come before
// texts[0] is read.
bool isCardLabel(const LabelRecord& r) {
    static const std::regex card(
        R"(^adv/(qk_logo|qk_end|qk_0[1-4]_door([1-6]|_ed[12])|qkeve[0-9]{4}_0[0-4]|qkava_300[1-4])\.jpg$)");
    for (int n = 2; n <= 6; ++n) {
        if (r.node[static_cast<std::size_t>(n)]) return false;
    }
    return r.texts.size() == 1 && r.texts[0].narration && r.texts[0].empty() && std::regex_match(r.picture(1), card);
}

// A new counter needs a line here as well as in fields(), or its total stays zero. Parts are
// summed, since part 1 of two episodes is two parts.
void add(EpisodeStats& into, const EpisodeStats& s) {
    into.episodes += s.episodes;
    into.labels += s.labels;
    into.parts += s.parts;
    into.texts += s.texts;
    into.speech += s.speech;
    into.innerThoughts += s.innerThoughts;
    into.narration += s.narration;
    into.emptyNarrations += s.emptyNarrations;
    into.choices += s.choices;
    into.options += s.options;
    into.voicedLabels += s.voicedLabels;
    into.impacts += s.impacts;
    into.scrollLabels += s.scrollLabels;
    into.cardLabels += s.cardLabels;
    into.twoCharacterStagings += s.twoCharacterStagings;
    into.sceneChanges += s.sceneChanges;
    into.clipNames.insert(s.clipNames.begin(), s.clipNames.end());
    // Clips are counted from the merged names and not summed: episodes with clips x, y and y, z
    // have two each, but the total is three.
    into.clips = static_cast<int>(into.clipNames.size());
}

// One printed row: its JSON key, its table label and the counter it reads, held as a pointer to
// member so that one loop can print them all.
struct Field {
    const char* json;
    const char* label;
    int EpisodeStats::*value;
};

// The order here is the order of output. Leading blanks in a label indent the row under the count
// it is a part of.
const std::vector<Field>& fields() {
    static const std::vector<Field> list = {
        {"labels", "labels", &EpisodeStats::labels},
        {"parts", "story parts", &EpisodeStats::parts},
        {"texts", "texts", &EpisodeStats::texts},
        {"speech", "  speech", &EpisodeStats::speech},
        {"innerThoughts", "    inner thoughts", &EpisodeStats::innerThoughts},
        {"narration", "  narration", &EpisodeStats::narration},
        {"emptyNarrations", "    empty narrations", &EpisodeStats::emptyNarrations},
        {"choices", "choices", &EpisodeStats::choices},
        {"options", "  options", &EpisodeStats::options},
        {"voicedLabels", "voiced labels", &EpisodeStats::voicedLabels},
        {"clips", "  clips", &EpisodeStats::clips},
        {"impactEffects", "impact effects", &EpisodeStats::impacts},
        {"scrollLabels", "scroll labels", &EpisodeStats::scrollLabels},
        {"cardLabels", "card labels", &EpisodeStats::cardLabels},
        {"twoCharacterStagings", "two-character stagings", &EpisodeStats::twoCharacterStagings},
        {"sceneChanges", "scene changes", &EpisodeStats::sceneChanges},
    };
    return list;
}

}  // namespace

std::vector<EpisodeStats> computeStats(const std::vector<EpisodeRecords>& episodes) {
    std::vector<EpisodeStats> out;
    EpisodeStats total;
    total.episode = "total";
    // Sorting pointers leaves the caller's list in its order and copies no records.
    std::vector<const EpisodeRecords*> ordered;
    for (const auto& e : episodes) ordered.push_back(&e);
    std::sort(ordered.begin(), ordered.end(), [](const EpisodeRecords* a, const EpisodeRecords* b) {
        return addressBefore(a->id.toString(), b->id.toString());
    });
    for (const auto* e : ordered) {
        EpisodeStats s;
        s.episode = e->id.toString();
        s.episodes = 1;
        // Labels of the same part follow one another, so the distinct part numbers are collected
        // and counted at the end.
        std::set<int> parts;
        for (const auto& r : e->records) {
            ++s.labels;
            parts.insert(r.address.part);
            for (const auto& t : r.texts) {
                ++s.texts;
                // Each text is either narration or speech, so the two counts add up to texts.
                // Empty narrations and inner thoughts are counted a second time within them.
                if (t.narration) {
                    ++s.narration;
                    if (t.empty()) ++s.emptyNarrations;
                } else {
                    ++s.speech;
                    if (t.innerThought()) ++s.innerThoughts;
                }
            }
            if (r.choice) {
                ++s.choices;
                s.options += static_cast<int>(r.captions.size());
            }
            if (!r.descriptor.sounds.empty()) {
                ++s.voicedLabels;
                s.clipNames.insert(r.descriptor.sounds.begin(), r.descriptor.sounds.end());
            }
            if (r.impact) ++s.impacts;
            if (r.scroll) ++s.scrollLabels;
            if (isCardLabel(r)) ++s.cardLabels;
            if (r.twoCharacters()) ++s.twoCharacterStagings;
            // A fade-out that ends the episode leads to no further scene and is not counted.
            if (r.fadeOut && !endsEpisode(e->id, r)) ++s.sceneChanges;
        }
        s.parts = static_cast<int>(parts.size());
        s.clips = static_cast<int>(s.clipNames.size());
        // Must come before the move below, which empties the clip names that the total merges.
        add(total, s);
        out.push_back(std::move(s));
    }
    // Added even when there are no episodes, so the result is never empty; printStatsJson() relies
    // on that.
    out.push_back(std::move(total));
    return out;
}

void printStats(const std::vector<EpisodeStats>& stats, std::ostream& out) {
    for (const auto& s : stats) {
        out << s.episode;
        if (s.episode == "total") out << " (" << s.episodes << (s.episodes == 1 ? " episode)" : " episodes)");
        out << "\n";
        for (const auto& f : fields()) {
            std::string label = f.label;
            // Pads each label to 26 characters so that the numbers line up. The longest now has
            // 22; one of more than 26 would be cut.
            label.resize(26, ' ');
            out << "  " << label << s.*f.value << "\n";
        }
    }
}

void printStatsJson(const std::vector<EpisodeStats>& stats, std::ostream& out) {
    auto object = [&](const EpisodeStats& s) {
        out << "{";
        if (s.episode != "total") out << "\"episode\":\"" << s.episode << "\",";
        else out << "\"episodes\":" << s.episodes << ",";
        bool first = true;
        for (const auto& f : fields()) {
            out << (first ? "" : ",") << "\"" << f.json << "\":" << s.*f.value;
            first = false;
        }
        out << "}";
    };
    out << "{\"episodes\":[";
    // Stops before the last entry, which is the total. With the total alone this prints an empty
    // array.
    for (std::size_t i = 0; i + 1 < stats.size(); ++i) {
        if (i) out << ",";
        object(stats[i]);
    }
    out << "],\"total\":";
    object(stats.back());
    out << "}\n";
}

namespace {

// Stops at the first .ep file at any depth. The error_code forms keep a folder that cannot be read
// from throwing: the walk ends there, and the answer is false if none was found before.
bool holdsSources(const fs::path& dir) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".ep") return true;
    }
    return false;
}

// The content folder above a source file or folder: the nearest one with a cast sheet.
fs::path contentRootOf(fs::path at) {
    // Made absolute first, because the parent of a bare file name is an empty path and the climb
    // would end at once.
    at = fs::absolute(at).lexically_normal();
    std::error_code ec;
    if (!fs::is_directory(at, ec)) at = at.parent_path();
    // Looks in at most five places, starting with the folder itself, and stops early at the root,
    // which is its own parent. An empty path means that no cast sheet was found.
    for (int depth = 0; depth < 5; ++depth) {
        if (fs::exists(at / "cast.tsv", ec)) return at;
        if (at.parent_path() == at) break;
        at = at.parent_path();
    }
    return {};
}

}  // namespace

// Returns 0 when all was read without a fault, 1 when counts were printed but some source or
// script had errors, and 2 when there was nothing to count from: a missing path, no cast sheet or
// a failed load.
int runStats(const StatsOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    const fs::path path(options.path);
    if (!fs::exists(path, ec)) {
        err << "storyc stats: no file or folder at " << options.path << "\n";
        return 2;
    }
    ScriptSet set;
    std::string error;
    bool sourceErrors = false;
    // One .ep file anywhere below a folder makes it a folder of sources; anything else is loaded
    // as scripts.
    const bool source = fs::is_regular_file(path, ec) ? path.extension() == ".ep" : holdsSources(path);
    if (source) {
        fs::path root = contentRootOf(path);
        if (root.empty()) {
            err << "storyc stats: no cast.tsv in a folder above " << options.path << "\n";
            return 2;
        }
        ContentSet content;
        if (!loadContent(root.string(), "", content, error)) {
            err << "storyc stats: " << error << "\n";
            return 2;
        }
        // Only the episodes at or below the path given.
        const fs::path target = fs::absolute(path).lexically_normal();
        std::vector<std::string> only;
        for (const auto& [name, src] : content.sources) {
            fs::path file = (root / (name + ".ep")).lexically_normal();
            auto rel = file.lexically_relative(target).generic_string();
            // A relative path that starts with ".." lies outside the target. With the target /c/a,
            // the file /c/a/x.ep gives "x.ep" and is kept, while /c/b/y.ep gives "../b/y.ep" and
            // is dropped.
            if (file == target || (rel.rfind("..", 0) != 0 && !rel.empty())) only.push_back(name);
        }
        std::vector<SourceError> errors = content.errors;
        auto files = compileContent(content, errors, only);
        // The episodes that compile are still counted; the others are named.
        for (const auto& e : errors) err << (e.file.empty() ? e.message : e.text()) << "\n";
        sourceErrors = !errors.empty();
        // Gathers the compiled labels by episode into the form that a loaded script folder has.
        // The order of the map's keys does not matter, since computeStats() sorts the episodes
        // again.
        std::map<std::string, EpisodeScripts> byEpisode;
        for (auto& f : files) {
            auto& e = byEpisode[f.address.episode.toString()];
            e.id = f.address.episode;
            e.labels.push_back({f.address, std::move(f.text)});
        }
        for (auto& [name, e] : byEpisode) set.episodes.push_back(std::move(e));
    } else if (!loadScriptFolder(scriptRootOf(options.path), options.path, set, error)) {
        err << "storyc stats: " << error << "\n";
        return 2;
    }
    // Faults are printed to err and do not stop the count, so out holds just the statistics and
    // can be piped as JSON.
    ReadResult read = readScripts(set, nullptr, false);
    for (const auto& f : read.faults) err << formatFault(f) << "\n";
    auto stats = computeStats(read.episodes);
    if (options.json) {
        printStatsJson(stats, out);
    } else {
        printStats(stats, out);
    }
    return read.faults.empty() && !sourceErrors ? 0 : 1;
}

}  // namespace storyc
