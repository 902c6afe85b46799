#pragma once
// The text of a label script: written byte for byte in the four-statement form, and
// taken apart again by the checker.
#include <string>
#include <vector>

#include "core/command.h"
#include "core/descriptor.h"
#include "core/result.h"

namespace storyc {

// Inside a text argument of a compiled command, this character stands for a line
// break that the script writes as a raw line feed (a plain '\n' is written "\n").
inline constexpr char kRawBreak = '\r';

// "SET('1','1');": an apostrophe or backslash in an argument gets a backslash.
std::string commandText(const story::ScriptCommand& command);

// The command list as startScript receives it: one blank, the JSON array, one blank.
// Fails on a double quote or a control character in a command.
story::Result<std::string> commandListText(const std::vector<story::ScriptCommand>& commands);

// {"nodes":...,"images":[...],"sounds":[...]} with no blank.
std::string descriptorText(const story::ResourceDescriptor& descriptor);

// The whole file. Fails when a text would end a long bracket early ("]]").
story::Result<std::string> labelScriptText(const std::string& storyNumber,
                                           const std::string& descriptor,
                                           const std::string& commandList);

// The three varying pieces of a label script.
struct ScriptPieces {
    std::string descriptor;
    std::string commandList;  // blanks included
    std::string storyNumber;
};

// Splits a file by the four-statement form; the error names the first departure.
story::Result<ScriptPieces> splitLabelScript(const std::string& file);

// What the command-list text writes inside its strings.
struct EscapeScan {
    // Per array element: the line breaks (0 = the first) that stand as raw line feeds.
    std::vector<std::vector<int>> rawBreaks;
    bool anyRawLineFeed = false;
    std::vector<std::string> faults;  // escapes outside the three that labels use
};
EscapeScan scanEscapes(const std::string& commandList);

}  // namespace storyc
