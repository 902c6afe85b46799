/*
 * Writes label scripts and takes them apart again. A command is escaped twice, by commandText()
 * for its quoted arguments and by commandListText() for the JSON string around it;
 * labelScriptText() then sets the list and the descriptor into long brackets, which leave
 * backslashes as they are. splitLabelScript() accepts just the layout that labelScriptText()
 * writes, and scanEscapes() knows the escapes that commandListText() writes, so a change to either
 * side needs the same change in the other.
 */
#include "script_text.h"

#include "quoted.h"

namespace storyc {

namespace {

// U+3000 in UTF-8. It is three bytes long, which is why the loops below compare three bytes and
// then skip two more.
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";

// False for an empty string, so a function named story_ with no number is refused.
bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::string commandText(const story::ScriptCommand& command) {
    std::string out = story::mnemonicName(command.mnemonic);
    out += '(';
    for (std::size_t i = 0; i < command.args.size(); ++i) {
        if (i) out += ',';
        out += '\'';
        for (char c : command.args[i]) {
            if (c == '\'' || c == '\\') out += '\\';
            out += c;
        }
        out += '\'';
    }
    out += ");";
    return out;
}

// The argument it's leaves commandText() as it\'s and stands in the list as it\\'s, because the
// backslash is doubled here. A double quote is refused, not escaped. No commands at all give " []
// ".
story::Result<std::string> commandListText(const std::vector<story::ScriptCommand>& commands) {
    std::string out = " [";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i) out += ',';
        out += '"';
        const std::string text = commandText(commands[i]);
        for (std::size_t k = 0; k < text.size(); ++k) {
            char c = text[k];
            if (c == '"') return story::Error{"a text holds a double quote"};
            if (c == '\\') {
                out += "\\\\";
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == kRawBreak) {
                // This branch must stay ahead of the control character test, which would otherwise
                // refuse the carriage return that marks a raw break.
                out += '\n';
            } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                // Without the cast above, the bytes of Japanese text would be negative where char
                // is signed, and would count as control characters.
                return story::Error{"a text holds a control character"};
            } else if (text.compare(k, 3, kIdeographicSpace) == 0) {
                out += "\\u3000";
                // The loop's own step passes the third byte.
                k += 2;
            } else {
                out += c;
            }
        }
        out += '"';
    }
    out += "] ";
    return out;
}

std::string descriptorText(const story::ResourceDescriptor& descriptor) {
    // Paths are written without escaping, which relies on their holding no double quote or
    // backslash. An empty list gives [].
    auto list = [](const std::vector<std::string>& paths) {
        std::string out = "[";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (i) out += ',';
            out += '"' + paths[i] + '"';
        }
        return out + "]";
    };
    return std::string("{\"nodes\":") + story::kNodeTreeJson + ",\"images\":" + list(descriptor.images) +
           ",\"sounds\":" + list(descriptor.sounds) + "}";
}

// A long bracket ends at the first "]]", wherever it stands. The blank after the command list
// therefore matters: without it the array's own "]" would join the closing pair, and the bracket
// would end one character early. For the number 12 the script defines story_12 and then calls it.
story::Result<std::string> labelScriptText(const std::string& storyNumber,
                                           const std::string& descriptor,
                                           const std::string& commandList) {
    if (descriptor.find("]]") != std::string::npos || commandList.find("]]") != std::string::npos) {
        return story::Error{"a text holds ']]', which would end the script's long bracket"};
    }
    const std::string name = "story_" + storyNumber;
    return "local a = [[" + descriptor + "]]\n" + "local b = [[" + commandList + "]]\n" + "function " +
           name + "()\n\tsetupResource(a)\n\tstartScript(b)\nend\n" + name + "()\n";
}

// Each step checks the fixed text at the current place and moves past it, so the first departure
// ends the split. A file that is too short simply fails the comparison.
story::Result<ScriptPieces> splitLabelScript(const std::string& file) {
    using story::Error;
    ScriptPieces pieces;
    const std::string first = "local a = [[";
    if (file.compare(0, first.size(), first) != 0) {
        return Error{"the first statement is not 'local a = [[' with the descriptor"};
    }
    std::size_t close = file.find("]]", first.size());
    if (close == std::string::npos) return Error{"the descriptor's long bracket is not closed"};
    pieces.descriptor = file.substr(first.size(), close - first.size());
    if (pieces.descriptor.find('\n') != std::string::npos) {
        return Error{"the descriptor statement spans more than one line"};
    }
    if (pieces.descriptor.empty() || pieces.descriptor.front() != '{' || pieces.descriptor.back() != '}') {
        return Error{"the descriptor does not touch both bracket pairs"};
    }
    std::size_t at = close + 2;
    const std::string second = "\nlocal b = [[ ";
    if (file.compare(at, second.size(), second) != 0) {
        return Error{"the second statement is not 'local b = [[ ' and the command list on the next line"};
    }
    at += second.size();
    close = file.find("]]", at);
    if (close == std::string::npos) return Error{"the command list's long bracket is not closed"};
    // The close == at test also protects the length close - at - 1 below, which would wrap around
    // for an empty list.
    if (close == at || file[close - 1] != ' ') {
        return Error{"the command list is not followed by one blank before ']]'"};
    }
    // The leading blank was matched as part of the second statement; it is put back so that the
    // piece equals what commandListText() returns.
    pieces.commandList = " " + file.substr(at, close - at);
    const std::string inner = file.substr(at, close - at - 1);
    if (inner.empty() || inner.front() != '[' || inner.back() != ']') {
        return Error{"the command list is not a JSON array with one blank on each side"};
    }
    at = close + 2;
    const std::string third = "\nfunction story_";
    if (file.compare(at, third.size(), third) != 0) {
        return Error{"the third statement does not define the function story_<number>"};
    }
    at += third.size();
    std::size_t paren = file.find("()", at);
    if (paren == std::string::npos) return Error{"the story function has no '()'"};
    pieces.storyNumber = file.substr(at, paren - at);
    if (!isDigits(pieces.storyNumber)) return Error{"the story function is not story_ and a number"};
    const std::string name = "story_" + pieces.storyNumber;
    const std::string rest = "()\n\tsetupResource(a)\n\tstartScript(b)\nend\n" + name + "()\n";
    // Compares everything to the end of the file, so one extra byte or a carriage return at a line
    // end is refused. The call must also name the function just defined: story_12 followed by
    // story_13() fails.
    if (file.compare(paren, std::string::npos, rest) != 0) {
        return Error{"the function body and the call are not the fixed four lines and " + quoted(name + "()") +
                     " (tabs, line feeds, nothing after)"};
    }
    return pieces;
}

EscapeScan scanEscapes(const std::string& commandList) {
    EscapeScan scan;
    bool inString = false;
    // Counts escaped and raw breaks together, so a raw one is recorded by its place among all
    // breaks of its text. With an escaped break first and a raw one second, rawBreaks holds 1 for
    // that text.
    int breaks = 0;
    auto fault = [&](const std::string& why) {
        // Each string opened has added one element to rawBreaks, so its size is the number of the
        // current command, counted from 1. Outside a string it is the number of the last command
        // read.
        std::string line = "command " + std::to_string(scan.rawBreaks.size()) + ": " + why;
        // A backslash in a text is written as two escapes; say it once.
        if (scan.faults.empty() || scan.faults.back() != line) scan.faults.push_back(line);
    };
    for (std::size_t i = 0; i < commandList.size(); ++i) {
        char c = commandList[i];
        if (!inString) {
            if (c == '"') {
                inString = true;
                breaks = 0;
                scan.rawBreaks.emplace_back();
            } else if (c == '\n') {
                fault("a line break stands outside a text");
            }
            continue;
        }
        if (c == '"') {
            inString = false;
        } else if (c == '\n') {
            scan.rawBreaks.back().push_back(breaks++);
            scan.anyRawLineFeed = true;
        } else if (c == '\\') {
            // The order counts: a doubled backslash before an apostrophe must be tried before the
            // plain doubled backslash, or each escaped apostrophe would be a fault.
            if (commandList.compare(i, 2, "\\n") == 0) {
                ++breaks;
                ++i;
            } else if (commandList.compare(i, 6, "\\u3000") == 0) {
                i += 5;
            } else if (commandList.compare(i, 3, "\\\\'") == 0) {
                i += 1;  // the apostrophe itself is read as a plain character next
            } else if (commandList.compare(i, 2, "\\\\") == 0) {
                fault("a backslash stands only before an apostrophe");
                i += 1;
            } else {
                fault(std::string("the escape '\\") + (i + 1 < commandList.size() ? commandList[i + 1] : ' ') +
                      "' is none of \\n, \\u3000 and \\\\ before an apostrophe");
                // Skipping the escaped character keeps an escaped double quote from being taken
                // for the end of the text.
                i += 1;
            }
        } else if (commandList.compare(i, 3, kIdeographicSpace) == 0) {
            fault("the ideographic space stands raw; it is always written \\u3000");
            i += 2;
        }
    }
    return scan;
}

}  // namespace storyc
