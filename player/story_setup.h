#pragma once
// The chief module: one engine and one script host wired together. It offers the
// player's globals: setupResource and startScript to label scripts, forceTouchBegan
// and onTouchBegan to the host.
#include <memory>
#include <optional>
#include <string>

#include "core/engine.h"
#include "host/lua_host.h"

namespace story {

class StorySetup : private ScriptCalls {
public:
    explicit StorySetup(std::string scriptFolder, HostLimits limits = {});

    Engine& engine() { return engine_; }
    LuaHost& host() { return host_; }

    void setupResource(const std::string& text) override { engine_.setupResource(text); }
    void startScript(const std::string& text) override { engine_.startScript(text); }
    void onTouchBegan(std::optional<double> x, std::optional<double> y) override {
        engine_.onTouchBegan(x, y);
    }
    // The host's entry for a touch; arguments as Lua values (numbers or texts).
    Status forceTouchBegan(const std::vector<LuaHost::Arg>& args) {
        return host_.forceTouchBegan(args);
    }

private:
    LuaHost host_;
    Engine engine_;
};

}  // namespace story
