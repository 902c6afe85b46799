// The SDL2 front end's main loop. One thread: it blocks on the event queue while
// nothing moves (a tap wait costs no CPU), and draws at the display's frame rate only
// while a fade, the impact effect or the scroll runs. Each frame is drawn whole and
// shown at once (window.h), so a cut replaces the stage in one frame and an unchanged
// background never blinks.
#include "sdl/reader_app.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/reader_options.h"
#include "app/reader_session.h"
#include "app/run_log.h"
#include "app/save_file.h"
#include "core/file_read.h"
#include "core/next_labels.h"
#include "sdl/font.h"
#include "sdl/letterbox.h"
#include "sdl/painter.h"
#include "sdl/picture_cache.h"
#include "sdl/screen_painter.h"
#include "sdl/text_renderer.h"
#include "sdl/voice_player.h"
#include "sdl/window.h"
#include "story_setup.h"

namespace story::sdl {

namespace {

constexpr const char* kOrg = "storyreader";
constexpr const char* kApp = "storyplayer";
// Four full-screen pictures. Character pictures keep only their visible part, so
// this holds the fullest label (a background, two bodies, two faces) and the label before.
constexpr std::size_t kPictureBudget = 4u * kStageWidth * kStageHeight * 4;

void logLine(const std::string& text) { SDL_Log("%s", text.c_str()); }

// The folder in the working directory, else the one beside the build folder
// (the executable sits at the root of the build folder). `looked` gets the places
// tried, for the reader to be told where it looked when neither holds it.
std::string defaultFolder(const char* name, std::vector<std::string>* looked = nullptr) {
    std::error_code ec;
    if (looked) looked->push_back(std::filesystem::absolute(name, ec).lexically_normal().string());
    if (std::filesystem::is_directory(name, ec)) return name;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = (std::filesystem::path(base) / ".." / name).lexically_normal();
        SDL_free(base);
        if (looked && looked->back() != beside.string()) looked->push_back(beside.string());
        if (std::filesystem::is_directory(beside, ec)) return std::filesystem::weakly_canonical(beside, ec).string();
    }
    return name;
}

// The record of this run: what SDL_Log says goes to stderr and to a file in the data
// folder, which a reader started from a desktop menu can find (the error screens name it).
std::FILE* gLogFile = nullptr;

void logToBoth(void*, int, SDL_LogPriority, const char* message) {
    std::fprintf(stderr, "storyplayer: %s\n", message);
    if (gLogFile) {
        std::fprintf(gLogFile, "%s\n", message);
        std::fflush(gLogFile);
    }
}

// Returns where the record is kept; empty when it could not be opened.
std::string openLogFile(const std::string& dataFolder) {
    if (dataFolder.empty()) return {};
    const std::string path = dataFolder + "storyplayer.log";
    // A FIFO or a link by that name gets no record.
    const int fd = app::openRunLog(path);
    if (fd < 0) return {};
    gLogFile = ::fdopen(fd, "a");
    if (!gLogFile) {
        ::close(fd);
        return {};
    }
    SDL_LogSetOutputFunction(logToBoth, nullptr);
    return path;
}

void closeLogFile() {
    if (!gLogFile) return;
    SDL_LogSetOutputFunction(nullptr, nullptr);
    std::fclose(gLogFile);
    gLogFile = nullptr;
}

// One of the player's own screens alone in the window, until its OK (or Escape, Enter,
// or closing the window). False when no window or no font could be had to show it.
bool showAlone(const app::Screen& screen, const app::ReaderOptions& options) {
    ReaderWindow window;
    if (!window.open(options.fullscreen)) return false;
    TextRenderer text(window.canvas(), readerFonts(options.font));
    if (!text.ok()) return false;
    ScreenPainter painter(window.canvas(), text);
    app::Screen shown = screen;
    bool redraw = true;
    int held = -1;
    for (;;) {
        if (redraw) {
            painter.draw(shown);
            window.present();
            redraw = false;
        }
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return true;
        double x = 0, y = 0;
        switch (e.type) {
            case SDL_QUIT: return true;
            case SDL_WINDOWEVENT: redraw = true; break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_RETURN ||
                    e.key.keysym.sym == SDLK_KP_ENTER) {
                    return true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                window.letterbox().toLogical(e.button.x, e.button.y, x, y);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    held = app::buttonAt(shown, x, y);
                    shown.pressed = held;
                    redraw = true;
                } else {
                    const bool acts = held >= 0 && app::buttonAt(shown, x, y) == held;
                    held = shown.pressed = -1;
                    redraw = true;
                    if (acts) return true;
                }
                break;
            default: break;
        }
    }
}

std::string prefFolder() {
    char* path = SDL_GetPrefPath(kOrg, kApp);
    if (!path) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}

// Where that folder stands on this system (as SDL places it on Linux), for a reader
// whose folder could not be made (a full or read-only disk): the saves are still tried
// there, and their failure told in the window. Empty with no home to put it in.
std::string intendedPrefFolder() {
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return base + "/" + kOrg + "/" + kApp + "/";
}

class Reader {
public:
    // `dataFolder` empty: no place for a save, so none is kept.
    Reader(const app::ReaderOptions& options, const std::string& dataFolder, std::string logPlace)
        : logPlace_(std::move(logPlace)), options_(options), setup_(options.scripts), voice_(options.assets),
          store_(std::filesystem::path(dataFolder) / "save.json"), haveStore_(!dataFolder.empty()) {}

    int run() {
        if (!window_.open(options_.fullscreen)) {
            std::cerr << "storyplayer: cannot open the window: " << SDL_GetError() << "\n";
            return 1;
        }
        const std::vector<FontFace> faces = readerFonts(options_.font);
        if (faces.empty()) {
            SDL_Log("no Japanese font found; install fonts-noto-cjk or pass --font FILE");
            return 1;
        }
        if (options_.verbose) {
            for (const auto& face : faces) SDL_Log("font %s (face %ld)", face.file.c_str(), face.index);
        }
        text_ = std::make_unique<TextRenderer>(window_.canvas(), faces);
        if (!text_->ok()) {
            // In the run's log too: a reader started from a desktop menu sees no stderr.
            SDL_Log("%s", text_->problem().c_str());
            return 1;
        }
        pictures_ = std::make_unique<PictureCache>(window_.canvas(), options_.assets, kPictureBudget, logLine);
        prefetchEvent_ = SDL_RegisterEvents(1);
        painter_ = std::make_unique<Painter>(window_.canvas(), *text_, *pictures_, window_.stage());
        screens_ = std::make_unique<ScreenPainter>(window_.canvas(), *text_);

        app::ReaderSession::Hooks hooks;
        hooks.voice = &voice_;
        hooks.hasGlyph = [this](char32_t c) { return text_->hasGlyph(c); };
        hooks.log = logLine;
        hooks.logPlace = logPlace_;
        hooks.fieldTextWidth = [this](const std::string& text) { return text_->width(text, 36); };
        // The events' own times are on SDL's clock: a touch is timed when it happened,
        // not when the loop came to it.
        hooks.now = [] { return static_cast<app::Ms>(SDL_GetTicks64()); };
        // Titles beside the scripts, where a writer's tool has left them.
        std::vector<std::string> titleProblems;
        titles_.load(std::filesystem::path(options_.scripts) / "titles.tsv", &titleProblems);
        for (const auto& problem : titleProblems) logLine(problem);
        hooks.titles = &titles_;
        hooks.written = [this](const EpisodeId& e) {
            return setup_.host().scriptExists(LabelAddress{e, 1, 1}.filePath() + kScriptExtension);
        };
        if (options_.verbose) hooks.entered = [](const LabelAddress& at) { SDL_Log("label %s", at.toString().c_str()); };
        // A writer's look at one episode leaves the reader's own save alone.
        const bool keepSave = !options_.episode && haveStore_;
        session_ = std::make_unique<app::ReaderSession>(setup_.engine(), keepSave ? &store_ : nullptr, hooks);
        Engine& engine = setup_.engine();
        engine.setListener(session_.get());
        engine.setDecider(session_.get());
        if (options_.surname) engine.setNames(*options_.surname, *options_.givenName);

        app::LoadedSave loaded = keepSave ? store_.load() : app::LoadedSave{};
        session_->open(loaded, options_.episode, options_.longVersion);
        return loop();
    }

private:
    bool storyAnimating() { return !session_->screen() && setup_.engine().animating(); }

    int loop() {
        Engine& engine = setup_.engine();
        bool running = true;
        bool exposed = true;
        std::uint64_t drawnEngine = ~0ull, drawnSession = ~0ull;
        Uint64 lastTick = SDL_GetTicks64();
        double nextFrame = static_cast<double>(lastTick);
        const double frameMs = window_.frameMs();
        SDL_StopTextInput();
        bool textInput = false;

        while (running) {
            // Draw only what changed; while an effect runs, every frame.
            const bool animating = storyAnimating();
            if (animating && !effectStart_) {
                effectStart_ = SDL_GetTicks64();
                effectFrames_ = 0;
                effectDrawMs_ = 0;
                effectPaintMs_ = 0;
                effectMostMs_ = 0;
                const Snapshot& shown = engine.snapshot();
                effectName_ = shown.impact >= 0 ? "impact" : shown.scrolling ? "scroll" : "fade";
            }
            if (!animating && effectStart_) {
                if (options_.verbose && effectFrames_ > 0) {
                    const double ms = static_cast<double>(SDL_GetTicks64() - effectStart_);
                    SDL_Log("effect: %s, %d frames in %.0f ms (%.1f a second), %.2f ms to draw each (%.2f painting), "
                            "at most %.2f",
                            effectName_, effectFrames_, ms, effectFrames_ * 1000.0 / std::max(ms, 1.0),
                            effectDrawMs_ / effectFrames_, effectPaintMs_ / effectFrames_, effectMostMs_);
                }
                effectStart_ = 0;
            }
            if (exposed || animating || engine.revision() != drawnEngine || session_->revision() != drawnSession) {
                const Uint64 drawStart = SDL_GetPerformanceCounter();
                const double paintMs = draw();
                if (animating) {
                    const double drawMs = msSince(drawStart);
                    ++effectFrames_;
                    effectDrawMs_ += drawMs;
                    effectPaintMs_ += paintMs;
                    effectMostMs_ = std::max(effectMostMs_, drawMs);
                }
                drawnEngine = engine.revision();
                drawnSession = session_->revision();
                exposed = false;
                if (tapAt_ && options_.verbose) {
                    SDL_Log("frame on screen %.2f ms after the tap, %llu pictures decoded%s", msSince(tapAt_),
                            static_cast<unsigned long long>(pictures_->loads() - loadsAtTap_),
                            tapAtWait_ ? "" : " (the tap came during an effect)");
                }
                tapAt_ = 0;
                releaseDecodeBuffers();
            }
            prefetchNext();
            if (session_->wantsText() != textInput) {
                textInput = session_->wantsText();
                if (textInput) {
                    SDL_StartTextInput();
                    placeTextInput();
                } else {
                    SDL_StopTextInput();
                }
            }

            SDL_Event event;
            bool got = false;
            if (storyAnimating()) {
                const double now = static_cast<double>(SDL_GetTicks64());
                const int wait = static_cast<int>(std::max(0.0, nextFrame - now));
                got = SDL_WaitEventTimeout(&event, wait) != 0;
            } else {
                got = SDL_WaitEvent(&event) != 0;
                // Time spent waiting is not the effect's time.
                lastTick = SDL_GetTicks64();
            }
            while (got) {
                if (!handle(event, exposed)) running = false;
                got = SDL_PollEvent(&event) != 0;
            }
            if (storyAnimating()) {
                const Uint64 now = SDL_GetTicks64();
                engine.update(static_cast<double>(now - lastTick));
                lastTick = now;
                nextFrame = static_cast<double>(now) + frameMs;
            } else {
                lastTick = SDL_GetTicks64();
            }
        }
        // The window goes at once; what is left to close (the sound device above all)
        // must not keep a closed reader on screen.
        SDL_HideWindow(window_.window());
        voice_.stop();
        return 0;
    }

    // Returns the time spent painting, in ms (the rest is showing it in the window).
    double draw() {
        const Uint64 start = SDL_GetPerformanceCounter();
        const app::Screen* screen = session_->screen();
        if (session_->storyInView()) {
            painter_->drawStory(setup_.engine().snapshot(), screen == nullptr,
                                session_->optionsWait() ? app::kAnswersWait : "");
        }
        if (screen) screens_->draw(*screen);
        const double painted = msSince(start);
        window_.present();
        // What came into view is on screen from now: its settle time runs from here.
        session_->drawn(static_cast<app::Ms>(SDL_GetTicks64()));
        return painted;
    }

    // At a tap wait or a choice, the pictures of the labels that can come next are
    // decoded on the cache's own thread, so that the tap draws them from memory. Only
    // pictures: nothing of the next label is run or staged before its script runs.
    void prefetchNext() {
        Engine& engine = setup_.engine();
        if (engine.runnerState() != RunnerState::Suspended || engine.animating()) return;
        if (engine.waitKind() != WaitKind::Tap && engine.waitKind() != WaitKind::Pick) return;
        if (prefetchedFor_ && *prefetchedFor_ == engine.position()) return;
        prefetchedFor_ = engine.position();
        const Uint32 type = prefetchEvent_;
        pictures_->prefetch(picturesAfter(engine.position(), engine.commands(), labelFilesIn(options_.scripts)), [type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }

    // A picture is decoded through buffers of megabytes that live a moment; glibc keeps
    // what they took in its heap, resident, for the next picture. Once a frame that
    // brought new pictures is on screen, that room goes back to the system.
    void releaseDecodeBuffers() {
#ifdef __GLIBC__
        const std::uint64_t decoded = pictures_->loads() + pictures_->prefetched();
        if (decoded == trimmedAtLoads_) return;
        trimmedAtLoads_ = decoded;
        malloc_trim(0);
#endif
    }

    void placeTextInput() {
        const app::Screen* screen = session_->screen();
        if (!screen) return;
        for (const auto& field : screen->fields) {
            if (!field.focused) continue;
            const Rect r = window_.letterbox().toPoints(field.rect);
            SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
            SDL_SetTextInputRect(&rect);
        }
    }

    static double msSince(Uint64 counter) {
        return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // For --verbose: when an input came, the pictures decoded by then, and whether it
    // came at a wait or during an effect.
    struct TapMark {
        Uint64 at = 0;  // performance counter
        std::uint64_t loads = 0;
        bool atWait = false;
    };
    TapMark markTap() { return TapMark{SDL_GetPerformanceCounter(), pictures_->loads(), !setup_.engine().animating()}; }
    void keepTap(const TapMark& mark) {
        tapAt_ = mark.at;
        loadsAtTap_ = mark.loads;
        tapAtWait_ = mark.atWait;
    }

    // A touch or a click, down or up, in logical units. --verbose times it to the frame
    // it brings, if it brings one.
    void touch(double x, double y, bool down, Uint32 timestamp) {
        Engine& engine = setup_.engine();
        const std::uint64_t engineBefore = engine.revision(), sessionBefore = session_->revision();
        const TapMark mark = markTap();
        if (down) {
            session_->touchDown(x, y, eventTime(timestamp));
        } else {
            session_->touchUp(x, y);
        }
        if (engine.revision() != engineBefore || session_->revision() != sessionBefore) keepTap(mark);
        if (session_->wantsText()) placeTextInput();
    }

    // An event's time on SDL_GetTicks64's clock; the event holds the low 32 bits of it.
    static app::Ms eventTime(Uint32 timestamp) {
        const Uint64 now = SDL_GetTicks64();
        Uint64 at = (now & ~Uint64{0xffffffff}) | timestamp;
        if (at > now) at -= Uint64{1} << 32;  // the low bits wrapped since the event
        return static_cast<app::Ms>(at);
    }

    // A key that acts as a tap, timed as one.
    void pressKey(app::Key key, Uint32 timestamp) {
        const std::uint64_t engineBefore = setup_.engine().revision(), sessionBefore = session_->revision();
        const TapMark mark = markTap();
        session_->press(key, eventTime(timestamp));
        if (setup_.engine().revision() != engineBefore || session_->revision() != sessionBefore) keepTap(mark);
    }

    // False when the reader closes the window.
    bool handle(const SDL_Event& e, bool& exposed) {
        if (voice_.owns(e)) {
            if (voice_.handle(e)) setup_.engine().clipFinished();
            return true;
        }
        if (e.type == prefetchEvent_ && prefetchEvent_ != static_cast<Uint32>(-1)) {
            // Decoded ahead: onto the renderer now, while the reader still reads.
            pictures_->takePrefetched();
            if (!pictures_->prefetching()) releaseDecodeBuffers();
            return true;
        }
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                exposed = true;
                return true;
            case SDL_RENDER_DEVICE_RESET:
                // A renderer's texture is gone with its device; the drawing lives apart.
                window_.remakeUpload();
                exposed = true;
                return true;
            case SDL_RENDER_TARGETS_RESET:
                exposed = true;
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return true;
                double x = 0, y = 0;
                window_.letterbox().toLogical(e.button.x, e.button.y, x, y);
                touch(x, y, e.type == SDL_MOUSEBUTTONDOWN, e.button.timestamp);
                return true;
            }
            case SDL_MOUSEMOTION: {
                if (!(e.motion.state & SDL_BUTTON_LMASK) || e.motion.which == SDL_TOUCH_MOUSEID) return true;
                double x = 0, y = 0;
                window_.letterbox().toLogical(e.motion.x, e.motion.y, x, y);
                session_->touchMove(x, y);
                return true;
            }
            case SDL_FINGERMOTION: {
                int ow = 0, oh = 0;
                window_.outputSize(ow, oh);
                double x = 0, y = 0;
                window_.letterbox().fractionToLogical(e.tfinger.x, e.tfinger.y, ow, oh, x, y);
                session_->touchMove(x, y);
                return true;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                int ow = 0, oh = 0;
                window_.outputSize(ow, oh);
                double x = 0, y = 0;
                window_.letterbox().fractionToLogical(e.tfinger.x, e.tfinger.y, ow, oh, x, y);
                touch(x, y, e.type == SDL_FINGERDOWN, e.tfinger.timestamp);
                return true;
            }
            case SDL_TEXTINPUT:
                session_->type(e.text.text);
                return true;
            case SDL_KEYDOWN: {
                if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE && e.key.keysym.sym != SDLK_LEFT &&
                    e.key.keysym.sym != SDLK_RIGHT) {
                    return true;
                }
                const bool typing = session_->wantsText();
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE: pressKey(app::Key::Back, e.key.timestamp); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: pressKey(app::Key::Confirm, e.key.timestamp); break;
                    case SDLK_SPACE:
                        if (!typing) pressKey(app::Key::Advance, e.key.timestamp);
                        break;
                    case SDLK_BACKSPACE: session_->press(app::Key::Erase); break;
                    case SDLK_LEFT: session_->press(app::Key::Left); break;
                    case SDLK_RIGHT: session_->press(app::Key::Right); break;
                    case SDLK_TAB:
                        session_->press(app::Key::NextField);
                        placeTextInput();
                        break;
                    case SDLK_F11: window_.toggleFullscreen(); break;
                    default: break;
                }
                return true;
            }
            default: return true;
        }
    }

    std::string logPlace_;
    app::ReaderOptions options_;
    StorySetup setup_;
    VoicePlayer voice_;
    app::SaveStore store_;
    bool haveStore_;
    ReaderWindow window_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ScreenPainter> screens_;
    app::EpisodeTitles titles_;
    std::unique_ptr<app::ReaderSession> session_;
    Uint64 tapAt_ = 0;  // performance counter
    std::uint64_t loadsAtTap_ = 0;
    bool tapAtWait_ = false;
    std::uint64_t trimmedAtLoads_ = 0;
    Uint32 prefetchEvent_ = static_cast<Uint32>(-1);
    std::optional<LabelAddress> prefetchedFor_;
    // For --verbose: how an effect ran.
    Uint64 effectStart_ = 0;
    int effectFrames_ = 0;
    double effectDrawMs_ = 0;
    double effectPaintMs_ = 0;
    double effectMostMs_ = 0;
    const char* effectName_ = "";
};

}  // namespace

int runReader(int argc, char** argv) {
    const std::string data = prefFolder();
    app::ReaderOptions options;
    if (!data.empty()) {
        std::string problem = app::applySettingsFile(data + "settings.json", options);
        if (!problem.empty()) std::cerr << "storyplayer: " << problem << "; the defaults hold\n";
    }
    std::string problem = app::parseReaderOptions(argc, argv, options);
    if (problem == "help") {
        std::cout << app::readerUsage();
        return 0;
    }
    if (!problem.empty()) {
        std::cerr << "storyplayer: " << problem << "\n" << app::readerUsage();
        return 2;
    }
    if (options.surname) {
        for (auto [value, field] : {std::pair{*options.surname, app::NameField::Surname},
                                    std::pair{*options.givenName, app::NameField::GivenName}}) {
            if (std::string bad = app::checkName(value, field); !bad.empty()) {
                std::cerr << "storyplayer: " << bad << "\n";
                return 2;
            }
        }
        options.surname = app::trimName(*options.surname);
        options.givenName = app::trimName(*options.givenName);
    }
    std::vector<std::string> looked;
    if (options.scripts.empty()) {
        options.scripts = defaultFolder("scripts", &looked);
    } else {
        std::error_code ec;
        looked.push_back(std::filesystem::absolute(options.scripts, ec).lexically_normal().string());
    }
    if (options.assets.empty()) options.assets = defaultFolder("assets");
    std::error_code ec;
    const bool haveScripts = std::filesystem::is_directory(options.scripts, ec);
    if (!haveScripts) std::cerr << "storyplayer: no script folder at " << options.scripts << "\n";
    if (data.empty()) std::cerr << "storyplayer: no data folder for the save: " << SDL_GetError() << "\n";
    const std::string logPlace = openLogFile(data);

    // Touches come as touches; SDL's mouse copies of them would tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << "storyplayer: SDL did not start: " << SDL_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
#ifdef __GLIBC__
    // Pictures, their decoding buffers and the composed frames of the effects are
    // megabytes each: mapped for themselves and given back whole when freed, on
    // whichever thread they were decoded, rather than kept in a heap.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    if (options.verbose) SDL_LogSetAllPriority(SDL_LOG_PRIORITY_INFO);
    int status = 0;
    if (!haveScripts) {
        for (const auto& place : looked) SDL_Log("no script folder at %s", place.c_str());
        // Said in the window too: a reader started from a desktop menu sees no terminal.
        showAlone(app::missingScriptsScreen(looked, logPlace), options);
        status = 2;
    } else {
        Reader reader(options, data.empty() ? intendedPrefFolder() : data, logPlace);
        status = reader.run();
    }
    IMG_Quit();
    SDL_Quit();
    closeLogFile();
    return status;
}

}  // namespace story::sdl
