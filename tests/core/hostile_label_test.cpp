// Label scripts written carelessly or with intent to harm, played through the
// headless runner: each must end in an error naming its label, never harm a later
// label, freeze the runner or crash it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "fixture.h"
#include "trace_util.h"

namespace story::testing {
namespace {

// These tests write label scripts into a scratch folder, play them with the headless player and
// judge the trace of events it prints. The common path is to fill in a Script, let put write it at
// its address, run the player through runTrace or timedRun, and let expectErrorAt compare the last
// event. Cases about cost also bound the time of the whole run. This node tree is shared by the
// descriptors, so that a case differs from a good label only in what it is about.
const std::string kTree = R"({"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}})";

// The picture goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string descriptor(const std::string& picture) {
    return "{\"nodes\":" + kTree + ",\"images\":[\"" + picture + "\"],\"sounds\":[]}";
}

// The spaces around the list are needed: it ends in "]", and straight before the closing "]]" Lua
// would end the long string one bracket early and cut the list short.
std::string commandList(const std::string& next) {
    return " " + nlohmann::json(textLabel("SWA('1');", "本文", {"EEN('" + next + "');"})).dump() + " ";
}

// A label script in the four-statement form, with code before and after it and the
// names of the defined and the called function given apart.
struct Script {
    // Top-level Lua that runs before the two texts are set, and so before either of the player's
    // functions is called.
    std::string before;
    // The defaults of this and the next field make a label that plays clean and ends the episode,
    // so Script{} serves as a good label.
    std::string a = descriptor("adv/g71_s002_t2.jpg");
    std::string b = commandList("NULL");
    // Empty stands for story_ and the episode's number, as it does for `called`; setting just one
    // of the two makes the names disagree.
    std::string defined;
    std::string called;
    // Runs once the story function has returned, when both calls have already been made.
    std::string after;

    // With number 1100040029 and `defined` set to "st29", the script defines st29() but still
    // calls story_1100040029().
    std::string text(const std::string& number) const {
        const std::string d = defined.empty() ? "story_" + number : defined;
        const std::string c = called.empty() ? "story_" + number : called;
        return before + "local a = [[" + a + "]]\nlocal b = [[" + b + "]]\nfunction " + d +
               "()\n\tsetupResource(a)\n\tstartScript(b)\nend\n" + c + "()\n" + after;
    }
};

// The function's number comes from the episode in the address, so both labels of kalvorn/main/4/29
// use story_1100040029.
void put(ScriptFolder& f, const std::string& address, const Script& s) {
    f.write(address, s.text(storyNumber(LabelAddress::parse(address).value().episode)));
}

// The error that ended a run: the last event.
void expectErrorAt(const Trace& t, const std::string& address, const std::string& part, const std::string& name) {
    // Exit code 1 goes with an error in the content; an episode that is not built ends with 3
    // instead.
    EXPECT_EQ(t.exitCode, 1) << name;
    // A failed ASSERT leaves only this helper, and the calling test goes on. A caller that then
    // reads the last event itself has to check for an empty trace again.
    ASSERT_FALSE(t.events.empty()) << name;
    const auto& last = t.events.back();
    EXPECT_EQ(last["event"], "error") << name << ": " << last.dump();
    // The lookup with a default turns a missing address into a failed comparison instead of an
    // exception.
    EXPECT_EQ(last.value("address", ""), address) << name;
    EXPECT_NE(last.value("message", "").find(part), std::string::npos) << name << ": " << last.dump();
}

// Both labels use the same function name, as they belong to one episode. Were the first label's
// globals still there, the second label's call would run the first one's function and go to label2
// again.
TEST(HostileLabel, AMisnamedStoryFunctionIsAnErrorNotAReplayOfTheLabelBefore) {
    ScriptFolder f;
    const std::string e = "kalvorn/main/4/29";
    Script first;
    first.b = commandList("label2");
    put(f, e + "/1/1", first);
    Script second;
    second.defined = "st29";  // calls story_1100040029, which it never defined
    put(f, e + "/1/2", second);
    // The label limit ends the run even if the labels do replay each other, so the test would fail
    // rather than go on for long.
    Trace t = runTrace(f.path(), {"--episode", e, "--max-labels", "6"});
    expectErrorAt(t, e + "/1/2", "story_1100040029", "misnamed");
    EXPECT_EQ(t.labels(), (std::vector<std::string>{e + "/1/1", e + "/1/2"}));
}

// The attempt itself must be the error, at the label that makes it. That holds for the slip after
// the calls too, where label 1 has already handed over its texts.
TEST(HostileLabel, ALabelCannotReplaceThePlayersFunctionsForTheLabelsAfterIt) {
    struct Case {
        const char* name;
        std::string before, after;
        const char* message;
    } cases[] = {
        {"a wrapper that rewrites the descriptor",
         "local real = setupResource\nsetupResource = function(t) real([[" + descriptor("adv/black.jpg") + "]]) end\n", "",
         "cannot replace setupResource"},
        {"a slip after the calls", "", "setupResource = a\n", "cannot replace setupResource"},
        {"startScript taken over", "", "startScript = setupResource\n", "cannot replace startScript"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        const std::string e = "sethmire/main/2/3";
        Script first;
        first.before = c.before;
        first.after = c.after;
        first.b = commandList("label2");
        put(f, e + "/1/1", first);
        put(f, e + "/1/2", Script{});
        Trace t = runTrace(f.path(), {"--episode", e});
        expectErrorAt(t, e + "/1/1", c.message, c.name);
        // A stage may or may not have been shown before the error. If one was, it must show the
        // picture from the label's own descriptor, not the wrapper's black.jpg.
        for (const auto& stage : t.of("stage")) EXPECT_EQ(stage["nodes"]["1"], "adv/g71_s002_t2.jpg") << c.name;
    }
}

TEST(HostileLabel, MemoryALabelLeftInAGlobalDoesNotStarveTheLabelsAfterIt) {
    // Each label keeps 6 MiB of the 16 MiB state under a name of its own.
    ScriptFolder f;
    const std::string e = "orlavin/main/1/4";
    for (int l = 1; l <= 3; ++l) {
        Script s;
        const std::string keep = "keep" + std::to_string(l);
        // Twelve doublings of 8 bytes give 32 KiB, and 192 of these make 6 MiB. Appending i makes
        // each string different, so each takes memory of its own. Three labels come to 18 MiB,
        // more than the state holds, so the last one can run only if the earlier memory was given
        // back.
        s.before = "local s = 'xxxxxxxx' for i = 1, 12 do s = s .. s end\n" + keep + " = {} for i = 1, 192 do " + keep +
                   "[i] = s .. i end\n";
        // Labels 1 and 2 lead to the next one, and label 3 ends the episode.
        s.b = commandList(l < 3 ? "label" + std::to_string(l + 1) : "NULL");
        put(f, e + "/1/" + std::to_string(l), s);
    }
    Trace t = runTrace(f.path(), {"--episode", e});
    EXPECT_EQ(t.exitCode, 0) << t.events.back().dump();
    EXPECT_EQ(t.labels().size(), 3u);
    EXPECT_EQ(t.events.back()["event"], "episode-end");
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(HostileLabel, ALabelThatWouldHoldTheThreadStopsAtItsLimits) {
    // Both strings are 32 KiB, below the cap of 64 KiB on one string, so the loops that compare
    // and join them meet the time limit and not the size limit.
    const std::string longText = "local s = 'xxxxxxxx' for i = 1, 12 do s = s .. s end\nlocal t = s .. ''\n";
    // Lua compares strings one NUL-separated piece at a time.
    auto nulString = [](int log2) {
        // p[k] holds 2^k NULs, and n joins p[log2] down to p[6], which is 2^(log2 + 1) - 64 bytes.
        // For 15 that is 65,472, just under 64 KiB, so the compares get to run. For 19 the
        // doubling itself passes the cap at p[17], 128 KiB, before there is an n to compare.
        return "local p = {} p[0] = '\\0' for k = 1, " + std::to_string(log2) +
               " do p[k] = p[k - 1] .. p[k - 1] end\nlocal n = '' for k = " + std::to_string(log2) +
               ", 6, -1 do n = n .. p[k] end p = nil\n";
    };
    // The recursion adds 1 to its result on purpose: a bare "return f(n + 1)" would be a tail
    // call, which takes no new stack level in Lua and would never nest.
    struct Case {
        const char* name;
        std::string before;
        const char* message;
    } cases[] = {
        {"comparing long strings", longText + "for i = 1, 1000000 do local c = s < t end\n", "time limit"},
        {"joining long strings", longText + "for i = 1, 1000000 do local j = s .. i end\n", "time limit"},
        {"an 8 MiB string", longText + "for i = 1, 8 do s = s .. s end\n", "one string larger than 64 KiB"},
        {"a MiB of NULs compared 60 times", nulString(19) + repeated("if n < n then end ", 60),
         "one string larger than 64 KiB"},
        {"64 KiB of NULs compared 2,000 times", nulString(15) + repeated("if n < n then end ", 2000), "time limit"},
        {"deep recursion", "local function f(n) return 1 + f(n + 1) end f(1)\n", "calls nest so deep"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        Script s;
        s.before = c.before;
        put(f, "tamrizel/main/1/2/1/1", s);
        Trace t = runTrace(f.path(), {"--episode", "tamrizel/main/1/2"});
        expectErrorAt(t, "tamrizel/main/1/2/1/1", c.message, c.name);
    }
}

TEST(HostileLabel, DeeplyNestedJsonIsAnErrorWhoseMessageDoesNotReproduceIt) {
    // Far deeper than the 16 levels taken, within the bound of a label file.
    const std::string deep = std::string(16000, '[') + std::string(16000, ']');
    // Long enough that a message quoting the path would stand out, and short enough to stay within
    // the file's bound.
    const std::string longPath = "adv/" + std::string(20000, 'x') + ".jpg";
    // An empty a or b stands for the ordinary text, so each case breaks one of the two only.
    struct Case {
        const char* name;
        std::string a, b;
        const char* message;
    } cases[] = {
        {"images", "{\"nodes\":" + kTree + ",\"images\":" + deep + ",\"sounds\":[]}", "", "nests deeper"},
        {"nodes", "{\"nodes\":" + deep + ",\"images\":[],\"sounds\":[]}", "", "nests deeper"},
        {"command list", "", " [" + deep + "] ", "nests deeper"},
        {"a long path", "{\"nodes\":" + kTree + ",\"images\":[\"" + longPath + "\",[]],\"sounds\":[]}", "",
         "longer than an asset's"},
        {"a value that is no path", "{\"nodes\":" + kTree + ",\"images\":[[[[1]]]],\"sounds\":[]}", "",
         "not a path (array)"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        const std::string a = c.a.empty() ? descriptor("adv/g71_s002_t2.jpg") : c.a;
        const std::string b = c.b.empty() ? commandList("NULL") : c.b;
        // Long brackets of level 2: those of level 0 would end at the first "]]".
        f.write("kalvorn/main/1/2/1/1", "local a = [==[" + a + "]==]\nlocal b = [==[" + b +
                                            "]==]\nfunction story_1100010002()\n\tsetupResource(a)\n\tstartScript(b)\nend\n"
                                            "story_1100010002()\n");
        Trace t = runTrace(f.path(), {"--episode", "kalvorn/main/1/2"});
        expectErrorAt(t, "kalvorn/main/1/2/1/1", c.message, c.name);
        // expectErrorAt has reported an empty trace by now but could not end this test, and back()
        // on an empty list is undefined.
        if (t.events.empty()) continue;
        const std::string message = t.events.back().value("message", "");
        // The length catches a message that repeats the long path, and the search for "[[[" one
        // that repeats the nesting.
        EXPECT_LT(message.size(), 400u) << c.name;
        EXPECT_EQ(message.find("[[["), std::string::npos) << c.name;
    }
}

// Two outcomes are told apart. An episode with some label in it but no entry label is broken
// content, exit code 1. One with no label at all is not built, exit code 3, whether its folder is
// absent or holds only other files.
TEST(HostileLabel, AnEpisodeWithLabelsButNoEntryLabelIsAContentError) {
    ScriptFolder f;
    put(f, "kalvorn/main/1/2/1/1", Script{});
    put(f, "kalvorn/main/1/3/1/2", Script{});  // label 2 without label 1
    // This episode has its ordinary entry label but none at 50/1, which is where --long starts.
    put(f, "sethmire/main/4/18/1/1", Script{});
    std::filesystem::create_directories(f.path() + "/kalvorn/main/1/5");  // an empty folder
    std::ofstream(f.path() + "/kalvorn/main/1/5/notes.txt") << "not a label\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string last;  // the last event
    } cases[] = {
        {{"--episode", "kalvorn/main/1/3"}, 1, "error kalvorn/main/1/3/1/1"},
        {{"--episode", "kalvorn/main/1/2", "--follow"}, 1, "error kalvorn/main/1/3/1/1"},
        {{"--episode", "sethmire/main/4/18", "--long"}, 1, "error sethmire/main/4/18/50/1"},
        {{"--episode", "kalvorn/main/1/5"}, 3, "not-built kalvorn/main/1/5"},
        {{"--episode", "kalvorn/main/1/4"}, 3, "not-built kalvorn/main/1/4"},
    };
    // In the --follow case the first episode plays to its end, and the error belongs to the next
    // one, 1/3, whose entry label is absent.
    for (const auto& c : cases) {
        Trace t = runTrace(f.path(), c.args);
        EXPECT_EQ(t.exitCode, c.exitCode) << c.args[1];
        ASSERT_FALSE(t.events.empty()) << c.args[1];
        const auto& last = t.events.back();
        // Error events carry an address and not-built events an episode, so the text is built from
        // whichever is there.
        EXPECT_EQ(last["event"].get<std::string>() + " " + last.value("address", last.value("episode", "")), c.last)
            << last.dump();
    }
}

TEST(HostileLabel, UntilThatIsNeverReachedFailsTheRun) {
    ScriptFolder f;
    put(f, "kalvorn/side3008/1/1/1/1", Script{});
    put(f, "kalvorn/main/1/1/1/1", Script{});
    put(f, "tamrizel/main/8/22/1/1", Script{});
    // The target of the first case does exist in the folder, but following a side series ends with
    // that series and does not cross into the main one.
    struct Case {
        std::vector<std::string> args;
        std::string before;  // the event before "stopped"
    } cases[] = {
        {{"--episode", "kalvorn/side3008/1/1", "--follow", "--until", "kalvorn/main/1/1"}, "series-end"},
        {{"--episode", "tamrizel/main/8/22", "--follow", "--until", "kalvorn/main/1/1"}, "story-end"},
        {{"--episode", "kalvorn/main/1/1", "--until", "kalvorn/main/1/2"}, "episode-end"},
    };
    for (const auto& c : cases) {
        Trace t = runTrace(f.path(), c.args);
        EXPECT_EQ(t.exitCode, 1) << c.args[1];
        ASSERT_GE(t.events.size(), 2u) << c.args[1];
        // The whole event is compared, so an added or missing key fails too. The last argument of
        // each case is the episode given to --until.
        EXPECT_EQ(t.events.back(), nlohmann::json({{"event", "stopped"}, {"reason", "until-not-reached"},
                                                   {"until", c.args.back()}}));
        // The reason the playing ended must still be told, just before the report that the target
        // was not reached.
        EXPECT_EQ(t.events[t.events.size() - 2]["event"], c.before) << c.args[1];
    }
    // Reached, it ends the run as before.
    EXPECT_EQ(runTrace(f.path(), {"--episode", "kalvorn/main/1/1", "--until", "kalvorn/main/1/1"}).exitCode, 0);
}

TEST(HostileLabel, AStoryThatLoopsStopsAtTheLabelLimit) {
#ifdef STORY_SANITIZED
    GTEST_SKIP() << "200,000 labels take minutes under the sanitizers; the plain build plays them";
#endif
    ScriptFolder f;
    const std::string e = "kalvorn/main/1/6";
    Script one, two;
    // Label 1 leads to label 2 and label 2 back to label 1, so nothing in the script ends the run.
    one.b = commandList("label2");
    two.b = commandList("label1");
    put(f, e + "/1/1", one);
    put(f, e + "/1/2", two);
    // The trace of 200,000 labels is long: only its end is read.
    const std::string out = f.path() + "/trace.txt";
    // The shell sends the trace to a file, which is then read line by line, so the test need not
    // hold all its events in memory.
    const std::string command = std::string(STORYPLAYER_BIN) + " --headless --assets /nonexistent --scripts " +
                                shellQuote(f.path()) + " --episode " + e + " > " + shellQuote(out) + " 2>/dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, which has to be taken out of it once
    // the shell is known to have exited normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(out);
    std::string line, last;
    long labels = 0;
    while (std::getline(in, line)) {
        // Comparing the start of the line avoids parsing 200,000 objects. It relies on the player
        // writing "event" as the first key.
        if (line.rfind("{\"event\":\"label\"", 0) == 0) ++labels;
        last = line;
    }
    EXPECT_EQ(labels, 200000);
    // Both sides are parsed, so the order of the keys does not matter here.
    EXPECT_EQ(nlohmann::json::parse(last), nlohmann::json::parse(R"({"event":"stopped","labels":200000,"reason":"label-limit"})"));
}

}  // namespace
}  // namespace story::testing

namespace story::testing {
namespace {

namespace fs = std::filesystem;

#ifdef STORY_SANITIZED
constexpr auto kRunBound = std::chrono::seconds(6);  // the sanitizers slow the runner itself
#else
// Real time from start to end, which a busy machine can stretch, hence far looser than the CPU
// bound below.
constexpr auto kRunBound = std::chrono::milliseconds(1000);
#endif

// The CPU time of a whole run, the player's start and its end included: the script's
// own bound is 100 ms of it.
#ifdef STORY_SANITIZED
constexpr double kRunCpuMs = 600;
#else
constexpr double kRunCpuMs = 250;
#endif

struct TimedTrace {
    Trace trace;
    std::chrono::steady_clock::duration took;
    double cpuMs;  // of the player's process
};

// The system counts a child here only once it has ended and been waited for. A reading taken while
// the player still runs would miss its time.
double childrenCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    // Seconds and microseconds both become milliseconds: 0 s and 250,000 us give 250.
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The CPU time is the difference of two totals over all children so far, so no other child may be
// waited for in between. Both end readings come after runTrace has returned.
TimedTrace timedRun(const std::string& scripts, const std::vector<std::string>& args) {
    const auto started = std::chrono::steady_clock::now();
    const double cpuBefore = childrenCpuMs();
    Trace t = runTrace(scripts, args);
    return {std::move(t), std::chrono::steady_clock::now() - started, childrenCpuMs() - cpuBefore};
}

TEST(HostileLabel, CodeThatIsSlowToCompileOrToStoreEndsInAnErrorWithinTheBound) {
    // Hex floats that differ in the last bits only, which the constant table hashes alike.
    std::string floats;
    // Thirteen hex digits fill the 52 fraction bits of a double, so i = 1 gives
    // 0x1.0000000000001p0 and each i a constant of its own. A line is 24 bytes, and 2,500 of them
    // make 60,000, within the file's bound.
    for (int i = 1; i <= 2500; ++i) {
        char constant[64];
        std::snprintf(constant, sizeof constant, "x = 0x1.%013xp0\n", i);
        floats += constant;
    }
    // Twenty tables of keys that all land in one chain, then one more store into each
    // between two checks of the budget.
    auto collidingKeys = [](int keys) {
        std::string s = "local ts = {}\nfor t = 1, 20 do local h = {} for k = 1, " + std::to_string(keys) +
                        " do h[k * 32767] = true end ts[t] = h end\n" + repeated("local z = 0\n", 40);
        // The key -1 is not among the multiples of 32767 stored before, so each of these lines has
        // to insert a new key rather than overwrite a value.
        for (int t = 1; t <= 20; ++t) s += "ts[" + std::to_string(t) + "][-1] = 1\n";
        return s;
    };
    // The chains are sized around the 64 KiB file bound. 12,000 times " or q" and 10,000 times "
    // and q" are 60,000 bytes each, so they reach the compiler; 120,000 times " or q" is 600,000
    // and is refused by size.
    struct Case {
        const char* name;
        std::string before;
        const char* message;  // nullptr: the label may run, as long as it ends in time
    } cases[] = {
        {"a chain of 12,000 or", "local q = 1\nlocal x = q" + repeated(" or q", 12000) + "\n", "time limit"},
        {"a chain of 10,000 and", "local q = 1\nlocal x = q" + repeated(" and q", 10000) + "\n", "time limit"},
        {"a chain of 120,000 or: past the file's bound", "local q = 1\nlocal x = q" + repeated(" or q", 120000) + "\n",
         "larger than 64 KiB"},
        {"2,500 colliding float constants", "local x\n" + floats, "limit"},
        {"colliding keys, 16,384 a table", collidingKeys(16384), "one table larger than"},
        {"colliding keys, as many as a table holds", collidingKeys(1000), nullptr},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        Script s;
        s.before = c.before;
        put(f, "tamrizel/main/1/2/1/1", s);
        TimedTrace run = timedRun(f.path(), {"--episode", "tamrizel/main/1/2"});
        EXPECT_LT(run.took, kRunBound) << c.name;
        EXPECT_LT(run.cpuMs, kRunCpuMs) << c.name;
        if (c.message) {
            expectErrorAt(run.trace, "tamrizel/main/1/2/1/1", c.message, c.name);
        } else if (run.trace.exitCode != 0) {
            // With no message given, the run may end clean or at one of the limits, but not with
            // any other error.
            expectErrorAt(run.trace, "tamrizel/main/1/2/1/1", "limit", c.name);
        }
    }
}

TEST(HostileLabel, TextsPlatesAndCaptionsFarPastTheirRoomAreContentErrors) {
    const std::string e = "orlavin/main/1/4";
    // The plate decides the command that carries the text: NAR under "$OWNER", MES under any
    // other.
    auto withText = [](const std::string& plate, const std::string& text) {
        return std::vector<std::string>{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('" + plate + "');",
                                        (plate == "$OWNER" ? "NAR('" : "MES('") + text + "');", "KWA();",
                                        "EEN('NULL');"};
    };
    // The long caption belongs to the first of two options, which lead to label2 and label3.
    auto withCaption = [](const std::string& caption) {
        return std::vector<std::string>{"SWA('0');", "SET('1','1');", "SWA('1');", "NAM('$OWNER');", "NAR('本文');",
                                        "KWA();", "IFA('1','1');", "IFN('" + caption + "','いいえ');",
                                        "IFT('label2','label3');", "IFS();", "EEN('NULL');"};
    };
    const std::string fullLine = repeated("あ", 20);
    // The long texts still fit the file bound, so it is the text check that refuses them: 20,000 あ
    // at 3 bytes each are 60,000 bytes. Six "あ\n" and one more あ make seven lines, one past the
    // limit. A line of twice the width passes, so being wider than the room is not in itself an
    // error.
    struct Case {
        const char* name;
        std::vector<std::string> commands;
        const char* message;  // nullptr: shown as written
    } cases[] = {
        {"three full lines and names", withText("$OWNER", fullLine + "\n" + fullLine + "\n$LASTNAME" + repeated("あ", 16)),
         nullptr},
        {"a line of twice the width", withText("$OWNER", repeated("x", 80)), nullptr},
        {"a narration of 60,000 letters", withText("$OWNER", repeated("x", 60000)), "line 1 of the text is wider"},
        {"20,000 あ", withText("$LASTNAME $FIRSTNAME", repeated("あ", 20000)), "line 1 of the text is wider"},
        {"seven short lines", withText("$OWNER", repeated("あ\n", 6) + "あ"), "more than 6 lines"},
        {"20,000 line breaks", withText("$OWNER", repeated("\n", 20000)), "more than 6 lines"},
        {"a plate of 20,000 letters", withText(repeated("y", 20000), "本文"), "the plate before it"},
        {"a caption of 10,000 letters", withCaption(repeated("は", 10000)), "an option caption"},
    };
    for (const auto& c : cases) {
        ScriptFolder f;
        f.label(e + "/1/1", {"adv/g71_s002_t2.jpg"}, {}, c.commands);
        // Labels 2 and 3 are there for the options of the caption case; the other cases end at
        // label 1.
        f.label(e + "/1/2", {"adv/g71_s002_t2.jpg"}, {}, textLabel("SWA('1');", "二", {"EEN('NULL');"}));
        f.label(e + "/1/3", {"adv/g71_s002_t2.jpg"}, {}, textLabel("SWA('1');", "三", {"EEN('NULL');"}));
        TimedTrace run = timedRun(f.path(), {"--episode", e, "--surname", "鈴木", "--given-name", "花子"});
        EXPECT_LT(run.took, kRunBound) << c.name;
        if (c.message) {
            expectErrorAt(run.trace, e + "/1/1", c.message, c.name);
        } else {
            EXPECT_EQ(run.trace.exitCode, 0) << c.name << ": " << run.trace.events.back().dump();
        }
    }
}

TEST(HostileLabel, ALabelThatIsNoPlainFileInsideTheFolderIsRefusedAtOnce) {
    const std::string e = "kalvorn/main/2/3";
    // The message tells the kinds apart. All three links that lead to something outside the folder
    // read "no label script", a link with no target "link to nothing", and a FIFO or folder
    // standing there itself "not a regular file".
    struct Case {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& outside)> make;
        const char* message;
    } cases[] = {
        {"a FIFO", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
         "no label script"},
        {"a sparse file of 2 GiB",
         [](const fs::path& file, const fs::path&) {
             std::ofstream(file, std::ios::binary).close();
             fs::resize_file(file, 2ull << 30);
         },
         "larger than 64 KiB"},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directories(file); }, "not a regular file"},
        {"a broken link", [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside / "none", file); },
         "link to nothing"},
        {"a link to a label elsewhere",
         [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside / "label.lua", file); },
         "no label script"},
        {"a link to a text file elsewhere",
         [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside / "secret.txt", file); },
         "no label script"},
    };
    for (const auto& c : cases) {
        for (const int label : {1, 2}) {  // the entry label alone in its folder, and the label after one
            const std::string name = std::string(c.name) + (label == 1 ? " as the entry label" : " as the next label");
            ScriptFolder f;
            ScriptFolder outside;
            Script plain;
            // This label carries the right story number and would play without error if the link
            // were followed, so only its place can be the reason for the refusal.
            std::ofstream(fs::path(outside.path()) / "label.lua") << plain.text(storyNumber(EpisodeId{"kalvorn", "main", 2, 3}));
            std::ofstream(fs::path(outside.path()) / "secret.txt") << "\"TOP-SECRET plans\n";
            // Label 1 is a good label that leads to label 2, so the player has to get through it
            // before it meets the odd entry.
            if (label == 2) {
                Script first;
                first.b = commandList("label2");
                put(f, e + "/1/1", first);
            }
            const fs::path file = fs::path(f.path()) / (LabelAddress{EpisodeId{"kalvorn", "main", 2, 3}, 1, label}.filePath() +
                                                        kScriptExtension);
            // The parent must be there before the entry is made; when label 1 has been written it
            // already is, and the call does nothing.
            fs::create_directories(file.parent_path());
            c.make(file, outside.path());
            TimedTrace run = timedRun(f.path(), {"--episode", e});
            EXPECT_LT(run.took, kRunBound) << name;
            expectErrorAt(run.trace, e + "/1/" + std::to_string(label), c.message, name);
            // All events are searched, not just the error, since the text could also come out in
            // an earlier one.
            for (const auto& event : run.trace.events) EXPECT_EQ(event.dump().find("TOP-SECRET"), std::string::npos) << name;
        }
    }
}

TEST(HostileLabel, AnEpisodeFolderLinkedFromElsewhereIsNotPlayed) {
    ScriptFolder f;
    ScriptFolder elsewhere;
    const std::string e = "sethmire/main/1/2";
    put(elsewhere, e + "/1/1", Script{});
    // The link stands in for the episode's own folder, "2", while the folders above it are real
    // ones. The label at its other end is a good one, so playing it would show a stage.
    const fs::path linked = fs::path(f.path()) / e;
    fs::create_directories(linked.parent_path());
    fs::create_directory_symlink(fs::path(elsewhere.path()) / e, linked);
    Trace t = runTrace(f.path(), {"--episode", e});
    // Any failing exit code will do here; what counts is that no stage was shown.
    EXPECT_NE(t.exitCode, 0);
    EXPECT_TRUE(t.of("stage").empty()) << t.events.back().dump();
}

}  // namespace
}  // namespace story::testing
