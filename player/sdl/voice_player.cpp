#include "sdl/voice_player.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

#include "core/descriptor.h"
#include "core/file_read.h"
#include "sdl/clip_check.h"

namespace story::sdl {

namespace {

constexpr Uint32 kCloseAfterMs = 3000;

// The mixer calls back on its own thread (or inside Mix_HaltMusic); the callback only
// posts an event carrying the clip it was about.
std::atomic<Uint32> gEndedEvent{0};
std::atomic<Uint32> gIdleEvent{0};
std::atomic<std::int32_t> gGeneration{0};

void musicFinished() {
    SDL_Event event{};
    event.type = gEndedEvent.load();
    event.user.code = gGeneration.load();
    SDL_PushEvent(&event);
}

}  // namespace

VoicePlayer::VoicePlayer(std::string assetFolder) : folder_(std::move(assetFolder)) {
    const Uint32 base = SDL_RegisterEvents(2);
    if (base != static_cast<Uint32>(-1)) {
        endedEvent_ = base;
        idleEvent_ = base + 1;
    }
    gEndedEvent = endedEvent_;
    gIdleEvent = idleEvent_;
}

VoicePlayer::~VoicePlayer() {
    if (idleTimer_) SDL_RemoveTimer(idleTimer_);
    stop();
    closeDevice();
}

bool VoicePlayer::owns(const SDL_Event& event) const {
    return endedEvent_ != 0 && (event.type == endedEvent_ || event.type == idleEvent_);
}

bool VoicePlayer::play(const std::string& path) {
    stop();
    if (deviceFailed_ || endedEvent_ == 0) return false;
    if (!isClipPath(path)) {
        if (reported_.insert(path).second) SDL_Log("voice: not a clip path: %s", path.c_str());
        return false;
    }
    // No clip file, no device: opening one (and closing it at the end) costs the reader
    // time for nothing, and most readings have no voice at all. The clip is read whole,
    // through the one reading path: no FIFO is waited on and no file read without end.
    FileText file = readFileIn(folder_, path, fileBound::kClip);
    if (!file.ok()) {
        const std::string why = file.fault == FileFault::Missing ? std::string("no such file") : file.problem;
        if (reported_.insert(path).second) SDL_Log("voice: clip %s stays silent: %s", path.c_str(), why.c_str());
        return false;
    }
    // An MP3 and nothing else: the mixer, left to look at the bytes, plays whatever
    // kind it takes them for, at whatever rate their header asks.
    if (const std::string why = checkClip(file.text); !why.empty()) {
        if (reported_.insert(path).second) SDL_Log("voice: clip %s stays silent: %s", path.c_str(), why.c_str());
        return false;
    }
    if (!deviceOpen_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_Log("voice: no sound device, clips stay silent: %s", Mix_GetError());
            deviceFailed_ = true;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_HookMusicFinished(musicFinished);
        deviceOpen_ = true;
    }
    ++idleGeneration_;  // a close that was scheduled no longer applies
    clip_ = std::move(file.text);
    music_ = Mix_LoadMUSType_RW(SDL_RWFromConstMem(clip_.data(), static_cast<int>(clip_.size())), MUS_MP3, 1);
    if (!music_) {
        if (reported_.insert(path).second) SDL_Log("voice: clip %s stays silent: %s", path.c_str(), Mix_GetError());
        clip_ = std::string();
        scheduleClose();
        return false;
    }
    ++gGeneration;
    if (Mix_PlayMusic(music_, 0) != 0) {
        if (reported_.insert(path).second) SDL_Log("voice: clip %s cannot be played: %s", path.c_str(), Mix_GetError());
        release();
        scheduleClose();
        return false;
    }
    playing_ = true;
    return true;
}

void VoicePlayer::stop() {
    if (!music_) return;
    playing_ = false;
    ++gGeneration;  // the end that halting reports is not the clip's own
    Mix_HaltMusic();
    release();
    scheduleClose();
}

void VoicePlayer::release() {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    clip_ = std::string();
}

bool VoicePlayer::handle(const SDL_Event& event) {
    if (event.type == endedEvent_) {
        if (!playing_ || event.user.code != gGeneration.load()) return false;
        playing_ = false;
        release();
        scheduleClose();
        return true;
    }
    if (event.type == idleEvent_) {
        if (static_cast<std::uint32_t>(event.user.code) != idleGeneration_) return false;  // a later clip came
        idleTimer_ = 0;
        if (!playing_ && !music_) closeDevice();
    }
    return false;
}

void VoicePlayer::scheduleClose() {
    if (!deviceOpen_) return;
    ++idleGeneration_;
    if (idleTimer_) SDL_RemoveTimer(idleTimer_);
    // The timer's thread gets the generation by value, in the pointer's bits.
    idleTimer_ = SDL_AddTimer(
        kCloseAfterMs,
        [](Uint32, void* param) -> Uint32 {
            SDL_Event event{};
            event.type = gIdleEvent.load();
            event.user.code = static_cast<Sint32>(reinterpret_cast<std::uintptr_t>(param));
            SDL_PushEvent(&event);
            return 0;
        },
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(idleGeneration_)));
}

void VoicePlayer::closeDevice() {
    if (!deviceOpen_) return;
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

}  // namespace story::sdl
