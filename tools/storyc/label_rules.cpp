/*
 * Judges one label that readLabel could read, using its parsed commands, final pictures, texts and
 * descriptor. checkLabel builds a short-lived checker whose run() goes through the rule groups in
 * turn; they share nothing but the record, the cast sheet and the fault list they append to, so
 * one label can yield many faults. Accepted departures are looked up by the label's name in
 * known_places. Punctuation findings go into the same list, marked as warnings.
 */
#include "label_rules.h"

#include <set>

#include "asset_names.h"
#include "core/label_address.h"
#include "core/texts.h"
#include "known_places.h"
#include "punctuation_rules.h"
#include "quoted.h"
#include "script_text.h"
#include "text_wrap.h"

namespace storyc {

using story::Mnemonic;

namespace {

// Inclusive: 34 commands pass, 35 are a fault.
constexpr int kMostCommands = 34;
// Compared as a whole plate, so either variable alone, or another blank between them, does not
// match.
constexpr const char* kHeroinePlate = "$LASTNAME $FIRSTNAME";

class LabelChecker {
public:
    LabelChecker(const LabelRecord& r, const CastSheet* cast, Faults& faults) : r_(r), cast_(cast), faults_(faults) {}

    // The order of the groups sets just the order of the messages; no group reads what another
    // found.
    void run() {
        descriptorRules();
        stageRules();
        slotRules();
        if (static_cast<int>(r_.commands.size()) > kMostCommands) {
            fault("limits", "the label holds " + std::to_string(r_.commands.size()) + " commands; at most " +
                                std::to_string(kMostCommands));
        }
        for (std::size_t i = 0; i < r_.texts.size(); ++i) textRules(r_.texts[i], static_cast<int>(i + 1));
        // Starts at the second text, since an empty narration may open a label, as under a title
        // call. An empty speech text is left to textRules, which reports it at any position.
        for (std::size_t i = 1; i < r_.texts.size(); ++i) {
            if (r_.texts[i].narration && r_.texts[i].empty()) {
                fault("text", "text " + std::to_string(i + 1) +
                                  ": an empty narration stands only as the first text of its label");
            }
        }
        if (r_.anyRawLineFeed && !mayHoldRawLineFeed(r_.name)) {
            fault("escape", "a raw line feed stands in a text; only sethmire 2/9 p1 l14, orlavin 2/15 p1 l7 and "
                            "orlavin 3/21 p1 l12 hold one");
        }
        if (r_.choice) choiceRules();
        voiceRules();
    }

private:
    void fault(const char* rule, const std::string& message) { faults_.push_back({r_.name, rule, message}); }
    // The fourth member marks the entry as a warning; fault() leaves it at its default.
    void warn(const char* rule, const std::string& message) { faults_.push_back({r_.name, rule, message, true}); }

    void descriptorRules() {
        // The parsed descriptor is written out again and compared with the text as it stood, so a
        // stray blank or another key order shows as a difference even though the parser took it.
        if (r_.descriptorText != descriptorText(r_.descriptor)) {
            fault("descriptor", "not written in the fixed form: no blank, the keys \"nodes\", \"images\" and "
                                "\"sounds\" in this order, no escape");
        }
        const auto& images = r_.descriptor.images;
        std::set<std::string> seen;
        for (const auto& path : images) {
            if (!seen.insert(path).second) fault("pictures", story::excerpt(path) + " stands twice in \"images\"");
        }
        // Numbers in the order of first SET: each SET names a number already set or the next one.
        int highest = 0;
        // SETs of pictures 1, 2, 1, 3 pass. With 1, 3, 2 the 3 is a fault, because 2 has not been
        // set; `highest` then becomes 3 and the late 2 passes, so one gap gives one message.
        std::set<int> used;
        for (const auto& c : r_.commands) {
            if (c.mnemonic != Mnemonic::SET) continue;
            int n = c.args[1][0] - '0';
            // Tested before the order, so a number past the list gets this message and not a
            // second one about order.
            if (n > static_cast<int>(images.size())) {
                fault("pictures", "SET('" + c.args[0] + "','" + c.args[1] + "') names a picture beyond the " +
                                      std::to_string(images.size()) + " that \"images\" lists");
            } else if (n > highest + 1) {
                fault("pictures", "SET('" + c.args[0] + "','" + c.args[1] + "') comes before picture " +
                                      std::to_string(highest + 1) + " is set; pictures are listed in the order "
                                      "of their first SET");
            }
            highest = std::max(highest, n);
            used.insert(n);
        }
        // Counts from 1 like the SET arguments, hence images[i - 1].
        for (std::size_t i = 1; i <= images.size(); ++i) {
            if (!used.count(static_cast<int>(i))) fault("pictures", story::excerpt(images[i - 1]) + " is listed but set on no node");
        }
        // Looks at the picture that ends up on each node, and passes the node along because the
        // name is judged for that node. A path standing on two nodes is judged twice.
        for (int node = 1; node <= 6; ++node) {
            const std::string& path = r_.picture(node);
            if (path.empty()) continue;
            std::string why = pictureNameFault(path, node);
            if (!why.empty()) fault("asset-name", why);
        }
    }

    void stageRules() {
        const bool emptyStage = isEmptyStageLabel(r_.name);
        if (r_.node[1] == 0 && !emptyStage) {
            fault("grammar", "the label sets no picture on node 1 (SET('1','1')); only tamrizel 1/10 p1 l2 has none");
        }
        if (r_.tapOnly && !emptyStage) {
            fault("grammar", "the label holds a tap wait with no text; only tamrizel 1/10 p1 l2 does");
        }
    }

    void textRules(const TextInfo& t, int index) {
        const std::string which = "text " + std::to_string(index);
        // A plate takes one of three ways: the narration plate passes, a plate with a '$' must
        // equal the heroine plate, and the rest is measured. So '$FIRSTNAME' alone is reported as
        // a name variable and not for its length.
        if (t.plate == story::kNarrationPlate) {
            // The grammar already pairs $OWNER with NAR.
        } else if (t.plate.find('$') != std::string::npos) {
            if (t.plate != kHeroinePlate) {
                fault("plate", which + ": the plate " + quoted(t.plate) + " holds a name variable; only the heroine plate '" +
                                   kHeroinePlate + "' does");
            }
        } else {
            int n = characterCount(t.plate);
            if (n < 1 || n > 7) {
                fault("plate", which + ": the plate " + quoted(t.plate) + " has " + std::to_string(n) +
                                   " characters; a plate has 1 to 7");
            }
        }
        // The heroine plate is looked up too, so the cast sheet has to list it. Without a cast
        // sheet the lookup is left out.
        if (cast_ && t.plate != story::kNarrationPlate && !cast_->byPlate(t.plate)) {
            fault("plate", which + ": the plate " + quoted(t.plate) + " is not in the cast sheet");
        }
        if (t.text.find(story::kNarrationPlate) != std::string::npos) {
            fault("plate", which + ": $OWNER stands inside a text; it is only ever a whole plate");
        }
        // Returns before the line rules, which have nothing to judge in an empty text. An empty
        // narration passes here; run() decides whether its position allows it.
        if (t.text.empty()) {
            if (!t.narration) fault("line-form", which + ": the speech text is empty");
            return;
        }
        for (const auto& why : checkLineForm(story::splitLines(t.text), t.rawBreaks)) {
            fault("line-form", which + ": " + why);
        }
        for (auto& w : punctuationWarnings(t)) warn(w.rule, which + ": " + w.message);
    }

    // "qk_01e_lg_r" -> character 1, size "lg_r"; false for a picture of no slot family.
    static bool slotPicture(const std::string& path, bool& face, int& character, std::string& size) {
        const std::string prefix = "chara/qk_0";
        // The length test makes sure that a digit and one more character follow the prefix before
        // the digit is read.
        if (path.compare(0, prefix.size(), prefix) != 0 || path.size() < prefix.size() + 2) return false;
        char digit = path[prefix.size()];
        if (digit < '1' || digit > '5') return false;
        // The out parameters may be written even when the result is false, so callers use them
        // after a true result alone.
        character = digit - '0';
        // Drops the six characters of 'chara/' and the extension: 'chara/qk_01e_lg_r.png' becomes
        // 'qk_01e_lg_r'.
        std::string name = path.substr(6, path.rfind('.') - 6);
        // Position 5 follows the character digit. In 'qk_01e_lg_r' it holds 'e', so that is a
        // body; a name going on with '_f' there is a face.
        face = name.compare(5, 2, "_f") == 0;
        // The leading underscore keeps the endings apart: a name in '_sup' does not end with
        // '_up', so the order of the list does not matter.
        for (const char* s : {"_lg_m", "_lg_l", "_lg_r", "_sup", "_up"}) {
            std::string suffix = s;
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                size = suffix.substr(1);
                return true;
            }
        }
        return false;
    }

    // Unlike slotPicture, asks for no character prefix: any path ending in a size and '.png'
    // counts, and the rest gives an empty string.
    static std::string sizeOf(const std::string& path) {
        for (const char* s : {"_lg_m", "_lg_l", "_lg_r", "_sup", "_up"}) {
            std::string suffix = std::string(s) + ".png";
            if (path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
                return std::string(s).substr(1);
            }
        }
        return {};
    }

    void slotRules() {
        // A face goes with its body: the same character, the same size.
        for (int body : {3, 4}) {
            // Node 3 is paired with face node 5, node 4 with 6.
            const std::string& b = r_.picture(body);
            const std::string& f = r_.picture(body + 2);
            bool bodyFace = false, faceFace = false;
            int bodyCharacter = 0, faceCharacter = 0;
            std::string bodySize, faceSize;
            // Nothing to compare when either node is empty or both show the same picture.
            if (b.empty() || f.empty() || b == f) continue;
            // A pair is judged when the first picture is a slot body and the second a slot face;
            // other pictures on these nodes are passed over.
            if (!slotPicture(b, bodyFace, bodyCharacter, bodySize) || bodyFace) continue;
            if (!slotPicture(f, faceFace, faceCharacter, faceSize) || !faceFace) continue;
            if (bodyCharacter != faceCharacter || bodySize != faceSize) {
                fault("stage", "the face " + f + " does not go with the body " + b +
                                   " on node " + std::to_string(body) + ": a face has its body's character and size");
            }
        }
        // Two characters stand left and right.
        if (r_.node[4]) {
            std::string left = sizeOf(r_.picture(3));
            std::string right = sizeOf(r_.picture(4));
            // Either order will do: lg_r on node 3 with lg_l on node 4 passes, lg_m with lg_r does
            // not. A picture without a size in its name leaves the pair unjudged.
            bool paired = (left == "lg_l" && right == "lg_r") || (left == "lg_r" && right == "lg_l");
            if (!left.empty() && !right.empty() && !paired) {
                fault("stage", "a two-character staging stands lg_l and lg_r on nodes 3 and 4, not " + left + " and " +
                                   right);
            }
        }
    }

    void choiceRules() {
        if (r_.texts.size() > 7) {
            fault("choice", "the choice label shows " + std::to_string(r_.texts.size()) +
                                " texts; a choice label shows one to seven");
        }
        // An exact count: the two-option choice is at fault with three captions, just as the
        // others are with two.
        const std::size_t wanted = isTwoOptionChoice(r_.name) ? 2 : 3;
        if (r_.captions.size() != wanted) {
            fault("choice", "the choice has " + std::to_string(r_.captions.size()) + " options; " +
                                (wanted == 2 ? std::string("this one has two")
                                             : std::string("every choice but the prologue's has three")));
        }
        std::set<std::string> seen;
        for (std::size_t i = 0; i < r_.captions.size(); ++i) {
            const std::string& c = r_.captions[i];
            const std::string which = "caption " + std::to_string(i + 1) + " " + quoted(c);
            int n = characterCount(c);
            if (n < 2 || n > 14) fault("caption", which + " has " + std::to_string(n) + " characters; 2 to 14");
            if (c.find('$') != std::string::npos) fault("caption", which + " holds a name variable");
            if (c.find('\n') != std::string::npos) fault("caption", which + " holds a line break");
            if (c.find(' ') != std::string::npos || c.find("\xE3\x80\x80") != std::string::npos) {
                fault("caption", which + " holds a blank");
            }
            for (unsigned char ch : c) {
                // The blank, '$' and line break are let through because the tests above report
                // them already. The loop stops at the first hit, so 'OK' gives one fault, for the
                // 'O'. Bytes of multi-byte UTF-8 characters are 0x80 or more and pass.
                if (ch < 0x80 && ch != '(' && ch != ')' && ch != ' ' && ch != '$' && ch != '\n') {
                    fault("caption", which + " holds the ASCII character '" + std::string(1, static_cast<char>(ch)) +
                                         "'; captions hold no ASCII but half-width parentheses");
                    break;
                }
            }
            if (!seen.insert(c).second) fault("caption", which + " stands twice in the choice");
            for (auto& w : captionPunctuationWarnings(c)) {
                warn(w.rule, "caption " + std::to_string(i + 1) + ": " + w.message);
            }
        }
    }

    // Narrows down step by step: is there a clip, does its name parse, does its group belong here,
    // do its number and character fit, and does it match the speaker. A failure in the early steps
    // returns, because the later ones read the parsed name and the expected group.
    void voiceRules() {
        const auto& sounds = r_.descriptor.sounds;
        if (!sounds.empty() && !r_.plays) fault("voice", "the descriptor lists a clip, and no PLA('1') plays it");
        if (sounds.empty() && r_.plays) fault("voice", "PLA('1') stands in a label whose descriptor lists no clip");
        if (sounds.empty()) return;
        ClipName clip;
        std::string why = clipNameFault(sounds[0], clip);
        if (!why.empty()) {
            fault("voice", why);
            return;
        }
        const auto& e = r_.address.episode;
        const int lead = story::routeCharacterNumber(e.route);
        // Labels 3 to 6 of part 1 of a route's first main episode draw on group 00 instead of
        // their chapter's group.
        const bool opening = e.series == "main" && e.chapter == 1 && e.episode == 1 && r_.address.part == 1 &&
                             r_.address.label >= 3 && r_.address.label <= 6 && lead != 0;
        std::string group;
        if (e.route == "prologue") {
            // An empty group means that no clip may stand here, as in a prologue episode outside
            // the main series.
            group = e.series == "main" ? "00" : "";
        } else if (e.series == "main") {
            group = opening ? "00" : chapterGroup(e.chapter);
        } else {
            group = sideGroup(e.series);
        }
        const std::string name = sounds[0];
        if (group.empty()) {
            fault("voice", name + ": " + e.toString() + " has no voice");
            return;
        }
        if (clip.group != group) {
            fault("voice", name + ": clips here are of group " + group + ", not " + clip.group);
            return;
        }
        // Read as decimal, so a leading zero does no harm: '08' gives 8.
        const int number = std::stoi(clip.number);
        const std::string cc = "character 0" + std::to_string(clip.character);
        if (group == "00") {
            // The prologue takes characters 1 and 4 with clips 3 to 8, and character 5 with clip
            // 12. A route's opening labels take characters up to 4 with clip 8. So character 2
            // with clip 8 passes in an opening but not in the prologue.
            bool ok = e.route == "prologue"
                          ? ((clip.character == 1 || clip.character == 4) && number >= 3 && number <= 8) ||
                                (clip.character == 5 && number == 12)
                          : clip.character <= 4 && number == 8;
            if (!ok) fault("voice", name + ": group 00 holds no such clip of " + cc + " here");
        } else if (e.series == "main" && number == 0) {
            // The title call, over the empty narration of the opening chapter card's second label.
            bool place = e.episode == 1 && r_.address.part == 1 && r_.address.label == 2;
            bool texts = r_.texts.size() == 1 && r_.texts[0].narration && r_.texts[0].empty();
            if (!place || !texts) {
                fault("voice", name + ": clip 00 is the title call, over the one empty narration of label 2 "
                                      "of a chapter's first episode");
            }
            // Apart from the place test, so a title call both misplaced and by the wrong character
            // gives two faults.
            if (clip.character != lead) fault("voice", name + ": the title call is the route's lead's");
        } else if (clip.character != lead) {
            // The one exception to the lead's voice in these groups: character 5 with clips 1 to 5
            // in 07H and 07SH.
            bool support = (group == "07H" || group == "07SH") && clip.character == 5 && number >= 1 && number <= 5;
            if (!support) fault("voice", name + ": clips of group " + group + " here are the route's lead's");
        }
        // The clip speaks for the first speech text after PLA.
        if (!cast_ || isVoiceSpeakerDeparture(r_.name)) return;
        for (const auto& t : r_.texts) {
            // Narration is passed over and the loop ends at the first speech text, so later
            // speakers are not compared. A label of narration alone has no speaker to test.
            if (t.narration) continue;
            const CastEntry* speaker = cast_->byPlate(t.plate);
            // A plate missing from the cast sheet counts as 0, no voice, and so does not match a
            // voiced clip.
            int character = speaker ? speaker->character : 0;
            if (character != clip.character) {
                fault("voice", name + " is " + cc + "'s, but the first speech text is under the plate " + quoted(t.plate) +
                                   " (" + (character ? "character 0" + std::to_string(character) : "no voice") + ")");
            }
            break;
        }
    }

    // Held by reference, not copied: the record and the fault list must outlive the checker.
    const LabelRecord& r_;
    const CastSheet* cast_;
    Faults& faults_;
};

}  // namespace

void checkLabel(const LabelRecord& label, const CastSheet* cast, Faults& faults) {
    // readLabel has already reported why such a label failed, and the rules index command
    // arguments that only a passed grammar check vouches for.
    if (!label.readable) return;
    LabelChecker(label, cast, faults).run();
}

}  // namespace storyc
