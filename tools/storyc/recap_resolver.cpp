/*
 * Builds the texts of a label, putting in place of each recap the texts it asks for from another
 * label. texts() works on a stack of labels: locate() turns a recap's address into a label, and
 * take() copies from that label's finished texts. A label met for the first time is pushed and
 * finished before the recap that named it goes on. The state and result of each label stay in
 * entries_ between calls, keyed by the label's address in memory, so the sources must not move or
 * go away while the resolver is in use.
 */
#include "recap_resolver.h"

#include <algorithm>

#include "core/texts.h"
#include "quoted.h"

namespace storyc {

namespace {

// A label holds one to nine texts.
constexpr std::size_t kMostTexts = 9;

std::string addressOf(const EpisodeSource& episode, const LabelSource& label) {
    return episode.id.toString() + "/" + std::to_string(label.part) + "/" + std::to_string(label.label);
}

}  // namespace

const LabelSource* RecapResolver::find(const EpisodeSource& episode, int part, int label) {
    // The first look into a source indexes its labels. emplace() keeps the entry already there, so
    // of two labels with the same part and number the first one in the source is found.
    auto [at, fresh] = index_.try_emplace(&episode);
    if (fresh) {
        for (const auto& l : episode.labels) at->second.emplace(std::make_pair(l.part, l.label), &l);
    }
    auto found = at->second.find({part, label});
    return found == at->second.end() ? nullptr : found->second;
}

// An address with exactly one slash is PART/LABEL within the recap's own episode: "2/3" is parsed
// as the episode's id followed by "/2/3". With any other count of slashes the address is parsed as
// a full one.
bool RecapResolver::locate(const EpisodeSource& episode, const TextSource& t, Target& target) {
    const std::string& address = t.recap.address;
    const std::string shown = story::excerpt(address);
    target.episode = &episode;
    int part = 0;
    int label = 0;
    if (std::count(address.begin(), address.end(), '/') == 1) {
        auto parsed = story::LabelAddress::parse(episode.id.toString() + "/" + address);
        if (!parsed) {
            error(episode.file, t.line, "the recap address " + quoted(address) + " is not PART/LABEL");
            return false;
        }
        part = parsed->part;
        label = parsed->label;
    } else {
        auto parsed = story::LabelAddress::parse(address);
        if (!parsed) {
            // The reason quotes the address in turn.
            error(episode.file, t.line, "the recap address: " + story::excerpt(parsed.error(), 2 * story::kExcerptBytes));
            return false;
        }
        part = parsed->part;
        label = parsed->label;
        // The recap's own episode is never looked up, so such a recap works without a lookup
        // function; an empty one counts as finding no source.
        if (!(parsed->episode == episode.id)) {
            target.episode = lookup_ ? lookup_(parsed->episode) : nullptr;
            if (!target.episode) {
                error(episode.file, t.line,
                      "the recap names " + shown + ", but no source holds episode " + parsed->episode.toString());
                return false;
            }
        }
    }
    target.label = find(*target.episode, part, label);
    if (!target.label) {
        error(episode.file, t.line, "the recap names " + shown + ", a label that its source does not hold");
        return false;
    }
    return true;
}

bool RecapResolver::take(const EpisodeSource& episode, const TextSource& t, const std::vector<ResolvedText>& texts,
                         std::vector<ResolvedText>& out) {
    const std::string shown = story::excerpt(t.recap.address);
    // A label of more texts than a label may hold is a fault of its own; taking
    // texts of it would let a chain of recaps grow without bound.
    if (texts.size() > kMostTexts) {
        error(episode.file, t.line, "the recap names " + shown + ", which holds " + std::to_string(texts.size()) +
                                        " texts; a label holds at most nine");
        return false;
    }
    // Taps are left out before counting. Of a label that holds A, a tap and B, text 2 is B, and
    // the recap never brings the tap along.
    std::vector<const ResolvedText*> real;
    for (const auto& r : texts) {
        if (!r.tap) real.push_back(&r);
    }
    // Zero stands for an end left open: from becomes 1 and to becomes the last text, so a recap
    // with neither takes the whole label.
    const int from = t.recap.from ? t.recap.from : 1;
    const int to = t.recap.to ? t.recap.to : static_cast<int>(real.size());
    if (real.empty() || to > static_cast<int>(real.size())) {
        error(episode.file, t.line, "the recap asks for texts " + std::to_string(from) + "-" + std::to_string(to) +
                                        " of " + shown + ", which holds " + std::to_string(real.size()));
        return false;
    }
    for (int i = from; i <= to; ++i) {
        out.push_back(*real[static_cast<std::size_t>(i - 1)]);
        // The copied line number belongs to the other label's source and would point to the wrong
        // place in this one.
        out.back().line = t.line;
    }
    return true;
}

// The pointer returned stays good through later calls: inserting into an unordered_map does not
// move its entries, and a Done entry is not changed again.
const std::vector<ResolvedText>* RecapResolver::texts(const EpisodeSource& episode, const LabelSource& label) {
    auto known = entries_.find(&label);
    // No entry is still Resolving here, since the loop below runs until each label it pushed is
    // Done or Failed.
    if (known != entries_.end()) return known->second.state == State::Done ? &known->second.texts : nullptr;

    // Each frame is a label whose texts are being put together; a recap of a label not
    // yet worked out puts that label on top, and the recap is taken when it is done.
    struct Frame {
        const EpisodeSource* episode;
        const LabelSource* label;
        std::size_t next = 0;
        std::vector<ResolvedText> out;
        bool ok = true;
    };
    std::vector<Frame> stack;
    // Set before any recap is followed, so that a chain leading back to this label finds it
    // Resolving. Labels pushed later get the same state from the default of a fresh Entry.
    entries_[&label].state = State::Resolving;
    stack.push_back(Frame{&episode, &label, 0, {}, true});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == f.label->texts.size()) {
            Entry& entry = entries_[f.label];
            // A cycle found further up the chain marks this label failed already.
            if (!f.ok || entry.state == State::Failed) {
                entry.state = State::Failed;
            } else {
                entry.texts = std::move(f.out);
                entry.state = State::Done;
            }
            stack.pop_back();
            continue;
        }
        const TextSource& t = f.label->texts[f.next];
        const std::string& file = f.episode->file;
        if (t.kind == TextSource::Kind::Speech) {
            if (const CastEntry* cast = cast_.byKey(t.key)) {
                f.out.push_back(ResolvedText{false, false, cast->plate, t.text, t.line});
            } else {
                error(file, t.line, quoted(t.key) + " is no key of the cast sheet");
                // The walk goes on after a failure, so the label's other errors are reported in
                // the same run.
                f.ok = false;
            }
        } else if (t.kind == TextSource::Kind::Narration) {
            f.out.push_back(ResolvedText{true, false, story::kNarrationPlate, t.text, t.line});
        } else if (t.kind == TextSource::Kind::Tap) {
            f.out.push_back(ResolvedText{false, true, "", "", t.line});
        } else {
            Target target;
            if (!locate(*f.episode, t, target)) {
                f.ok = false;
            } else {
                auto [at, fresh] = entries_.try_emplace(target.label);
                Entry& entry = at->second;
                if (fresh) {
                    // Worked out first; this recap is looked at again once it is done.
                    stack.push_back(Frame{target.episode, target.label, 0, {}, true});
                    // The push may have moved the frames and left f dangling, so f must not be
                    // touched after it. next has not advanced, so the same recap is read again
                    // when this frame is back on top.
                    continue;
                }
                if (entry.state == State::Resolving) {
                    error(target.episode->file, target.label->line,
                          "the recaps of label " + addressOf(*target.episode, *target.label) + " lead back to it");
                    // If A recaps B and B recaps A, the error is reported at A while B is on top.
                    // B then fails, and so does A when its frame resumes. Marking A at once keeps
                    // a second recap leading back to it from repeating the report.
                    entry.state = State::Failed;
                }
                if (entry.state == State::Done) {
                    // take() stands first so that it runs, and reports, even when the label has
                    // already failed.
                    f.ok = take(*f.episode, t, entry.texts, f.out) && f.ok;
                } else {
                    f.ok = false;
                }
            }
        }
        ++f.next;
    }
    const Entry& entry = entries_[&label];
    return entry.state == State::Done ? &entry.texts : nullptr;
}

}  // namespace storyc
