/*
 * Turns a script's JSON text into a list of strings, tolerating raw line feeds inside strings. A
 * single character scan does the repair and measures nesting; the helpers use it for one or the
 * other, while decodeStringArray uses both and gives the repaired text to the strict parser.
 */
#include "json_text.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace story {

namespace {

// One pass over a JSON text: raw line feeds inside strings become "\n" in `out`,
// and the nesting of arrays and objects is measured. Returns false, with `out`
// incomplete, as soon as the nesting passes `most`.
bool scanJsonText(const std::string& text, int most, std::string* out) {
    if (out) out->reserve(text.size());
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is copied unexamined, so \" does not end the string
            // and the second backslash of a pair escapes nothing.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (c == '\n') {
                if (out) *out += "\\n";
                continue;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly `most` levels still pass: with 16, the seventeenth open bracket stops the
            // scan.
            if (++depth > most) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        if (out) *out += c;
    }
    return true;
}

}  // namespace

std::string escapeRawLineFeeds(const std::string& text) {
    std::string out;
    scanJsonText(text, std::numeric_limits<int>::max(), &out);
    return out;
}

bool nestsDeeperThan(const std::string& text, int most) { return !scanJsonText(text, most, nullptr); }

Result<std::vector<std::string>> decodeStringArray(const std::string& text) {
    std::string strict;
    if (!scanJsonText(text, kMostJsonNesting, &strict)) {
        return Error{"the command list nests deeper than " + std::to_string(kMostJsonNesting) + " levels"};
    }
    // The last argument turns exceptions off, so malformed text yields a discarded value to test.
    auto json = nlohmann::json::parse(strict, nullptr, false);
    if (json.is_discarded()) return Error{"the command list is not valid JSON"};
    if (!json.is_array()) return Error{"the command list is not a JSON array"};
    std::vector<std::string> items;
    items.reserve(json.size());
    for (const auto& item : json) {
        // One wrong element refuses the whole list; get<std::string> would throw on it. An empty
        // array gives an empty list.
        if (!item.is_string()) return Error{"the command list holds an element that is not a string"};
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace story
