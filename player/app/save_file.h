#pragma once
// The reader's save: names, route, position, decisions and the episodes read, as one
// JSON file. Written atomically (a new file, flushed, then renamed over the old one),
// so a crash leaves either the old save or the new one. Each writer's new file has a
// name of its own ("save.json.new-<pid>-<n>"), so two readers open on one data folder
// never spoil each other's save: the last one written wins whole. A save that cannot
// be read is renamed aside and never overwritten.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/label_address.h"
#include "core/result.h"
#include "core/story_order.h"

namespace story::app {

// The key a decision is saved under: "finale:kalvorn", "final:kalvorn",
// "ending:kalvorn/side3005", "route".
std::string decisionKey(DecisionKind kind, const EpisodeId& after);
// Whether `key` is one decisionKey() gives for a decision of the story and `value` one
// of that kind's values.
bool isStoryDecision(const std::string& key, const std::string& value);

struct SaveData {
    // As written in the file: the session holds them to the rules of name entry, which
    // need the font (name_rules.h), and asks again for one they refuse.
    std::string surname;
    std::string givenName;
    std::string route;                         // the lead picked at the route pick; empty before it
    std::optional<LabelAddress> position;      // where a returning reader resumes (start of that label)
    // The place in another series that an episode opened from the list left behind; it
    // becomes the position again when the series read meanwhile ends, so that reading a
    // preview or a side story does not lose the reader's place in the story.
    std::optional<LabelAddress> returnTo;
    std::map<std::string, std::string> decisions;  // "finale:kalvorn" -> "long", see decisionKey()
    std::set<std::string> read;                // episodes read to their end, "kalvorn/main/1/5"

    bool operator==(const SaveData&) const = default;
};

// What of a save was damaged and left out, the rest being read: a position or place to
// return to that is no place in the story, decisions that are none of the story's, and
// entries of the episodes read that are no episode of it.
struct SaveDamage {
    bool position = false;
    bool returnTo = false;
    bool decisions = false;
    bool read = false;
    std::vector<std::string> details;  // for the log, quoting at most an excerpt of the file
    bool any() const { return position || returnTo || decisions || read; }
};

// Compact, so that a save of everything the story holds stays far within what is read.
std::string encodeSave(const SaveData& data);
// An error for a save that cannot be read as one at all (not JSON, no format this reader
// knows, a part missing or of the wrong kind); damage within its parts is left out and
// told in `damage`.
Result<SaveData> decodeSave(const std::string& text, SaveDamage* damage = nullptr);

struct LoadedSave {
    SaveData data;
    bool found = false;                 // a save was there and read
    std::filesystem::path keptAside;    // set when an unreadable save was moved aside
    std::string problem;                // why it could not be read
    SaveDamage damage;                  // what of a save read was left out
};

class SaveStore {
public:
    explicit SaveStore(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    // Reads the save. An unreadable one is renamed to a free name beside it and the
    // reader starts fresh. New files left by writers that are gone are removed.
    LoadedSave load() const;
    // Replaces the save with `data`: success, or an error naming the file and why (the
    // save would be larger than a save is read, the new file could not be made or
    // written, or the rename failed); on failure the old save stays as it was and no new
    // file of this writer's is left.
    Status save(const SaveData& data) const;

private:
    void removeLeftovers() const;

    std::filesystem::path file_;
};

}  // namespace story::app
