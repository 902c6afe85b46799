#pragma once
// The texts of a label with every recap put in. One resolver serves a whole build:
// each label is worked out once, however many labels of however many episodes recap
// it, and a chain of recaps is followed on a stack of our own, so no length of chain
// costs more than its labels.
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cast_sheet.h"
#include "episode_source.h"

namespace storyc {

// Finds the source of another episode for a recap; nullptr when there is none.
using SourceLookup = std::function<const EpisodeSource*(const story::EpisodeId&)>;

struct ResolvedText {
    bool narration = false;
    bool tap = false;
    std::string plate;
    std::string text;  // unwrapped
    int line = 0;      // in the label's own source: the text's line, or the line of the recap that put it in
};

class RecapResolver {
public:
    RecapResolver(const CastSheet& cast, SourceLookup lookup, std::vector<SourceError>& errors)
        : cast_(cast), lookup_(std::move(lookup)), errors_(errors) {}

    // Null after an error, which is reported once, in the file where it stands; a label
    // that recaps a broken one is null too, without a report of its own.
    const std::vector<ResolvedText>* texts(const EpisodeSource& episode, const LabelSource& label);

private:
    enum class State { Resolving, Done, Failed };
    struct Entry {
        State state = State::Resolving;
        std::vector<ResolvedText> texts;
    };
    struct Target {
        const EpisodeSource* episode = nullptr;
        const LabelSource* label = nullptr;
    };

    void error(const std::string& file, int line, const std::string& message) {
        errors_.push_back({file, line, message});
    }
    // The label a recap names; false after an error.
    bool locate(const EpisodeSource& episode, const TextSource& recap, Target& target);
    // Appends the texts a recap asks for of a resolved label; false after an error.
    bool take(const EpisodeSource& episode, const TextSource& recap, const std::vector<ResolvedText>& texts,
              std::vector<ResolvedText>& out);
    const LabelSource* find(const EpisodeSource& episode, int part, int label);

    const CastSheet& cast_;
    SourceLookup lookup_;
    std::vector<SourceError>& errors_;
    std::unordered_map<const LabelSource*, Entry> entries_;
    // Each source's labels by part and label, made when a recap first looks into it.
    std::unordered_map<const EpisodeSource*, std::map<std::pair<int, int>, const LabelSource*>> index_;
};

}  // namespace storyc
