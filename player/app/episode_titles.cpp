/*
 * Reads a table of titles into one map and answers lookups from it. load() fetches the file and
 * hands its text to read(), which checks each line by itself, so a bad line costs only that line.
 * Episodes and series share the map, and the lookups must build their keys just as read() does. A
 * series that is not found falls back to its built-in title, an episode to an empty string.
 */
#include "app/episode_titles.h"

#include <sstream>

#include "app/name_rules.h"
#include "app/screens.h"
#include "core/file_read.h"
#include "core/story_order.h"
#include "core/texts.h"

namespace story::app {

namespace {

// A title is one short line: more than this is not a title but a mistake.
constexpr std::size_t kTitleCharacters = 16;
// A table gone wrong as a whole is told in a few lines, not one a line.
constexpr std::size_t kProblemsTold = 20;
constexpr std::size_t kKeyQuoted = 64;

// Takes exactly one slash: "kalvorn/side3001" has the right shape, "kalvorn/main/1/5" does not.
// `route` and `series` may be filled in even when the result is false, so use them only after
// true.
bool isSeriesKey(const std::string& key, std::string& route, std::string& series) {
    const auto slash = key.find('/');
    if (slash == std::string::npos || key.find('/', slash + 1) != std::string::npos) return false;
    route = key.substr(0, slash);
    series = key.substr(slash + 1);
    return chaptersInSeries(route, series) > 0;
}

}  // namespace

void EpisodeTitles::read(const std::string& text, std::vector<std::string>* problems) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::size_t refused = 0;
    auto refuse = [&](const std::string& why) {
        // The count goes on past the limit so that the rest can be summed up at the end: 23
        // refused lines give 20 messages and "3 more". Without `problems` nothing is counted.
        if (problems && refused++ < kProblemsTold) {
            problems->push_back("titles line " + std::to_string(number) + ": " + why);
        }
    };
    while (std::getline(in, line)) {
        ++number;
        // std::getline leaves the '\r' of a CRLF line end in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) {
            refuse("no tab between the episode and its title");
            continue;
        }
        const std::string key = line.substr(0, tab);
        // Everything after the first tab is the title. trimName() does not strip tabs, so a second
        // one stays in and gets the line refused below.
        const std::string title = trimName(line.substr(tab + 1));
        std::vector<char32_t> chars;
        if (!decodeUtf8(title, chars) || chars.empty() || chars.size() > kTitleCharacters) {
            refuse("the title is empty, too long or not UTF-8");
            continue;
        }
        bool clean = true;
        for (char32_t c : chars) clean = clean && !isRefusedCharacter(c);
        if (!clean) {
            refuse("the title holds a character that breaks a line");
            continue;
        }
        std::string route, series;
        // Stored under toString(), the form episode() looks up, not under the key as typed. A
        // later line for the same episode replaces the earlier one.
        if (auto episode = EpisodeId::parse(key); episode && episodeExists(*episode)) {
            titles_[episode->toString()] = title;
        } else if (isSeriesKey(key, route, series)) {
            titles_[route + "/" + series] = title;
        } else {
            refuse("no episode or series " + excerpt(key, kKeyQuoted));
        }
    }
    if (problems && refused > kProblemsTold) {
        problems->push_back("titles: " + std::to_string(refused - kProblemsTold) + " more lines refused");
    }
}

void EpisodeTitles::load(const std::filesystem::path& file, std::vector<std::string>* problems) {
    FileText text = readFileAt(file.string(), fileBound::kTitles);
    if (text.fault == FileFault::Missing) return;
    if (!text.ok()) {
        if (problems) problems->push_back("titles not read: " + text.problem);
        return;
    }
    read(text.text, problems);
}

std::string EpisodeTitles::episode(const EpisodeId& episode) const {
    auto found = titles_.find(episode.toString());
    return found == titles_.end() ? std::string() : found->second;
}

std::string EpisodeTitles::series(const std::string& route, const std::string& series) const {
    auto found = titles_.find(route + "/" + series);
    return found == titles_.end() ? seriesTitle(series) : found->second;
}

}  // namespace story::app
