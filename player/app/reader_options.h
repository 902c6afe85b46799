#pragma once
// The reader's command line and its settings file.
#include <optional>
#include <string>

#include "core/label_address.h"

namespace story::app {

struct ReaderOptions {
    std::string scripts;                 // empty: the default folder
    std::string assets;
    std::string font;                    // empty: found through fontconfig
    bool fullscreen = false;
    std::optional<EpisodeId> episode;    // open straight at this episode
    bool longVersion = false;
    std::optional<std::string> surname;
    std::optional<std::string> givenName;
    bool verbose = false;
};

// Returns an empty string when the command line is good, else what is wrong.
std::string parseReaderOptions(int argc, char** argv, ReaderOptions& options);
std::string readerUsage();

// Settings from settings.json in the app's data folder: "font" (a font file) and
// "fullscreen" (true/false). Read before the command line, which overrides them.
// Returns a message for a file that is there but unreadable; the options then stay
// as they were.
std::string applySettingsFile(const std::string& file, ReaderOptions& options);

}  // namespace story::app
