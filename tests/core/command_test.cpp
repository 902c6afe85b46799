// The command splitter, the command-list reader and the label grammar.
#include <gtest/gtest.h>

#include "core/command.h"
#include "core/json_text.h"

namespace story {
namespace {

// Each row pairs a command text with the arguments it must give. Commas and brackets inside
// apostrophes are plain text, so 'a,b),(c' stays one argument. A backslash before an apostrophe
// keeps the argument open and is itself dropped, giving "it's mine, ok". Empty brackets give no
// arguments, while a pair of apostrophes with nothing between gives one empty argument; the two
// must not be confused.
TEST(ParseCommand, SplitsArgumentsOnlyOutsideQuotes) {
    struct Case {
        const char* text;
        Mnemonic mnemonic;
        std::vector<std::string> args;
    } cases[] = {
        {"KWA();", Mnemonic::KWA, {}},
        {"NAR('');", Mnemonic::NAR, {""}},
        {"SET('3','2');", Mnemonic::SET, {"3", "2"}},
        {"MES('(そうか、それで)');", Mnemonic::MES, {"(そうか、それで)"}},
        {"MES('a,b),(c');", Mnemonic::MES, {"a,b),(c"}},
        {"MES('it\\'s mine, ok');", Mnemonic::MES, {"it's mine, ok"}},
        {"NAM('$LASTNAME $FIRSTNAME');", Mnemonic::NAM, {"$LASTNAME $FIRSTNAME"}},
        {"IFN('(逃げる)','戦う','待つ');", Mnemonic::IFN, {"(逃げる)", "戦う", "待つ"}},
        {"MES('一\n二');", Mnemonic::MES, {"一\n二"}},
    };
    // A failed parse has no mnemonic or arguments to read, so the assertion leaves the test there;
    // the two checks after it only record a mismatch and let the later rows run.
    for (const auto& c : cases) {
        auto parsed = parseCommand(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(parsed->mnemonic, c.mnemonic) << c.text;
        EXPECT_EQ(parsed->args, c.args) << c.text;
    }
}

// The syntax leaves no room for blanks: one before the bracket or after a comma is refused, the
// latter because the next argument must begin with its apostrophe right away. Messages are matched
// by a fragment, so their wording may grow around it, but changing the fragment itself means
// changing the row.
TEST(ParseCommand, RejectsWhatIsOutsideTheSyntax) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"kwa();", "three upper-case letters"},
        {"ABC();", "unknown mnemonic ABC"},
        {"KWA()", "expected ';'"},
        {"KWA ();", "expected '('"},
        {"SET('1', '2');", "open with an apostrophe"},
        {"SET(1,2);", "open with an apostrophe"},
        {"MES('open);", "not closed"},
        {"KWA();;", "text after"},
        {"SET('1','1')x;", "expected ';'"},
    };
    for (const auto& c : cases) {
        auto parsed = parseCommand(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.message), std::string::npos) << c.text << ": " << parsed.error();
    }
}

TEST(CommandList, AcceptsBlanksEscapesAndTheRawLineFeed) {
    auto escaped = parseCommandList(" [\"MES('a\\nb\\u3000c');\",\"KWA();\"] ");
    auto raw = parseCommandList(" [\"MES('a\nb\\u3000c');\",\"KWA();\"] ");
    ASSERT_TRUE(escaped) << escaped.error();
    ASSERT_TRUE(raw) << raw.error();
    EXPECT_EQ(escaped.value()[0].args[0], "a\nb\u3000c");
    EXPECT_EQ(raw.value()[0].args[0], escaped.value()[0].args[0]);
    // A raw line feed between elements is plain white space.
    EXPECT_TRUE(parseCommandList("[\"KWA();\",\n\"KWA();\"]"));
    // A list holding anything but strings is refused as a whole, even when its first element is a
    // good command.
    EXPECT_FALSE(parseCommandList(" [\"KWA();\", 3] "));
    EXPECT_FALSE(parseCommandList(" {\"a\":1} "));
    // Only a line feed inside a string is rewritten. The escaped quote before it does not close
    // the string, so that line feed still counts as inside; the last one, after the closing
    // bracket, is left as it is.
    EXPECT_EQ(escapeRawLineFeeds("[\"a\\\"\nb\"]\n"), "[\"a\\\"\\nb\"]\n");
}

// Takes each result without checking it, so the texts given here must be valid commands.
std::vector<ScriptCommand> commands(std::initializer_list<const char*> texts) {
    std::vector<ScriptCommand> out;
    for (const char* t : texts) out.push_back(parseCommand(t).value());
    return out;
}

// Each tail is put behind the same opening and one text, so a failure points at the tail. The
// tails cover a plain jump, a fade-out, a clip stop, CSK and a choice, alone and in the
// combinations the grammar allows.
TEST(LabelGrammar, AcceptsEveryTailForm) {
    const std::vector<std::vector<const char*>> tails = {
        {"EEN('label2');"},
        {"FOU('0','0','0');", "EEN('NULL');"},
        {"STO('0');", "EEN('label2');"},
        {"STO('0');", "FOU('0','0','0');", "EEN('label2');"},
        {"CSK('2');", "EEN('NULL');"},
        {"FOU('0','0','0');", "CSK('2');", "EEN('NULL');"},
        {"STO('0');", "CSK('51');", "EEN('NULL');"},
        {"IFA('1','1','1');", "IFN('a','b','c');", "IFT('label2','label3','label4');", "IFS();", "EEN('NULL');"},
        {"IFA('1','1');", "IFN('a','b');", "IFT('label2','label3');", "IFS();", "STO('0');", "EEN('NULL');"},
    };
    for (const auto& tail : tails) {
        // A label that stops a clip must have started one, so PLA is added for just the tails with
        // STO('0'). It stands first in a tail, or fifth when the four choice commands come before
        // it; the size test keeps the short tails from being read past their end.
        bool voiced = std::string(tail[0]) == "STO('0');" || (tail.size() > 4 && std::string(tail[4]) == "STO('0');");
        std::vector<ScriptCommand> list = commands({"SWA('0');", "SET('1','1');", "MOV('3','0','0');", "SET('3','2');",
                                                    "SET('5','3');", "MOV('4','0','0');", "SET('4','4');", "FIN('0','0','0');"});
        // The clip command goes after the scene is shown and before the first text.
        if (voiced) list.push_back(parseCommand("PLA('1');").value());
        for (auto c : commands({"NAM('x');", "MES('y');", "KWA();"})) list.push_back(c);
        for (const char* t : tail) list.push_back(parseCommand(t).value());
        Status s = checkLabelGrammar(list);
        EXPECT_TRUE(s) << tail[0] << ": " << s.error();
    }
}

// Each list breaks the rule its message names, and the fragment shows that the refusal came from
// that rule and not from another. For example, IFA('1','1') with two targets but only IFN('a')
// fails on the caption count, and PLA('1') without a later STO fails on the clip left running.
TEST(LabelGrammar, RejectsBrokenOrder) {
    struct Case {
        std::vector<const char*> list;
        const char* message;
    } cases[] = {
        {{"SET('1','1');", "SWA('1');", "NAM('$OWNER');", "NAR('');", "KWA();", "EEN('NULL');"}, "opens with SWA('0')"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "EEN('NULL');"}, "one to nine texts"},
        {{"SWA('0');", "SET('1','1');", "MOV('4','0','0');", "SET('4','2');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "EEN('NULL');"}, "MOV('3','0','0')"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "SCR('1','1','7');", "NAM('a');", "MES('b');", "KWA();", "EEN('NULL');"}, "only in a label with FIT"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "EEN('NULL');"}, "followed by KWA()"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "NAR('b');", "KWA();", "EEN('NULL');"}, "plate other than $OWNER"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "STO('0');", "EEN('NULL');"}, "only in a label that plays a clip"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "PLA('1');", "NAM('a');", "MES('b');", "KWA();", "EEN('NULL');"}, "stops it with STO"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "CSK('2');", "EEN('label2');"}, "ends with EEN('NULL')"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "IFA('1','1');", "IFN('a');", "IFT('label2','label3');", "IFS();", "EEN('NULL');"}, "one caption per option"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "IFA('1','1');", "IFN('a','b');", "IFT('label2','label3');", "IFS();", "FOU('0','0','0');", "EEN('NULL');"}, "does not fade out"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "EEN('lab');"}, "not a label name"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('a');", "MES('b');", "KWA();", "EEN('NULL');", "KWA();"}, "nothing stands after EEN"},
        {{"SWA('0');", "SET('1','1');", "SWA('1');", "KWA();", "EEN('NULL');"}, "one to nine texts"},
    };
    // Every command here parses by itself; only the order or the combination is wrong, so the
    // refusal has to come from the grammar check.
    for (const auto& c : cases) {
        std::vector<ScriptCommand> list;
        for (const char* t : c.list) list.push_back(parseCommand(t).value());
        Status s = checkLabelGrammar(list);
        ASSERT_FALSE(s) << c.message;
        EXPECT_NE(s.error().find(c.message), std::string::npos) << s.error();
    }
    // Ten texts are one too many; the bare tap wait stands only on an empty stage.
    std::vector<ScriptCommand> ten = commands({"SWA('0');", "SET('1','1');", "SWA('1');"});
    // Every round adds one complete text with its name plate and tap wait, so the list is well
    // formed except for its count: ten against a limit of nine.
    for (int i = 0; i < 10; ++i) {
        for (auto c : commands({"NAM('$OWNER');", "NAR('');", "KWA();"})) ten.push_back(c);
    }
    ten.push_back(parseCommand("EEN('NULL');").value());
    EXPECT_FALSE(checkLabelGrammar(ten));
    // There is no SET between the two SWA commands here. The same lone KWA after SET('1','1') is
    // refused in the table above for having no text.
    EXPECT_TRUE(checkLabelGrammar(commands({"SWA('0');", "SWA('1');", "KWA();", "EEN('label3');"})));
}

// Label numbers start at 1, which leaves 0 free to mean "not a label name". A leading zero is
// refused too, so each number has a single spelling.
TEST(LabelNumber, ReadsLabelNames) {
    EXPECT_EQ(labelNumber("label1"), 1);
    EXPECT_EQ(labelNumber("label46"), 46);
    for (const char* bad : {"label", "label0", "label01", "Label1", "label1x", "NULL"}) EXPECT_EQ(labelNumber(bad), 0) << bad;
}

}  // namespace
}  // namespace story
