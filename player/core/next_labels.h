#pragma once
// The labels that can follow the one being read, and the pictures their descriptors
// list, found in the label files' text without running any script: the front end
// decodes those pictures ahead while the reader waits. Where the flow goes comes from
// the commands the engine ran for the label (parsed and held to the label grammar, so
// three options at most), never from the label file's text again. A file that is not
// in the fixed label form gives nothing (its label is then simply not prepared ahead).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "label_address.h"

namespace story {

// Returns the text of a label file (path relative to the script folder, extension
// included), or nothing when there is no such file.
using ReadLabelFile = std::function<std::optional<std::string>(const std::string& file)>;
// Label files of a script folder through the one reading path: what is not a regular
// file inside the folder within the bound of a label script is no file.
ReadLabelFile labelFilesIn(const std::string& scriptFolder);

// The descriptor and command-list texts of a label file in the fixed form
// (`local a = [[...]]`, `local b = [[...]]`, then the function); nothing otherwise.
struct LabelFileTexts {
    std::string descriptor;
    std::string commands;
};
std::optional<LabelFileTexts> splitLabelFile(const std::string& text);

// Labels read ahead at most: the options of a choice, or every route the prologue's
// end can lead to.
inline constexpr std::size_t kMostLabelsAhead = 4;

// Where the flow can go after the label at `at` whose commands are `commands`: each
// option's target, the label EEN names, the part CSK names, the prologue's next part,
// or, at an episode's end, the entry label of every episode story order can bring
// next (one for each value of a decision). In that order, each once, and no more than
// kMostLabelsAhead of them.
std::vector<LabelAddress> labelsAfter(const LabelAddress& at, const std::vector<ScriptCommand>& commands);

// The pictures of the labels that can follow the label at `at`, whose commands (as
// the engine holds them) are `commands`: each once, in the order they are listed. A
// label file that is missing or not in the fixed form adds none.
std::vector<std::string> picturesAfter(const LabelAddress& at, const std::vector<ScriptCommand>& commands,
                                       const ReadLabelFile& read);

}  // namespace story
