#include "compiler.h"

#include <algorithm>
#include <map>

#include "core/command.h"
#include "core/descriptor.h"
#include "core/texts.h"
#include "script_text.h"
#include "text_wrap.h"

namespace storyc {

using story::Mnemonic;
using story::ScriptCommand;

std::string labelScriptPath(const story::LabelAddress& address) {
    return address.filePath() + story::kScriptExtension;
}

namespace {

struct ResolvedText {
    bool narration = false;
    bool tap = false;
    std::string plate;
    std::string text;  // unwrapped
    int line = 0;      // the source line it comes from in the episode being compiled
};

struct Resolution {
    enum class State { Resolving, Done, Failed };
    State state = State::Resolving;
    std::vector<ResolvedText> texts;
};

// A label holds one to nine texts.
constexpr std::size_t kMostTexts = 9;

class EpisodeCompiler {
public:
    EpisodeCompiler(const EpisodeSource& episode, const CastSheet& cast, const SourceLookup& lookup,
                    std::vector<SourceError>& errors)
        : episode_(episode), cast_(cast), lookup_(lookup), errors_(errors) {}

    std::vector<LabelScriptFile> run() {
        std::vector<LabelScriptFile> files;
        for (const auto& label : episode_.labels) {
            LabelScriptFile file;
            if (compileLabel(label, file)) files.push_back(std::move(file));
        }
        return files;
    }

private:
    void error(const std::string& file, int line, const std::string& message) {
        errors_.push_back({file, line, message});
    }

    // The texts of a label with every recap put in, worked out once a label however
    // often it is named (a label recapped twice by each next one would otherwise be
    // resolved 2^n times); null after an error, which is reported once.
    const std::vector<ResolvedText>* resolveTexts(const EpisodeSource& episode, const LabelSource& label) {
        const std::string self = episode.id.toString() + "/" + std::to_string(label.part) + "/" +
                                 std::to_string(label.label);
        auto [at, fresh] = resolved_.try_emplace(self);
        Resolution& entry = at->second;
        if (!fresh) {
            if (entry.state == Resolution::State::Resolving) {
                error(episode.file, label.line, "the recaps of label " + self + " lead back to it");
                entry.state = Resolution::State::Failed;
            }
            return entry.state == Resolution::State::Done ? &entry.texts : nullptr;
        }
        std::vector<ResolvedText> out;
        bool ok = true;
        for (const auto& t : label.texts) {
            if (t.kind == TextSource::Kind::Speech) {
                const CastEntry* cast = cast_.byKey(t.key);
                if (!cast) {
                    error(episode.file, t.line, "'" + t.key + "' is no key of the cast sheet");
                    ok = false;
                    continue;
                }
                out.push_back(ResolvedText{false, false, cast->plate, t.text, t.line});
            } else if (t.kind == TextSource::Kind::Narration) {
                out.push_back(ResolvedText{true, false, story::kNarrationPlate, t.text, t.line});
            } else if (t.kind == TextSource::Kind::Tap) {
                out.push_back(ResolvedText{false, true, "", "", t.line});
            } else {
                ok = recap(episode, t, out) && ok;
            }
        }
        // A cycle found further down marks this label failed already.
        if (!ok || entry.state == Resolution::State::Failed) {
            entry.state = Resolution::State::Failed;
            return nullptr;
        }
        entry.texts = std::move(out);
        entry.state = Resolution::State::Done;
        return &entry.texts;
    }

    bool recap(const EpisodeSource& episode, const TextSource& t, std::vector<ResolvedText>& out) {
        const EpisodeSource* source = &episode;
        int part = 0;
        int label = 0;
        const std::string& address = t.recap.address;
        if (std::count(address.begin(), address.end(), '/') == 1) {
            auto parsed = story::LabelAddress::parse(episode.id.toString() + "/" + address);
            if (!parsed) {
                error(episode.file, t.line, "the recap address '" + address + "' is not PART/LABEL");
                return false;
            }
            part = parsed->part;
            label = parsed->label;
        } else {
            auto parsed = story::LabelAddress::parse(address);
            if (!parsed) {
                error(episode.file, t.line, "the recap address: " + parsed.error());
                return false;
            }
            part = parsed->part;
            label = parsed->label;
            if (!(parsed->episode == episode.id)) {
                source = lookup_ ? lookup_(parsed->episode) : nullptr;
                if (!source) {
                    error(episode.file, t.line, "the recap names " + address + ", but no source holds episode " +
                                                    parsed->episode.toString());
                    return false;
                }
            }
        }
        const LabelSource* target = source->find(part, label);
        if (!target) {
            error(episode.file, t.line, "the recap names " + address + ", a label that its source does not hold");
            return false;
        }
        const std::vector<ResolvedText>* texts = resolveTexts(*source, *target);
        if (!texts) return false;
        // A label of more texts than a label may hold is a fault of its own; taking
        // texts of it would let a chain of recaps grow without bound.
        if (texts->size() > kMostTexts) {
            error(episode.file, t.line, "the recap names " + address + ", which holds " +
                                            std::to_string(texts->size()) + " texts; a label holds at most nine");
            return false;
        }
        std::vector<const ResolvedText*> real;
        for (const auto& r : *texts) {
            if (!r.tap) real.push_back(&r);
        }
        int from = t.recap.from ? t.recap.from : 1;
        int to = t.recap.to ? t.recap.to : static_cast<int>(real.size());
        if (real.empty() || to > static_cast<int>(real.size())) {
            error(episode.file, t.line, "the recap asks for texts " + std::to_string(from) + "-" + std::to_string(to) +
                                            " of " + address + ", which holds " + std::to_string(real.size()));
            return false;
        }
        for (int i = from; i <= to; ++i) {
            out.push_back(*real[static_cast<std::size_t>(i - 1)]);
            if (&episode == &episode_) out.back().line = t.line;
        }
        return true;
    }

    // Wraps an unwrapped text; false after an error.
    bool wrap(const ResolvedText& r, int line, std::string& out) {
        out.clear();
        if (r.text.empty()) return true;
        std::string run;
        int lines = 0;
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
        if (!flush('\0')) return false;
        if (lines > kMostLines) {
            error(episode_.file, line, "the text wraps to " + std::to_string(lines) + " lines; a text holds at most three");
            return false;
        }
        return true;
    }

    bool picturePath(const std::string& name, bool fullScreen, const std::string& what, int line,
                     std::string& path) {
        if (name.find('/') != std::string::npos) {
            path = name;
        } else {
            path = fullScreen ? "adv/" + name + ".jpg" : "chara/" + name + ".png";
        }
        if (!story::isPicturePath(path)) {
            error(episode_.file, line, what + " '" + name + "' is no picture name (lower-case letters, digits, '_')");
            return false;
        }
        return true;
    }

    bool compileLabel(const LabelSource& label, LabelScriptFile& file) {
        const int line = label.line;
        bool ok = true;
        file.address = story::LabelAddress{episode_.id, label.part, label.label};
        file.path = labelScriptPath(file.address);

        const std::vector<ResolvedText>* resolved = resolveTexts(episode_, label);
        if (!resolved) return false;
        const std::vector<ResolvedText>& texts = *resolved;

        bool tapOnly = false;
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
        auto number = [&](const std::string& path) {
            for (std::size_t i = 0; i < descriptor.images.size(); ++i) {
                if (descriptor.images[i] == path) return static_cast<int>(i + 1);
            }
            descriptor.images.push_back(path);
            return static_cast<int>(descriptor.images.size());
        };
        std::vector<ScriptCommand> c;
        auto add = [&](Mnemonic m, std::vector<std::string> args) { c.push_back(ScriptCommand{m, std::move(args)}); };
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
            std::string clip = label.voice.find('/') != std::string::npos ? label.voice : "sound/" + label.voice + ".mp3";
            if (!story::isClipPath(clip)) {
                error(episode_.file, line, "the voice '" + label.voice + "' is no clip name (letters, digits, '_')");
                ok = false;
            }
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
                if (option.caption.find('\n') != std::string::npos ||
                    option.caption.find(kRawBreak) != std::string::npos) {
                    error(episode_.file, option.line, "a caption stands on one line");
                    ok = false;
                }
                values.push_back("1");
                captions.push_back(option.caption);
                targets.push_back("label" + std::to_string(option.target));
            }
            add(Mnemonic::IFA, values);
            add(Mnemonic::IFN, captions);
            add(Mnemonic::IFT, targets);
            add(Mnemonic::IFS, {});
        }
        if (!label.voice.empty()) add(Mnemonic::STO, {"0"});
        if (label.fadeOut) add(Mnemonic::FOU, {"0", "0", "0"});
        if (label.rejoin) add(Mnemonic::CSK, {std::to_string(label.rejoin)});
        const bool named = !(label.choice || label.rejoin || label.end || label.lastOfPart);
        add(Mnemonic::EEN, {named ? "label" + std::to_string(label.label + 1) : "NULL"});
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
    const CastSheet& cast_;
    const SourceLookup& lookup_;
    std::vector<SourceError>& errors_;
    // By "route/series/chapter/episode/part/label", for this episode's compile: every
    // failure in it was reported while compiling this episode.
    std::map<std::string, Resolution> resolved_;
};

}  // namespace

std::vector<LabelScriptFile> compileEpisode(const EpisodeSource& episode, const CastSheet& cast,
                                            const SourceLookup& lookup, std::vector<SourceError>& errors) {
    return EpisodeCompiler(episode, cast, lookup, errors).run();
}

}  // namespace storyc
