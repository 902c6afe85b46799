#pragma once
// Whole-file reads and atomic writes.
#include <string>

namespace storyc {

bool readFile(const std::string& path, std::string& out);

// Writes a new file beside `path` and renames it into place, so that no reader
// ever sees half a file. Creates missing folders.
bool writeFileAtomic(const std::string& path, const std::string& text, std::string& error);

}  // namespace storyc
