/*
 * Checks the labels of one episode against the rules that reach beyond a single label: which story
 * parts it holds, numbering without gaps, links that land, the shape of option runs, labels that
 * can be reached, and fades that match. EpisodeChecker sums up the parts first and then makes its
 * passes over one shared label map, adding to the caller's fault list. An unreadable label still
 * counts as present, but passes that need its contents leave it out. The walk and the fade check
 * follow the links that linksFrom gives.
 */
#include "episode_rules.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/story_order.h"
#include "known_places.h"

namespace storyc {

namespace {

// Builds the address from the key alone, so a fault can also be placed where no label record
// exists.
std::string labelName(const story::EpisodeId& e, LabelKey k) {
    return story::LabelAddress{e, k.first, k.second}.toString();
}

std::string shortName(LabelKey k) { return "p" + std::to_string(k.first) + " l" + std::to_string(k.second); }

// Keeps references to the episode, the map and the fault list, all of which must outlive it. The
// map is sorted by part and then label, and summarizeParts relies on that order.
class EpisodeChecker {
public:
    EpisodeChecker(const story::EpisodeId& e, const EpisodeLabels& labels, Faults& faults)
        : e_(e), labels_(labels), faults_(faults), name_(e.toString()) {}

    // summarizeParts must come before choice(), which looks up its part with at() and would throw
    // on an empty summary. links() runs for the readable labels whatever choice() finds, so
    // choice() can give up quietly on a run that breaks off at a missing label.
    void run() {
        summarizeParts();
        episodeForm();
        gaps();
        for (const auto& [key, r] : labels_) {
            if (r->readable) links(*r);
        }
        for (const auto& [key, r] : labels_) {
            if (r->readable && r->choice) choice(*r);
        }
        walk();
        fades();
    }

private:
    void fault(const std::string& where, const char* rule, const std::string& message) {
        faults_.push_back({where, rule, message});
    }

    // Null means that no script stands at the key. An unreadable label is found all the same, so
    // callers that use its contents test `readable` as well.
    const LabelRecord* find(LabelKey k) const {
        auto it = labels_.find(k);
        return it == labels_.end() ? nullptr : it->second;
    }

    std::set<int> parts() const {
        std::set<int> p;
        for (const auto& [key, r] : labels_) p.insert(key.first);
        return p;
    }

    // What the choice check asks of a part, gathered in one pass over the episode
    // rather than once per choice label.
    struct PartSummary {
        int top = 0;          // the highest label
        int choices = 0;      // readable choice labels
        int firstChoice = 0;  // the lowest of them
    };

    void summarizeParts() {
        for (const auto& [key, r] : labels_) {
            PartSummary& p = partSummary_[key.first];
            p.top = std::max(p.top, key.second);
            if (r->readable && r->choice) {
                // Labels come in rising order within a part, so the first choice met is the
                // lowest.
                if (!p.choices) p.firstChoice = key.second;
                ++p.choices;
            }
        }
    }

    void episodeForm() {
        if (!story::episodeExists(e_)) {
            fault(name_, "episode", "no such episode in the story: chapter " + std::to_string(e_.chapter) + " of " +
                                        e_.route + "/" + e_.series + " holds " +
                                        std::to_string(story::episodesInChapter(e_.route, e_.series, e_.chapter)) +
                                        " episodes");
            // For an episode outside the story there is no form to hold its parts against, so the
            // part checks are left out.
            return;
        }
        const auto p = parts();
        std::set<int> allowed;
        std::string form;
        if (isPrologueEpisode(e_)) {
            for (int i = 1; i <= 19; ++i) allowed.insert(i);
            form = "the prologue episode holds story parts 1 to 19";
        } else if (story::isFinale(e_)) {
            allowed = {1, 2, 50, 51};
            form = "a chapter-4 finale holds story parts 1, 2, 50 and 51";
            // The finale is the one form in which each allowed part is required. The other forms
            // only rule parts out, and part 1 is asked for at the end.
            for (int need : allowed) {
                if (!p.count(need)) fault(name_, "episode", form + "; part " + std::to_string(need) + " is missing");
            }
        } else {
            allowed = {1, 2};
            form = "an episode holds story part 1, or parts 1 and 2";
        }
        for (int part : p) {
            if (!allowed.count(part)) fault(name_, "episode", "story part " + std::to_string(part) + ": " + form);
        }
        if (!p.count(1)) fault(name_, "episode", "the episode has no story part 1, where it begins");
    }

    void gaps() {
        std::map<int, int> highest;
        // The highest label that has a script sets the length of the part. Labels 1, 2 and 5 give
        // faults at 3 and 4; a label missing after 5 shows up only as a link without a target.
        for (const auto& [key, r] : labels_) highest[key.first] = std::max(highest[key.first], key.second);
        for (const auto& [part, top] : highest) {
            if (top > 46) {
                fault(labelName(e_, {part, top}), "limits", "story part " + std::to_string(part) + " runs to label " +
                                                                std::to_string(top) + "; a part holds at most 46");
            }
            for (int l = 1; l < top; ++l) {
                if (!find({part, l})) {
                    fault(labelName(e_, {part, l}), "gaps", "no script stands here, though the part runs to label " +
                                                                std::to_string(top));
                }
            }
        }
    }

    void links(const LabelRecord& r) {
        const int part = r.address.part;
        const int label = r.address.label;
        // A zero in `next` or `rejoin` means that the label has no such link.
        if (r.next) {
            // The number is judged before the target is looked up, so a wrong link gives one
            // fault: label 3 naming label5 is at fault even when label 5 exists.
            if (r.next != label + 1) {
                fault(r.name, "links", "EEN names label" + std::to_string(r.next) + "; a label names the next one, label" +
                                           std::to_string(label + 1));
            } else if (!find({part, r.next})) {
                fault(r.name, "links", "EEN names label" + std::to_string(r.next) + ", which has no script");
            }
        }
        if (r.rejoin) {
            bool ok = (part == 1 && r.rejoin == 2) || (part == 50 && r.rejoin == 51);
            if (!ok) {
                fault(r.name, "links", "CSK('" + std::to_string(r.rejoin) + "') in part " + std::to_string(part) +
                                           "; only part 1 names part 2, and part 50 part 51");
            } else if (!find({r.rejoin, 1})) {
                fault(r.name, "links", "CSK('" + std::to_string(r.rejoin) + "') names part " +
                                           std::to_string(r.rejoin) + ", whose label 1 has no script");
            }
        }
        for (std::size_t i = 0; i < r.targets.size(); ++i) {
            int t = r.targets[i];
            if (!find({part, t})) {
                fault(r.name, "links", "option " + std::to_string(i + 1) + " names label" + std::to_string(t) +
                                           ", which has no script");
            }
        }
        // Concerns a label that names no way out itself. If the story has a part after this one,
        // the flow runs on into that part's label 1, which must then exist.
        const auto seam = story::partAfter(e_, part);
        if (!r.choice && !r.next && !r.rejoin && seam && !find({*seam, 1})) {
            fault(r.name, "links", "part " + std::to_string(part) + " ends here, and part " + std::to_string(*seam) +
                                       " has no label 1 to follow it");
        }
    }

    // Option runs must lie one after another behind the choice label and close the part. Take a
    // choice at label 5 with targets 6 and 9: the first run goes 6, 7, 8, so the second must begin
    // at 9; if that one ends at 10, label 10 must be the highest of the part. A break in this
    // layout ends the check, since the start of the later runs can't be known without it.
    void choice(const LabelRecord& r) {
        const int part = r.address.part;
        const bool prologue = isPrologueEpisode(e_);
        if (prologue ? part != 2 : (part != 1 && part != 50)) {
            fault(r.name, "choice", prologue ? "the prologue's choice stands in part 2"
                                             : "a choice stands in part 1, or in part 50 of a finale");
        }
        const PartSummary& summary = partSummary_.at(part);
        const int top = summary.top;
        const int choices = summary.choices;
        // With several choices in a part, the lowest carries the fault and is the only one whose
        // runs are followed.
        if (choices > 1 && r.address.label != summary.firstChoice) return;  // reported once, below
        if (choices > 1) fault(r.name, "choice", "story part " + std::to_string(part) + " holds more than one choice");

        // Where this is true, a run must end without a rejoin; elsewhere its last label must
        // rejoin the part after this one.
        const bool endsEpisode = prologue || isOnePartChoiceEpisode(e_.toString());
        int expected = r.address.label + 1;
        int runEnd = r.address.label;
        for (std::size_t i = 0; i < r.targets.size(); ++i) {
            const std::string option = "option " + std::to_string(i + 1);
            int t = r.targets[i];
            if (t != expected) {
                fault(r.name, "choice", option + " names label" + std::to_string(t) + "; its run begins at label" +
                                            std::to_string(expected) + ", after " +
                                            (i == 0 ? std::string("the choice label") : "the run before it"));
                return;
            }
            // Follow the run to its end; a link back into the run would never end it.
            int length = 0;
            const LabelRecord* at = find({part, t});
            // The label is put in the set before its link is tested, so a label that names itself
            // is caught too. In a run 6, 7, 6 the set holds 6 and 7 when label 7 is looked at, and
            // its link to 6 is the fault.
            std::set<int> passed;
            while (at && at->readable) {
                ++length;
                if (at->choice) {
                    fault(at->name, "choice", "a second choice stands inside an option run");
                    return;
                }
                // Leaves `at` on the last label of the run. When the loop ends by its own
                // condition instead, `at` is null or unreadable and the run has no known end.
                if (!at->next) break;
                passed.insert(at->address.label);
                if (passed.count(at->next)) {
                    fault(at->name, "choice", option + "'s run links back to " + shortName({part, at->next}) +
                                                  ", which it has passed; a run never ends that way");
                    return;
                }
                at = find({part, at->next});
            }
            if (!at || !at->readable) return;  // reported as a link or grammar fault
            runEnd = at->address.label;
            if (length > 6) fault(r.name, "choice", option + "'s run is " + std::to_string(length) + " labels long; 1 to 6");
            // Part 1 rejoins at 2, and part 50 at 51.
            const int rejoin = part + 1;
            if (endsEpisode) {
                if (at->rejoin) {
                    fault(at->name, "choice", "this run end names part " + std::to_string(at->rejoin) + "; here " +
                                                  (prologue ? "every run ends the story part" : "every run ends the episode"));
                }
            } else if (at->rejoin != rejoin) {
                fault(at->name, "choice", option + "'s run ends here without CSK('" + std::to_string(rejoin) +
                                              "'); only kalvorn 3/2, 8/19, tamrizel 3005 1/3 and the prologue end a "
                                              "run otherwise");
            }
            const LabelRecord* target = find({part, t});
            if (target && target->readable && !target->descriptor.sounds.empty()) {
                fault(target->name, "voice", "the target of an option plays no clip");
            }
            expected = runEnd + 1;
        }
        // Reached only when all runs could be followed to their ends, so a difference here means
        // labels that belong to no run.
        if (runEnd != top) {
            fault(labelName(e_, {part, runEnd + 1}), "choice",
                  "a label follows the last option run's end (" + shortName({part, runEnd}) + "); the runs close the part");
        }
    }

    // Follows the links from each entry label with a stack. `seen` is fresh for each entry, so
    // that a finale's long version is walked in full even where the plain one has been; `reached`
    // gathers the labels of both. A label reached from the wrong entry is reported, but the walk
    // goes on through it.
    void walk() {
        std::set<LabelKey> reached;
        bool blind = false;  // an unreadable label hides where the flow goes on
        for (LabelKey entry : entryLabels(e_)) {
            if (!find(entry)) continue;
            const bool longVersion = entry.first == 50;
            std::vector<LabelKey> stack{entry};
            std::set<LabelKey> seen;
            while (!stack.empty()) {
                LabelKey k = stack.back();
                stack.pop_back();
                if (!seen.insert(k).second) continue;
                const LabelRecord* r = find(k);
                if (!r) continue;  // a missing target is a link fault
                reached.insert(k);
                // Parts from 50 up belong to the long version, the lower ones to the plain
                // version. Only a finale has an entry at part 50.
                if ((k.first >= 50) != longVersion) {
                    fault(r->name, "flow", std::string("the ") + (longVersion ? "long" : "plain") +
                                               " version reaches this label of the other version");
                }
                if (!r->readable) {
                    blind = true;
                    continue;
                }
                for (const auto& link : linksFrom(e_, *r)) stack.push_back(link.to);
            }
        }
        // Labels behind an unreadable one can't be told from labels nothing leads to, so none is
        // called unreachable. An unreadable label that the walk itself does not reach has no such
        // effect.
        if (blind) return;
        for (const auto& [key, r] : labels_) {
            if (!reached.count(key)) fault(r->name, "unreachable", "no entry label and no link leads to this label");
        }
    }

    // Compares a label with each one that may follow it, across rejoins and part seams as well as
    // inside a part. A fade-out must be met by a fade-in, and a plain ending by a plain reveal;
    // the fault is placed at the label that is left, not at the one that follows.
    void fades() {
        for (const auto& [key, r] : labels_) {
            if (!r->readable) continue;
            std::set<LabelKey> done;
            for (const auto& link : linksFrom(e_, *r)) {
                const LabelRecord* to = find(link.to);
                // Two options may name the same label; `done` keeps that pair from being reported
                // twice.
                if (!to || !to->readable || !done.insert(link.to).second) continue;
                // isFadeDeparture exempts single labels by their address, whichever way their
                // fades differ.
                if (r->fadeOut == to->fadeIn || isFadeDeparture(r->name)) continue;
                const std::string next = shortName(link.to);
                if (r->fadeOut) {
                    fault(r->name, "fade", "the label fades out, but " + next + ", which follows it, reveals with "
                                           "SWA('1') and not FIN");
                } else {
                    fault(r->name, "fade", "the label ends without a fade-out, but " + next +
                                           ", which follows it, reveals with FIN");
                }
            }
        }
    }

    const story::EpisodeId& e_;
    const EpisodeLabels& labels_;
    Faults& faults_;
    std::string name_;
    // Empty until summarizeParts has run; then it holds an entry for each part that has a label.
    std::map<int, PartSummary> partSummary_;
};

}  // namespace

// The record pointers in `labels` must not be null, as the passes use them untested. Faults are
// added in the order of the passes, not of the addresses.
void checkEpisode(const story::EpisodeId& episode, const EpisodeLabels& labels, Faults& faults) {
    EpisodeChecker(episode, labels, faults).run();
}

}  // namespace storyc
