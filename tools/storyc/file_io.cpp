/*
 * Reads whole files into strings and replaces files through a temporary one. The two bounded
 * readers leave opening and checking to the story library and share one helper that words the
 * problem, while the writer makes, fills, closes and renames in that order. Failures come back as
 * false with a text, and the target's name changes hands only in the last step.
 */
#include "file_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/file_read.h"

namespace storyc {

namespace fs = std::filesystem;

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file marks buffer as failed, not in, so it still counts as read and gives an empty
    // string. out is untouched on failure.
    if (in.bad()) return false;
    out = buffer.str();
    return true;
}

namespace {

bool taken(story::FileText read, const std::string& name, std::size_t maxBytes, std::string& out,
           std::string& problem) {
    if (read.ok()) {
        out = std::move(read.text);
        return true;
    }
    // The byte count is told only when it is known; otherwise the reader's own words are used.
    if (read.fault == story::FileFault::TooLarge && read.size) {
        problem = "is " + std::to_string(read.size) + " bytes, larger than " + story::sizeText(maxBytes);
    } else {
        // The reader's problem names the file first; the caller names it its own way.
        const std::string& p = read.problem;
        // With the name "5.ep", "5.ep is not a regular file" becomes "is not a regular file". A
        // problem that does not start with the name and a blank is kept whole.
        problem = p.compare(0, name.size() + 1, name + " ") == 0 ? p.substr(name.size() + 1) : p;
    }
    return false;
}

}  // namespace

bool readInput(const std::string& folder, const std::string& relative, std::size_t maxBytes, std::string& out,
               std::string& problem) {
    return taken(story::readFileIn(folder, relative, maxBytes), relative, maxBytes, out, problem);
}

bool readInputAt(const std::string& path, std::size_t maxBytes, std::string& out, std::string& problem) {
    const std::size_t slash = path.rfind('/');
    // The name must be the last path component, here "cast.tsv" for "content/cast.tsv", for the
    // prefix to be cut from the problem.
    return taken(story::readFileAt(path, maxBytes), slash == std::string::npos ? path : path.substr(slash + 1),
                 maxBytes, out, problem);
}

bool writeFileAtomic(const std::string& path, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot create " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    // The new file is made afresh, as the reader makes its save: whatever already stands
    // by the name (a file, a FIFO, a link to anywhere) is never written through nor
    // waited on, and the next name is tried.
    const std::string base = target.string() + ".tmp" + std::to_string(::getpid());
    std::string temp;
    const int fd = story::openFreshFile(
        [&](int attempt) { return attempt ? base + "-" + std::to_string(attempt) : base; }, 0666, temp);
    if (fd < 0) {
        error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    const bool written = story::writeWhole(fd, text);
    // Kept at once, because close may overwrite errno before the message is built.
    const int saved = errno;
    // close stands first in the condition so that it runs even after a failed write. Its own
    // failure counts too, since some write errors show only there.
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + temp + ": " + std::strerror(written ? errno : saved);
        ::unlink(temp.c_str());
        return false;
    }
    // Replaces an existing target in one step. If it fails, the old file stays as it was and the
    // temporary one is removed.
    fs::rename(temp, target, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + target.string() + ": " + ec.message();
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace storyc
