// The Lua host: what label scripts can reach, the limits, forceTouchBegan.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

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
        std::string code = "local s = 'xxxxxxxx' for i = 1, 12 do s = s .. s end\nkeep" + std::to_string(label) +
                           " = {} for i = 1, 96 do keep" + std::to_string(label) + "[i] = s .. i end\n" +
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

double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Strings of NUL bytes: Lua compares them one NUL-separated piece at a time.
std::string nulString(int log2) {
    return "local p = {} p[0] = '\\0' for k = 1, " + std::to_string(log2) +
           " do p[k] = p[k - 1] .. p[k - 1] end\nlocal t = '' for k = " + std::to_string(log2) +
           ", 6, -1 do t = t .. p[k] end p = nil\n";
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

#ifdef STORY_SANITIZED
constexpr double kCpuSlackMs = 200;  // the sanitizers slow the host's own checks
#else
constexpr double kCpuSlackMs = 50;
#endif

TEST(HostLimitsTest, NoScriptHoldsTheThreadPastItsTimeOrBuildsAHugeValue) {
    Calls calls;
    LuaHost host{"/nonexistent", calls};  // the reader's own limits
    const std::string longText = "local s = 'xxxxxxxx' for i = 1, 12 do s = s .. s end\nlocal t = s .. ''\n";
    struct Case {
        const char* name;
        std::string code;
        const char* message;
    } cases[] = {
        // Few instructions, each a pass over 32 KiB.
        {"compare", longText + "for i = 1, 1000000 do local c = s < t end", "time limit (100 ms)"},
        {"join", longText + "for i = 1, 1000000 do local j = s .. i end", "time limit (100 ms)"},
        // Each compare of 64 KiB of NULs costs about half a millisecond.
        {"64 KiB of NULs compared", nulString(15) + repeated("if t < t then end ", 2000), "time limit (100 ms)"},
        {"a MiB of NULs to compare", nulString(19) + repeated("if t < t then end ", 60), "one string larger than 64 KiB"},
        {"an 8 MiB string", longText + "for i = 1, 8 do s = s .. s end", "one string larger than 64 KiB"},
        {"a huge table", "local t = {} for i = 1, 200000 do t[i] = i end", "one value larger than 1 MiB"},
        {"deep recursion", "local function f(n) return 1 + f(n + 1) end f(1)", "calls nest so deep"},
    };
    for (const auto& c : cases) {
        const double started = threadCpuMs();
        Status s = host.runText(c.code, c.name);
        const double took = threadCpuMs() - started;
        ASSERT_FALSE(s) << c.name;
        EXPECT_NE(s.error().find(c.message), std::string::npos) << c.name << ": " << s.error();
        // No single step of a script costs more than a small part of the bound.
        EXPECT_LT(took, 100 + kCpuSlackMs) << c.name;
    }
    EXPECT_TRUE(host.runText(labelText("1100010001", "d", "[1]"), "after"));
}

// Spends `ms` of this thread's CPU time.
void burnCpu(double ms) {
    const double until = threadCpuMs() + ms;
    while (threadCpuMs() < until) {
    }
}

// The time bound counts the script's own work: time the process is off the CPU, or the
// player spends inside the script's calls, is not the script's.
class TimedCalls : public Calls {
public:
    std::function<void()> onSetup, onStart;
    void setupResource(const std::string& t) override {
        Calls::setupResource(t);
        if (onSetup) onSetup();
    }
    void startScript(const std::string& t) override {
        Calls::startScript(t);
        if (onStart) onStart();
    }
};

// About 20 ms of the script's own work, and then the two calls of a label.
const std::string kBusyLabel = "setupResource('d')\nlocal x = 0 for i = 1, 1500000 do x = x + i end\nstartScript('b')\n";

TEST(HostTimeTest, ALabelHeldOffTheCpuStillRunsClean) {
    TimedCalls calls;
    LuaHost host{"/nonexistent", calls, HostLimits{16u << 20, 50'000'000}};
    // A listener that sleeps inside the calls.
    calls.onSetup = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    calls.onStart = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
    const auto started = std::chrono::steady_clock::now();
    Status slept = host.runText(kBusyLabel, "sleeping listener");
    EXPECT_TRUE(slept) << slept.error();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(600));

    // The whole process stopped for 400 ms while the script computes: a child stops it
    // as soon as the script's first call has returned.
    int go[2], stopping[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(stopping), 0);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char c;
        if (::read(go[0], &c, 1) != 1) ::_exit(1);
        if (::write(stopping[1], "s", 1) != 1) ::_exit(1);
        ::kill(parent, SIGSTOP);
        const timespec held{0, 400'000'000};
        ::nanosleep(&held, nullptr);
        ::kill(parent, SIGCONT);
        ::_exit(0);
    }
    calls.onSetup = [&] {
        char c;
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        ASSERT_EQ(::read(stopping[0], &c, 1), 1);
    };
    int status = 0;
    calls.onStart = [&] { ::waitpid(child, &status, 0); };  // the hold has ended by now
    const auto stoppedAt = std::chrono::steady_clock::now();
    Status stopped = host.runText(kBusyLabel, "stopped process");
    EXPECT_TRUE(stopped) << stopped.error();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GE(std::chrono::steady_clock::now() - stoppedAt, std::chrono::milliseconds(400));
    for (int fd : {go[0], go[1], stopping[0], stopping[1]}) ::close(fd);

    // Yet the script's own work is bounded as before.
    Status loop = host.runText("local x = 0 while true do x = x + 1 end", "loop");
    ASSERT_FALSE(loop);
    EXPECT_NE(loop.error().find("time limit (100 ms)"), std::string::npos) << loop.error();
}

TEST(HostTimeTest, ThePlayersWorkOnTheCallsHasABoundOfItsOwn) {
    TimedCalls calls;
    LuaHost host{"/nonexistent", calls, HostLimits{16u << 20, 50'000'000}};
    struct Case {
        const char* name;
        double setupMs, startMs;
        const char* message;  // nullptr: runs clean
    } cases[] = {
        // With the script's own 20 ms, more than either bound alone.
        {"each within its bound", 45, 45, nullptr},
        {"the player past its bound", 60, 60, "the player's work on the script's calls ran past its time limit (100 ms)"},
    };
    for (const auto& c : cases) {
        calls.onSetup = [&] { burnCpu(c.setupMs); };
        calls.onStart = [&] { burnCpu(c.startMs); };
        Status s = host.runText(kBusyLabel, c.name);
        if (!c.message) {
            EXPECT_TRUE(s) << c.name << ": " << s.error();
        } else {
            ASSERT_FALSE(s) << c.name;
            EXPECT_NE(s.error().find(c.message), std::string::npos) << c.name << ": " << s.error();
        }
    }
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
