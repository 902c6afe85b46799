/*
 * Hands itself to the host for callbacks, then starts the engine on that host.
 */
#include "story_setup.h"

namespace story {

StorySetup::StorySetup(std::string scriptFolder, HostLimits limits)
    : host_(std::move(scriptFolder), *this, limits), engine_(host_) {}

}  // namespace story
