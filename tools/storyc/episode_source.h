#pragma once
// One episode as a writer writes it (content/<route>/<series>/<chapter>/<episode>.ep):
// story parts and labels, the stage by picture names and slots, texts unwrapped.
#include <optional>
#include <string>
#include <vector>

#include "core/label_address.h"

namespace storyc {

struct SourceError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;  // "file:line: message"
};

struct SlotSource {
    std::string body;
    std::string face;  // empty: no face; "=" the body's picture again
};

// A reference to the texts of another label.
struct RecapSource {
    std::string address;  // as written: PART/LABEL or a whole label address
    int from = 0;         // 1-based; 0 with `to` 0: every text
    int to = 0;
};

struct TextSource {
    enum class Kind { Speech, Narration, Tap, Recap };
    Kind kind = Kind::Speech;
    std::string key;   // cast key of a speech text
    std::string text;  // unwrapped: '\n' a forced break, kRawBreak a raw line feed
    RecapSource recap;
    int line = 0;
};

struct OptionSource {
    int target = 0;
    std::string caption;
    int line = 0;
};

struct LabelSource {
    int part = 0;
    int label = 0;
    int line = 0;
    std::string background;  // bg
    std::string scroll;
    std::vector<SlotSource> slots;
    bool fadeIn = false;
    bool impact = false;
    std::string voice;
    std::vector<TextSource> texts;
    bool choice = false;
    std::vector<OptionSource> options;
    bool fadeOut = false;
    int rejoin = 0;
    bool end = false;
    bool lastOfPart = false;  // filled in by the parser
};

struct EpisodeSource {
    story::EpisodeId id;
    std::string file;
    std::string title;  // the short title the episode list shows; may be empty
    std::vector<LabelSource> labels;  // in file order
};

// The episode a source path names: "kalvorn/main/1/5.ep" (relative to the content folder).
story::Result<story::EpisodeId> episodeOfSourcePath(const std::string& relativePath);

// Parses one source file. `file` names it in errors.
EpisodeSource parseEpisodeSource(const std::string& text, const std::string& file,
                                 const story::EpisodeId& id, std::vector<SourceError>& errors);

}  // namespace storyc
