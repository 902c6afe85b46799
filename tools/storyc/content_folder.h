#pragma once
// The content folder: the cast sheet and every episode source below it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cast_sheet.h"
#include "compiler.h"
#include "episode_source.h"

namespace storyc {

struct ContentSet {
    std::string dir;
    CastSheet cast;
    std::map<std::string, EpisodeSource> sources;  // by "route/series/chapter/episode"
    std::vector<SourceError> errors;               // of the cast sheet and the sources
    const EpisodeSource* find(const story::EpisodeId& id) const;
};

// Reads content/cast.tsv (or `castFile` when given) and every .ep file below `dir`.
// Returns false on an I/O error (a missing folder or cast sheet).
bool loadContent(const std::string& dir, const std::string& castFile, ContentSet& out, std::string& error);

// Compiles the named episodes (all when `only` is empty), sorted by path. An episode
// with an error gives no file at all; its name goes to `failed` when given.
std::vector<LabelScriptFile> compileContent(const ContentSet& content, std::vector<SourceError>& errors,
                                            const std::vector<std::string>& only = {},
                                            std::set<std::string>* failed = nullptr);

}  // namespace storyc
