#include "app/run_log.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_read.h"

namespace story::app {

int openRunLog(const std::string& path) {
    const int fd = openForWriting(path, 0644, WriteMode::Append);
    if (fd < 0) return -1;
    // Every reader holds the record shared while it runs: only a reader that can have it
    // alone cuts the last run's lines, and then shares it like the others.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return -1;
        }
    }
    // Never waited on: while another process holds it alone, the lines are added
    // without the hold (a later reader may then cut them, which is all it costs).
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EINTR) {
    }
    return fd;
}

}  // namespace story::app
