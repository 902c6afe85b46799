#pragma once
// The Lua script host: one sandboxed lua_State that runs one label script at a time.
// Label scripts see only setupResource and startScript; forceTouchBegan lives in the
// host's own globals, out of their reach. Scripts load as text only, under an
// instruction limit and a memory limit.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/engine.h"

struct lua_State;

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
};

class LuaHost : public ScriptHost {
public:
    LuaHost(std::string scriptFolder, ScriptCalls& calls, HostLimits limits = {});
    ~LuaHost() override;
    LuaHost(const LuaHost&) = delete;
    LuaHost& operator=(const LuaHost&) = delete;

    Status runScript(const std::string& file) override;
    bool scriptExists(const std::string& file) const override;
    // Runs a script given as text, under the same sandbox (tests, tools).
    Status runText(const std::string& text, const std::string& chunkName);

    // A Lua value handed to forceTouchBegan: nil, boolean, number or string.
    using Arg = std::variant<std::monostate, bool, double, std::string>;
    // Calls the host global forceTouchBegan with these arguments.
    Status forceTouchBegan(const std::vector<Arg>& args);

    const std::string& scriptFolder() const { return folder_; }

private:
    friend struct LuaGlobals;
    static void* allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
    Status runChunk(const std::string& text, const std::string& chunkName);

    std::string folder_;
    ScriptCalls& calls_;
    HostLimits limits_;
    std::size_t used_ = 0;
    lua_State* L_ = nullptr;
    int sandboxRef_ = 0;
};

}  // namespace story
