#include "content_folder.h"

#include <algorithm>
#include <filesystem>

#include "file_io.h"

namespace storyc {

namespace fs = std::filesystem;

const EpisodeSource* ContentSet::find(const story::EpisodeId& id) const {
    auto it = sources.find(id.toString());
    return it == sources.end() ? nullptr : &it->second;
}

bool loadContent(const std::string& dir, const std::string& castFile, ContentSet& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "no content folder at " + dir;
        return false;
    }
    out.dir = dir;
    const std::string castPath = castFile.empty() ? (fs::path(dir) / "cast.tsv").string() : castFile;
    std::string castText, problem;
    const bool castRead = castFile.empty() ? readInput(dir, "cast.tsv", kSourceBytes, castText, problem)
                                           : readInputAt(castFile, kSourceBytes, castText, problem);
    if (!castRead) {
        error = "cannot read the cast sheet: " + castPath + " " + problem;
        return false;
    }
    std::vector<std::string> castErrors;
    out.cast = CastSheet::parse(castText, castPath, castErrors);
    for (const auto& e : castErrors) out.errors.push_back({"", 0, e});

    const fs::path base = fs::absolute(dir).lexically_normal();
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Of any kind but a folder: a FIFO or a link by a source's name is a source that
        // cannot be read, and is named as one.
        std::error_code kindEc;  // a broken link has no kind; it is no reason to stop the walk
        if (it->path().extension() == ".ep" && !it->is_directory(kindEc)) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read the folder " + dir + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string rel = fs::absolute(file).lexically_normal().lexically_relative(base).generic_string();
        const std::string shown = (fs::path(dir) / rel).generic_string();
        auto id = episodeOfSourcePath(rel);
        if (!id) {
            out.errors.push_back({shown, 0, id.error()});
            continue;
        }
        // Read as the reader reads its files: never a wait, never past the bound, so a
        // source far larger than any episode is refused before it is parsed.
        std::string text;
        if (!readInput(dir, rel, kSourceBytes, text, problem)) {
            out.errors.push_back({shown, 0, "the source " + problem});
            // Known, so that its episode keeps the label scripts it had.
            out.sources.emplace(id->toString(), EpisodeSource{id.value(), shown, "", {}});
            continue;
        }
        out.sources.emplace(id->toString(), parseEpisodeSource(text, shown, id.value(), out.errors));
    }
    return true;
}

std::vector<LabelScriptFile> compileContent(const ContentSet& content, std::vector<SourceError>& errors,
                                            const std::vector<std::string>& only, std::set<std::string>* failed) {
    std::vector<LabelScriptFile> files;
    std::set<std::string> incomplete;  // episodes of which a label gave no script
    Compiler compiler(content.cast, [&](const story::EpisodeId& id) { return content.find(id); }, errors);
    std::vector<std::pair<const EpisodeSource*, std::vector<LabelScriptFile>>> compiled;
    for (const auto& [name, source] : content.sources) {
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        const std::size_t before = errors.size();
        auto scripts = compiler.compile(source);
        if (errors.size() != before || scripts.size() != source.labels.size()) incomplete.insert(name);
        compiled.emplace_back(&source, std::move(scripts));
    }
    // An error belongs to the episode whose source it names, whichever episode's
    // compile came upon it; one that recaps a broken label is incomplete of itself.
    std::set<std::string> errorFiles;
    for (const auto& e : errors) errorFiles.insert(e.file);
    for (auto& [source, scripts] : compiled) {
        const std::string name = source->id.toString();
        if (incomplete.count(name) || errorFiles.count(source->file)) {
            if (failed) failed->insert(name);
            continue;
        }
        for (auto& f : scripts) files.push_back(std::move(f));
    }
    std::sort(files.begin(), files.end(),
              [](const LabelScriptFile& a, const LabelScriptFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace storyc
