#include "build_command.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "content_folder.h"
#include "core/file_read.h"
#include "file_io.h"

namespace storyc {

namespace fs = std::filesystem;

namespace {

bool isLabelScriptName(const std::string& name) {
    const std::string prefix = "tolvane_story_";
    const std::string ext = story::kScriptExtension;
    return name.size() > prefix.size() + ext.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - ext.size(), ext.size(), ext) == 0 && name.find("label") != std::string::npos;
}

// Label script files below `dir`, by path relative to it.
bool existingScripts(const std::string& dir, std::set<std::string>& out, std::string& error) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return true;
    const fs::path base = fs::absolute(dir).lexically_normal();
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Of any kind but a folder: what is not a label script the reader can read is
        // written over, or removed when no source produces it.
        std::error_code kindEc;
        if (!it->is_directory(kindEc) && isLabelScriptName(it->path().filename().string())) {
            out.insert(fs::absolute(it->path()).lexically_normal().lexically_relative(base).generic_string());
        }
    }
    if (ec) {
        error = "cannot read the folder " + dir + ": " + ec.message();
        return false;
    }
    return true;
}

// Removes the folders that `file`'s removal left empty, up to (not including) `root`.
void pruneEmpty(const fs::path& root, fs::path folder) {
    std::error_code ec;
    const fs::path stop = fs::absolute(root).lexically_normal();
    folder = fs::absolute(folder).lexically_normal();
    while (folder != stop && folder.string().size() > stop.string().size() && fs::is_empty(folder, ec) && !ec) {
        fs::remove(folder, ec);
        folder = folder.parent_path();
    }
}

// The episode list's titles, one line an episode that has one. The reader reads this
// file beside the label scripts; it is written whole from the sources' title lines.
std::string titlesText(const ContentSet& content) {
    std::string text;
    for (const auto& [name, source] : content.sources) {
        if (!source.title.empty()) text += name + "\t" + source.title + "\n";
    }
    if (text.empty()) return text;
    return "# Written by storyc build from the episodes' title lines.\n" + text;
}

}  // namespace

int runBuild(const BuildOptions& options, std::ostream& out, std::ostream& err) {
    ContentSet content;
    std::string error;
    if (!loadContent(options.content, "", content, error)) {
        err << "storyc build: " << error << "\n";
        return 2;
    }
    std::vector<SourceError> errors = content.errors;
    std::set<std::string> failed;
    auto files = compileContent(content, errors, {}, &failed);
    for (const auto& e : errors) err << (e.file.empty() ? e.message : e.text()) << "\n";
    // A broken cast sheet can change every episode: then nothing is written. An
    // episode with an error keeps the scripts it had, and the others are built.
    bool castBroken = false;
    for (const auto& e : errors) castBroken = castBroken || e.file.empty();
    if (castBroken) {
        err << "storyc build: " << errors.size() << " error(s); nothing written\n";
        return 1;
    }
    auto keptAsIs = [&](const std::string& path) {
        for (const auto& name : failed) {
            if (path.compare(0, name.size() + 1, name + "/") == 0) return true;
        }
        return false;
    };

    std::set<std::string> existing;
    if (!existingScripts(options.out, existing, error)) {
        err << "storyc build: " << error << "\n";
        return 2;
    }
    std::vector<const LabelScriptFile*> changed;
    std::vector<std::string> missing;
    std::set<std::string> produced;
    for (const auto& f : files) {
        produced.insert(f.path);
        std::string current, problem;
        if (!existing.count(f.path)) {
            missing.push_back(f.path);
            changed.push_back(&f);
        } else if (!readInput(options.out, f.path, story::fileBound::kLabelScript, current, problem) ||
                   current != f.text) {
            // One the reader could not read (a FIFO, a link out of the folder, too large)
            // differs from what it should be, and is written over.
            changed.push_back(&f);
        }
    }
    std::vector<std::string> stale;
    for (const auto& path : existing) {
        if (!produced.count(path) && !keptAsIs(path)) stale.push_back(path);
    }
    // The titles file: missing, differing or stale like a label script.
    const fs::path titlesPath = fs::path(options.out) / kTitlesFileName;
    const std::string titles = titlesText(content);
    std::string currentTitles, titlesProblem;
    const bool haveTitles = story::entryExists(options.out, kTitlesFileName);
    const bool titlesRead =
        haveTitles && readInput(options.out, kTitlesFileName, story::fileBound::kTitles, currentTitles, titlesProblem);
    std::string titlesChange;  // "missing", "differs", "stale" or empty
    if (!titles.empty() && !haveTitles) titlesChange = "missing";
    else if (!titles.empty() && (!titlesRead || currentTitles != titles)) titlesChange = "differs";
    else if (titles.empty() && haveTitles) titlesChange = "stale";

    if (options.verify) {
        std::set<std::string> missingSet(missing.begin(), missing.end());
        for (const auto* f : changed) {
            out << (missingSet.count(f->path) ? "missing: " : "differs: ") << f->path << "\n";
        }
        for (const auto& path : stale) out << "stale: " << path << "\n";
        if (!titlesChange.empty()) out << titlesChange << ": " << kTitlesFileName << "\n";
        std::size_t differences = changed.size() + stale.size() + (titlesChange.empty() ? 0 : 1);
        if (differences) {
            err << "storyc build --verify: " << options.out << " differs from what " << options.content
                << " compiles to in " << differences << " file(s); run storyc build\n";
            return 1;
        }
        if (!errors.empty()) return 1;
        out << options.out << " is up to date (" << files.size() << " label scripts)\n";
        return 0;
    }

    for (const auto* f : changed) {
        if (!writeFileAtomic((fs::path(options.out) / f->path).string(), f->text, error)) {
            err << "storyc build: " << error << "\n";
            return 2;
        }
    }
    for (const auto& path : stale) {
        std::error_code ec;
        const fs::path file = fs::path(options.out) / path;
        fs::remove(file, ec);
        if (ec) {
            err << "storyc build: cannot remove " << file.string() << ": " << ec.message() << "\n";
            return 2;
        }
        pruneEmpty(options.out, file.parent_path());
    }
    std::error_code removeEc;
    if (titlesChange == "stale") {
        fs::remove(titlesPath, removeEc);
    } else if (!titlesChange.empty() && !writeFileAtomic(titlesPath.string(), titles, error)) {
        err << "storyc build: " << error << "\n";
        return 2;
    }
    if (removeEc) {
        err << "storyc build: cannot remove " << titlesPath.string() << ": " << removeEc.message() << "\n";
        return 2;
    }
    out << files.size() << " label scripts: " << changed.size() << " written, " << stale.size() << " removed, "
        << files.size() - changed.size() << " unchanged";
    if (!titlesChange.empty()) out << "; " << kTitlesFileName << (titlesChange == "stale" ? " removed" : " written");
    out << "\n";
    if (!errors.empty()) {
        err << "storyc build: " << errors.size() << " error(s); the label scripts of " << failed.size()
            << " episode(s) with errors were left as they were\n";
        return 1;
    }
    return 0;
}

}  // namespace storyc
