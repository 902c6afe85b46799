#pragma once
// Voice clips through SDL2_mixer, one at a time. The sound device opens with the first
// clip and closes again a little after the last one ends, so a reader who is reading
// (and not listening) costs no mixing on the audio thread. A clip is played as an MP3
// only (clip_check.h). A clip that is missing or cannot be played is reported once and
// stays silent.
#include <SDL.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/reader_session.h"

struct _Mix_Music;

namespace story::sdl {

class VoicePlayer : public app::VoiceOut {
public:
    explicit VoicePlayer(std::string assetFolder);
    ~VoicePlayer() override;
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    bool play(const std::string& path) override;
    void stop() override;

    // The event types this player posts to the main loop.
    bool owns(const SDL_Event& event) const;
    // Handles one of them. True when it reports that the clip played to its end.
    bool handle(const SDL_Event& event);

private:
    void release();
    void closeDevice();
    void scheduleClose();

    std::string folder_;
    bool deviceOpen_ = false;
    bool deviceFailed_ = false;
    bool playing_ = false;
    _Mix_Music* music_ = nullptr;
    std::string clip_;  // the file's bytes, which music_ plays from
    std::set<std::string> reported_;
    Uint32 endedEvent_ = 0;
    Uint32 idleEvent_ = 0;
    SDL_TimerID idleTimer_ = 0;
    std::uint32_t idleGeneration_ = 0;
};

}  // namespace story::sdl
