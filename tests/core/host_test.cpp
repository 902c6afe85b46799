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

TEST_F(HostFixture, ALaterLabelReplacesTheStoryFunction) {
    auto label = [](const char* d, const char* b) {
        return std::string("local a = [[") + d + "]]\nlocal b = [[ " + b +
               " ]]\nfunction story_1100010001()\n\tsetupResource(a)\n\tstartScript(b)\nend\nstory_1100010001()\n";
    };
    ASSERT_TRUE(host.runText(label("first", "[1]"), "one"));
    ASSERT_TRUE(host.runText(label("second", "[2]"), "two"));
    // Calling the story function again makes the second label's calls.
    ASSERT_TRUE(host.runText("story_1100010001()", "again"));
    EXPECT_EQ(calls.made, (std::vector<std::string>{"setup first", "start  [1] ", "setup second", "start  [2] ",
                                                    "setup second", "start  [2] "}));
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

}  // namespace
}  // namespace story
