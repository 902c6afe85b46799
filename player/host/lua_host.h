#pragma once
// The Lua script host: one sandboxed lua_State that runs one label script at a time.
// Every label script runs in an environment of its own, made for it and dropped
// after it: what one label defines never reaches the next. Label scripts see only
// setupResource and startScript, through a lookup they cannot change;
// forceTouchBegan lives in the host's own globals, out of their reach. Scripts load
// as text only, under an instruction limit, a time limit that covers loading and
// running together, a memory limit and limits on the size of one value and of one
// table's keyed part. The time limit counts the script's own work in the thread's CPU
// time: a busy machine, or a process held off the CPU, never fails a good label, and
// the player's work on the script's calls is counted apart, under a bound of its own.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/engine.h"
#include "core/file_read.h"

struct lua_State;
struct lua_Debug;

namespace story {

struct LuaGlobals;

// What the globals of the host call into.
class ScriptCalls {
public:
    virtual ~ScriptCalls() = default;
    virtual void setupResource(const std::string& text) = 0;
    virtual void startScript(const std::string& text) = 0;
    virtual void onTouchBegan(std::optional<double> x, std::optional<double> y) = 0;
};

struct HostLimits {
    std::size_t memoryBytes = 16u << 20;     // whole state
    int instructionsPerScript = 1'000'000;
    // CPU time of one script's own load and run (the player's calls left out).
    double msPerScript = 100;
    // CPU time of the player's own work on one script's calls (setupResource,
    // startScript, up to the first wait), label runs started from inside them left out.
    double msPlayerPerScript = 100;
    std::size_t valueBytes = 1u << 20;       // one array part or stack
    // One string. Lua compares strings one NUL-separated piece at a time, so a single
    // compare of a string of NULs costs about 10 ns a byte: at this size 0.6 ms, a small
    // part of the time limit. The longest string of a real label is about 1.3 KB.
    std::size_t stringBytes = 64u << 10;
    // One block made afresh other than a string: the keyed part of a table above all.
    // Keys that all land in one chain make each store walk the chain, and a table
    // that grows moves every key: kept this small, even that costs a millisecond.
    std::size_t tableBytes = 32u << 10;
    std::size_t scriptBytes = fileBound::kLabelScript;  // one label script file
};

class LuaHost : public ScriptHost {
public:
    LuaHost(std::string scriptFolder, ScriptCalls& calls, HostLimits limits = {});
    ~LuaHost() override;
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    Status runScript(const std::string& file) override;
    bool scriptExists(const std::string& file) const override;
    bool folderHoldsScripts(const std::string& folder) const override;
    // Runs a script given as text, under the same sandbox (tests, tools).
    Status runText(const std::string& text, const std::string& chunkName);

    // A Lua value handed to forceTouchBegan: nil, boolean, number or string.
    using Arg = std::variant<std::monostate, bool, double, std::string>;
    // Calls the host global forceTouchBegan with the first two of these arguments;
    // the rest are ignored, as forceTouchBegan reads only two.
    Status forceTouchBegan(const std::vector<Arg>& args);

    const std::string& scriptFolder() const { return folder_; }
    // Bytes the state holds now.
    std::size_t memoryInUse() const { return used_; }

private:
    friend struct LuaGlobals;
    using Clock = std::chrono::steady_clock;
    using Nanos = std::int64_t;
    // What the running script has spent and may still spend. Times are the thread's
    // CPU time in nanoseconds.
    struct Budget {
        bool active = false;
        long instructionsLeft = 0;
        Clock::time_point wallStarted{};
        Nanos cpuStarted = 0;
        Nanos notOwn = 0;      // spent inside the player's calls, nested runs included
        Nanos playerWork = 0;  // of that, the player's own work
        Nanos nestedRuns = 0;  // spent by label runs nested in this one
        // Before this moment of the wall clock the script cannot have spent its time,
        // as the thread's CPU time never runs ahead of the wall clock: the cheap clock
        // is read every few instructions, the thread's CPU time (a system call) only
        // past this.
        Clock::time_point checkAt{};
    };
    // Hands the chunk's text to the parser in small pieces, checking the clock
    // between them: the parser is not bounded by the count hook.
    struct ChunkReader {
        LuaHost* host;
        const std::string* text;
        std::size_t at = 0;
        bool ranOut = false;
    };
    static const char* readChunk(lua_State* L, void* data, std::size_t* size);

    static void* allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
    static void budgetHook(lua_State* L, lua_Debug* ar);
    static Nanos threadCpu();
    Nanos ownCpu() const;
    // True once the running script has spent its time.
    bool outOfTime();
    // Runs a call of the player's own for the running script, out of the script's
    // time; false when the player's work for this script has gone past its bound.
    template <class Call>
    bool playerCall(Call&& call);
    Status runChunk(const std::string& text, const std::string& chunkName);

    std::string folder_;
    ScriptCalls& calls_;
    HostLimits limits_;
    std::size_t used_ = 0;
    bool refusedLargeValue_ = false;
    bool refusedLargeTable_ = false;
    bool refusedLargeString_ = false;
    bool refusedDeepStack_ = false;
    Budget budget_;
    lua_State* L_ = nullptr;
    int envMetaRef_ = 0;
};

}  // namespace story
