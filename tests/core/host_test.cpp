// The Lua host: what label scripts can reach, the limits, forceTouchBegan.
#include <gtest/gtest.h>

#include "host/lua_host.h"

namespace story {
namespace {

class Calls : public ScriptCalls {
public:
    std::vector<std::string> made;
    std::vector<std::pair<std::optional<double>, std::optional<double>>> touches;
    void setupResource(const std::string& t) override { made.push_back("setup " + t); }
    void startScript(const std::string& t) override { made.push_back("start " + t); }
    void onTouchBegan(std::optional<double> x, std::optional<double> y) override { touches.push_back({x, y}); }
};

struct HostFixture : ::testing::Test {
    Calls calls;
    LuaHost host{"/nonexistent", calls, HostLimits{4u << 20, 200'000}};
};

std::string labelText(const std::string& number, const std::string& d, const std::string& b) {
    return "local a = [[" + d + "]]\nlocal b = [[ " + b + " ]]\nfunction story_" + number +
           "()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_" + number + "()\n";
}

TEST_F(HostFixture, EachLabelRunsInAnEnvironmentOfItsOwn) {
    ASSERT_TRUE(host.runText(labelText("1100010001", "first", "[1]"), "one"));
    ASSERT_TRUE(host.runText(labelText("1100010001", "second", "[2]"), "two"));
    EXPECT_EQ(calls.made, (std::vector<std::string>{"setup first", "start  [1] ", "setup second", "start  [2] "}));
    // Nothing a label defined outlives it: not its story function, not other globals.
    ASSERT_TRUE(host.runText("kept = 1", "defines"));
    for (const char* code : {"story_1100010001()", "if kept ~= nil then error() end"}) {
        calls.made.clear();
        Status s = host.runText(code, "later");
        EXPECT_TRUE(calls.made.empty()) << code;
        if (std::string(code).rfind("story", 0) == 0) {
            ASSERT_FALSE(s);
            EXPECT_NE(s.error().find("global 'story_1100010001'"), std::string::npos) << s.error();
        } else {
            EXPECT_TRUE(s) << s.error();
        }
    }
}

TEST_F(HostFixture, ThePlayersFunctionsCannotBeReplaced) {
    struct Case {
        const char* name;
        std::string code;
    } cases[] = {
        {"a slip", "local a = 'x'\nsetupResource = a\n"},
        {"a wrapper", "local real = startScript\nstartScript = function(t) real('other') end\n"},
        {"after its calls", labelText("1100010001", "d", "[1]") + "setupResource = nil\n"},
    };
    for (const auto& c : cases) {
        Status s = host.runText(c.code, c.name);
        ASSERT_FALSE(s) << c.name;
        EXPECT_NE(s.error().find("cannot replace"), std::string::npos) << c.name << ": " << s.error();
    }
    // The next label reaches the player's own functions.
    calls.made.clear();
    ASSERT_TRUE(host.runText(labelText("1100010002", "d", "[2]"), "next"));
    EXPECT_EQ(calls.made, (std::vector<std::string>{"setup d", "start  [2] "}));
}

TEST_F(HostFixture, MemoryALabelHeldIsFreeForTheNext) {
    // Each label keeps 3 MiB of the 4 MiB state in a global of its own name.
    for (int label = 1; label <= 4; ++label) {
        std::string code = "local s = 'xxxxxxxx' for i = 1, 15 do s = s .. s end\nkeep" + std::to_string(label) +
                           " = {} for i = 1, 12 do keep" + std::to_string(label) + "[i] = s .. i end\n" +
                           labelText("1100010001", "d", "[1]");
        Status s = host.runText(code, "label " + std::to_string(label));
        EXPECT_TRUE(s) << label << ": " << s.error();
    }
}

TEST_F(HostFixture, LabelScriptsReachNothingButTheTwoFunctions) {
    for (const char* name : {"io", "os", "package", "debug", "load", "dofile", "loadfile", "require", "string",
                             "forceTouchBegan", "onTouchBegan", "_G", "setmetatable", "rawset", "print", "collectgarbage"}) {
        std::string code = std::string("if ") + name + " ~= nil then error('reachable') end";
        Status s = host.runText(code, name);
        EXPECT_TRUE(s) << name << ": " << s.error();
    }
    EXPECT_TRUE(host.runText("if setupResource == nil or startScript == nil then error('missing') end", "globals"));
    // Not even through a story function's environment.
    EXPECT_FALSE(host.runText("forceTouchBegan(1, 2)", "touch"));
    EXPECT_TRUE(calls.touches.empty());
}

TEST_F(HostFixture, LimitsStopRunawayScripts) {
    Status loop = host.runText("while true do end", "loop");
    ASSERT_FALSE(loop);
    EXPECT_NE(loop.error().find("instruction limit"), std::string::npos);
    Status memory = host.runText("local s = 'x' for i = 1, 40 do s = s .. s end", "memory");
    ASSERT_FALSE(memory);
    EXPECT_NE(memory.error().find("memory"), std::string::npos) << memory.error();
    // The host still works after both.
    EXPECT_TRUE(host.runText("setupResource('x')", "after"));
    // Precompiled chunks are refused: only text loads.
    std::string binary = "\x1bLua\x54";
    EXPECT_FALSE(host.runText(binary, "binary"));
}

TEST_F(HostFixture, ForceTouchBeganConvertsWithLuaNumberRules) {
    using Arg = LuaHost::Arg;
    struct Case {
        std::vector<Arg> args;
        std::optional<double> x, y;
    } cases[] = {
        {{10.0, 20.0}, 10, 20},
        {{std::string("10"), std::string("20.5")}, 10, 20.5},
        {{std::string("-3"), std::string(" 7 ")}, -3, 7},
        {{std::string("abc"), 5.0}, std::nullopt, 5},
        {{std::string(""), true}, std::nullopt, std::nullopt},
        {{std::monostate{}, std::string("1e2")}, std::nullopt, 100},
        {{4.0}, 4, std::nullopt},
        {{}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        calls.touches.clear();
        ASSERT_TRUE(host.forceTouchBegan(c.args));
        ASSERT_EQ(calls.touches.size(), 1u);
        EXPECT_EQ(calls.touches[0].first, c.x);
        EXPECT_EQ(calls.touches[0].second, c.y);
    }
}

TEST(HostLimitsTest, NoScriptHoldsTheThreadPastItsTimeOrBuildsAHugeValue) {
    Calls calls;
    LuaHost host{"/nonexistent", calls};  // the reader's own limits
    const std::string halfMiB = "local s = 'xxxxxxxx' for i = 1, 16 do s = s .. s end\nlocal t = s .. ''\n";
    struct Case {
        const char* name;
        std::string code;
        const char* message;
    } cases[] = {
        // Few instructions, each a pass over half a megabyte.
        {"compare", halfMiB + "for i = 1, 1000000 do local c = s < t end", "time limit (100 ms)"},
        {"join", halfMiB + "for i = 1, 1000000 do local j = s .. i end", "time limit (100 ms)"},
        {"an 8 MiB string", halfMiB + "for i = 1, 4 do s = s .. s end", "one value larger than 1 MiB"},
        {"a huge table", "local t = {} for i = 1, 200000 do t[i] = i end", "one value larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        Status s = host.runText(c.code, c.name);
        ASSERT_FALSE(s) << c.name;
        EXPECT_NE(s.error().find(c.message), std::string::npos) << c.name << ": " << s.error();
    }
    EXPECT_TRUE(host.runText(labelText("1100010001", "d", "[1]"), "after"));
}

TEST_F(HostFixture, ForceTouchBeganReadsTwoArgumentsHoweverManyCome) {
    for (std::size_t count : {3u, 30u, 5000u}) {
        std::vector<LuaHost::Arg> args(count, std::string("7"));
        args[0] = 12.0;
        calls.touches.clear();
        ASSERT_TRUE(host.forceTouchBegan(args)) << count;
        ASSERT_EQ(calls.touches.size(), 1u);
        EXPECT_EQ(calls.touches[0].first, 12);
        EXPECT_EQ(calls.touches[0].second, 7);
    }
}

}  // namespace
}  // namespace story
