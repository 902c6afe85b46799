/*
 * Turns a label's script text into typed commands, then checks that they stand in an order a label
 * may have. The text is decoded into strings, each string is parsed into a mnemonic and its
 * arguments, and the grammar check takes the finished list in one forward pass, never stepping
 * back. Parsing looks at the form of a command alone, so a list that parses can still be refused
 * for its argument counts, values or order. Each stage stops at the first fault and returns it as
 * an error with a message.
 */
#include "command.h"

#include <array>
#include <cstring>

#include "json_text.h"
#include "texts.h"

namespace story {

namespace {

// A name's index is its Mnemonic value, cast both ways below, so this order must match the enum's:
// "SWA" is 0 and "EEN" is 19. The array size must match too: an entry left out at the end would be
// a null pointer, which the comparison in lookupMnemonic() cannot take.
constexpr std::array<const char*, 20> kNames = {
    "SWA", "SET", "MOV", "FIN", "FOU", "BLK", "FIT", "SCR", "PLA", "STO",
    "NAM", "MES", "NAR", "KWA", "IFA", "IFN", "IFT", "IFS", "CSK", "EEN",
};

// On false, `out` is left as it was.
bool lookupMnemonic(const std::string& name, Mnemonic& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            out = static_cast<Mnemonic>(i);
            return true;
        }
    }
    return false;
}

// Script text quoted in a message (a command, an argument): real ones are short, but a
// broken list may hold any text.
std::string quoted(const std::string& text) { return "\"" + excerpt(text) + "\""; }

}  // namespace

// There is no range check: `m` must be one of the values the table covers.
const char* mnemonicName(Mnemonic m) { return kNames[static_cast<std::size_t>(m)]; }

// Reads one command from left to right and must use up the whole text. MOV('3','0','0'); gives MOV
// with the arguments 3, 0 and 0. No spaces are allowed outside the apostrophes, and how many
// arguments a mnemonic takes is left to checkLabelGrammar().
Result<ScriptCommand> parseCommand(const std::string& text) {
    auto fault = [&](const std::string& why) {
        return Error{"command " + quoted(text) + ": " + why};
    };
    // From here on the first four characters can be read without a bounds check.
    if (text.size() < 4) return fault("too short for a command");
    for (int i = 0; i < 3; ++i) {
        if (text[i] < 'A' || text[i] > 'Z') return fault("a command opens with three upper-case letters");
    }
    ScriptCommand command{};
    if (!lookupMnemonic(text.substr(0, 3), command.mnemonic)) {
        return fault("unknown mnemonic " + text.substr(0, 3));
    }
    if (text[3] != '(') return fault("expected '(' after the mnemonic");
    std::size_t i = 4;
    // KWA(); skips the loop and has no arguments, while KWA(''); has one empty argument; the
    // grammar tells the two apart.
    if (i < text.size() && text[i] != ')') {
        // Arguments: 'text' separated by single commas; a backslash takes the next
        // character as it is.
        while (true) {
            if (i >= text.size() || text[i] != '\'') return fault("an argument must open with an apostrophe");
            ++i;
            std::string arg;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i];
                if (c == '\\') {
                    if (i + 1 >= text.size()) return fault("a backslash ends the command");
                    arg += text[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '\'') {
                    closed = true;
                    ++i;
                    break;
                }
                arg += c;
                ++i;
            }
            if (!closed) return fault("an argument is not closed");
            command.args.push_back(std::move(arg));
            if (i < text.size() && text[i] == ',') {
                // The loop then demands another apostrophe, so a trailing comma as in ('1',) is
                // refused.
                ++i;
                continue;
            }
            break;
        }
    }
    if (i >= text.size() || text[i] != ')') return fault("expected ')' after the arguments");
    ++i;
    if (i >= text.size() || text[i] != ';') return fault("expected ';' after ')'");
    ++i;
    if (i != text.size()) return fault("text after the closing ';'");
    return command;
}

// All or nothing: one bad command refuses the whole list. An empty array parses to an empty list,
// which checkLabelGrammar() refuses at its first step.
Result<std::vector<ScriptCommand>> parseCommandList(const std::string& text) {
    auto strings = decodeStringArray(text);
    if (!strings) return Error{strings.error()};
    std::vector<ScriptCommand> commands;
    commands.reserve(strings->size());
    for (const auto& s : strings.value()) {
        auto command = parseCommand(s);
        if (!command) return Error{command.error()};
        commands.push_back(std::move(command.value()));
    }
    return commands;
}

// Returns 0 for anything that is not a label name, so 0 can never be a label's number. "label12"
// gives 12; "label", "label0" and "label012" give 0.
int labelNumber(const std::string& name) {
    if (name.size() < 6 || name.compare(0, 5, "label") != 0 || name[5] == '0') return 0;
    int n = 0;
    for (std::size_t i = 5; i < name.size(); ++i) {
        // The size is tested before the next digit is added, so `n` never passes 1000009 and
        // cannot overflow, however many digits follow.
        if (name[i] < '0' || name[i] > '9' || n > 100000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

namespace {

// Walks a command list in label order; each accept* takes the next command when it
// matches and says why when it must but does not.
class GrammarWalker {
public:
    explicit GrammarWalker(const std::vector<ScriptCommand>& commands) : c_(commands) {}

    // False past the end, so a list that breaks off is refused by the same checks as a wrong
    // command.
    bool at(Mnemonic m) const { return i_ < c_.size() && c_[i_].mnemonic == m; }
    // The count and each value must match exactly; an empty `args` asks for a command without
    // arguments.
    bool atArgs(Mnemonic m, std::initializer_list<const char*> args) const {
        if (!at(m) || c_[i_].args.size() != args.size()) return false;
        std::size_t k = 0;
        for (const char* a : args) {
            if (c_[i_].args[k++] != a) return false;
        }
        return true;
    }
    // Unchecked: call it only once at() or atArgs() has said yes.
    const ScriptCommand& current() const { return c_[i_]; }
    void take() { ++i_; }
    bool done() const { return i_ >= c_.size(); }
    std::size_t index() const { return i_; }

    // Points at the command not yet taken, counted from 1, so a check must call this before take()
    // to name the right one.
    Status fail(const std::string& why) const {
        std::string where = done() ? "at the end of the list"
                                   : "at command " + std::to_string(i_ + 1) + " (" +
                                         mnemonicName(c_[i_].mnemonic) + ")";
        return Error{where + ": " + why};
    }

private:
    // Held by reference: the list must outlive the walker.
    const std::vector<ScriptCommand>& c_;
    std::size_t i_ = 0;
};

bool isPictureNumber(const std::string& s) { return s.size() == 1 && s[0] >= '1' && s[0] <= '5'; }

// "1" to "999", without a leading zero.
bool isPartNumber(const std::string& s) {
    if (s.empty() || s.size() > 3 || s[0] == '0') return false;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return false;
    }
    return true;
}

// The SET of `node`, with a picture number.
bool atSet(const GrammarWalker& w, const char* node) {
    return w.at(Mnemonic::SET) && w.current().args.size() == 2 && w.current().args[0] == node &&
           isPictureNumber(w.current().args[1]);
}

}  // namespace

// The steps follow the label's order, and an optional part that is absent is passed over without
// moving on. A command out of place is therefore refused by the next step that requires something
// else. The shortest list accepted is SWA('0'), SWA('1'), KWA(), EEN('NULL').
Status checkLabelGrammar(const std::vector<ScriptCommand>& commands) {
    GrammarWalker w(commands);
    if (!w.atArgs(Mnemonic::SWA, {"0"})) return w.fail("a label opens with SWA('0')");
    w.take();

    // Stage set-up.
    bool anyPicture = false;
    // Set by the SET and FIT pair; it later makes SCR compulsory and rules out BLK and PLA.
    bool scrollPair = false;
    if (w.at(Mnemonic::SET)) {
        if (!w.atArgs(Mnemonic::SET, {"1", "1"})) return w.fail("the set-up opens with SET('1','1')");
        w.take();
        anyPicture = true;
        // A second SET for any other node matches neither branch and is refused at the reveal.
        if (w.at(Mnemonic::SET) && !w.current().args.empty() && w.current().args[0] == "2") {
            if (!w.atArgs(Mnemonic::SET, {"2", "2"})) return w.fail("the scroll node takes SET('2','2')");
            w.take();
            if (!w.atArgs(Mnemonic::FIT, {"2", "1"})) return w.fail("SET('2','2') is followed by FIT('2','1')");
            w.take();
            scrollPair = true;
        } else if (w.at(Mnemonic::MOV)) {
            // Each row is a node that is moved and set, then a node whose SET may follow it. The
            // rows are taken in order, so node 4 cannot come without node 3 before it, and a third
            // MOV is refused at the reveal.
            const char* slots[2][2] = {{"3", "5"}, {"4", "6"}};
            for (auto& slot : slots) {
                if (!w.at(Mnemonic::MOV)) break;
                if (!w.atArgs(Mnemonic::MOV, {slot[0], "0", "0"})) {
                    return w.fail(std::string("expected MOV('") + slot[0] + "','0','0')");
                }
                w.take();
                if (!atSet(w, slot[0])) {
                    return w.fail(std::string("MOV('") + slot[0] + "',...) is followed by the SET of node " + slot[0]);
                }
                w.take();
                if (atSet(w, slot[1])) w.take();
            }
        }
    }

    // Reveal.
    bool fadeIn = false;
    if (w.atArgs(Mnemonic::SWA, {"1"})) {
        w.take();
    } else if (w.atArgs(Mnemonic::FIN, {"0", "0", "0"})) {
        fadeIn = true;
        w.take();
    } else {
        return w.fail("the set-up ends with SWA('1') or FIN('0','0','0')");
    }
    (void)fadeIn;

    if (scrollPair) {
        if (!w.atArgs(Mnemonic::SCR, {"1", "1", "7"})) return w.fail("a scroll label scrolls with SCR('1','1','7') after the reveal");
        w.take();
    } else if (w.at(Mnemonic::SCR)) {
        return w.fail("SCR stands only in a label with FIT");
    }
    if (w.at(Mnemonic::BLK)) {
        if (scrollPair) return w.fail("a scroll label has no impact effect");
        if (!w.atArgs(Mnemonic::BLK, {"0", "0", "0"})) return w.fail("the impact effect is BLK('0','0','0')");
        w.take();
    }
    bool voiced = false;
    if (w.at(Mnemonic::PLA)) {
        if (scrollPair) return w.fail("a scroll label plays no clip");
        if (!w.atArgs(Mnemonic::PLA, {"1"})) return w.fail("PLA takes the clip number '1'");
        w.take();
        voiced = true;
    }

    // Texts: NAM, MES or NAR, KWA; one to nine of them. A label with no picture may
    // instead hold a single bare tap wait.
    int texts = 0;
    // With a picture set, a bare KWA() falls to the other branch, counts no text and is refused
    // below.
    if (!anyPicture && w.atArgs(Mnemonic::KWA, {})) {
        w.take();
        texts = 1;
    } else {
        while (w.at(Mnemonic::NAM)) {
            // This reference stays good after take(), which moves only the index, so the plate can
            // still be checked once its text is current.
            const auto& nam = w.current();
            if (nam.args.size() != 1) return w.fail("NAM takes one plate");
            bool narrationPlate = nam.args[0] == "$OWNER";
            w.take();
            if (w.at(Mnemonic::MES)) {
                if (narrationPlate) return w.fail("a speech text (MES) stands under the narration plate $OWNER");
            } else if (w.at(Mnemonic::NAR)) {
                if (!narrationPlate) return w.fail("a narration text (NAR) stands under a plate other than $OWNER");
            } else {
                return w.fail("NAM is followed by MES or NAR");
            }
            if (w.current().args.size() != 1) return w.fail("a text command takes one text");
            // The walker already stands at the text, so the message has to say that the fault is
            // in the plate.
            if (std::string why = labelOutOfBounds(nam.args[0]); !why.empty()) return w.fail("the plate before it: " + why);
            if (std::string why = textOutOfBounds(w.current().args[0]); !why.empty()) return w.fail(why);
            w.take();
            if (!w.atArgs(Mnemonic::KWA, {})) return w.fail("a text is followed by KWA()");
            w.take();
            ++texts;
        }
    }
    if (texts == 0) return w.fail("a label holds one to nine texts");
    // All the texts are counted first so that the message can give their number. The fault belongs
    // to the label as a whole, so no command is named.
    if (texts > 9) return Error{"a label holds one to nine texts, this one " + std::to_string(texts)};

    // Tail: [IFA IFN IFT IFS] [STO] [FOU] [CSK] EEN.
    bool choice = false;
    if (w.at(Mnemonic::IFA)) {
        // The number of values here fixes how many captions and targets must follow.
        std::size_t n = w.current().args.size();
        if (n < 2 || n > 3) return w.fail("a choice has two or three options");
        for (const auto& v : w.current().args) {
            if (v != "1") return w.fail("every option value is '1'");
        }
        w.take();
        if (!w.at(Mnemonic::IFN) || w.current().args.size() != n) {
            return w.fail("IFA is followed by IFN with one caption per option");
        }
        for (const auto& caption : w.current().args) {
            if (caption.empty()) return w.fail("an option caption is empty");
            if (std::string why = labelOutOfBounds(caption); !why.empty()) return w.fail("an option caption: " + why);
        }
        w.take();
        if (!w.at(Mnemonic::IFT) || w.current().args.size() != n) {
            return w.fail("IFN is followed by IFT with one target per option");
        }
        for (const auto& target : w.current().args) {
            // Only the form of the name is checked, not whether such a label exists; two options
            // may share a target.
            if (labelNumber(target) == 0) return w.fail("an option target is not a label name: " + quoted(target));
        }
        w.take();
        if (!w.atArgs(Mnemonic::IFS, {})) return w.fail("IFT is followed by IFS()");
        w.take();
        choice = true;
    }
    bool stopped = false;
    if (w.at(Mnemonic::STO)) {
        if (!w.atArgs(Mnemonic::STO, {"0"})) return w.fail("the clip stops with STO('0')");
        if (!voiced) return w.fail("STO stands only in a label that plays a clip");
        w.take();
        stopped = true;
    }
    // Together with the check above, this pairs PLA and STO: neither stands without the other.
    if (voiced && !stopped) return w.fail("a label that plays a clip stops it with STO('0') after its last tap");
    bool fadeOut = false;
    if (w.at(Mnemonic::FOU)) {
        if (choice) return w.fail("a choice label does not fade out");
        if (!w.atArgs(Mnemonic::FOU, {"0", "0", "0"})) return w.fail("the fade-out is FOU('0','0','0')");
        w.take();
        fadeOut = true;
    }
    bool partJump = false;
    if (w.at(Mnemonic::CSK)) {
        if (choice) return w.fail("a choice label names no story part");
        // Any two of the three may stand together, in this order; only all three at once are
        // refused.
        if (stopped && fadeOut) return w.fail("STO, FOU and CSK never stand together");
        if (w.current().args.size() != 1 || !isPartNumber(w.current().args[0])) {
            return w.fail("CSK takes a story part number");
        }
        w.take();
        partJump = true;
    }
    if (!w.at(Mnemonic::EEN) || w.current().args.size() != 1) {
        return w.fail("a label ends with EEN and one label name or 'NULL'");
    }
    const std::string& next = w.current().args[0];
    if (next != "NULL" && labelNumber(next) == 0) return w.fail("EEN names " + quoted(next) + ", not a label name or 'NULL'");
    // The options or the story part already say where the story goes on, so EEN may not name a
    // next label as well. Without them, either a label name or 'NULL' will do.
    if ((choice || partJump) && next != "NULL") return w.fail("a label with a choice or CSK ends with EEN('NULL')");
    w.take();
    if (!w.done()) return w.fail("nothing stands after EEN");
    return Status::success();
}

}  // namespace story
