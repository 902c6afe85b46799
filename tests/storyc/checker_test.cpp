/*
 * Compiles small story sources into label scripts, damages the scripts or picks a telling episode
 * address, and compares the checker's fault list with the expected one. The first half checks
 * files in memory; the CheckCommand tests mostly write them to a temporary folder and run the
 * command for its output and exit code. The damage cases rest on a fixture without faults: lists
 * are compared whole and in order, so a fault of the undamaged source would show up in them. The
 * address matters as much as the text, because some departures are accepted at named places only.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "check_command.h"
#include "fixtures.h"

namespace storyc {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<LabelScriptFile>;
using Sources = std::map<std::string, std::string>;

// Six labels that fit together without a fault. Label 1 runs on into label 2, whose choice opens
// three runs of one label each; all three fade out and rejoin part 2, whose label 1 fades in.
// Label 2 shows a body and a face for each of two characters and plays a clip of character 01 over
// the first speech. The replacements further down quote the compiled form of these lines
// literally, so a changed word here can make them fail.
const char* kLibrary = R"(part 1

label 1
bg g31_s006_t1
fadein
slot qk_01e_up qk_01_f4_up
kalvorn: 今日はここで資料を探そう。
heroine: (静かな場所……)
> 窓から差し込む光が、棚に並ぶ古い本の埃を照らしていた。

label 2
bg g31_s006_t1
slot qk_01e_lg_r qk_01_f1_lg_r
slot qk_02a_lg_l qk_02_f2_lg_l
voice qk_01_01_03
kalvorn: 遅かったな。
sethmire: 道が混んでいたんだ。
choice
  3 声をかける
  4 黙って見ている
  5 本棚の陰に隠れる

label 3
bg g31_s006_t1
heroine: あの、お二人とも……。
fadeout
rejoin 2

label 4
bg g31_s006_t1
> 私は二人のやり取りを黙って見守った。
fadeout
rejoin 2

label 5
bg g31_s006_t1
> 思わず本棚の陰に身を隠した。
fadeout
rejoin 2

part 2

label 1
bg g31_s006_t1
fadein
> 結局、その日は一冊も借りられなかった。
fadeout
)";

// Route, series, chapter and episode. Faults add part and label, so this address followed by /1/3
// is label 3 of part 1.
const std::string A = "kalvorn/main/1/5";

// A compile error is recorded without stopping, as ASSERT needs a function that returns void; the
// test goes on with whatever was compiled. errors[0] is read only when the check fails, and then
// the list has an entry.
Files compile(const Sources& sources) {
    std::vector<std::string> errors;
    auto files = test::compileSources(sources, errors);
    EXPECT_TRUE(errors.empty()) << errors[0];
    return files;
}

std::vector<std::string> check(const Files& files) {
    CastSheet cast = test::testCast();
    return test::faultLines(checkScripts(test::scriptSet(files), &cast));
}

// Replaces `from` (which must stand there) in the label file ending with `suffix`.
void replace(Files& files, const std::string& suffix, const std::string& from, const std::string& to) {
    std::string& text = test::fileText(files, suffix);
    auto at = text.find(from);
    // Without this a changed script form would leave the file undamaged, and a case that expects
    // no faults would pass for nothing. A failure leaves this helper alone; the case still goes on
    // to its comparison.
    ASSERT_NE(at, std::string::npos) << from << " in " << suffix;
    text.replace(at, from.size(), to);
}

// For text that stands more than once, like the name of the story function in its definition and
// its call, where changing one place would break the form as well. Unlike replace it accepts that
// nothing is found.
void replaceAll(Files& files, const std::string& suffix, const std::string& from, const std::string& to) {
    std::string& text = test::fileText(files, suffix);
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again without end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Takes a script out as if it had not been written, to open gaps and dead links. The suffix has to
// fit exactly one file; the size check fails for none as well as for two.
void remove(Files& files, const std::string& suffix) {
    auto before = files.size();
    std::erase_if(files, [&](const LabelScriptFile& f) {
        // The length is compared first because the subtraction is unsigned: for a path shorter
        // than the suffix it would wrap round to a huge position, and compare throws for a
        // position past the end.
        return f.path.size() >= suffix.size() && f.path.compare(f.path.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
    ASSERT_EQ(files.size(), before - 1) << suffix;
}

TEST(Checker, TheFixtureIsClean) { EXPECT_EQ(check(compile({{A, kLibrary}})), std::vector<std::string>{}); }

// One way to damage the compiled fixture and the faults it has to cause, in the checker's order.
// An empty list says that the change is allowed. The name becomes part of the test's name, so it
// has to consist of letters, digits and underscores and differ from the others in its table.
struct BrokenScript {
    const char* name;
    std::function<void(Files&)> mutate;
    std::vector<std::string> faults;
};

class BrokenScripts : public ::testing::TestWithParam<BrokenScript> {};

TEST_P(BrokenScripts, ReportEveryFaultWithAddressAndRule) {
    Files files = compile({{A, kLibrary}});
    GetParam().mutate(files);
    // Compares whole lists, so a case also fails when its damage sets off a further rule; several
    // mutations make a second edit just to avoid that.
    EXPECT_EQ(check(files), GetParam().faults);
}

const std::string L1 = "1label1.lua", L2 = "1label2.lua", L3 = "1label3.lua", L4 = "1label4.lua";

// Where a second fault follows from the first, both are listed. SET('5','4') for example names a
// picture past the three listed and also leaves the third unset. Cases with an empty list mark the
// edge of a rule: the one png accepted in adv, and an empty narration as the first text of its
// label. Captions are counted in characters, so 見 has 1 and falls below the lowest count of 2.
// Lines are measured in units: with the break taken out of the third text, its line has 27 against
// a limit of 20.
INSTANTIATE_TEST_SUITE_P(
    OneRuleEach, BrokenScripts,
    ::testing::Values(
        BrokenScript{"FormIndentedBody", [](Files& f) { replace(f, L1, "\tsetupResource(a)", "  setupResource(a)"); },
                     {A + "/1/1: form: the function body and the call are not the fixed four lines and "
                          "'story_1100010005()' (tabs, line feeds, nothing after)"}},
        BrokenScript{"FormLeadingComment", [](Files& f) { replace(f, L1, "local a", "-- note\nlocal a"); },
                     {A + "/1/1: form: the first statement is not 'local a = [[' with the descriptor"}},
        BrokenScript{"FormCarriageReturn", [](Files& f) { replace(f, L1, "}]]\n", "}]]\r\n"); },
                     {A + "/1/1: form: the second statement is not 'local b = [[ ' and the command list on the next "
                          "line"}},
        BrokenScript{"FormNoBlankBeforeBracket", [](Files& f) { replace(f, L1, "] ]]", "]]]"); },
                     {A + "/1/1: form: the command list is not followed by one blank before ']]'"}},
        BrokenScript{"StoryNumber", [](Files& f) { replaceAll(f, L1, "story_1100010005", "story_1100010004"); },
                     {A + "/1/1: story-number: the function is story_1100010004; kalvorn/main/1/5 carries "
                          "story_1100010005"}},
        // A message quotes a long number as a short excerpt, not whole.
        BrokenScript{"StoryNumberLong",
                     [](Files& f) { replaceAll(f, L1, "story_1100010005", "story_" + std::string(30000, '9')); },
                     {A + "/1/1: story-number: the function is story_" + std::string(114, '9') +
                      "…; kalvorn/main/1/5 carries story_1100010005"}},
        BrokenScript{"DescriptorBlank", [](Files& f) { replace(f, L1, "\"images\":[", "\"images\": ["); },
                     {A + "/1/1: descriptor: not written in the fixed form: no blank, the keys \"nodes\", \"images\" "
                          "and \"sounds\" in this order, no escape"}},
        BrokenScript{"DescriptorNodeTree",
                     [](Files& f) { replace(f, L1, R"({"1":{"2":{}},)", R"({"1":{},)"); },
                     {A + "/1/1: descriptor: the descriptor's \"nodes\" is not the display node tree"}},
        BrokenScript{"PicturesOutOfOrder",
                     [](Files& f) { replace(f, L1, "\"SET('3','2');\",\"SET('5','3');\"", "\"SET('3','3');\",\"SET('5','2');\""); },
                     {A + "/1/1: pictures: SET('3','3') comes before picture 2 is set; pictures are listed in the "
                          "order of their first SET"}},
        BrokenScript{"PictureListedNotSet",
                     [](Files& f) { replace(f, L3, "[\"adv/g31_s006_t1.jpg\"]", "[\"adv/g31_s006_t1.jpg\",\"chara/qk_01e_up.png\"]"); },
                     {A + "/1/3: pictures: chara/qk_01e_up.png is listed but set on no node"}},
        BrokenScript{"PictureTwice", [](Files& f) { replace(f, L1, "chara/qk_01_f4_up.png", "chara/qk_01e_up.png"); },
                     {A + "/1/1: pictures: chara/qk_01e_up.png stands twice in \"images\""}},
        BrokenScript{"PictureBeyondTheList", [](Files& f) { replace(f, L1, "\"SET('5','3');\"", "\"SET('5','4');\""); },
                     {A + "/1/1: pictures: SET('5','4') names a picture beyond the 3 that \"images\" lists",
                      A + "/1/1: pictures: chara/qk_01_f4_up.png is listed but set on no node"}},
        BrokenScript{"SetUpWithoutNodeOne", [](Files& f) { replace(f, L3, "\"SET('1','1');\"", "\"SET('1','2');\""); },
                     {A + "/1/3: grammar: at command 2 (SET): the set-up opens with SET('1','1')"}},
        BrokenScript{"AssetFamily", [](Files& f) { replace(f, L3, "adv/g31_s006_t1.jpg", "adv/library.jpg"); },
                     {A + "/1/3: asset-name: adv/library.jpg: the name is of no picture family of adv/"}},
        BrokenScript{"AssetFolder", [](Files& f) { replace(f, L3, "adv/g31_s006_t1.jpg", "chara/g31_s006_t1.png"); },
                     {A + "/1/3: asset-name: node 1 shows pictures from adv/, not chara/g31_s006_t1.png"}},
        BrokenScript{"AssetExtension", [](Files& f) { replace(f, L3, "adv/g31_s006_t1.jpg", "adv/g31_s006_t1.png"); },
                     {A + "/1/3: asset-name: adv/g31_s006_t1.png: pictures in adv/ are .jpg files"}},
        BrokenScript{"TheOnePngInAdvIsAccepted", [](Files& f) { replace(f, L3, "adv/g31_s006_t1.jpg", "adv/qk_direct226.png"); },
                     {}},
        BrokenScript{"GrammarTextWithoutTap", [](Files& f) { replace(f, L3, "\"KWA();\",", ""); },
                     {A + "/1/3: grammar: at command 6 (FOU): a text is followed by KWA()"}},
        BrokenScript{"NoPictureOnNodeOne",
                     [](Files& f) {
                         // The picture has to leave the list together with its SET. Left in the
                         // list it would be reported as listed but set on no node, beside the
                         // fault wanted here.
                         replace(f, L3, "[\"adv/g31_s006_t1.jpg\"]", "[]");
                         replace(f, L3, "\"SET('1','1');\",", "");
                     },
                     {A + "/1/3: grammar: the label sets no picture on node 1 (SET('1','1')); only tamrizel 1/10 p1 l2 "
                          "has none"}},
        BrokenScript{"LoneTapWaitOutsideItsLabel",
                     [](Files& f) {
                         // Without picture, plate and text the tap wait stands with nothing shown.
                         // Two faults follow, as both the bare stage and the lone wait are tied to
                         // one address; kEmptyStage is the accepted counterpart, compiled from a
                         // label that holds just a tap.
                         replace(f, L3, "[\"adv/g31_s006_t1.jpg\"]", "[]");
                         replace(f, L3, "\"SET('1','1');\",", "");
                         replace(f, L3, "\"NAM('$LASTNAME $FIRSTNAME');\",\"MES('あの、お二人とも……。');\",", "");
                     },
                     {A + "/1/3: grammar: the label sets no picture on node 1 (SET('1','1')); only tamrizel 1/10 p1 l2 "
                          "has none",
                      A + "/1/3: grammar: the label holds a tap wait with no text; only tamrizel 1/10 p1 l2 does"}},
        BrokenScript{"TooManyCommands",
                     [](Files& f) {
                         std::string texts;
                         // Nine narrations of three commands each join the two texts label 2
                         // already has, which makes 11. The label's 22 commands grow to 49, past
                         // the limit of 34 too, yet the expected list holds the grammar fault
                         // alone, so a label that fails here is not reported for its length as
                         // well.
                         for (int i = 0; i < 9; ++i) texts += "\"NAM('$OWNER');\",\"NAR('あ。');\",\"KWA();\",";
                         replace(f, L2, "\"NAM('カルヴォルン');\"", texts + "\"NAM('カルヴォルン');\"");
                     },
                     {A + "/1/2: grammar: a label holds one to nine texts, this one 11"}},
        BrokenScript{"CommandLimit",
                     [](Files& f) {
                         // Aims at the command limit alone. Three narrations go in before the
                         // choice, one of them comes out again, and three go in before the second
                         // speech. That is five more texts, 2 + 5 = 7, which a choice label may
                         // still show, and 15 more commands, 22 + 15 = 37, which pass 34.
                         std::string texts;
                         for (int i = 0; i < 3; ++i) texts += "\"NAM('$OWNER');\",\"NAR('あ。');\",\"KWA();\",";
                         replace(f, L2, "\"IFA(", texts + "\"IFA(");
                         // The pattern reaches up to IFA, so it fits just the last of the three
                         // narrations inserted above; the two before it stay.
                         replace(f, L2, "\"NAM('$OWNER');\",\"NAR('あ。');\",\"KWA();\",\"IFA(", "\"IFA(");
                         replace(f, L2, "\"NAM('セスマイア');\"", texts + "\"NAM('セスマイア');\"");
                     },
                     {A + "/1/2: limits: the label holds 37 commands; at most 34"}},
        BrokenScript{"ChoiceLabelWithEightTexts",
                     [](Files& f) {
                         // Six narrations take the texts from 2 to 8 and the commands from 22 to
                         // 40. One text more than in CommandLimit passes the bound of choice
                         // labels as well, so both faults are listed; 8 is still within the nine
                         // texts that the grammar allows.
                         std::string texts;
                         for (int i = 0; i < 6; ++i) texts += "\"NAM('$OWNER');\",\"NAR('あ。');\",\"KWA();\",";
                         replace(f, L2, "\"IFA(", texts + "\"IFA(");
                     },
                     {A + "/1/2: limits: the label holds 40 commands; at most 34",
                      A + "/1/2: choice: the choice label shows 8 texts; a choice label shows one to seven"}},
        BrokenScript{"EmptyNarrationAfterAText", [](Files& f) { replace(f, L4, "NAR('私は二人のやり取りを黙って見守った。')", "NAR('')"); },
                     {}},
        BrokenScript{"EmptyNarrationNotFirst",
                     [](Files& f) { replace(f, L1, "NAR('窓から差し込む光が、棚に並ぶ古い本の埃を\\n照らしていた。')", "NAR('')"); },
                     {A + "/1/1: text: text 3: an empty narration stands only as the first text of its label"}},
        BrokenScript{"FaceOfAnotherSize", [](Files& f) { replace(f, L1, "chara/qk_01_f4_up.png", "chara/qk_01_f4_sup.png"); },
                     {A + "/1/1: stage: the face chara/qk_01_f4_sup.png does not go with the body chara/qk_01e_up.png on "
                          "node 3: a face has its body's character and size"}},
        BrokenScript{"FaceOfAnotherCharacter", [](Files& f) { replace(f, L2, "chara/qk_02_f2_lg_l.png", "chara/qk_03_f2_lg_l.png"); },
                     {A + "/1/2: stage: the face chara/qk_03_f2_lg_l.png does not go with the body chara/qk_02a_lg_l.png "
                          "on node 4: a face has its body's character and size"}},
        BrokenScript{"TwoCharactersOnOneSide",
                     [](Files& f) {
                         // Body and face move to lg_r together. Moving just one would break the
                         // rule that a face has its body's size, and the fault about the two sides
                         // would not stand alone.
                         replace(f, L2, "chara/qk_02a_lg_l.png", "chara/qk_02a_lg_r.png");
                         replace(f, L2, "chara/qk_02_f2_lg_l.png", "chara/qk_02_f2_lg_r.png");
                     },
                     {A + "/1/2: stage: a two-character staging stands lg_l and lg_r on nodes 3 and 4, not lg_r and "
                          "lg_r"}},
        BrokenScript{"PlateWithVariable", [](Files& f) { replace(f, L1, "NAM('カルヴォルン')", "NAM('$FIRSTNAME')"); },
                     {A + "/1/1: plate: text 1: the plate '$FIRSTNAME' holds a name variable; only the heroine plate "
                          "'$LASTNAME $FIRSTNAME' does",
                      A + "/1/1: plate: text 1: the plate '$FIRSTNAME' is not in the cast sheet"}},
        BrokenScript{"PlateNotInCast", [](Files& f) { replace(f, L1, "NAM('カルヴォルン')", "NAM('誰か')"); },
                     {A + "/1/1: plate: text 1: the plate '誰か' is not in the cast sheet"}},
        BrokenScript{"PlateTooLong", [](Files& f) { replace(f, L1, "NAM('カルヴォルン')", "NAM('カルヴォルン卿殿')"); },
                     {A + "/1/1: plate: text 1: the plate 'カルヴォルン卿殿' has 8 characters; a plate has 1 to 7",
                      A + "/1/1: plate: text 1: the plate 'カルヴォルン卿殿' is not in the cast sheet"}},
        BrokenScript{"OwnerInsideAText", [](Files& f) { replace(f, L1, "MES('今日は", "MES('$OWNERは"); },
                     {A + "/1/1: plate: text 1: $OWNER stands inside a text; it is only ever a whole plate"}},
        BrokenScript{"NarrationUnderAPlate", [](Files& f) { replace(f, L4, "NAM('$OWNER')", "NAM('カルヴォルン')"); },
                     {A + "/1/4: grammar: at command 5 (NAR): a narration text (NAR) stands under a plate other than "
                          "$OWNER"}},
        BrokenScript{"EarlyLineBreak", [](Files& f) { replace(f, L1, "MES('今日は", "MES('今日は\\n"); },
                     {A + "/1/1: line-form: text 1: line 1 breaks before the wrap width (3 units, and what follows "
                          "fits)"}},
        BrokenScript{"LineTooWide", [](Files& f) { replace(f, L1, "埃を\\n照", "埃を照"); },
                     {A + "/1/1: line-form: text 3: line 1 is 27 units wide; a line holds 20"}},
        BrokenScript{"RawIdeographicSpace", [](Files& f) { replace(f, L1, "MES('今日は", "MES('今日は\xE3\x80\x80"); },
                     {A + "/1/1: escape: command 8: the ideographic space stands raw; it is always written \\u3000"}},
        BrokenScript{"RawLineFeedOutsideItsLabels", [](Files& f) { replace(f, L1, "埃を\\n照", "埃を\n照"); },
                     {A + "/1/1: escape: a raw line feed stands in a text; only sethmire 2/9 p1 l14, orlavin 2/15 p1 "
                          "l7 and orlavin 3/21 p1 l12 hold one"}},
        BrokenScript{"BackslashNotBeforeAnApostrophe", [](Files& f) { replace(f, L1, "MES('今日は", "MES('今日は\\\\\\\\"); },
                     {A + "/1/1: escape: command 8: a backslash stands only before an apostrophe"}},
        BrokenScript{"OtherEscape", [](Files& f) { replace(f, L1, "MES('今日は", "MES('今日は\\t"); },
                     {A + "/1/1: escape: command 8: the escape '\\t' is none of \\n, \\u3000 and \\\\ before an "
                          "apostrophe"}},
        BrokenScript{"CaptionWithBlank", [](Files& f) { replace(f, L2, "'声をかける'", "'声を かける'"); },
                     {A + "/1/2: caption: caption 1 '声を かける' holds a blank"}},
        BrokenScript{"CaptionTwice", [](Files& f) { replace(f, L2, "'黙って見ている'", "'声をかける'"); },
                     {A + "/1/2: caption: caption 2 '声をかける' stands twice in the choice"}},
        BrokenScript{"CaptionTooShort", [](Files& f) { replace(f, L2, "'黙って見ている'", "'見'"); },
                     {A + "/1/2: caption: caption 2 '見' has 1 characters; 2 to 14"}},
        BrokenScript{"CaptionWithAscii", [](Files& f) { replace(f, L2, "'黙って見ている'", "'黙って見てる!'"); },
                     {A + "/1/2: caption: caption 2 '黙って見てる!' holds the ASCII character '!'; captions hold no "
                          "ASCII but half-width parentheses"}},
        BrokenScript{"OptionTargetsOutOfOrder",
                     [](Files& f) { replace(f, L2, "IFT('label3','label4','label5')", "IFT('label3','label5','label4')"); },
                     {A + "/1/2: choice: option 2 names label5; its run begins at label4, after the run before it"}},
        BrokenScript{"TwoOptions",
                     [](Files& f) {
                         // The arguments of IFA, the captions and the targets run in parallel. The
                         // third entry leaves all of them, so the lists still agree and the choice
                         // is merely too short. Label 5 stays behind with no option leading to it,
                         // which gives the other two faults.
                         replace(f, L2, "IFA('1','1','1')", "IFA('1','1')");
                         replace(f, L2, ",'本棚の陰に隠れる'", "");
                         replace(f, L2, ",'label5'", "");
                     },
                     {A + "/1/2: choice: the choice has 2 options; every choice but the prologue's has three",
                      A + "/1/5: choice: a label follows the last option run's end (p1 l4); the runs close the part",
                      A + "/1/5: unreachable: no entry label and no link leads to this label"}},
        BrokenScript{"RunEndWithoutRejoin", [](Files& f) { replace(f, L3, "\"CSK('2');\",", ""); },
                     {A + "/1/3: choice: option 1's run ends here without CSK('2'); only kalvorn 3/2, 8/19, tamrizel "
                          "3005 1/3 and the prologue end a run otherwise"}},
        BrokenScript{"VoiceOfAnotherSpeaker",
                     [](Files& f) { replace(f, L2, "NAM('カルヴォルン');\",\"MES('遅かったな。')", "NAM('セスマイア');\",\"MES('遅かったな。')"); },
                     {A + "/1/2: voice: sound/qk_01_01_03.mp3 is character 01's, but the first speech text is under "
                          "the plate 'セスマイア' (character 02)"}},
        BrokenScript{"VoiceOfAnotherGroup", [](Files& f) { replace(f, L2, "qk_01_01_03", "qk_01_02_03"); },
                     {A + "/1/2: voice: sound/qk_01_02_03.mp3: clips here are of group 01, not 02"}},
        BrokenScript{"VoiceOfAnotherLead", [](Files& f) { replace(f, L2, "qk_01_01_03", "qk_02_01_03"); },
                     {A + "/1/2: voice: sound/qk_02_01_03.mp3: clips of group 01 here are the route's lead's",
                      A + "/1/2: voice: sound/qk_02_01_03.mp3 is character 02's, but the first speech text is under "
                          "the plate 'カルヴォルン' (character 01)"}},
        BrokenScript{"VoiceTitleCallOutOfPlace", [](Files& f) { replace(f, L2, "qk_01_01_03", "qk_01_01_00"); },
                     {A + "/1/2: voice: sound/qk_01_01_00.mp3: clip 00 is the title call, over the one empty narration "
                          "of label 2 of a chapter's first episode"}},
        BrokenScript{"VoiceClipNameForm", [](Files& f) { replace(f, L2, "qk_01_01_03", "qk_01_01_3"); },
                     {A + "/1/2: voice: sound/qk_01_01_3.mp3: a clip is sound/qk_<CC>_<group>_<NN>.mp3 (CC 01 to 05, a "
                          "known clip group)"}},
        BrokenScript{"ClipThatNothingPlays",
                     [](Files& f) {
                         replace(f, L2, "\"PLA('1');\",", "");
                         replace(f, L2, "\"STO('0');\",", "");
                     },
                     {A + "/1/2: voice: the descriptor lists a clip, and no PLA('1') plays it"}},
        BrokenScript{"NextLabelSkipped", [](Files& f) { replace(f, L1, "EEN('label2')", "EEN('label3')"); },
                     {A + "/1/1: links: EEN names label3; a label names the next one, label2",
                      A + "/1/2: unreachable: no entry label and no link leads to this label",
                      A + "/1/4: unreachable: no entry label and no link leads to this label",
                      A + "/1/5: unreachable: no entry label and no link leads to this label"}},
        // A run that links back into itself must end the check with a fault, not spin.
        BrokenScript{"RunLinksBackIntoItself",
                     [](Files& f) {
                         // Label 3 now links to 4, which is its next label and so no link fault,
                         // and 4 links back to 3. The run of option 1 goes 3, 4, 3 and has to stop
                         // at the label it has passed. The fade-out goes with the old ending,
                         // because label 4 opens with a cut.
                         replace(f, L3, "\"FOU('0','0','0');\",\"CSK('2');\",\"EEN('NULL');\"", "\"EEN('label4');\"");
                         replace(f, L4, "\"FOU('0','0','0');\",\"CSK('2');\",\"EEN('NULL');\"", "\"EEN('label3');\"");
                     },
                     {A + "/1/4: links: EEN names label3; a label names the next one, label5",
                      A + "/1/4: choice: option 1's run links back to p1 l3, which it has passed; a run never ends "
                          "that way"}},
        BrokenScript{"RunLinksBackToItsOwnLabel",
                     [](Files& f) { replace(f, L3, "\"FOU('0','0','0');\",\"CSK('2');\",\"EEN('NULL');\"", "\"EEN('label3');\""); },
                     {A + "/1/3: links: EEN names label3; a label names the next one, label4",
                      A + "/1/3: choice: option 1's run links back to p1 l3, which it has passed; a run never ends "
                          "that way"}},
        BrokenScript{"RejoinPartMissing", [](Files& f) { remove(f, "2label1.lua"); },
                     {A + "/1/3: links: CSK('2') names part 2, whose label 1 has no script",
                      A + "/1/4: links: CSK('2') names part 2, whose label 1 has no script",
                      A + "/1/5: links: CSK('2') names part 2, whose label 1 has no script"}},
        BrokenScript{"GapInAPart", [](Files& f) { remove(f, L4); },
                     {A + "/1/2: links: option 2 names label4, which has no script",
                      A + "/1/4: gaps: no script stands here, though the part runs to label 5"}},
        BrokenScript{"LabelAfterTheRuns",
                     [](Files& f) {
                         // A copy by value of the fifth script, renumbered as label 6. Address and
                         // path both have to change, as they name the same place; the story
                         // function may stay, since its number is that of the episode.
                         LabelScriptFile extra = f[4];
                         extra.address.label = 6;
                         extra.path = "kalvorn/main/1/5/tolvane_story_1label6.lua";
                         f.push_back(extra);
                     },
                     {A + "/1/6: choice: a label follows the last option run's end (p1 l5); the runs close the part",
                      A + "/1/6: unreachable: no entry label and no link leads to this label"}},
        BrokenScript{"FadeNotPaired", [](Files& f) { replace(f, L3, "\"FOU('0','0','0');\",", ""); },
                     {A + "/1/3: fade: the label ends without a fade-out, but p2 l1, which follows it, reveals with FIN"}},
        BrokenScript{"FadeOutIntoACut", [](Files& f) { replace(f, L1, "\"EEN('label2');\"", "\"FOU('0','0','0');\",\"EEN('label2');\""); },
                     {A + "/1/1: fade: the label fades out, but p1 l2, which follows it, reveals with SWA('1') and not "
                          "FIN"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Here the compiled scripts are left as they are, so the faults come from where the episodes stand
// and how their labels join. The key of the map is the episode address, which decides the
// exceptions that apply.
struct EpisodeCase {
    const char* name;
    Sources sources;
    std::vector<std::string> faults;
};

class Episodes : public ::testing::TestWithParam<EpisodeCase> {};

// compile expects no errors, so a source in this table has to be one the compiler accepts; what it
// breaks is seen by the checker alone.
TEST_P(Episodes, AcceptDeparturesOnlyWhereTheyStand) { EXPECT_EQ(check(compile(GetParam().sources)), GetParam().faults); }

// A label that opens with bg and no fadein reveals by a cut, SWA('1') in the script, and pairs
// with a predecessor that does not fade out.
const std::string kCut = "bg g01_s001_t1\n";

// p2 l5 ends without a fade-out, and p2 l6 fades in.
const std::string kFadeIntoPart = "part 1\nlabel 1\n" + kCut + "> a\nrejoin 2\npart 2\nlabel 1\n" + kCut +
                                  "> b\nlabel 2\n" + kCut + "> c\nlabel 3\n" + kCut + "> d\nlabel 4\n" + kCut +
                                  "> e\nlabel 5\n" + kCut + "> f\nlabel 6\n" + kCut + "fadein\n> g\n";

// Label 1 offers 2, 3 and 4; 2 and 3 close with end, and 4 by being the last. No run rejoins a
// part 2, which is allowed at kalvorn 3/2. At 3/3 each of the three runs is a fault of its own.
const std::string kOnePartChoice = "part 1\nlabel 1\n" + kCut +
                                   "> a\nchoice\n  2 はい\n  3 いいえ\n  4 わからない\nlabel 2\n" + kCut +
                                   "> b\nend\nlabel 3\n" + kCut + "> c\nend\nlabel 4\n" + kCut + "> d\n";

// Label 2 shows nothing and waits for a tap. It has to be label 2 of part 1, as the exception
// names this label and not just the episode.
const std::string kEmptyStage = "part 1\nlabel 1\n" + kCut + "> a\nlabel 2\ntap\nlabel 3\n" + kCut + "> b\n";

// Labels 1 to 13 are filler: the exception for a raw line feed names part 1, label 14 of sethmire
// 2/9, so the text with \R has to land there. The lambda is called on the spot and its result goes
// between the part line and label 14.
const std::string kRawBreak =
    "part 1\n" + [] {
        std::string s;
        for (int i = 1; i <= 13; ++i) s += "label " + std::to_string(i) + "\n" + kCut + "> a\n";
        return s;
    }() + "label 14\n" + kCut + "support: ここで一度切って\\Rおきたい。\n";

// Several cases come in pairs, the same text at the address that may depart and at one that may
// not. A seam is the join between two episodes in story order and gives a warning. Sethmire 6/15
// is followed by both 7/1 and 8/1: 7/1 fades in and fits its fade-out, 8/1 cuts and is reported.
// In LongVersionIntoThePlainOne part 50 rejoins 2 instead of 51, and three rules see it: the link
// itself, the flow into the other version, and part 51, which nothing reaches.
INSTANTIATE_TEST_SUITE_P(
    Cases, Episodes,
    ::testing::Values(
        EpisodeCase{"FadeDepartureWhereItStands", {{"tamrizel/main/1/13", kFadeIntoPart}}, {}},
        EpisodeCase{"FadeDepartureElsewhere",
                    {{"tamrizel/main/1/12", kFadeIntoPart}},
                    {"tamrizel/main/1/12/2/5: fade: the label ends without a fade-out, but p2 l6, which follows it, "
                     "reveals with FIN"}},
        EpisodeCase{"OnePartChoiceEpisode", {{"kalvorn/main/3/2", kOnePartChoice}}, {}},
        EpisodeCase{"RunsEndingTheEpisodeElsewhere",
                    {{"kalvorn/main/3/3", kOnePartChoice}},
                    {"kalvorn/main/3/3/1/2: choice: option 1's run ends here without CSK('2'); only kalvorn 3/2, 8/19, "
                     "tamrizel 3005 1/3 and the prologue end a run otherwise",
                     "kalvorn/main/3/3/1/3: choice: option 2's run ends here without CSK('2'); only kalvorn 3/2, 8/19, "
                     "tamrizel 3005 1/3 and the prologue end a run otherwise",
                     "kalvorn/main/3/3/1/4: choice: option 3's run ends here without CSK('2'); only kalvorn 3/2, 8/19, "
                     "tamrizel 3005 1/3 and the prologue end a run otherwise"}},
        EpisodeCase{"EmptyStageWhereItStands", {{"tamrizel/main/1/10", kEmptyStage}}, {}},
        EpisodeCase{"RawLineFeedWhereItStands", {{"sethmire/main/2/9", kRawBreak}}, {}},
        EpisodeCase{"NoSuchEpisode",
                    {{"kalvorn/main/1/13", "part 1\nlabel 1\n" + kCut + "> a\n"}},
                    {"kalvorn/main/1/13: episode: no such episode in the story: chapter 1 of kalvorn/main holds 12 "
                     "episodes"}},
        EpisodeCase{"PartOutsideTheEpisodeForm",
                    {{"kalvorn/main/1/4", "part 1\nlabel 1\n" + kCut + "> a\npart 3\nlabel 1\n" + kCut + "> b\n"}},
                    {"kalvorn/main/1/4: episode: story part 3: an episode holds story part 1, or parts 1 and 2",
                     "kalvorn/main/1/4/3/1: unreachable: no entry label and no link leads to this label"}},
        EpisodeCase{"LongVersionIntoThePlainOne",
                    {{"kalvorn/main/4/29", "part 1\nlabel 1\n" + kCut + "> a\nrejoin 2\npart 2\nlabel 1\n" + kCut +
                                               "> b\npart 50\nlabel 1\n" + kCut + "> c\nrejoin 2\npart 51\nlabel 1\n" +
                                               kCut + "> d\n"}},
                    {"kalvorn/main/4/29/2/1: flow: the long version reaches this label of the other version",
                     "kalvorn/main/4/29/50/1: links: CSK('2') in part 50; only part 1 names part 2, and part 50 part 51",
                     "kalvorn/main/4/29/51/1: unreachable: no entry label and no link leads to this label"}},
        EpisodeCase{"VoicedOptionTarget",
                    {{"kalvorn/main/3/2", "part 1\nlabel 1\n" + kCut + "> a\nchoice\n  2 はい\n  3 いいえ\n  4 まさか\n"
                                          "label 2\n" + kCut + "voice qk_01_03_01\nkalvorn: 来い。\nend\nlabel 3\n" +
                                          kCut + "> c\nend\nlabel 4\n" + kCut + "> d\n"}},
                    {"kalvorn/main/3/2/1/2: voice: the target of an option plays no clip"}},
        EpisodeCase{"SeamThatDeparts",
                    {{"kalvorn/main/3/7", "part 1\nlabel 1\n" + kCut + "> a\n"},
                     {"kalvorn/main/3/8", "part 1\nlabel 1\n" + kCut + "fadein\n> b\n"}},
                    {"kalvorn/main/3/7/1/1: seam: warning: the episode ends without a fade-out here, but "
                     "kalvorn/main/3/8/1/1, which follows it in story order, reveals with FIN"}},
        EpisodeCase{"SeamDepartureWhereItStands",
                    {{"kalvorn/main/3/8", "part 1\nlabel 1\n" + kCut + "> a\n"},
                     {"kalvorn/main/3/9", "part 1\nlabel 1\n" + kCut + "fadein\n> b\n"}},
                    {}},
        EpisodeCase{"SeamIntoBothFinalChapters",
                    {{"sethmire/main/6/15", "part 1\nlabel 1\n" + kCut + "> a\nfadeout\n"},
                     {"sethmire/main/7/1", "part 1\nlabel 1\n" + kCut + "fadein\n> b\n"},
                     {"sethmire/main/8/1", "part 1\nlabel 1\n" + kCut + "> c\n"}},
                    {"sethmire/main/6/15/1/1: seam: warning: the episode ends with a fade-out here, but "
                     "sethmire/main/8/1/1/1, which follows it in story order, reveals with SWA('1')"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The command line: output lines, the summary, exit codes, and the files that stand
// at no label address.
TEST(CheckCommand, PrintsFaultsAndExitsByWhatItFound) {
    test::TempDir dir;
    dir.write("content/cast.tsv", test::kCastText);
    Files files = compile({{A, kLibrary}});
    for (const auto& f : files) dir.write("scripts/" + f.path, f.text);
    const std::string scripts = (dir.path() / "scripts").string();
    const std::string cast = (dir.path() / "content/cast.tsv").string();

    // Faults go to out and the summary to err, so out stays empty when there is nothing to report.
    // Later runs get streams of their own, as these would keep the text of the run before.
    std::ostringstream out, err;
    EXPECT_EQ(runCheck({scripts, cast}, out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "storyc check: 6 labels in 1 episode: 0 faults, 0 warnings\n");

    // Without --cast it finds the sheet in the content folder beside the scripts.
    std::ostringstream out2, err2;
    EXPECT_EQ(runCheck({scripts, ""}, out2, err2), 0) << err2.str();

    // The episode list's titles beside the scripts stand at no label address, rightly.
    dir.write("scripts/titles.tsv", "kalvorn/main/1/5\t図書室\n");
    std::ostringstream outTitles, errTitles;
    EXPECT_EQ(runCheck({scripts, cast}, outTitles, errTitles), 0) << outTitles.str();

    dir.write("scripts/kalvorn/main/1/5/notes.txt", "a note");
    // The content is a good label script; just the part, written 01 instead of 1, is wrong. An
    // address has one spelling, so 01 is not taken for part 1.
    dir.write("scripts/kalvorn/main/1/5/tolvane_story_01label1.lua", files[0].text);
    std::ostringstream out3, err3;
    EXPECT_EQ(runCheck({scripts, cast}, out3, err3), 1);
    EXPECT_EQ(out3.str(),
              "kalvorn/main/1/5/notes.txt: file: not a label script at a label address "
              "(ROUTE/SERIES/CHAPTER/EPISODE/tolvane_story_<part>label<label>.lua)\n"
              "kalvorn/main/1/5/tolvane_story_01label1.lua: file: not a label script at a label address "
              "(ROUTE/SERIES/CHAPTER/EPISODE/tolvane_story_<part>label<label>.lua)\n");

    // An episode folder alone is checked with addresses from the script folder above it.
    std::ostringstream out4, err4;
    EXPECT_EQ(runCheck({(dir.path() / "scripts/kalvorn/main/1/5").string(), cast}, out4, err4), 1);
    EXPECT_NE(out4.str().find("kalvorn/main/1/5/notes.txt: file:"), std::string::npos);

    std::ostringstream out5, err5;
    // A missing folder and a missing sheet give 2, apart from the 1 for faults that were found.
    EXPECT_EQ(runCheck({(dir.path() / "nothing").string(), cast}, out5, err5), 2);
    std::ostringstream out6, err6;
    EXPECT_EQ(runCheck({scripts, (dir.path() / "none.tsv").string()}, out6, err6), 2);
}

// A label is taken as the reader takes it, by the reader's own reading path: what the
// reader refuses (a link out of the script folder, a FIFO, past the bound of a label
// script) fails the check at its address, and what links to it has no script.
// titles.tsv is held to what the reader's own reader of it takes: each line it would
// refuse (a title past 16 characters, a character that reorders a line, blanks alone,
// an episode the story does not hold) is a fault, and one that is no file it reads too.
TEST(CheckCommand, HoldsTheTitlesToTheReadersRules) {
    test::TempDir dir;
    dir.write("content/cast.tsv", test::kCastText);
    for (const auto& f : compile({{A, kLibrary}})) dir.write("scripts/" + f.path, f.text);
    const std::string scripts = (dir.path() / "scripts").string();
    const std::string cast = (dir.path() / "content/cast.tsv").string();
    struct Case {
        const char* name;
        std::string titles;
        std::string faults;
    };
    // A title may belong to an episode or to a whole series, as kalvorn/side3001 shows. Each
    // broken line breaks one rule: 24 characters against 16, the right-to-left override U+202E,
    // two ideographic spaces, and a chapter 99. Lines are counted from 1.
    const Case cases[] = {
        {"good", "# a comment\nkalvorn/main/1/5\t図書室\nkalvorn/side3001\t眠れない夜\n", ""},
        {"broken lines",
         "kalvorn/main/1/5\tChapter one: the library\nkalvorn/main/1/6\t夜明\u202eの町\n"
         "kalvorn/main/1/7\t\u3000\u3000\nkalvorn/main/99/1\t題\n",
         "titles.tsv: titles: line 1: the title is empty, too long or not UTF-8\n"
         "titles.tsv: titles: line 2: the title holds a character that breaks a line\n"
         "titles.tsv: titles: line 3: the title is empty, too long or not UTF-8\n"
         "titles.tsv: titles: line 4: no episode or series kalvorn/main/99/1\n"},
    };
    for (const auto& c : cases) {
        dir.write("scripts/titles.tsv", c.titles);
        std::ostringstream out, err;
        EXPECT_EQ(runCheck({scripts, cast}, out, err), c.faults.empty() ? 0 : 1) << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), c.faults) << c.name;
    }
    fs::remove(dir.path() / "scripts/titles.tsv");
    ASSERT_EQ(::mkfifo((dir.path() / "scripts/titles.tsv").c_str(), 0600), 0);
    std::ostringstream out, err;
    // A titles file that cannot be read is a fault with exit code 1, unlike an unreadable cast
    // sheet, which gives 2.
    EXPECT_EQ(runCheck({scripts, cast}, out, err), 1);
    EXPECT_EQ(out.str(), "titles.tsv: titles: not read: titles.tsv is not a regular file\n");
}

TEST(CheckCommand, TakesALabelAsTheReaderDoes) {
    // Label 4 is the target of option 2 and lies inside part 1, so its loss shows at the choice
    // and as a gap, besides the fault about the file itself.
    const std::string label = "kalvorn/main/1/5/tolvane_story_1label4.lua";
    struct Case {
        const char* name;
        std::function<void(const test::TempDir&, const std::string&)> make;  // puts the case in place of label 4
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"a link to a copy outside the folder",
         [&](const test::TempDir& dir, const std::string& text) {
             dir.write("copy.lua", text);
             fs::create_symlink(dir.path() / "copy.lua", dir.path() / "scripts" / label);
         },
         "lies outside its folder"},
        {"a FIFO",
         [&](const test::TempDir& dir, const std::string&) {
             // Works because label 4 was not written: mkfifo needs a free name in a folder that
             // exists, and writing the other labels has made the folder.
             ASSERT_EQ(::mkfifo((dir.path() / "scripts" / label).c_str(), 0600), 0);
         },
         "is not a regular file"},
        {"a label padded past the bound",
         [&](const test::TempDir& dir, const std::string& text) {
             // Pads with line feeds to 65537 bytes, one past 64 KiB. A script longer than that
             // would make the unsigned count wrap, so label 4 has to stay small.
             dir.write("scripts/" + label, text + std::string((64 << 10) + 1 - text.size(), '\n'));
         },
         "is 65537 bytes, larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        dir.write("cast.tsv", test::kCastText);
        std::string text;
        for (const auto& f : compile({{A, kLibrary}})) {
            if (f.path == label) text = f.text;
            else dir.write("scripts/" + f.path, f.text);
        }
        // Fails if no compiled file has the path in label, which would leave the real label 4 in
        // place beside the case.
        ASSERT_FALSE(text.empty());
        c.make(dir, text);
        std::ostringstream out, err;
        EXPECT_EQ(runCheck({(dir.path() / "scripts").string(), (dir.path() / "cast.tsv").string()}, out, err), 1)
            << c.name;
        // The three faults come in address order: the option in label 2 that finds no script, the
        // refusal at label 4 itself, and the gap there, as the part still runs to label 5.
        EXPECT_EQ(out.str(), "kalvorn/main/1/5/1/2: links: option 2 names label4, which has no script\n"
                             "kalvorn/main/1/5/1/4: file: tolvane_story_1label4.lua " +
                                 c.fault +
                                 ", so the reader does not read it\n"
                                 "kalvorn/main/1/5/1/4: gaps: no script stands here, though the part runs to label 5\n")
            << c.name;
    }
}

TEST(CheckCommand, ACastSheetThatCannotBeReadIsAnIoErrorWithoutAWait) {
    test::TempDir dir;
    for (const auto& f : compile({{A, kLibrary}})) dir.write("scripts/" + f.path, f.text);
    const fs::path cast = dir.path() / "cast.tsv";
    // With no writer at the other end a plain open for reading would block, so coming back from
    // runCheck at all is part of the test.
    ASSERT_EQ(::mkfifo(cast.c_str(), 0600), 0);
    std::ostringstream out, err;
    EXPECT_EQ(runCheck({(dir.path() / "scripts").string(), cast.string()}, out, err), 2);
    EXPECT_EQ(err.str(), "storyc check: cannot read the cast sheet: " + cast.string() +
                             " is not a regular file (give it with --cast FILE)\n");
}

TEST(CheckCommand, WarningsDoNotFailTheCheck) {
    test::TempDir dir;
    dir.write("cast.tsv", test::kCastText);
    // Episode 7 ends without a fade-out and 8 fades in, which gives a warning at the seam.
    // Episodes 8 and 9 would not do in their place, as that pair is accepted without one.
    Files files = compile({{"kalvorn/main/3/7", "part 1\nlabel 1\n" + kCut + "> a\n"},
                           {"kalvorn/main/3/8", "part 1\nlabel 1\n" + kCut + "fadein\n> b\n"}});
    for (const auto& f : files) dir.write("scripts/" + f.path, f.text);
    std::ostringstream out, err;
    EXPECT_EQ(runCheck({(dir.path() / "scripts").string(), (dir.path() / "cast.tsv").string()}, out, err), 0);
    EXPECT_NE(out.str().find(": seam: warning: "), std::string::npos);
    EXPECT_NE(err.str().find("0 faults, 1 warning\n"), std::string::npos);
}

// The answer is worked out from the folder names; the test creates none of these paths. Route,
// series, chapter and episode come off the end when they form an address, so
// scripts/kalvorn/side3005/2/4 loses four names.
TEST(CheckCommand, FindsTheScriptFolderAboveARouteSeriesChapterOrEpisode) {
    EXPECT_EQ(scriptRootOf("/x/scripts"), "/x/scripts");
    EXPECT_EQ(scriptRootOf("/x/scripts/"), "/x/scripts");
    EXPECT_EQ(scriptRootOf("/x/scripts/kalvorn"), "/x/scripts");
    EXPECT_EQ(scriptRootOf("/x/scripts/kalvorn/side3005"), "/x/scripts");
    EXPECT_EQ(scriptRootOf("/x/scripts/kalvorn/side3005/2"), "/x/scripts");
    EXPECT_EQ(scriptRootOf("/x/scripts/kalvorn/side3005/2/4"), "/x/scripts");
    // A folder that only happens to lie below one named like a route is a script folder itself.
    EXPECT_EQ(scriptRootOf("/home/kalvorn/work/scripts"), "/home/kalvorn/work/scripts");
    EXPECT_EQ(scriptRootOf("/x/kalvorn/scripts"), "/x/kalvorn/scripts");
}

}  // namespace
}  // namespace storyc
