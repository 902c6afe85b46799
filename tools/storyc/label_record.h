#pragma once
// What one label script says, read with the player's own parsers: its form, its
// descriptor and command list, and the shape of the label that they stage.
#include <array>
#include <string>
#include <vector>

#include "core/command.h"
#include "core/descriptor.h"
#include "core/label_address.h"
#include "fault.h"

namespace storyc {

struct LabelScriptEntry {
    story::LabelAddress address;
    std::string text;
};

struct EpisodeScripts {
    story::EpisodeId id;
    std::vector<LabelScriptEntry> labels;
};

struct TextInfo {
    std::string plate;
    std::string text;  // decoded; line breaks as '\n'
    bool narration = false;
    std::vector<int> rawBreaks;  // breaks written as raw line feeds
    bool empty() const { return text.empty(); }
    bool innerThought() const;
};

struct LabelRecord {
    story::LabelAddress address;
    std::string name;  // address as text
    // Set when the file keeps the form, both texts decode and the label grammar
    // holds; the fields below are filled only then.
    bool readable = false;
    std::string storyNumber;
    std::string descriptorText;
    std::string commandListText;
    story::ResourceDescriptor descriptor;
    std::vector<story::ScriptCommand> commands;

    bool fadeIn = false;
    bool fadeOut = false;
    bool impact = false;
    bool scroll = false;
    bool plays = false;     // PLA
    bool stops = false;     // STO
    bool choice = false;
    bool tapOnly = false;   // the bare tap wait of the empty stage
    bool anyRawLineFeed = false;
    std::array<int, 7> node{};  // picture number on nodes 1..6; 0 none
    std::vector<TextInfo> texts;
    std::vector<std::string> optionValues;
    std::vector<std::string> captions;
    std::vector<int> targets;  // label numbers; 0 for a target that is no label name
    int rejoin = 0;            // CSK's part
    int next = 0;              // EEN's label; 0 for NULL

    bool twoCharacters() const { return node[4] != 0; }
    const std::string& picture(int n) const;  // node n's path, or empty
};

// Reads one label script; faults of form, decoding and grammar go to `faults`.
LabelRecord readLabel(const story::LabelAddress& address, const std::string& text, Faults& faults);

}  // namespace storyc
