#pragma once
// The cast sheet: every plate once, by key, with the character number that the
// voice rules need.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace storyc {

struct CastEntry {
    std::string key;
    std::string plate;
    int character = 0;  // 1..5 for a voiced character, 0 otherwise
};

class CastSheet {
public:
    // Parses the text of cast.tsv; `name` goes into the error lines ("cast.tsv:4: ...").
    static CastSheet parse(const std::string& text, const std::string& name,
                           std::vector<std::string>& errors);

    const CastEntry* byKey(const std::string& key) const;
    const CastEntry* byPlate(const std::string& plate) const;
    const std::vector<CastEntry>& entries() const { return entries_; }

private:
    std::vector<CastEntry> entries_;
    std::map<std::string, std::size_t> keys_;
    std::map<std::string, std::size_t> plates_;
};

}  // namespace storyc
