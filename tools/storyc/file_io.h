#pragma once
// Whole-file reads and atomic writes.
#include <cstddef>
#include <string>

namespace storyc {

// Reads a file of our own tree (the README, a test's fixture) as it is.
bool readFile(const std::string& path, std::string& out);

// The bound of a source or the cast sheet, far above the largest real one (the
// prologue's source is 62 KB, the cast sheet 2 KB): a larger one is refused unparsed.
inline constexpr std::size_t kSourceBytes = 1u << 20;

// Reads an input (a source, the cast sheet, a label script) the way the reader reads
// its files: a regular file whose real path lies inside `folder`, looked at without
// blocking, no larger than `maxBytes`. On failure `problem` says what is wrong, to
// follow the file's name: "is not a regular file", "is 60000031 bytes, larger than 1 MiB".
bool readInput(const std::string& folder, const std::string& relative, std::size_t maxBytes, std::string& out,
               std::string& problem);
// The same for a path: the file inside the folder that holds it.
bool readInputAt(const std::string& path, std::size_t maxBytes, std::string& out, std::string& problem);

// Writes a new file beside `path` and renames it into place, so that no reader
// ever sees half a file. The new file is made afresh under a name nothing stands at,
// never through a link and never waiting on a FIFO. Creates missing folders.
bool writeFileAtomic(const std::string& path, const std::string& text, std::string& error);

}  // namespace storyc
