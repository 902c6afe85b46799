/*
 * Checks which labels can come after a given one, and which pictures those labels would need.
 * Commands are parsed from script text and handed to labelsAfter directly. picturesAfter gets a
 * read function as well, so the tests can serve label files from a temporary ScriptFolder and
 * count the reads. Every comparison is on whole vectors, so the order of the results matters as
 * much as their content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/next_labels.h"
#include "fixture.h"

namespace story {
namespace {

using testing::ScriptFolder;
using testing::textLabel;

// The parse result is unwrapped without a check, so only well-formed addresses may be passed in.
LabelAddress at(const std::string& address) { return LabelAddress::parse(address).value(); }

// Keeps the order of the texts, which matters because the flow is read from a label's closing
// commands.
std::vector<ScriptCommand> commands(const std::vector<std::string>& texts) {
    std::vector<ScriptCommand> out;
    for (const auto& t : texts) out.push_back(parseCommand(t).value());
    return out;
}

struct AfterCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    std::string label;
    std::vector<std::string> tail;  // the label's last commands
    // Expected addresses in the order labelsAfter must return them.
    std::vector<std::string> next;
};

class LabelsAfter : public ::testing::TestWithParam<AfterCase> {};

TEST_P(LabelsAfter, FollowTheLinksAndStoryOrder) {
    const auto& c = GetParam();
    std::vector<std::string> expected;
    // The tail is wrapped in a whole text label, so the links have to be found behind ordinary
    // staging and text commands.
    for (const auto& a : labelsAfter(at(c.label), commands(textLabel("SWA('1');", "あ", c.tail)))) {
        expected.push_back(a.toString());
    }
    EXPECT_EQ(expected, c.next);
}

// A named target replaces the last number of the address: 'label2' in 1/5/1/1 gives 1/5/1/2. With
// EEN('NULL') the next address comes from elsewhere: CSK('2') in 1/5/1/4 leads to 1/5/2/1, and
// without a CSK story order decides, as from 3/7 to 4/1 in the prologue.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelsAfter,
    ::testing::Values(
        AfterCase{"NextLabel", "kalvorn/main/1/5/1/1", {"EEN('label2');"}, {"kalvorn/main/1/5/1/2"}},
        AfterCase{"EveryOptionOfAChoice", "kalvorn/main/1/5/1/2",
                  {"IFA('1','1','1');", "IFN('a','b','c');", "IFT('label3','label4','label5');", "IFS();",
                   "EEN('NULL');"},
                  {"kalvorn/main/1/5/1/3", "kalvorn/main/1/5/1/4", "kalvorn/main/1/5/1/5"}},
        AfterCase{"RunEndRejoinsItsPart", "kalvorn/main/1/5/1/4", {"CSK('2');", "EEN('NULL');"},
                  {"kalvorn/main/1/5/2/1"}},
        AfterCase{"ProloguePartSeam", "prologue/main/1/1/3/7", {"EEN('NULL');"}, {"prologue/main/1/1/4/1"}},
        // The reader picks the route: any route's first entry label can follow.
        AfterCase{"PrologueEndLeadsToEveryRoute", "prologue/main/1/1/19/2", {"EEN('NULL');"},
                  {"kalvorn/main/1/1/1/1", "sethmire/main/1/1/1/1", "orlavin/main/1/1/1/1", "tamrizel/main/1/1/1/1"}},
        AfterCase{"EpisodeEndGoesToTheNextEntry", "kalvorn/main/1/5/2/1", {"FOU('0','0','0');", "EEN('NULL');"},
                  {"kalvorn/main/1/6/1/1"}},
        // Which version follows is the reader's decision: both entry labels can.
        AfterCase{"BeforeAFinaleBothVersions", "kalvorn/main/4/28/1/3", {"EEN('NULL');"},
                  {"kalvorn/main/4/29/1/1", "kalvorn/main/4/29/50/1"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The lambda holds its own copy of the root path, but the folder's files must still be on disk
// when it is called.
ReadLabelFile reader(const ScriptFolder& folder) {
    return [root = folder.path()](const std::string& file) -> std::optional<std::string> {
        // Binary mode hands the bytes over unchanged, with no line-ending translation.
        std::ifstream in(root + "/" + file, std::ios::binary);
        // A file that can't be opened gives nullopt, while an empty one gives an empty string, so
        // the two stay distinct.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

TEST(PicturesAfter, ListsThePicturesOfEveryLabelThatCanFollowOnce) {
    ScriptFolder f;
    const auto choice = textLabel("SWA('1');", "あ",
                                  {"IFA('1','1','1');", "IFN('a','b','c');", "IFT('label3','label4','label5');",
                                   "IFS();", "EEN('NULL');"});
    f.label("kalvorn/main/1/5/1/2", {"adv/g01_s001_t1.jpg"}, {}, choice);
    f.label("kalvorn/main/1/5/1/3", {"adv/g01_s001_t1.jpg", "chara/qk_01a_up.png"}, {},
            textLabel("SWA('1');", "い", {"CSK('2');", "EEN('NULL');"}));
    f.label("kalvorn/main/1/5/1/4", {"adv/g02_s001_t1.jpg", "chara/qk_01a_up.png"}, {},
            textLabel("SWA('1');", "う", {"CSK('2');", "EEN('NULL');"}));
    f.label("kalvorn/main/1/5/1/5", {"adv/g03_s001_t1.jpg"}, {}, textLabel("SWA('1');", "え", {"CSK('2');", "EEN('NULL');"}));
    // Pictures come in order of first appearance: label 3 brings g01 and qk_01a_up, label 4 adds
    // only g02 because qk_01a_up is already listed, and label 5 adds g03.
    EXPECT_EQ(picturesAfter(at("kalvorn/main/1/5/1/2"), commands(choice), reader(f)),
              (std::vector<std::string>{"adv/g01_s001_t1.jpg", "chara/qk_01a_up.png", "adv/g02_s001_t1.jpg",
                                        "adv/g03_s001_t1.jpg"}));
    // Looks one step ahead only: label 2 follows, so its picture is listed, but those of labels 3
    // to 5 behind its choice are not. Label 1 has no file in this folder, since its commands are
    // passed in.
    EXPECT_EQ(picturesAfter(at("kalvorn/main/1/5/1/1"), commands(textLabel("SWA('1');", "あ", {"EEN('label2');"})),
                            reader(f)),
              std::vector<std::string>{"adv/g01_s001_t1.jpg"});
}

TEST(PicturesAfter, TheFlowComesFromTheCommandsTheEngineRanNotFromTheFileAgain) {
    // The label's own file lists thousands of targets in a command list that is not
    // what ran (its function starts another); the read-ahead takes the three that did,
    // and reads no other file than theirs.
    ScriptFolder f;
    std::string targets;
    // Gives 4992 quoted names, from 'label100000' down to 'label95009', with a comma before all
    // but the first.
    for (int n = 100000; n > 95008; --n) targets += (targets.empty() ? "'label" : ",'label") + std::to_string(n) + "'";
    f.raw("kalvorn/main/1/5/1/2", R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":[],"sounds":[]})",
          " [\"IFT(" + targets + ");\"] ");
    // Each target gets a picture of its own, so the result shows exactly which files were used.
    for (int n = 3; n <= 5; ++n) {
        f.label("kalvorn/main/1/5/1/" + std::to_string(n), {"adv/g0" + std::to_string(n) + "_s001_t1.jpg"}, {},
                textLabel("SWA('1');", "い", {"EEN('NULL');"}));
    }
    std::vector<std::string> read;
    const ReadLabelFile files = reader(f);
    const auto ran = commands(textLabel("SWA('1');", "あ",
                                        {"IFA('1','1','1');", "IFN('a','b','c');", "IFT('label3','label4','label5');",
                                         "IFS();", "EEN('NULL');"}));
    EXPECT_EQ(picturesAfter(at("kalvorn/main/1/5/1/2"), ran,
                            [&](const std::string& file) {
                                // Recorded before the read, so a request for a missing file would
                                // count too.
                                read.push_back(file);
                                return files(file);
                            }),
              (std::vector<std::string>{"adv/g03_s001_t1.jpg", "adv/g04_s001_t1.jpg", "adv/g05_s001_t1.jpg"}));
    // Three reads for three targets: a fourth would mean that the starting label's file, or some
    // other, had been opened.
    EXPECT_EQ(read.size(), 3u);
    // However many targets a list of commands names, no more labels than a choice has
    // or story order brings are read ahead.
    std::vector<ScriptCommand> many = commands({"EEN('NULL');"});
    // Inserted at the front so that EEN('NULL') stays the last command.
    many.insert(many.begin(), parseCommand("IFT(" + targets + ");").value());
    EXPECT_LE(labelsAfter(at("kalvorn/main/1/5/1/2"), many).size(), kMostLabelsAhead);
}

TEST(PicturesAfter, AFileOutOfTheFixedFormGivesNothing) {
    const std::string descriptor =
        R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s001_t1.jpg"],"sounds":[]})";
    struct Case {
        const char* name;
        std::string nextFile;  // empty: no file at all
    };
    // Holds the second statement and the function, so a case can vary the opening alone.
    const std::string body = "\nlocal b = [[ [] ]]\nfunction story_1100010005()\nend\n";
    const std::vector<Case> cases = {
        {"Missing", ""},
        {"CommentFirst", "-- note\nlocal a = [[" + descriptor + "]]" + body},
        {"DescriptorOutOfGrammar", "local a = [[{\"images\":[\"../x.jpg\"]}]]" + body},
        {"NoSecondStatement", "local a = [[" + descriptor + "]]\nfunction story_1100010005()\nend\n"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        f.label("kalvorn/main/1/5/1/1", {}, {}, textLabel("SWA('1');", "あ", {"EEN('label2');"}));
        // With an empty text nothing is written, and the reader answers nullopt for label 2.
        if (!c.nextFile.empty()) f.write("kalvorn/main/1/5/1/2", c.nextFile);
        EXPECT_EQ(picturesAfter(at("kalvorn/main/1/5/1/1"), commands({"EEN('label2');"}), reader(f)),
                  std::vector<std::string>{})
            << c.name;
    }
    // The same folder with the file in its form does list the picture.
    ScriptFolder f;
    f.label("kalvorn/main/1/5/1/1", {}, {}, textLabel("SWA('1');", "あ", {"EEN('label2');"}));
    f.write("kalvorn/main/1/5/1/2", "local a = [[" + descriptor + "]]" + body);
    // Shows that the empty results above come from the form of the file and not from the link or
    // the folder setup.
    EXPECT_EQ(picturesAfter(at("kalvorn/main/1/5/1/1"), commands({"EEN('label2');"}), reader(f)),
              std::vector<std::string>{"adv/g01_s001_t1.jpg"});
}

}  // namespace
}  // namespace story
