/*
 * Turns descriptor text into a ResourceDescriptor, or stops at the first fault with a message for
 * it. The checks go from the whole to the parts: nesting depth, the JSON object and its keys, the
 * fixed node tree, then the two path lists. A single list reader serves pictures and clips, and
 * takes the path test as a parameter, so the folder, extension and character rules stay in the two
 * path predicates.
 */
#include "descriptor.h"

#include <nlohmann/json.hpp>

#include "json_text.h"
#include "texts.h"

namespace story {

namespace {

// The last dot splits name from extension, and the name may hold neither a dot nor a slash, so
// "a.b.jpg" and "../x.jpg" are both refused. A dot at index 0 means an empty name. Pass null as
// extB when one extension is allowed.
bool hasNameAndExtension(const std::string& name, const char* extA, const char* extB,
                         bool upperAllowed) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string ext = name.substr(dot);
    if (ext != extA && (extB == nullptr || ext != extB)) return false;
    for (std::size_t i = 0; i < dot; ++i) {
        char c = name[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  (upperAllowed && c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

// Leaves rest untouched when the prefix does not match. A string shorter than the prefix simply
// compares unequal.
bool startsWith(const std::string& s, const char* prefix, std::string& rest) {
    std::string p(prefix);
    if (s.compare(0, p.size(), p) != 0) return false;
    rest = s.substr(p.size());
    return true;
}

}  // namespace

bool isPicturePath(const std::string& path) {
    if (path.size() > kMostAssetPathBytes) return false;
    std::string name;
    if (!startsWith(path, "adv/", name) && !startsWith(path, "chara/", name)) return false;
    return hasNameAndExtension(name, ".jpg", ".png", false);
}

bool isClipPath(const std::string& path) {
    if (path.size() > kMostAssetPathBytes) return false;
    std::string name;
    if (!startsWith(path, "sound/", name)) return false;
    return hasNameAndExtension(name, ".mp3", nullptr, true);
}

// A descriptor entry named in a message: a path quoted and cut short, anything else
// by its kind alone, so that the message never reproduces a value of any size.
namespace {
std::string describeEntry(const nlohmann::json& item) {
    if (item.is_string()) return "\"" + excerpt(item.get<std::string>()) + "\"";
    return std::string("a value that is not a path (") + item.type_name() + ")";
}
}  // namespace

Result<ResourceDescriptor> parseDescriptor(const std::string& text) {
    if (nestsDeeperThan(text, kMostJsonNesting)) {
        return Error{"the descriptor nests deeper than " + std::to_string(kMostJsonNesting) + " levels"};
    }
    // The false argument makes the parser return a discarded value on bad input instead of
    // throwing.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Error{"the descriptor is not a JSON object"};
    for (const auto& [key, value] : json.items()) {
        if (key != "nodes" && key != "images" && key != "sounds") {
            return Error{"the descriptor has an unknown key \"" + excerpt(key) + "\""};
        }
    }
    static const auto tree = nlohmann::json::parse(kNodeTreeJson);
    // contains() comes first because operator[] on a missing key would insert a null. The
    // comparison is by JSON value, so blanks and key order in the text do not matter.
    if (!json.contains("nodes") || json["nodes"] != tree) {
        return Error{"the descriptor's \"nodes\" is not the display node tree"};
    }
    ResourceDescriptor descriptor;
    // Returns an empty string on success, otherwise the message. A list may be half filled when a
    // fault turns up, which does no harm because the descriptor is dropped with the error.
    auto readList = [&](const char* key, std::vector<std::string>& out, std::size_t most,
                        bool (*valid)(const std::string&), const char* what) -> std::string {
        if (!json.contains(key) || !json[key].is_array()) {
            return std::string("the descriptor's \"") + key + "\" is not a list";
        }
        if (json[key].size() > most) {
            return std::string("the descriptor's \"") + key + "\" lists more than " + std::to_string(most) + " entries";
        }
        for (const auto& item : json[key]) {
            // Tested ahead of valid(), which would also refuse the length but with the message
            // about folders.
            if (item.is_string() && item.get<std::string>().size() > kMostAssetPathBytes) {
                return std::string("the descriptor names a ") + what + " path longer than an asset's (" +
                       std::to_string(kMostAssetPathBytes) + " bytes): " + describeEntry(item);
            }
            // The type test must stay first: get<std::string>() throws on an entry that is not a
            // string.
            if (!item.is_string() || !valid(item.get<std::string>())) {
                return std::string("the descriptor names a ") + what + " path outside the asset folders: " +
                       describeEntry(item);
            }
            out.push_back(item.get<std::string>());
        }
        return {};
    };
    if (auto e = readList("images", descriptor.images, 5, isPicturePath, "picture"); !e.empty()) {
        return Error{e};
    }
    if (auto e = readList("sounds", descriptor.sounds, 1, isClipPath, "clip"); !e.empty()) {
        return Error{e};
    }
    return descriptor;
}

}  // namespace story
