#pragma once
// One command string of a command list: "SET('3','2');" -> SET with {"3","2"}.
#include <string>
#include <vector>

#include "result.h"

namespace story {

enum class Mnemonic {
    SWA, SET, MOV, FIN, FOU, BLK, FIT, SCR, PLA, STO,
    NAM, MES, NAR, KWA, IFA, IFN, IFT, IFS, CSK, EEN,
};

struct ScriptCommand {
    Mnemonic mnemonic;
    std::vector<std::string> args;
};

const char* mnemonicName(Mnemonic m);

// Parses one command string by the exact syntax: three upper-case letters, '(',
// zero or more quoted arguments separated by commas, ')', ';'. Inside quotes a
// backslash takes the next character literally.
Result<ScriptCommand> parseCommand(const std::string& text);

// Decodes the command-list text (a JSON array of strings with a blank on each side,
// raw line feeds inside strings accepted) and parses every command.
Result<std::vector<ScriptCommand>> parseCommandList(const std::string& text);

// Checks a parsed command list against the label grammar: set-up, reveal,
// effects, one to nine texts, one of the tail forms. Returns an empty status or
// the first fault.
Status checkLabelGrammar(const std::vector<ScriptCommand>& commands);

// "label7" -> 7; 0 when the text is no label name.
int labelNumber(const std::string& name);

}  // namespace story
