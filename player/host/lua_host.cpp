#include "host/lua_host.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/texts.h"

namespace story {

namespace {

// The budget is checked every this many instructions. One instruction can cost a
// pass over a string of up to HostLimits::stringBytes or a walk through a table's
// keyed part, so the step stays small to keep the time limit tight.
constexpr int kHookEvery = 20;
// A block refused while the script is this many calls deep is taken for its stack.
constexpr int kDeepCalls = 100;
// The parser gets the text in pieces of this size; the clock is read between them.
// A piece of the worst text (a long chain of `or`, which the code generator handles
// in quadratic time) costs a few milliseconds.
constexpr std::size_t kLoadPiece = 512;
// Error messages that quote script text are cut to this many bytes.
constexpr std::size_t kMessageBytes = 400;
const char* const kPlayerNames[] = {"setupResource", "startScript"};

LuaHost*& hostSlot(lua_State* L) { return *static_cast<LuaHost**>(lua_getextraspace(L)); }

std::int64_t toNanos(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

std::int64_t nanosSince(std::chrono::steady_clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - then).count();
}

std::string msText(double ms) { return std::to_string(static_cast<int>(ms)) + " ms"; }

std::optional<double> toNumber(lua_State* L, int index) {
    int isNumber = 0;
    lua_Number n = lua_tonumberx(L, index, &isNumber);
    if (!isNumber) return std::nullopt;
    return static_cast<double>(n);
}

}  // namespace

// The globals. Each checks its argument before any C++ object exists in its frame,
// since a Lua error unwinds with longjmp.
struct LuaGlobals {
    static int setupResource(lua_State* L) {
        std::size_t n = 0;
        const char* text = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &n) : nullptr;
        if (!text) return luaL_error(L, "setupResource takes the descriptor as one string");
        LuaHost* host = hostSlot(L);
        if (!host->playerCall([&] { host->calls_.setupResource(std::string(text, n)); })) return playerOverran(L);
        return 0;
    }
    static int startScript(lua_State* L) {
        std::size_t n = 0;
        const char* text = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &n) : nullptr;
        if (!text) return luaL_error(L, "startScript takes the command list as one string");
        LuaHost* host = hostSlot(L);
        if (!host->playerCall([&] { host->calls_.startScript(std::string(text, n)); })) return playerOverran(L);
        return 0;
    }
    static int playerOverran(lua_State* L) {
        return luaL_error(L, "the player's work on the script's calls ran past its time limit (%d ms)",
                          static_cast<int>(hostSlot(L)->limits_.msPlayerPerScript));
    }
    static int forceTouchBegan(lua_State* L) {
        // Lua's own conversion: numbers pass, numeric texts convert, anything else
        // (other texts, booleans, nil, missing arguments) becomes no value.
        std::optional<double> x = toNumber(L, 1);
        std::optional<double> y = toNumber(L, 2);
        hostSlot(L)->calls_.onTouchBegan(x, y);
        return 0;
    }
    // __newindex of a label's environment: the player's two names stay the player's;
    // anything else the label defines lands in its own environment.
    static int defineGlobal(lua_State* L) {
        if (lua_type(L, 2) == LUA_TSTRING) {
            const char* name = lua_tostring(L, 2);
            for (const char* player : kPlayerNames) {
                if (std::strcmp(name, player) == 0) {
                    return luaL_error(L, "a label script cannot replace %s", player);
                }
            }
        }
        lua_settop(L, 3);
        lua_rawset(L, 1);
        return 0;
    }
    // Runs the loaded chunk at index 1 in a fresh environment of its own, which is
    // garbage once the chunk and the functions it made are. Inside the protected
    // call, so that running short of memory here is an error like any other.
    static int runInOwnEnvironment(lua_State* L) {
        lua_createtable(L, 0, 1);
        lua_rawgeti(L, LUA_REGISTRYINDEX, hostSlot(L)->envMetaRef_);
        lua_setmetatable(L, -2);
        if (!lua_setupvalue(L, 1, 1)) lua_pop(L, 1);  // _ENV of the chunk
        lua_settop(L, 1);
        lua_call(L, 0, 0);
        return 0;
    }
    // Pushes the host's touch arguments (a light userdata at index 1) and calls
    // forceTouchBegan, inside the protected call.
    static int deliverTouch(lua_State* L) {
        const auto& args = *static_cast<const std::vector<LuaHost::Arg>*>(lua_touserdata(L, 1));
        lua_settop(L, 0);
        lua_getglobal(L, "forceTouchBegan");
        const int n = static_cast<int>(std::min<std::size_t>(args.size(), 2));
        for (int i = 0; i < n; ++i) {
            const LuaHost::Arg& arg = args[static_cast<std::size_t>(i)];
            if (std::holds_alternative<std::monostate>(arg)) {
                lua_pushnil(L);
            } else if (const bool* b = std::get_if<bool>(&arg)) {
                lua_pushboolean(L, *b);
            } else if (const double* d = std::get_if<double>(&arg)) {
                lua_pushnumber(L, *d);
            } else {
                const auto& s = std::get<std::string>(arg);
                lua_pushlstring(L, s.data(), s.size());
            }
        }
        lua_call(L, n, 0);
        return 0;
    }
};

void* LuaHost::allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
    auto* host = static_cast<LuaHost*>(ud);
    // A block made afresh comes with its kind in oldSize; 0 (no kind) is a vector, the
    // new keyed part of a growing table among them. Strings come as strings.
    const bool freshVector = ptr == nullptr && oldSize == 0;
    const bool freshString = ptr == nullptr && oldSize == LUA_TSTRING;
    if (ptr == nullptr) oldSize = 0;
    if (newSize == 0) {
        std::free(ptr);
        host->used_ -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize) {
        // One value past its bound would make a single instruction slow (a compare,
        // a join), however few instructions run.
        if (newSize > host->limits_.valueBytes) {
            host->refusedLargeValue_ = true;
            return nullptr;
        }
        if (freshString && newSize > host->limits_.stringBytes) {
            host->refusedLargeString_ = true;
            return nullptr;
        }
        if (freshVector && newSize > host->limits_.tableBytes) {
            // Lua makes each larger stack afresh too: deep calls outgrow it.
            lua_Debug ar;
            if (host->L_ && lua_getstack(host->L_, kDeepCalls, &ar)) {
                host->refusedDeepStack_ = true;
            } else {
                host->refusedLargeTable_ = true;
            }
            return nullptr;
        }
        if (host->used_ + (newSize - oldSize) > host->limits_.memoryBytes) return nullptr;
    }
    void* grown = std::realloc(ptr, newSize);
    if (grown) host->used_ = host->used_ - oldSize + newSize;
    return grown;
}

const char* LuaHost::readChunk(lua_State*, void* data, std::size_t* size) {
    auto& r = *static_cast<ChunkReader*>(data);
    *size = 0;
    if (r.at >= r.text->size()) return nullptr;
    if (r.host->outOfTime()) {
        // The parser takes this as the end of the text; the load then counts as failed.
        r.ranOut = true;
        return nullptr;
    }
    const char* piece = r.text->data() + r.at;
    *size = std::min(kLoadPiece, r.text->size() - r.at);
    r.at += *size;
    return piece;
}

LuaHost::Nanos LuaHost::threadCpu() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<Nanos>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

LuaHost::Nanos LuaHost::ownCpu() const { return threadCpu() - budget_.cpuStarted - budget_.notOwn; }

bool LuaHost::outOfTime() {
    const Clock::time_point now = Clock::now();
    if (now < budget_.checkAt) return false;
    const Nanos left = toNanos(limits_.msPerScript) - ownCpu();
    if (left <= 0) return true;
    budget_.checkAt = now + std::chrono::nanoseconds(left);
    return false;
}

template <class Call>
bool LuaHost::playerCall(Call&& call) {
    const Nanos nestedBefore = budget_.nestedRuns;
    const Nanos started = threadCpu();
    call();
    // A run nested in the call has put this run's budget back as it was, plus its own time.
    const Nanos took = threadCpu() - started;
    budget_.notOwn += took;
    budget_.playerWork += took - (budget_.nestedRuns - nestedBefore);
    return budget_.playerWork <= toNanos(limits_.msPlayerPerScript);
}

void LuaHost::budgetHook(lua_State* L, lua_Debug*) {
    LuaHost* host = hostSlot(L);
    Budget& b = host->budget_;
    if (!b.active) return;
    b.instructionsLeft -= kHookEvery;
    if (b.instructionsLeft <= 0) {
        luaL_error(L, "the script ran past its instruction limit (%d)", host->limits_.instructionsPerScript);
    } else if (host->outOfTime()) {
        luaL_error(L, "the script ran past its time limit (%d ms)", static_cast<int>(host->limits_.msPerScript));
    }
}

LuaHost::LuaHost(std::string scriptFolder, ScriptCalls& calls, HostLimits limits)
    : folder_(std::move(scriptFolder)), calls_(calls), limits_(limits) {
    L_ = lua_newstate(&LuaHost::allocate, this);
    hostSlot(L_) = this;

    // The host's own global: out of the label scripts' reach.
    lua_pushcfunction(L_, &LuaGlobals::forceTouchBegan);
    lua_setglobal(L_, "forceTouchBegan");

    // The metatable of every label's environment: the player's functions are found
    // through __index in a table no script can reach, and __newindex keeps their
    // names from being taken over. No library, no way back to the globals.
    lua_newtable(L_);
    lua_newtable(L_);
    lua_pushcfunction(L_, &LuaGlobals::setupResource);
    lua_setfield(L_, -2, "setupResource");
    lua_pushcfunction(L_, &LuaGlobals::startScript);
    lua_setfield(L_, -2, "startScript");
    lua_setfield(L_, -2, "__index");
    lua_pushcfunction(L_, &LuaGlobals::defineGlobal);
    lua_setfield(L_, -2, "__newindex");
    lua_pushboolean(L_, 0);
    lua_setfield(L_, -2, "__metatable");
    envMetaRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
}

LuaHost::~LuaHost() {
    if (L_) lua_close(L_);
}

bool LuaHost::scriptExists(const std::string& file) const {
    // Anything by that name: one that cannot be read fails when it is run, with why.
    // A link out of the script folder is no label script of it.
    return entryExists(folder_, file) && !leadsOutside(folder_, file);
}

bool LuaHost::folderHoldsScripts(const std::string& folder) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder_) / folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Of any kind: a FIFO, a folder or a broken link by a label's name is a label
        // that cannot be read, not an episode that is not written yet.
        const fs::path& p = it->path();
        if (p.extension() == kScriptExtension && p.filename().string().rfind("tolvane_story_", 0) == 0) return true;
    }
    return false;
}

Status LuaHost::runScript(const std::string& file) {
    FileText read = readFileIn(folder_, file, limits_.scriptBytes);
    if (!read.ok()) return Error{read.problem};
    return runChunk(read.text, file);
}

Status LuaHost::runText(const std::string& text, const std::string& chunkName) {
    return runChunk(text, chunkName);
}

Status LuaHost::runChunk(const std::string& text, const std::string& chunkName) {
    const int top = lua_gettop(L_);
    if (!lua_checkstack(L_, 4)) return Error{"the script host has no room to run a script"};
    refusedLargeValue_ = false;
    refusedLargeTable_ = false;
    refusedLargeString_ = false;
    refusedDeepStack_ = false;
    std::string name = "=" + chunkName;
    const std::string timeLimit = "the script ran past its time limit (" + msText(limits_.msPerScript) + ")";
    auto message = [&](int status) {
        if (status == LUA_ERRMEM) {
            if (refusedDeepStack_) {
                return "the script ran past its memory limit (its calls nest so deep that the stack outgrew " +
                       sizeText(limits_.tableBytes) + ")";
            }
            if (refusedLargeString_) {
                return "the script ran past its memory limit (one string larger than " +
                       sizeText(limits_.stringBytes) + ")";
            }
            if (refusedLargeTable_) {
                return "the script ran past its memory limit (one table larger than " +
                       sizeText(limits_.tableBytes) + ")";
            }
            return refusedLargeValue_
                       ? "the script ran past its memory limit (one value larger than " +
                             sizeText(limits_.valueBytes) + ")"
                       : "the script ran past its memory limit (" + sizeText(limits_.memoryBytes) + ")";
        }
        const char* m = lua_tostring(L_, -1);
        return excerpt(m ? m : "the script failed", kMessageBytes);
    };

    // A label can be started from inside another run (a touch delivered through
    // forceTouchBegan ends a label and starts the next), so the budget nests. Loading
    // and running share one budget.
    const Budget outer = budget_;
    budget_ = Budget{};
    budget_.active = true;
    budget_.instructionsLeft = limits_.instructionsPerScript;
    budget_.cpuStarted = threadCpu();
    budget_.wallStarted = Clock::now();
    budget_.checkAt = budget_.wallStarted + std::chrono::nanoseconds(toNanos(limits_.msPerScript));
    auto restore = [&] {
        const Budget mine = budget_;
        budget_ = outer;
        // The time this run took is not the outer run's own, nor the player's work on its calls.
        if (outer.active) budget_.nestedRuns += threadCpu() - mine.cpuStarted;
        if (!outer.active) lua_sethook(L_, nullptr, 0, 0);
    };

    // Text only: a precompiled chunk is refused.
    ChunkReader reader{this, &text};
    int status = lua_load(L_, &LuaHost::readChunk, &reader, name.c_str(), "t");
    if (reader.ranOut || status != LUA_OK) {
        std::string why = reader.ranOut ? timeLimit + " while loading" : message(status);
        lua_settop(L_, top);
        restore();
        return Error{why};
    }
    lua_pushcfunction(L_, &LuaGlobals::runInOwnEnvironment);
    lua_insert(L_, -2);

    lua_sethook(L_, &LuaHost::budgetHook, LUA_MASKCOUNT, kHookEvery);
    status = lua_pcall(L_, 1, 0, 0);
    // The steps since the last check count too: a run that overran is no success.
    // A run that took no longer than its bound on the wall clock cannot have overrun it.
    const Nanos bound = toNanos(limits_.msPerScript);
    const bool late = nanosSince(budget_.wallStarted) > bound && ownCpu() > bound;
    restore();
    std::string why = status != LUA_OK ? message(status) : late ? timeLimit : std::string();
    lua_settop(L_, top);
    // What a label left behind is garbage now; a label that held much of the state
    // gives it back before the next one needs it.
    if (used_ > limits_.memoryBytes / 4) lua_gc(L_, LUA_GCCOLLECT);
    if (!why.empty()) return Error{why};
    return Status::success();
}

Status LuaHost::forceTouchBegan(const std::vector<Arg>& args) {
    const int top = lua_gettop(L_);
    if (!lua_checkstack(L_, 4)) return Error{"the script host has no room for a touch"};
    lua_pushcfunction(L_, &LuaGlobals::deliverTouch);
    lua_pushlightuserdata(L_, const_cast<std::vector<Arg>*>(&args));
    int status = lua_pcall(L_, 1, 0, 0);
    if (status != LUA_OK) {
        const char* m = lua_tostring(L_, -1);
        std::string message = status == LUA_ERRMEM ? "forceTouchBegan ran out of memory"
                              : m                   ? excerpt(m, kMessageBytes)
                                                    : "forceTouchBegan failed";
        lua_settop(L_, top);
        return Error{message};
    }
    lua_settop(L_, top);
    return Status::success();
}

}  // namespace story
