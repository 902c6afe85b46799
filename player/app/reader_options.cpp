/*
 * Fills one ReaderOptions from two sources, the settings file and the command line, and reports
 * the outcome as a string that is empty on success. Neither function resets the options first, so
 * whichever runs later wins, and a field it does not mention keeps its value. The command line is
 * written into the options as it is read, while the settings are assigned only after every check
 * has passed.
 */
#include "app/reader_options.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/file_read.h"
#include "core/story_order.h"

namespace story::app {

std::string readerUsage() {
    return "usage: storyplayer [--scripts DIR] [--assets DIR] [--font FILE] [--fullscreen] [--verbose]\n"
           "                   [--episode ROUTE/SERIES/CHAPTER/EPISODE [--long]] [--surname S] [--given-name G]\n"
           "       storyplayer --headless ...   (the trace runner; it prints its own usage)\n";
}

std::string parseReaderOptions(int argc, char** argv, ReaderOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--fullscreen") { o.fullscreen = true; continue; }
        if (flag == "--long") { o.longVersion = true; continue; }
        if (flag == "--verbose") { o.verbose = true; continue; }
        if (flag == "--help" || flag == "-h") return "help";
        // A flag added here also needs its own branch below, or its value is parsed as an episode.
        static const char* const withValue[] = {"--scripts", "--assets", "--font", "--surname", "--given-name",
                                                "--episode"};
        if (std::find(std::begin(withValue), std::end(withValue), flag) == std::end(withValue)) {
            return (flag.rfind("--", 0) == 0 ? "unknown option " : "unknown argument ") + flag;
        }
        if (i + 1 >= argc) return flag + " needs a value";
        // The next argument is taken whatever it looks like: "--font --verbose" sets the font to
        // "--verbose".
        const std::string v = argv[++i];
        if (flag == "--scripts") o.scripts = v;
        else if (flag == "--assets") o.assets = v;
        else if (flag == "--font") o.font = v;
        else if (flag == "--surname") o.surname = v;
        else if (flag == "--given-name") o.givenName = v;
        else {
            auto id = EpisodeId::parse(v);
            if (!id) return "--episode: " + id.error();
            if (!episodeExists(id.value())) return "--episode: there is no episode " + v + " in story order";
            o.episode = id.value();
        }
    }
    // Checked after the loop so that --long may come before --episode.
    if (o.longVersion && (!o.episode || !isFinale(*o.episode))) {
        return "--long needs a chapter-4 finale episode (the only episodes with a long version)";
    }
    // Compares presence, not content: an empty value still counts as given.
    if (o.surname.has_value() != o.givenName.has_value()) return "give --surname and --given-name together";
    return {};
}

std::string applySettingsFile(const std::string& file, ReaderOptions& o) {
    FileText text = readFileAt(file, fileBound::kSettings);
    if (text.fault == FileFault::Missing) return {};  // no settings: the defaults hold
    if (!text.ok()) return "the settings file is not read: " + text.problem;
    // With exceptions turned off, malformed JSON comes back as a discarded value, tested next.
    auto json = nlohmann::json::parse(text.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return "the settings file " + file + " is not a JSON object";
    auto font = json.find("font");
    // An absent key is fine, but a null value is refused like any other non-string.
    if (font != json.end() && !font->is_string()) return "\"font\" in " + file + " is not a text";
    auto fullscreen = json.find("fullscreen");
    if (fullscreen != json.end() && !fullscreen->is_boolean()) return "\"fullscreen\" in " + file + " is not true or false";
    // Both types are known to be right by now, so neither get can throw halfway.
    if (font != json.end()) o.font = font->get<std::string>();
    if (fullscreen != json.end()) o.fullscreen = fullscreen->get<bool>();
    return {};
}

}  // namespace story::app
