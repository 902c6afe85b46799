/*
 * Turns the text of one label script into a LabelRecord by stages: UTF-8 check, split into story
 * number, descriptor and command list, parsing, grammar check, and last a walk over the commands
 * that fills the shape fields. A failed stage adds a fault under the label's name. Bad text, a bad
 * split or a bad command list ends the reading there, while a wrong story number, an escape fault
 * or a bad descriptor lets it go on. `readable` is set just before the walk, so test it before
 * using the shape.
 */
#include "label_record.h"

#include "core/json_text.h"
#include "core/texts.h"
#include "quoted.h"
#include "script_text.h"
#include "text_wrap.h"

namespace storyc {

using story::Mnemonic;

bool TextInfo::innerThought() const {
    // The size test comes first because front() and back() need a non-empty string.
    return !narration && text.size() >= 2 && text.front() == '(' && text.back() == ')';
}

const std::string& LabelRecord::picture(int n) const {
    static const std::string none;
    // Two one-based steps: with node[3] == 2, picture(3) returns images[1]. A node outside 1 to 6,
    // a node never set or a number past the list gives the empty string, which is static because a
    // reference to it leaves the function.
    int number = n >= 1 && n <= 6 ? node[static_cast<std::size_t>(n)] : 0;
    if (number < 1 || static_cast<std::size_t>(number) > descriptor.images.size()) return none;
    return descriptor.images[static_cast<std::size_t>(number - 1)];
}

namespace {

int nodeNumber(const std::string& s) { return s.size() == 1 && s[0] >= '1' && s[0] <= '6' ? s[0] - '0' : 0; }

// Needs commands that passed checkLabelGrammar: arguments are indexed, and the command after NAM
// is read, with no test here.
void readShape(LabelRecord& r, const EscapeScan& scan) {
    bool revealed = false;
    for (std::size_t i = 0; i < r.commands.size(); ++i) {
        const auto& c = r.commands[i];
        switch (c.mnemonic) {
            case Mnemonic::SET: {
                int node = nodeNumber(c.args[0]);
                int picture = c.args[1][0] - '0';
                // A later SET on the same node replaces the number, so the record keeps the node's
                // last picture.
                if (node) r.node[static_cast<std::size_t>(node)] = picture;
                break;
            }
            case Mnemonic::SWA:
                if (c.args[0] == "1") revealed = true;
                break;
            case Mnemonic::FIN: r.fadeIn = revealed = true; break;
            case Mnemonic::FOU: r.fadeOut = true; break;
            case Mnemonic::BLK: r.impact = true; break;
            case Mnemonic::SCR: r.scroll = true; break;
            case Mnemonic::PLA: r.plays = true; break;
            case Mnemonic::STO: r.stops = true; break;
            case Mnemonic::NAM: {
                TextInfo t;
                t.plate = c.args[0];
                // NAM and the command after it make one text, plate first and then body. The raw
                // breaks are therefore those at i + 1, and the extra ++i steps over the body.
                const auto& body = r.commands[i + 1];
                t.narration = body.mnemonic == Mnemonic::NAR;
                t.text = body.args[0];
                if (i + 1 < scan.rawBreaks.size()) t.rawBreaks = scan.rawBreaks[i + 1];
                r.texts.push_back(std::move(t));
                ++i;
                break;
            }
            case Mnemonic::KWA:
                // The test of i keeps the unsigned i - 1 from wrapping.
                if (i > 0 && r.commands[i - 1].mnemonic == Mnemonic::SWA) r.tapOnly = true;
                break;
            case Mnemonic::IFA: r.choice = true; r.optionValues = c.args; break;
            case Mnemonic::IFN: r.captions = c.args; break;
            case Mnemonic::IFT:
                for (const auto& t : c.args) r.targets.push_back(story::labelNumber(t));
                break;
            case Mnemonic::CSK: r.rejoin = std::stoi(c.args[0]); break;
            case Mnemonic::EEN: r.next = story::labelNumber(c.args[0]); break;
            default: break;
        }
    }
}

}  // namespace

LabelRecord readLabel(const story::LabelAddress& address, const std::string& text, Faults& faults) {
    LabelRecord r;
    r.address = address;
    r.name = address.toString();
    auto fault = [&](const char* rule, const std::string& message) { faults.push_back({r.name, rule, message}); };

    if (!isUtf8(text)) {
        fault("form", "the file is not UTF-8 text");
        return r;
    }
    auto pieces = splitLabelScript(text);
    if (!pieces) {
        fault("form", pieces.error());
        return r;
    }
    r.storyNumber = pieces->storyNumber;
    r.descriptorText = pieces->descriptor;
    r.commandListText = pieces->commandList;
    const std::string expected = story::storyNumber(address.episode);
    if (r.storyNumber != expected) {
        fault("story-number", "the function is " + story::excerpt("story_" + r.storyNumber) + "; " + address.episode.toString() +
                                  " carries story_" + expected);
    }
    // Held until the end, so that faults of the command list are reported along with a bad
    // descriptor.
    bool ok = true;
    auto descriptor = story::parseDescriptor(r.descriptorText);
    if (!descriptor) {
        fault("descriptor", descriptor.error());
        ok = false;
    } else {
        r.descriptor = descriptor.value();
    }
    EscapeScan scan = scanEscapes(r.commandListText);
    r.anyRawLineFeed = scan.anyRawLineFeed;
    for (const auto& f : scan.faults) fault("escape", f);
    auto commands = story::parseCommandList(r.commandListText);
    if (!commands) {
        fault("grammar", commands.error());
        return r;
    }
    r.commands = std::move(commands.value());
    auto grammar = story::checkLabelGrammar(r.commands);
    if (!grammar) {
        fault("grammar", grammar.error());
        return r;
    }
    if (!ok) return r;
    r.readable = true;
    readShape(r, scan);
    return r;
}

}  // namespace storyc
