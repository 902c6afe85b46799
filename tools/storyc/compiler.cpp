#include "compiler.h"

#include "core/command.h"
#include "core/descriptor.h"
#include "core/texts.h"
#include "quoted.h"
#include "script_text.h"
#include "text_wrap.h"

namespace storyc {

using story::Mnemonic;
using story::ScriptCommand;

std::string labelScriptPath(const story::LabelAddress& address) {
    return address.filePath() + story::kScriptExtension;
}

namespace {

// A label holds one to nine texts.
constexpr std::size_t kMostTexts = 9;

// Holds references and nothing of its own, so the episode, the resolver and the error list must
// outlive it. Compiler::compile uses it as a temporary for a single run.
class EpisodeCompiler {
public:
    EpisodeCompiler(const EpisodeSource& episode, RecapResolver& recaps, std::vector<SourceError>& errors)
        : episode_(episode), recaps_(recaps), errors_(errors) {}

    std::vector<LabelScriptFile> run() {
        std::vector<LabelScriptFile> files;
        for (const auto& label : episode_.labels) {
            LabelScriptFile file;
            // A refused label may have its address and path filled in already; the file is dropped
            // whole, and the loop goes on so that one run reports the errors of the other labels
            // too.
            if (compileLabel(label, file)) files.push_back(std::move(file));
        }
        return files;
    }

private:
    void error(const std::string& file, int line, const std::string& message) {
        errors_.push_back({file, line, message});
    }

    // Wraps an unwrapped text; false after an error.
    bool wrap(const ResolvedText& r, int line, std::string& out) {
        out.clear();
        // An empty text is valid and stays empty. Past this line, a run that wraps to nothing is
        // an error.
        if (r.text.empty()) return true;
        std::string run;
        int lines = 0;
        // Wraps the run gathered since the last break, joins its lines with '\n' and puts back the
        // break that ended it, so '\n' and kRawBreak both come out as they went in. '\0' stands
        // for the end of the text and adds nothing.
        auto flush = [&](char breakAfter) -> bool {
            auto wrapped = wrapRun(run);
            if (wrapped.empty()) {
                error(episode_.file, line, "a line break in the text leaves an empty line");
                return false;
            }
            for (std::size_t i = 0; i < wrapped.size(); ++i) {
                if (i) out += '\n';
                out += wrapped[i];
            }
            lines += static_cast<int>(wrapped.size());
            if (breakAfter) out += breakAfter;
            run.clear();
            return true;
        };
        for (char c : r.text) {
            if (c == '\n' || c == kRawBreak) {
                if (!flush(c)) return false;
            } else {
                run += c;
            }
        }
        // The last run has no break behind it, so the loop has not flushed it. After a break at
        // the very end of the text this run is empty and is refused like any other empty line.
        if (!flush('\0')) return false;
        // The limit holds for the whole text, not for a run: two runs that wrap to two lines each
        // make four and are refused.
        if (lines > kMostLines) {
            error(episode_.file, line, "the text wraps to " + std::to_string(lines) + " lines; a text holds at most three");
            return false;
        }
        return true;
    }

    // A name with a '/' is taken as a full path. A bare name gets its folder and extension from
    // the kind of picture: "tower" becomes "adv/tower.jpg" full screen and "chara/tower.png"
    // otherwise. Both forms must then pass isPicturePath, and `path` is to be used only when this
    // returns true.
    bool picturePath(const std::string& name, bool fullScreen, const std::string& what, int line,
                     std::string& path) {
        if (name.find('/') != std::string::npos) {
            path = name;
        } else {
            path = fullScreen ? "adv/" + name + ".jpg" : "chara/" + name + ".png";
        }
        if (!story::isPicturePath(path)) {
            error(episode_.file, line, what + " " + quoted(name) + " is no picture name (lower-case letters, digits, '_')");
            return false;
        }
        return true;
    }

    // Most errors just clear `ok` and let the work go on, so that one pass reports as many of them
    // as it can. `file.text` is set at the very end, once nothing has failed.
    bool compileLabel(const LabelSource& label, LabelScriptFile& file) {
        const int line = label.line;
        bool ok = true;
        file.address = story::LabelAddress{episode_.id, label.part, label.label};
        file.path = labelScriptPath(file.address);

        // Null means that the label's texts could not be worked out. The resolver reports that
        // itself, in the source where the error stands, so no second error is added here.
        const std::vector<ResolvedText>* resolved = recaps_.texts(episode_, label);
        if (!resolved) return false;
        const std::vector<ResolvedText>& texts = *resolved;

        bool tapOnly = false;
        // One tap among the texts is enough to set the flag; the test below then demands that it
        // is the only entry. A tap beside one spoken text makes two entries and is refused.
        for (const auto& t : texts) tapOnly = tapOnly || t.tap;
        if (tapOnly && (texts.size() != 1 || !label.background.empty() || !label.slots.empty() ||
                        !label.scroll.empty())) {
            error(episode_.file, line, "'tap' stands alone, in a label with nothing on stage and no text");
            ok = false;
        }
        if (texts.empty()) {
            error(episode_.file, line, "the label holds no text; a label holds one to nine");
            ok = false;
        } else if (texts.size() > kMostTexts) {
            error(episode_.file, line, "the label holds " + std::to_string(texts.size()) + " texts; a label holds at most nine");
            ok = false;
        }
        if (!tapOnly && label.background.empty()) {
            error(episode_.file, line, "the label has no 'bg'");
            ok = false;
        }
        if (!label.scroll.empty() && !label.slots.empty()) {
            error(episode_.file, line, "a scroll label has no 'slot'");
            ok = false;
        }
        if (label.choice && (label.fadeOut || label.rejoin || label.end)) {
            error(episode_.file, line, "a choice label has no 'fadeout', 'rejoin' or 'end'");
            ok = false;
        }
        if (label.rejoin && label.end) {
            error(episode_.file, line, "'rejoin' already ends the label; 'end' is not needed");
            ok = false;
        }

        // Pictures in the order of their first SET.
        story::ResourceDescriptor descriptor;
        // Gives a picture its place in the descriptor, counted from 1, and gives a path seen
        // before its old number. With a background, a body and the face "=", the numbers are 1, 2
        // and 2, and the descriptor lists two pictures. The SET commands refer to pictures by
        // these numbers, so the list must not be reordered afterwards.
        auto number = [&](const std::string& path) {
            for (std::size_t i = 0; i < descriptor.images.size(); ++i) {
                if (descriptor.images[i] == path) return static_cast<int>(i + 1);
            }
            descriptor.images.push_back(path);
            return static_cast<int>(descriptor.images.size());
        };
        std::vector<ScriptCommand> c;
        auto add = [&](Mnemonic m, std::vector<std::string> args) { c.push_back(ScriptCommand{m, std::move(args)}); };
        // Pictures are put in place between this SWA and the reveal further down, which is either
        // FIN or SWA with 1.
        add(Mnemonic::SWA, {"0"});
        std::string path;
        if (!label.background.empty()) {
            if (picturePath(label.background, true, "the bg", line, path)) {
                add(Mnemonic::SET, {"1", std::to_string(number(path))});
            } else {
                ok = false;
            }
        }
        if (!label.scroll.empty()) {
            if (picturePath(label.scroll, true, "the scroll picture", line, path)) {
                add(Mnemonic::SET, {"2", std::to_string(number(path))});
                add(Mnemonic::FIT, {"2", "1"});
            } else {
                ok = false;
            }
        }
        // The row is the slot, the column body or face: the first slot uses nodes 3 and 5, the
        // second 4 and 6.
        const char* nodes[2][2] = {{"3", "5"}, {"4", "6"}};
        for (std::size_t s = 0; s < label.slots.size(); ++s) {
            const SlotSource& slot = label.slots[s];
            std::string body;
            if (!picturePath(slot.body, false, "the body", line, body)) {
                ok = false;
                continue;
            }
            add(Mnemonic::MOV, {nodes[s][0], "0", "0"});
            add(Mnemonic::SET, {nodes[s][0], std::to_string(number(body))});
            if (!slot.face.empty()) {
                // "=" keeps the body's own path, so number() finds it again and the face node
                // shows the same picture as the body node.
                std::string face = body;
                if (slot.face != "=" && !picturePath(slot.face, false, "the face", line, face)) {
                    ok = false;
                    continue;
                }
                add(Mnemonic::SET, {nodes[s][1], std::to_string(number(face))});
            }
        }
        if (label.fadeIn) {
            add(Mnemonic::FIN, {"0", "0", "0"});
        } else {
            add(Mnemonic::SWA, {"1"});
        }
        if (!label.scroll.empty()) add(Mnemonic::SCR, {"1", "1", "7"});
        if (label.impact) add(Mnemonic::BLK, {"0", "0", "0"});
        if (!label.voice.empty()) {
            // A voice follows the rule of the pictures: "v01" becomes "sound/v01.mp3", and a name
            // with a '/' is kept as it is.
            std::string clip = label.voice.find('/') != std::string::npos ? label.voice : "sound/" + label.voice + ".mp3";
            if (!story::isClipPath(clip)) {
                error(episode_.file, line, "the voice " + quoted(label.voice) + " is no clip name (letters, digits, '_')");
                ok = false;
            }
            // A label has at most one clip, so its number in PLA is 1. The STO after the texts
            // answers this PLA and hangs on the same condition.
            descriptor.sounds.push_back(clip);
            add(Mnemonic::PLA, {"1"});
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ResolvedText& t = texts[i];
            if (t.tap) {
                add(Mnemonic::KWA, {});
                continue;
            }
            std::string wrapped;
            if (!wrap(t, t.line, wrapped)) {
                ok = false;
                continue;
            }
            add(Mnemonic::NAM, {t.plate});
            add(t.narration ? Mnemonic::NAR : Mnemonic::MES, {wrapped});
            add(Mnemonic::KWA, {});
        }
        if (label.choice) {
            std::vector<std::string> values, captions, targets;
            for (const auto& option : label.options) {
                // Captions are not passed through wrap(), so a break in one is refused here.
                if (option.caption.find('\n') != std::string::npos ||
                    option.caption.find(kRawBreak) != std::string::npos) {
                    error(episode_.file, option.line, "a caption stands on one line");
                    ok = false;
                }
                values.push_back("1");
                captions.push_back(option.caption);
                targets.push_back("label" + std::to_string(option.target));
            }
            // The three lists run side by side: the same index in IFA, IFN and IFT belongs to the
            // same option.
            add(Mnemonic::IFA, values);
            add(Mnemonic::IFN, captions);
            add(Mnemonic::IFT, targets);
            add(Mnemonic::IFS, {});
        }
        if (!label.voice.empty()) add(Mnemonic::STO, {"0"});
        if (label.fadeOut) add(Mnemonic::FOU, {"0", "0", "0"});
        if (label.rejoin) add(Mnemonic::CSK, {std::to_string(label.rejoin)});
        // EEN names the following label only when the flow simply goes on: label 3 then gives
        // "label4". After a choice, a rejoin, an end or the last label of a part it gives "NULL".
        const bool named = !(label.choice || label.rejoin || label.end || label.lastOfPart);
        add(Mnemonic::EEN, {named ? "label" + std::to_string(label.label + 1) : "NULL"});
        // Stops before the grammar check, which would otherwise complain about commands left out
        // because of errors reported already.
        if (!ok) return false;

        auto grammar = story::checkLabelGrammar(c);
        if (!grammar) {
            error(episode_.file, line, "the label breaks the label grammar: " + grammar.error());
            return false;
        }
        auto list = commandListText(c);
        if (!list) {
            error(episode_.file, line, list.error());
            return false;
        }
        auto text = labelScriptText(story::storyNumber(episode_.id), descriptorText(descriptor), list.value());
        if (!text) {
            error(episode_.file, line, text.error());
            return false;
        }
        file.text = text.value();
        return true;
    }

    const EpisodeSource& episode_;
    RecapResolver& recaps_;
    std::vector<SourceError>& errors_;
};

}  // namespace

// The error list is kept by reference and handed to the resolver as well, so both add to the same
// list in the order errors are found. It must outlive the compiler.
Compiler::Compiler(const CastSheet& cast, SourceLookup lookup, std::vector<SourceError>& errors)
    : recaps_(std::make_unique<RecapResolver>(cast, std::move(lookup), errors)), errors_(errors) {}

Compiler::~Compiler() = default;

std::vector<LabelScriptFile> Compiler::compile(const EpisodeSource& episode) {
    return EpisodeCompiler(episode, *recaps_, errors_).run();
}

}  // namespace storyc
