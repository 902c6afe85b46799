/*
 * Opens, reads and writes files under checks that end on the open descriptor, so that the file
 * examined is the file used. Reads go through openChecked, which tests kind and size; openToRead
 * hands its descriptor on, while readFileIn also resolves where the file really lies and then
 * reads it up to the bound. readFileAt splits a path into folder and name for readFileIn. Writes
 * start in openForWriting, which checks what it opened before cutting it, and openFreshFile tries
 * a series of names against it. Read failures come back as a fault or a problem text, failures to
 * open for writing through errno.
 */
#include "file_read.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace story {

namespace {

// An empty folder leaves the path relative, so it is resolved from the working folder.
std::string joined(const std::string& folder, const std::string& relative) {
    if (folder.empty()) return relative;
    return folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

// Resolves links, "." and ".."; this needs the file to exist. `out` is untouched on failure.
bool realPath(const std::string& path, std::string& out) {
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer)) return false;
    out = buffer;
    return true;
}

// The path the open descriptor really names, after every link.
bool realPathOf(int fd, const std::string& path, std::string& out) {
    char buffer[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // readlink writes no terminating zero, so the text is built from the returned length.
    const ssize_t n = ::readlink(self.c_str(), buffer, sizeof buffer - 1);
    if (n > 0) {
        out.assign(buffer, static_cast<std::size_t>(n));
        return true;
    }
    return realPath(path, out);  // no /proc: the path as it resolves now
}

// Both paths must be resolved already. The separator test keeps siblings out: for folder
// "/data/a", the path "/data/ab/x" matches the first 7 characters but has 'b' where '/' must
// stand. "/" is handled first, since it ends in the separator itself. The folder is not inside
// itself.
bool inside(const std::string& real, const std::string& folder) {
    if (folder == "/") return true;
    return real.size() > folder.size() && real.compare(0, folder.size(), folder) == 0 && real[folder.size()] == '/';
}

FileText fault(FileFault kind, std::string problem) {
    FileText f;
    f.fault = kind;
    f.problem = std::move(problem);
    return f;
}

}  // namespace

// A larger unit is used just for whole multiples, so nothing is rounded: 65536 gives "64 KiB",
// 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

bool entryExists(const std::string& folder, const std::string& relative) {
    struct stat info {};
    return ::lstat(joined(folder, relative).c_str(), &info) == 0;
}

bool leadsOutside(const std::string& folder, const std::string& relative) {
    std::string real, root;
    if (!realPath(joined(folder, relative), real)) return false;
    // Once the entry resolves, a folder that does not resolve counts as outside, since nothing
    // shows the entry to be within it.
    return !realPath(folder.empty() ? "." : folder, root) || !inside(real, root);
}

int openForWriting(const std::string& path, unsigned mode, WriteMode how) {
    // Non-blocking: opening a FIFO to write waits for a reader otherwise.
    int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    if (how == WriteMode::Append) flags |= O_APPEND;
    // Together with O_CREAT this makes the creation exclusive: open fails with EEXIST if the name
    // is taken, even by a link.
    if (how == WriteMode::Fresh) flags |= O_EXCL;
    const int fd = ::open(path.c_str(), flags, static_cast<mode_t>(mode));
    if (fd < 0) return -1;
    // The cause is passed in as a value and put back after the close, which may change errno
    // itself.
    auto fail = [fd](int error) {
        ::close(fd);
        errno = error;
        return -1;
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(errno);
    if (!S_ISREG(info.st_mode)) return fail(EINVAL);
    // A hard link is a regular file too: writing it would change a file by another name.
    if (info.st_nlink != 1) return fail(EMLINK);
    // Cut only once it is known to be a plain file of its own.
    if (how == WriteMode::Replace && ::ftruncate(fd, 0) != 0) return fail(errno);
    // F_SETFL replaces the whole set of status flags. This drops O_NONBLOCK, so later writes block
    // as usual, and O_APPEND has to be given again or appending would be lost.
    if (::fcntl(fd, F_SETFL, how == WriteMode::Append ? O_APPEND : 0) != 0) return fail(errno);
    return fd;
}

int openFreshFile(const std::function<std::string(int attempt)>& nameOf, unsigned mode, std::string& chosen) {
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        chosen = nameOf(attempt);
        fd = openForWriting(chosen, mode, WriteMode::Fresh);
        // Just a taken name or an extra link is worth another name; with an error such as EACCES
        // the loop ends and errno tells why.
        if (fd >= 0 || (errno != EEXIST && errno != EMLINK)) break;
        // Linked elsewhere as it was made: not written, its name given up.
        if (errno == EMLINK) ::unlink(chosen.c_str());
    }
    return fd;
}

bool writeWhole(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal before any byte was written is no failure. A short write is not one either:
        // `done` moves on and the rest is written in the next round.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Opens `path` to read when it is a regular file no larger than `maxBytes`, without
// waiting on it; -1 with `out` saying why (naming the file as `name`). `size` gets the
// size the file had when opened.
int openChecked(const std::string& path, const std::string& name, std::size_t maxBytes, FileText& out,
                std::size_t& size) {
    // Looked at before it is opened: opening a device can do something of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
            struct stat link {};
            // stat follows links and lstat does not, so ENOENT from the first with a link found by
            // the second means that the target is gone. errno is tested first, before lstat can
            // change it.
            const bool dangling = errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
            out = fault(FileFault::Missing, name + (dangling ? " is a link to nothing" : " is missing"));
        } else {
            out = fault(FileFault::Unreadable, name + " cannot be read: " + std::strerror(errno));
        }
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        out = fault(FileFault::NotRegular, name + " is not a regular file");
        return -1;
    }
    // Non-blocking, so that a FIFO put in its place meanwhile does not hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
            out = fault(FileFault::Missing, name + " is missing");
        } else {
            out = fault(FileFault::Unreadable, name + " cannot be read: " + std::strerror(errno));
        }
        return -1;
    }
    // Looked at again through the descriptor, because the path may have come to name another file
    // between stat and open.
    if (::fstat(fd, &info) != 0) {
        out = fault(FileFault::Unreadable, name + " cannot be read: " + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        out = fault(FileFault::NotRegular, name + " is not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        out = fault(FileFault::TooLarge, name + " is larger than " + sizeText(maxBytes));
        // Set after fault(), which builds a new FileText with size 0.
        out.size = static_cast<std::size_t>(info.st_size);
    } else {
        size = static_cast<std::size_t>(info.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

int openToRead(const std::string& path, std::size_t maxBytes, std::string& problem, std::size_t* size,
               const std::string& name) {
    FileText out;
    std::size_t bytes = 0;
    const std::string& named = name.empty() ? path : name;
    const int fd = openChecked(path, named, maxBytes, out, bytes);
    if (fd < 0) {
        problem = out.problem;
        return -1;
    }
    // O_NONBLOCK was needed for the open alone. F_SETFL leaves the access mode as it is, so 0 does
    // not affect reading.
    if (::fcntl(fd, F_SETFL, 0) != 0) {
        problem = named + " cannot be read: " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if (size) *size = bytes;
    return fd;
}

FileText readFileIn(const std::string& folder, const std::string& relative, std::size_t maxBytes) {
    // Refuses by spelling, before the disk is touched; links are caught after the open.
    if (relative.empty() || relative[0] == '/' || relative == ".." || relative.rfind("../", 0) == 0 ||
        relative.find("/../") != std::string::npos) {
        return fault(FileFault::Outside, relative + " lies outside its folder");
    }
    const std::string path = joined(folder, relative);
    FileText out;
    std::size_t size = 0;
    const int fd = openChecked(path, relative, maxBytes, out, size);
    if (fd < 0) return out;
    std::string real, root;
    // The descriptor is resolved rather than the path, so the answer holds for the file about to
    // be read. If either place cannot be resolved, the file is refused as outside.
    if (!realPath(folder.empty() ? "." : folder, root) || !realPathOf(fd, path, real) || !inside(real, root)) {
        out = fault(FileFault::Outside, relative + " lies outside its folder");
    } else {
        // Read to the end, never past the bound, whatever the size said.
        out.text.resize(size + 1);
        std::size_t got = 0;
        while (true) {
            // The buffer starts one byte longer than the stated size, so a file of that size
            // reaches its end without growing it. Otherwise it doubles up to maxBytes + 1, where
            // the extra byte proves the file too large. With a bound of 10 and a stated size of 3
            // the buffer goes 4, 8, 11; 11 bytes read means TooLarge.
            if (got == out.text.size()) {
                if (got > maxBytes) break;
                out.text.resize(std::min(out.text.size() * 2, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, out.text.data() + got, out.text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Replaces `out` whole, so the part read so far is not handed over.
                out = fault(FileFault::Unreadable, relative + " cannot be read: " + std::strerror(errno));
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (out.ok()) {
            out.text.resize(got);
            if (got > maxBytes) out = fault(FileFault::TooLarge, relative + " is larger than " + sizeText(maxBytes));
        }
    }
    ::close(fd);
    return out;
}

FileText readFileAt(const std::string& path, std::size_t maxBytes) {
    const std::size_t slash = path.rfind('/');
    // "a/b.txt" becomes folder "a" and name "b.txt", and "/b.txt" keeps "/" as its folder. A path
    // ending in '/' leaves an empty name, which readFileIn refuses.
    if (slash == std::string::npos) return readFileIn(".", path, maxBytes);
    return readFileIn(slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1), maxBytes);
}

}  // namespace story
