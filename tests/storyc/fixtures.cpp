/*
 * Takes story sources held in strings through parsing and compiling to label scripts, groups those
 * into the set the checker reads, and flattens its result into strings a test can compare.
 * Problems in the helpers' own steps are recorded as gtest failures, while source errors go back
 * to the caller. The temp folder stands apart from that path and serves tests that need real
 * files.
 */
#include "fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "file_io.h"

namespace storyc::test {

CastSheet testCast() {
    std::vector<std::string> errors;
    CastSheet cast = CastSheet::parse(kCastText, "cast.tsv", errors);
    EXPECT_TRUE(errors.empty());
    return cast;
}

std::vector<LabelScriptFile> compileSources(const std::map<std::string, std::string>& sources,
                                            std::vector<std::string>& errors) {
    // Everything is parsed before anything is compiled, so the lookup below finds an episode
    // whatever its place in the map. It hands out pointers into `parsed`, which must stay
    // unchanged while the compiler runs.
    CastSheet cast = testCast();
    std::map<std::string, EpisodeSource> parsed;
    std::vector<SourceError> sourceErrors;
    for (const auto& [name, text] : sources) {
        auto id = story::EpisodeId::parse(name);
        EXPECT_TRUE(id.ok()) << name;
        parsed.emplace(name, parseEpisodeSource(text, name + ".ep", id.value(), sourceErrors));
    }
    Compiler compiler(
        cast,
        [&](const story::EpisodeId& id) -> const EpisodeSource* {
            auto it = parsed.find(id.toString());
            return it == parsed.end() ? nullptr : &it->second;
        },
        sourceErrors);
    std::vector<LabelScriptFile> files;
    for (const auto& [name, source] : parsed) {
        for (auto& f : compiler.compile(source)) files.push_back(std::move(f));
    }
    // Parsing and compiling share `sourceErrors`, so it is turned into text only after both;
    // `errors` is appended to, not cleared.
    for (const auto& e : sourceErrors) errors.push_back(e.text());
    return files;
}

ScriptSet scriptSet(const std::vector<LabelScriptFile>& files) {
    std::map<std::string, EpisodeScripts> episodes;
    for (const auto& f : files) {
        auto& e = episodes[f.address.episode.toString()];
        e.id = f.address.episode;
        e.labels.push_back({f.address, f.text});
    }
    ScriptSet set;
    for (auto& [name, e] : episodes) set.episodes.push_back(std::move(e));
    return set;
}

std::vector<std::string> faultLines(const CheckResult& result) {
    std::vector<std::string> lines;
    for (const auto& f : result.faults) lines.push_back(formatFault(f));
    return lines;
}

std::string& fileText(std::vector<LabelScriptFile>& files, const std::string& suffix) {
    for (auto& f : files) {
        // The size test comes first because the unsigned subtraction would wrap for a path shorter
        // than the suffix.
        if (f.path.size() >= suffix.size() && f.path.compare(f.path.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return f.text;
        }
    }
    ADD_FAILURE() << "no label file ends with " << suffix;
    static std::string none;
    return none;
}

TempDir::TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() / ("storyc_test_" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& relative, const std::string& text) const {
    std::string error;
    ASSERT_TRUE(writeFileAtomic((path_ / relative).string(), text, error)) << error;
}

std::string TempDir::read(const std::string& relative) const {
    std::string text;
    EXPECT_TRUE(readFile((path_ / relative).string(), text)) << relative;
    return text;
}

}  // namespace storyc::test
