#include "json_text.h"

#include <nlohmann/json.hpp>

namespace story {

std::string escapeRawLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            } else if (c == '\n') {
                out += "\\n";
                continue;
            }
        } else if (c == '"') {
            inString = true;
        }
        out += c;
    }
    return out;
}

bool nestsDeeperThan(const std::string& text, int most) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > most) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

Result<std::vector<std::string>> decodeStringArray(const std::string& text) {
    if (nestsDeeperThan(text, kMostJsonNesting)) {
        return Error{"the command list nests deeper than " + std::to_string(kMostJsonNesting) + " levels"};
    }
    auto json = nlohmann::json::parse(escapeRawLineFeeds(text), nullptr, false);
    if (json.is_discarded()) return Error{"the command list is not valid JSON"};
    if (!json.is_array()) return Error{"the command list is not a JSON array"};
    std::vector<std::string> items;
    items.reserve(json.size());
    for (const auto& item : json) {
        if (!item.is_string()) return Error{"the command list holds an element that is not a string"};
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace story
