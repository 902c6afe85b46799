#include "host/lua_host.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace story {

namespace {

constexpr int kHookEvery = 1000;
const char* const kHostKey = "story.host";
const char* const kCountKey = "story.count";

LuaHost* hostOf(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kHostKey);
    auto* host = static_cast<LuaHost*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return host;
}

// Counts instructions in steps of kHookEvery and stops a script that runs too long.
void countHook(lua_State* L, lua_Debug*) {
    lua_getfield(L, LUA_REGISTRYINDEX, kCountKey);
    lua_Integer left = lua_tointeger(L, -1) - kHookEvery;
    lua_pop(L, 1);
    lua_pushinteger(L, left);
    lua_setfield(L, LUA_REGISTRYINDEX, kCountKey);
    if (left <= 0) luaL_error(L, "the script ran past its instruction limit");
}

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
        hostOf(L)->calls_.setupResource(std::string(text, n));
        return 0;
    }
    static int startScript(lua_State* L) {
        std::size_t n = 0;
        const char* text = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &n) : nullptr;
        if (!text) return luaL_error(L, "startScript takes the command list as one string");
        hostOf(L)->calls_.startScript(std::string(text, n));
        return 0;
    }
    static int forceTouchBegan(lua_State* L) {
        // Lua's own conversion: numbers pass, numeric texts convert, anything else
        // (other texts, booleans, nil, missing arguments) becomes no value.
        std::optional<double> x = toNumber(L, 1);
        std::optional<double> y = toNumber(L, 2);
        hostOf(L)->calls_.onTouchBegan(x, y);
        return 0;
    }
};

void* LuaHost::allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize) {
    auto* host = static_cast<LuaHost*>(ud);
    if (ptr == nullptr) oldSize = 0;  // oldSize then tells the kind of object
    if (newSize == 0) {
        std::free(ptr);
        host->used_ -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && host->used_ + (newSize - oldSize) > host->limits_.memoryBytes) return nullptr;
    void* grown = std::realloc(ptr, newSize);
    if (grown) host->used_ = host->used_ - oldSize + newSize;
    return grown;
}

LuaHost::LuaHost(std::string scriptFolder, ScriptCalls& calls, HostLimits limits)
    : folder_(std::move(scriptFolder)), calls_(calls), limits_(limits) {
    L_ = lua_newstate(&LuaHost::allocate, this);
    lua_pushlightuserdata(L_, this);
    lua_setfield(L_, LUA_REGISTRYINDEX, kHostKey);

    // The host's own global: out of the label scripts' reach.
    lua_pushcfunction(L_, &LuaGlobals::forceTouchBegan);
    lua_setglobal(L_, "forceTouchBegan");

    // The environment of every label script: the two player functions and whatever
    // story functions the scripts define. No library, no way back to the globals.
    lua_newtable(L_);
    lua_pushcfunction(L_, &LuaGlobals::setupResource);
    lua_setfield(L_, -2, "setupResource");
    lua_pushcfunction(L_, &LuaGlobals::startScript);
    lua_setfield(L_, -2, "startScript");
    sandboxRef_ = luaL_ref(L_, LUA_REGISTRYINDEX);
}

LuaHost::~LuaHost() {
    if (L_) lua_close(L_);
}

bool LuaHost::scriptExists(const std::string& file) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(folder_) / file, ec);
}

Status LuaHost::runScript(const std::string& file) {
    std::ifstream in(std::filesystem::path(folder_) / file, std::ios::binary);
    if (!in) return Error{"cannot open " + file};
    std::ostringstream text;
    text << in.rdbuf();
    return runChunk(text.str(), file);
}

Status LuaHost::runText(const std::string& text, const std::string& chunkName) {
    return runChunk(text, chunkName);
}

Status LuaHost::runChunk(const std::string& text, const std::string& chunkName) {
    const int top = lua_gettop(L_);
    std::string name = "=" + chunkName;
    // Text only: a precompiled chunk is refused.
    if (luaL_loadbufferx(L_, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
        std::string message = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "the script does not load";
        lua_settop(L_, top);
        return Error{message};
    }
    lua_rawgeti(L_, LUA_REGISTRYINDEX, sandboxRef_);
    if (!lua_setupvalue(L_, -2, 1)) lua_pop(L_, 1);  // _ENV of the chunk

    lua_pushinteger(L_, limits_.instructionsPerScript);
    lua_setfield(L_, LUA_REGISTRYINDEX, kCountKey);
    lua_sethook(L_, countHook, LUA_MASKCOUNT, kHookEvery);
    int status = lua_pcall(L_, 0, 0, 0);
    lua_sethook(L_, nullptr, 0, 0);
    if (status != LUA_OK) {
        std::string message = lua_tostring(L_, -1) ? lua_tostring(L_, -1)
                              : status == LUA_ERRMEM ? "the script ran out of memory"
                                                     : "the script failed";
        if (status == LUA_ERRMEM) message = "the script ran past its memory limit";
        lua_settop(L_, top);
        return Error{message};
    }
    lua_settop(L_, top);
    return Status::success();
}

Status LuaHost::forceTouchBegan(const std::vector<Arg>& args) {
    const int top = lua_gettop(L_);
    lua_getglobal(L_, "forceTouchBegan");
    for (const auto& arg : args) {
        if (std::holds_alternative<std::monostate>(arg)) {
            lua_pushnil(L_);
        } else if (const bool* b = std::get_if<bool>(&arg)) {
            lua_pushboolean(L_, *b);
        } else if (const double* d = std::get_if<double>(&arg)) {
            lua_pushnumber(L_, *d);
        } else {
            const auto& s = std::get<std::string>(arg);
            lua_pushlstring(L_, s.data(), s.size());
        }
    }
    int status = lua_pcall(L_, static_cast<int>(args.size()), 0, 0);
    if (status != LUA_OK) {
        std::string message = lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "forceTouchBegan failed";
        lua_settop(L_, top);
        return Error{message};
    }
    lua_settop(L_, top);
    return Status::success();
}

}  // namespace story
