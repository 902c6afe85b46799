#pragma once
// The one way the reader reads a file of its folders: label scripts (run and read
// ahead), pictures, clips, the titles table, the save and the settings. A file is
// taken only when it is a regular file whose real path lies inside its folder and it
// is no larger than the bound of its kind; anything else is missing or damaged. No
// FIFO is waited on, no device is read, a link out of the folder is not followed and
// no file is read past its bound, whatever its size claims. The fonts, which lie
// wherever they were installed, are opened the same way but for the folder; the
// files the reader writes (the save, the run's log) the same careful way.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace story {

// The bound of each kind of file, far above the largest real one.
namespace fileBound {
inline constexpr std::size_t kLabelScript = 64u << 10;  // the largest label script is 1,344 bytes
inline constexpr std::size_t kPicture = 32u << 20;      // a stage-sized PNG is about 1.2 MB
inline constexpr std::size_t kClip = 16u << 20;         // a voice line is a few hundred KB
inline constexpr std::size_t kTitles = 1u << 20;        // every episode's title is about 40 KB
inline constexpr std::size_t kSave = 1u << 20;          // a save with every episode read is about 30 KB
inline constexpr std::size_t kSettings = 64u << 10;
inline constexpr std::size_t kFont = 256u << 20;        // a CJK collection is about 20 MB, the largest about 120 MB
}  // namespace fileBound

enum class FileFault { None, Missing, NotRegular, Outside, TooLarge, Unreadable };

struct FileText {
    std::string text;
    FileFault fault = FileFault::None;
    std::string problem;  // what is wrong with the file, naming it as asked; empty when read
    std::size_t size = 0;  // of a file TooLarge by its size: that size (0 where it grew as it was read)
    bool ok() const { return fault == FileFault::None; }
};

// Reads `relative` (no leading '/', no "..") inside `folder`.
FileText readFileIn(const std::string& folder, const std::string& relative, std::size_t maxBytes);
// Reads the file at `path` inside the folder that holds it (the working folder when
// the path names none): a link out of that folder is not followed.
FileText readFileAt(const std::string& path, std::size_t maxBytes);

// Opens `path` to read, as readFileAt takes a file but wherever it lies (a font the
// reader was pointed at, a system font): a regular file no larger than `maxBytes`,
// not waited on. The descriptor reads blocking from then on; -1 with `problem` saying
// why, naming the file by `path` (or by `name`, when given). `size` gets the file's size.
int openToRead(const std::string& path, std::size_t maxBytes, std::string& problem, std::size_t* size = nullptr,
               const std::string& name = {});

// True when the folder holds an entry of that name of any kind (a FIFO, a folder, a
// broken link too), looked at without opening or following it.
bool entryExists(const std::string& folder, const std::string& relative);

// True when the entry resolves, through links, to a place outside the folder. A
// broken link leads nowhere and so not outside.
bool leadsOutside(const std::string& folder, const std::string& relative);

enum class WriteMode {
    Replace,  // from its start: what the file held is cut once it is known to be safe
    Append,   // after what it holds, nothing cut
    Fresh,    // a new file only: anything by that name stays as it is (EEXIST)
};

// Opens `path` to write it (created with `mode` when missing): a regular file that has
// no other name. A FIFO, a device, a folder, a symbolic link or a file with another
// hard link by that name is not opened, not waited on, not cut and not written
// through: -1, with errno set (ENXIO, ELOOP, EISDIR, EINVAL or EMLINK).
int openForWriting(const std::string& path, unsigned mode, WriteMode how = WriteMode::Replace);

// Makes a new file of the writer's own to write (WriteMode::Fresh), under the first of
// the names `nameOf(0)`, `nameOf(1)`, ... (16 at most) that nothing stands at yet; a name
// that turns out linked elsewhere as it is made is given up. The descriptor, `chosen`
// holding its name; or -1 with errno set.
int openFreshFile(const std::function<std::string(int attempt)>& nameOf, unsigned mode, std::string& chosen);

// Writes all of `text` to `fd`; false, with errno set, when it cannot.
bool writeWhole(int fd, std::string_view text);

// "64 KiB", "1 MiB", "1500 bytes".
std::string sizeText(std::size_t bytes);

}  // namespace story
