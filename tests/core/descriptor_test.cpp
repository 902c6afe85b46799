/*
 * Checks the plain data side of the core: the descriptor that names a label's pictures and clip,
 * the addresses that lead to label scripts, and the text helpers for names, lines and widths.
 * Descriptors are built as JSON text and go through the real parser, so key names, list limits and
 * path rules are tested together. The address and text tests call pure functions and share no
 * state with them.
 */
#include <gtest/gtest.h>

#include "core/descriptor.h"
#include "core/label_address.h"
#include "core/texts.h"

namespace story {
namespace {

// The two lists are pasted in as raw JSON, so a test can pass a malformed list such as [3] while
// the node tree around it stays valid.
std::string descriptor(const std::string& images, const std::string& sounds) {
    return std::string("{\"nodes\":") + kNodeTreeJson + ",\"images\":" + images + ",\"sounds\":" + sounds + "}";
}

// Order matters because pictures are later found by position. Empty lists are valid, so a label
// may have no picture or no clip. In the longest path, "chara/" and ".png" take 10 bytes and the
// letters fill the rest, reaching the limit exactly.
TEST(Descriptor, ReadsPicturesAndClipInOrder) {
    auto d = parseDescriptor(descriptor(R"(["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_direct243.jpg"])",
                                        R"(["sound/qk_04_3130_01p.mp3"])"));
    ASSERT_TRUE(d) << d.error();
    EXPECT_EQ(d->images.size(), 3u);
    EXPECT_EQ(d->images[2], "chara/qk_direct243.jpg");
    EXPECT_EQ(d->sounds[0], "sound/qk_04_3130_01p.mp3");
    EXPECT_TRUE(parseDescriptor(descriptor("[]", "[]")));
    EXPECT_TRUE(parseDescriptor(descriptor("[]", R"(["sound/qk_05_07SH_01.mp3"])")));
    // The longest path that may be named.
    EXPECT_TRUE(parseDescriptor(descriptor("[\"chara/" + std::string(kMostAssetPathBytes - 10, 'a') + ".png\"]", "[]")));
}

// The path rows cover climbing out with "..", absolute paths, a sound among the images, upper-case
// letters, an unlisted file type and a non-string. With a limit of 96 bytes, 87 letters between
// "chara/" and ".png" make 97 and are refused, one more than the longest path accepted above.
TEST(Descriptor, RejectsBadFormsAndUnsafePaths) {
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"[1,2]", "not a JSON object"},
        {R"({"nodes":{},"images":[],"sounds":[]})", "node tree"},
        {descriptor("[]", "[]").insert(1, "\"extra\":1,"), "unknown key"},
        {descriptor(R"(["adv/a.jpg","adv/b.jpg","adv/c.jpg","adv/d.jpg","adv/e.jpg","adv/f.jpg"])", "[]"), "more than 5"},
        {descriptor("[]", R"(["sound/a.mp3","sound/b.mp3"])"), "more than 1"},
        {descriptor(R"(["adv/../secret.jpg"])", "[]"), "outside the asset folders"},
        {descriptor(R"(["/etc/passwd.jpg"])", "[]"), "outside the asset folders"},
        {descriptor(R"(["sound/a.mp3"])", "[]"), "outside the asset folders"},
        {descriptor(R"(["adv/A.jpg"])", "[]"), "outside the asset folders"},
        {descriptor(R"(["adv/a.gif"])", "[]"), "outside the asset folders"},
        {descriptor("[]", R"(["sound/../../x.mp3"])"), "outside the asset folders"},
        {descriptor("[3]", "[]"), "outside the asset folders"},
        {descriptor("[\"adv/" + std::string(60000, 'a') + ".jpg\"]", "[]"), "longer than an asset's (96 bytes)"},
        {descriptor("[]", "[\"sound/" + std::string(60000, 'a') + ".mp3\"]"), "longer than an asset's"},
        {descriptor("[\"chara/" + std::string(kMostAssetPathBytes - 9, 'a') + ".png\"]", "[]"), "longer than"},
        {R"({"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":{},"sounds":[]})", "not a list"},
    };
    for (const auto& c : cases) {
        auto d = parseDescriptor(c.text);
        ASSERT_FALSE(d) << c.text.substr(0, 200);
        EXPECT_NE(d.error().find(c.message), std::string::npos) << c.text.substr(0, 200) << ": " << d.error();
        // The message must stay short even when the refused path has 60000 letters, so it cannot
        // simply quote its input.
        EXPECT_LT(d.error().size(), 300u) << d.error().substr(0, 300);
    }
}

// An address is an episode followed by a story and a label number; the last two go into the file
// name and the rest become folders. Parsing and printing must give back the same text.
TEST(LabelAddress, PathsAndStoryNumbers) {
    LabelAddress a{{"kalvorn", "main", 1, 1}, 1, 10};
    EXPECT_EQ(a.filePath(), "kalvorn/main/1/1/tolvane_story_1label10");
    LabelAddress p{{"prologue", "main", 1, 1}, 10, 1};
    EXPECT_EQ(p.filePath(), "prologue/main/1/1/tolvane_story_10label1");
    struct Case {
        EpisodeId episode;
        const char* number;
    } cases[] = {
        {{"sethmire", "main", 4, 18}, "1100040018"},
        {{"prologue", "main", 1, 1}, "1100010001"},
        {{"orlavin", "side3005", 2, 3}, "3300500020003"},
        {{"orlavin", "side3002", 1, 1}, "3300200010003"},
        {{"tamrizel", "side3004", 1, 1}, "3300400010004"},
        {{"prologue", "side3003", 1, 1}, "3300300010001"},
        {{"prologue", "side3007", 1, 1}, "3300700010001"},
    };
    for (const auto& c : cases) EXPECT_EQ(storyNumber(c.episode), c.number) << c.episode.toString();
    auto parsed = LabelAddress::parse("kalvorn/side3005/2/3/1/12");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->toString(), "kalvorn/side3005/2/3/1/12");
    // Refused are a missing part, an unknown first or second part, a leading zero, a zero story
    // number and a path that climbs upwards.
    for (const char* bad : {"kalvorn/main/1/1/1", "x/main/1/1/1/1", "kalvorn/side2999/1/1/1/1", "kalvorn/main/01/1/1/1",
                            "kalvorn/main/1/1/0/1", "../main/1/1/1/1"}) {
        EXPECT_FALSE(LabelAddress::parse(bad)) << bad;
    }
}

// Names go in during a single pass, so a last name that is itself "$FIRSTNAME" stays as typed
// instead of being replaced again. Empty text has no lines, but an empty line between two others
// is kept. Widths are in half units: "$LASTNAMEさん" is 8 for the variable plus 2 for each kana, 12
// in all.
TEST(Texts, NamesGoInOncePerPass) {
    EXPECT_EQ(putNames("$LASTNAME$FIRSTNAME", "山田", "花子"), "山田花子");
    EXPECT_EQ(putNames("$FIRSTNAMEさん、$LASTNAME", "山田", "花子"), "花子さん、山田");
    EXPECT_EQ(putNames("$LASTNAME", "$FIRSTNAME", "x"), "$FIRSTNAME");
    EXPECT_EQ(splitLines(""), std::vector<std::string>{});
    EXPECT_EQ(splitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    // Twenty full-width units are forty half units; ASCII half; a variable four units.
    EXPECT_EQ(textHalfUnits("あいう"), 6);
    EXPECT_EQ(textHalfUnits("ab c"), 4);
    EXPECT_EQ(textHalfUnits("$LASTNAMEさん"), 12);
    EXPECT_EQ(textHalfUnits("ｱｲ"), 4);  // half-width katakana count one unit each
}

}  // namespace
}  // namespace story
