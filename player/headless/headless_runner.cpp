// Headless front end: no window, no sound. It taps whenever a tap wait is pending,
// picks by the --picks list at every choice, lets timed effects run out on its own
// clock, answers story-order decisions from its flags, and prints the trace.
#include "headless/headless_runner.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "core/layout.h"
#include "headless/trace.h"
#include "story_setup.h"

#ifndef STORY_DEFAULT_SCRIPTS
// The build can set both default folders; these fallbacks are relative to the working directory.
#define STORY_DEFAULT_SCRIPTS "scripts"
#endif
#ifndef STORY_DEFAULT_ASSETS
#define STORY_DEFAULT_ASSETS "assets"
#endif

namespace story::headless {

namespace {

// Exit statuses of run(), where 0 means the run ended as asked. kContentError covers a failed
// flow, a looping story and an --until that was not reached; kNotBuilt means that story order led
// to an episode not written yet.
constexpr int kUsage = 2;
constexpr int kContentError = 1;
constexpr int kNotBuilt = 3;
// A run stops after this many labels unless --max-labels says otherwise: far above
// the whole story (about 11,600 labels), so only a story that loops reaches it.
constexpr long kLabelLimit = 200'000;

struct Options {
    std::string scripts = STORY_DEFAULT_SCRIPTS;
    std::string assets = STORY_DEFAULT_ASSETS;
    std::string surname = "鈴木";
    std::string givenName = "花子";
    std::optional<EpisodeId> episode;
    bool fromStart = false;
    bool longVersion = false;
    bool follow = false;
    // Each decision kind needs an entry here, because FlagDecider looks it up with at(), which
    // throws for a missing key.
    std::map<DecisionKind, std::string> decisions = {
        {DecisionKind::Route, "kalvorn"}, {DecisionKind::Finale, "plain"},
        {DecisionKind::Final, "7"}, {DecisionKind::Ending, "2"}};
    // Must not be empty: run() reads the last entry once the list has run out.
    std::vector<int> picks = {1};
    std::optional<EpisodeId> until;
    // 0 means the caller set no bound, and kLabelLimit applies instead.
    long maxLabels = 0;
    std::string screenshots;
};

// Returns the exit status, so a caller can print the message and leave in one statement.
int usage(const std::string& message) {
    std::cerr << "storyplayer --headless: " << message << "\n"
              << "usage: storyplayer --headless [--scripts DIR] [--assets DIR] [--surname S] [--given-name G]\n"
                 "         (--episode ROUTE/SERIES/CHAPTER/EPISODE [--long] [--follow] | --from-start)\n"
                 "         [--route kalvorn|sethmire|orlavin|tamrizel] [--finale plain|long] [--final 7|8]\n"
                 "         [--ending 2|3] [--picks N[,N...]] [--until ROUTE/SERIES/CHAPTER/EPISODE]\n"
                 "         [--max-labels N] [--screenshot DIR]\n";
    return kUsage;
}

bool parsePicks(const std::string& text, std::vector<int>& picks) {
    picks.clear();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // An empty item, as in "1,,2", is refused, and the three-digit limit keeps std::stoi in
        // range. A refused list may leave picks partly filled; parseOptions then gives up on the
        // whole command line.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 3) return false;
        int n = std::stoi(item);
        if (n < 1) return false;
        picks.push_back(n);
    }
    return !picks.empty();
}

// Returns an empty string when the options are good, else the usage message.
std::string parseOptions(int argc, char** argv, Options& o) {
    static const std::map<std::string, DecisionKind> decisionFlags = {
        {"--route", DecisionKind::Route}, {"--finale", DecisionKind::Finale},
        {"--final", DecisionKind::Final}, {"--ending", DecisionKind::Ending}};
    bool finaleGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Takes the next argument and moves i onto it, so the loop's own step then goes past the
        // value. Returns false when the flag was the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        // Flags without a value have to be handled before value() is called, or they would swallow
        // the argument after them.
        if (flag == "--headless") continue;
        if (flag == "--long") { o.longVersion = true; continue; }
        if (flag == "--follow") { o.follow = true; continue; }
        if (flag == "--from-start") { o.fromStart = true; continue; }
        if (!value(v)) return flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unknown argument " + flag;
        if (flag == "--scripts") o.scripts = v;
        else if (flag == "--assets") o.assets = v;
        else if (flag == "--surname") o.surname = v;
        else if (flag == "--given-name") o.givenName = v;
        else if (flag == "--screenshot") o.screenshots = v;
        else if (flag == "--episode" || flag == "--until") {
            auto id = EpisodeId::parse(v);
            if (!id) return flag + ": " + id.error();
            // parse checks the form only; this checks the episode against the story tables.
            if (!episodeExists(id.value())) return flag + ": there is no episode " + v + " in story order";
            (flag == "--episode" ? o.episode : o.until) = id.value();
        } else if (flag == "--picks") {
            if (!parsePicks(v, o.picks)) return "--picks takes option numbers from 1, separated by commas";
        } else if (flag == "--max-labels") {
            // Nine digits at most stay below the limit of a 32-bit long, so std::stol cannot
            // throw.
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 9) {
                return "--max-labels takes a number";
            }
            o.maxLabels = std::stol(v);
            if (o.maxLabels < 1) return "--max-labels takes a number from 1";
        } else if (auto it = decisionFlags.find(flag); it != decisionFlags.end()) {
            if (!isDecisionValue(it->second, v)) return flag + " does not take '" + v + "'";
            o.decisions[it->second] = v;
            // The default is already "plain", so the map alone cannot tell whether --finale was
            // given. The check for a finale start below needs to know.
            if (it->second == DecisionKind::Finale) finaleGiven = true;
        } else {
            return "unknown option " + flag;
        }
    }
    // The two sides are equal when both were given or neither was.
    if (o.fromStart == o.episode.has_value()) return "give either --episode or --from-start";
    if (o.longVersion && (!o.episode || !isFinale(*o.episode))) {
        return "--long needs a chapter-4 finale episode (the only episodes with story part 50)";
    }
    // Started on a finale, --finale names the version of that very episode: taking it
    // only at a later finale in story order would play the plain one without a word.
    if (finaleGiven && o.episode && isFinale(*o.episode)) {
        // With --episode kalvorn/main/4/29, --finale long starts the long version just as --long
        // does, and --finale plain starts the plain one.
        const bool asksLong = o.decisions[DecisionKind::Finale] == "long";
        if (o.longVersion && !asksLong) return "--long and --finale plain ask for different versions";
        o.longVersion = asksLong;
    }
    // The prologue is a single episode, so a run from the start has to follow story order to get
    // any further.
    if (o.fromStart) o.follow = true;
    return {};
}

// Answers each question from the flags or their defaults, so the run does not wait for a person.
// It keeps a reference to the options, which must outlive it.
class FlagDecider : public StoryDecider {
public:
    explicit FlagDecider(const Options& o) : o_(o) {}
    std::optional<std::string> decide(DecisionKind kind, const EpisodeId&) override {
        return o_.decisions.at(kind);
    }

private:
    const Options& o_;
};

// Ends the run at --until and --max-labels, and keeps the outcome for the exit status.
class RunWatcher : public TraceWriter {
public:
    // Holds references to the options and the engine; run() declares both before the watcher, so
    // they are destroyed after it.
    RunWatcher(const Options& o, Engine& engine)
        : TraceWriter(std::cout, std::cerr, o.assets), o_(o), engine_(engine) {}

    void labelFinished(const LabelAddress&) override {
        ++labels_;
        // Once a stop has been decided, a further label must not report a second one.
        if (finished_) return;
        // With --max-labels 1 the run halts when the first label finishes. This is a requested
        // end, so unlike the limit below it leaves the exit status at 0.
        if (o_.maxLabels > 0 && labels_ >= o_.maxLabels) {
            engine_.halt();
            stopped("max-labels");
            finished_ = true;
        } else if (o_.maxLabels == 0 && labels_ >= kLabelLimit) {
            // Not a bound the caller set: the story loops.
            engine_.halt();
            limitReached_ = true;
            finished_ = true;
            TraceWriter::stopped("label-limit", {{"labels", kLabelLimit}});
        }
    }
    void episodeEnded(const EpisodeId& episode) override {
        // The trace gets the episode's end before the engine is halted. The --until episode is
        // itself played through, since the check runs when it ends, not when it starts.
        TraceWriter::episodeEnded(episode);
        if (o_.until && *o_.until == episode) {
            engine_.halt();
            finished_ = true;
        }
    }
    void notBuilt(const EpisodeId& episode) override {
        TraceWriter::notBuilt(episode);
        // Only noted here; run() turns it into an exit status once the runner no longer waits.
        notBuilt_ = true;
    }

    bool finished() const { return finished_; }
    bool notBuiltSeen() const { return notBuilt_; }
    bool limitReached() const { return limitReached_; }

private:
    const Options& o_;
    Engine& engine_;
    long labels_ = 0;
    bool finished_ = false;
    bool notBuilt_ = false;
    bool limitReached_ = false;
};

// The index is padded to five digits so that files sort by name in the order they were taken, for
// example 00001_kalvorn_main_1_5_p1_l3.png.
std::string frameName(long index, const LabelAddress& at) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05ld", index);
    const EpisodeId& e = at.episode;
    return std::string(buf) + "_" + e.route + "_" + e.series + "_" + std::to_string(e.chapter) + "_" +
           std::to_string(e.episode) + "_p" + std::to_string(at.part) + "_l" + std::to_string(at.label) + ".png";
}

}  // namespace

// Checks options and folders before it builds the engine, then loops: look at the state, answer
// the pending wait, look again. The frames pointer may be null, which is accepted as long as no
// screenshots are asked for.
int run(int argc, char** argv, FrameWriter* frames) {
    Options o;
    if (std::string problem = parseOptions(argc, argv, o); !problem.empty()) return usage(problem);
    std::error_code ec;
    // The overload with an error code reports a missing or unreadable folder as false instead of
    // throwing.
    if (!std::filesystem::is_directory(o.scripts, ec)) return usage("no script folder at " + o.scripts);
    if (!o.screenshots.empty()) {
        if (!frames) return usage("--screenshot needs the build with the SDL front end");
        std::filesystem::create_directories(o.screenshots, ec);
        if (ec) return usage("cannot make the screenshot folder " + o.screenshots);
    }

    std::ios::sync_with_stdio(false);
    StorySetup setup(o.scripts);
    Engine& engine = setup.engine();
    FlagDecider decider(o);
    RunWatcher watcher(o, engine);
    // Listener, decider, story order and names are set before startEpisode, so they are in place
    // for whatever happens while the first label starts.
    engine.setListener(&watcher);
    engine.setDecider(&decider);
    engine.setFollowStoryOrder(o.follow);
    engine.setNames(o.surname, o.givenName);

    if (o.fromStart) {
        engine.startEpisode(EpisodeId{"prologue", "main", 1, 1});
    } else {
        // parseOptions has made sure that an episode is present whenever --from-start is absent.
        engine.startEpisode(*o.episode, o.longVersion);
    }

    long frame = 0;
    std::size_t choiceCount = 0;
    // Returns true when no screenshots were asked for, so callers stop only on a failed write.
    // With a folder set, frames is not null, because run() refused that combination above.
    auto shoot = [&] {
        if (o.screenshots.empty()) return true;
        std::string file = (std::filesystem::path(o.screenshots) / frameName(++frame, engine.position())).string();
        return frames->writePng(engine, o.assets, file);
    };

    int status = 0;
    while (true) {
        if (engine.flowState() == FlowState::Failed) {
            status = kContentError;
            break;
        }
        // Asked before the runner state: a run halted by --max-labels could otherwise be taken
        // below for one that missed its --until episode.
        if (watcher.finished()) {
            if (watcher.limitReached()) status = kContentError;
            break;
        }
        if (engine.runnerState() != RunnerState::Suspended) {
            // Nothing waits: the episode, the series or the story ended, or an episode
            // in story order is not written yet.
            if (watcher.notBuiltSeen()) {
                status = kNotBuilt;
            } else if (o.until) {
                // The run ended before the episode it was to reach: a check that
                // means to play a route to its end must not pass on a shorter one.
                watcher.stopped("until-not-reached", {{"until", o.until->toString()}});
                status = kContentError;
            }
            break;
        }
        switch (engine.waitKind()) {
            case WaitKind::Effect:
                // The sum is at least as long as each single duration, so one update covers
                // whichever effect is running.
                engine.update(kScrollMs + kFadeInMs + kFadeOutMs + kImpactMs);
                break;
            case WaitKind::Tap: {
                // The frame is taken before the tap, while the screen being waited on is still
                // showing.
                if (!shoot()) return 1;
                // Touches the point (360, 1088), centred in the lower part of the stage.
                Status touched = setup.forceTouchBegan({kStageWidth / 2.0, kStageHeight * 0.85});
                if (!touched) {
                    std::cerr << "storyplayer: " << touched.error() << "\n";
                    return 1;
                }
                break;
            }
            case WaitKind::Pick: {
                if (!shoot()) return 1;
                // The last entry repeats: --picks 2,1 takes option 2 at the first choice and
                // option 1 at every later one.
                int wanted = o.picks[std::min(choiceCount, o.picks.size() - 1)];
                ++choiceCount;
                int count = static_cast<int>(engine.snapshot().options.size());
                // A pick beyond the list falls back to the last option: 3 among two options gives
                // index 1.
                int index = std::min(wanted, count) - 1;
                // Uses the shared layout, so the touch lands in the middle of the option. For
                // index 1 of 2 the stack is 260 high and starts at 430, the option at 578, and the
                // touch goes to (360, 634).
                Rect r = optionRect(index, count);
                setup.forceTouchBegan({r.x + r.w / 2, r.y + r.h / 2});
                break;
            }
            // No input could move the runner on from here, so the run ends instead of looping
            // forever.
            case WaitKind::None:
                std::cerr << "storyplayer: the runner is suspended on nothing\n";
                return 1;
        }
    }
    // A failed finish replaces whatever status the run had reached.
    if (frames && !o.screenshots.empty() && !frames->finish()) status = 1;
    // The trace may still sit in the stream's own buffer, so it is written out before the status
    // is returned.
    std::cout.flush();
    return status;
}

}  // namespace story::headless
