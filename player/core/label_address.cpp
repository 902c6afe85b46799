/*
 * Converts episode and label addresses between text, script paths and story numbers. Parsing
 * splits at the slashes, turns numbers into integers with 0 standing for "not valid", and checks
 * route and series against fixed sets; a label address is parsed as an episode address with two
 * numbers behind it. The route names and their character numbers are kept in two places that must
 * agree.
 */
#include "label_address.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace story {

namespace {

// Empty pieces are kept, so a doubled or trailing slash changes the count or leaves an empty
// piece, and parsing refuses the text.
std::vector<std::string> splitSlashes(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '/') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// A positive decimal number without leading zeros; 0 when it is none.
int positiveNumber(const std::string& text) {
    // Six digits at most keep the value within int. "0", "007" and "1234567" all give 0.
    if (text.empty() || text.size() > 6 || text[0] == '0') return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isSeriesName(const std::string& series) {
    if (series == "main") return true;
    // Eight characters leave four after "side". Text there that is no number becomes 0 and falls
    // outside the range, so "side3010" passes while "side3011" and "side30x1" do not.
    if (series.size() != 8 || series.compare(0, 4, "side") != 0) return false;
    int n = positiveNumber(series.substr(4));
    return n >= 3001 && n <= 3010;
}

std::string fourDigits(int n) {
    char buf[16];
    // Pads but does not cut: 7 gives "0007", 12345 gives all five digits.
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

}  // namespace

std::string EpisodeId::toString() const {
    std::ostringstream out;
    out << route << '/' << series << '/' << chapter << '/' << episode;
    return out.str();
}

Result<EpisodeId> EpisodeId::parse(const std::string& text) {
    auto parts = splitSlashes(text);
    if (parts.size() != 4) return Error{"an episode is ROUTE/SERIES/CHAPTER/EPISODE: " + text};
    EpisodeId id{parts[0], parts[1], positiveNumber(parts[2]), positiveNumber(parts[3])};
    if (!isKnownRoute(id.route)) return Error{"unknown route '" + id.route + "'"};
    if (!isSeriesName(id.series)) return Error{"unknown series '" + id.series + "'"};
    if (id.chapter == 0 || id.episode == 0) return Error{"chapter and episode are numbers from 1: " + text};
    return id;
}

std::string LabelAddress::toString() const {
    std::ostringstream out;
    out << episode.toString() << '/' << part << '/' << label;
    return out.str();
}

Result<LabelAddress> LabelAddress::parse(const std::string& text) {
    // Walks back from the end to the second slash. "prologue/main/1/2/50/3" is cut before "50",
    // leaving the episode "prologue/main/1/2" and the rest "50/3". That rest holds exactly one
    // slash, so both pieces read below exist.
    auto slash = text.size();
    int found = 0;
    while (slash > 0 && found < 2) {
        --slash;
        if (text[slash] == '/') ++found;
    }
    if (found < 2) return Error{"a label address is ROUTE/SERIES/CHAPTER/EPISODE/PART/LABEL: " + text};
    auto episode = EpisodeId::parse(text.substr(0, slash));
    if (!episode) return Error{episode.error()};
    auto rest = splitSlashes(text.substr(slash + 1));
    LabelAddress address{episode.value(), positiveNumber(rest[0]), positiveNumber(rest[1])};
    if (address.part == 0 || address.label == 0) return Error{"part and label are numbers from 1: " + text};
    return address;
}

std::string LabelAddress::filePath() const {
    std::ostringstream out;
    // Part 50, label 3 of prologue/main/1/2 gives "prologue/main/1/2/tolvane_story_50label3";
    // callers add the extension.
    out << episode.toString() << "/tolvane_story_" << part << "label" << label;
    return out.str();
}

bool isKnownRoute(const std::string& route) {
    return route == "prologue" || routeCharacterNumber(route) != 0;
}

int routeCharacterNumber(const std::string& route) {
    if (route == "kalvorn") return 1;
    if (route == "sethmire") return 2;
    if (route == "orlavin") return 3;
    if (route == "tamrizel") return 4;
    return 0;
}

const char* routeForCharacter(int number) {
    // The order must mirror routeCharacterNumber, whose numbers start at 1. A number out of range
    // gives an empty string, not null.
    static const char* routes[] = {"kalvorn", "sethmire", "orlavin", "tamrizel"};
    return number >= 1 && number <= 4 ? routes[number - 1] : "";
}

std::string storyNumber(const EpisodeId& episode) {
    if (episode.series == "main") {
        return "11" + fourDigits(episode.chapter) + fourDigits(episode.episode);
    }
    // Needs a series in the form isSeriesName accepts, since substr throws on one shorter than
    // four characters.
    int series = positiveNumber(episode.series.substr(4));
    int last = episode.episode;
    // In these four series the last group is the route's character number and the episode's own
    // number is dropped: sethmire/side3001/2/5 gives 3, 3001, 0002, 0002. From 3005 on the episode
    // number is used.
    if (series >= 3001 && series <= 3004) {
        int character = routeCharacterNumber(episode.route);
        last = character == 0 ? 1 : character;  // the previews carry kalvorn's number
    }
    return "3" + fourDigits(series) + fourDigits(episode.chapter) + fourDigits(last);
}

}  // namespace story
