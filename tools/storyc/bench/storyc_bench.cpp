// Checks a generated script folder of the whole story's size (some eleven thousand
// labels), and compiles its sources, the way `storyc check` and `storyc build` do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "build_command.h"
#include "checker.h"
#include "content_folder.h"
#include "sample_content.h"

namespace {

namespace fs = std::filesystem;

// The sample content and the scripts built from it, below one temporary folder named by the
// process id, so that benchmark processes running side by side do not share files. The constructor
// writes the sources and then builds them, since the build reads them back from disk. A failure in
// either ends the process with status 2, so no benchmark measures a half-made folder.
struct Folder {
    fs::path root;
    int labels = 0;
    Folder() {
        root = fs::temp_directory_path() / ("storyc_bench_" + std::to_string(::getpid()));
        auto content = storyc::makeSampleContent(11000);
        labels = content.labels;
        if (!storyc::writeSampleContent(content, (root / "content").string())) {
            std::cerr << "cannot write the sample content below " << root << "\n";
            std::exit(2);
        }
        storyc::BuildOptions options;
        options.content = (root / "content").string();
        options.out = (root / "scripts").string();
        std::ostringstream out, err;
        if (storyc::runBuild(options, out, err) != 0) {
            std::cerr << err.str();
            std::exit(2);
        }
    }
    ~Folder() {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The folder is made on the first call and then shared by the benchmarks of this process. Callers
// fetch it before their timing loop, so generating and building stay out of the measured time.
Folder& folder() {
    static Folder f;
    return f;
}

void checkFolder(benchmark::State& state) {
    const auto& f = folder();
    storyc::ContentSet content;
    std::string error;
    storyc::loadContent((f.root / "content").string(), "", content, error);
    int faults = 0;
    for (auto _ : state) {
        // Reading the files is part of what `storyc check` costs.
        storyc::ScriptSet set;
        // The loader appends to the set it is given, so each pass starts from an empty one; a set
        // kept across passes would grow with every round.
        storyc::loadScriptFolder((f.root / "scripts").string(), (f.root / "scripts").string(), set, error);
        auto result = storyc::checkScripts(set, &content.cast);
        faults = result.faultCount();
        benchmark::DoNotOptimize(result);
    }
    state.counters["labels"] = f.labels;
    state.counters["faults"] = faults;
}
BENCHMARK(checkFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same folder with a fault in every label (each names another story number)
// and one episode whose part holds thousands of choice labels: the faults and the
// long part should cost about what the clean folder does.
storyc::ScriptSet faultySet(const Folder& f) {
    storyc::ScriptSet set;
    std::string error;
    storyc::loadScriptFolder((f.root / "scripts").string(), (f.root / "scripts").string(), set, error);
    const storyc::LabelScriptEntry* choice = nullptr;
    for (auto& e : set.episodes) {
        // One pass does two jobs: it remembers the first label with a choice and damages the story
        // number of each label that has the function line.
        for (auto& l : e.labels) {
            if (!choice && l.text.find("IFA(") != std::string::npos) choice = &l;
            auto at = l.text.find("function story_");
            // "function story_" is 15 characters long, so this is the first character of the
            // number. Swapping it for 9, or for 8 where it is 9 already, always changes it and
            // keeps the text's length: story_12 becomes story_92.
            if (at != std::string::npos) l.text[at + 15] = l.text[at + 15] == '9' ? '8' : '9';
        }
    }
    if (!choice) return set;
    storyc::EpisodeScripts longPart;
    longPart.id = choice->address.episode;
    longPart.id.episode = 1;
    longPart.id.chapter = 1;
    longPart.id.route = "tamrizel";
    longPart.id.series = "main";
    // The 4000 copies all stand in part 1 as labels 1 to 4000. They must be made before the erase
    // below, because `choice` points into the set's episodes and erasing moves or destroys these.
    for (int label = 1; label <= 4000; ++label) {
        longPart.labels.push_back({story::LabelAddress{longPart.id, 1, label}, choice->text});
    }
    // An episode with the same address gives way, so that the set holds the address once.
    std::erase_if(set.episodes, [&](const storyc::EpisodeScripts& e) { return e.id.toString() == longPart.id.toString(); });
    set.episodes.push_back(std::move(longPart));
    return set;
}

// Loads the set once and times checkScripts alone; the difference to checkFolder is roughly the
// cost of reading the files. checkScripts takes the set as const, so every pass checks the same
// input.
void checkLoaded(benchmark::State& state, bool faulty) {
    const auto& f = folder();
    storyc::ContentSet content;
    std::string error;
    storyc::loadContent((f.root / "content").string(), "", content, error);
    storyc::ScriptSet set;
    if (faulty) {
        set = faultySet(f);
    } else {
        storyc::loadScriptFolder((f.root / "scripts").string(), (f.root / "scripts").string(), set, error);
    }
    int faults = 0, labels = 0;
    for (auto _ : state) {
        auto result = storyc::checkScripts(set, &content.cast);
        faults = result.faultCount();
        // Taken from the result and not from the folder, because the faulty set has another number
        // of labels than was generated.
        labels = result.labels;
        benchmark::DoNotOptimize(result);
    }
    state.counters["labels"] = labels;
    state.counters["faults"] = faults;
}
void checkCleanFolder(benchmark::State& state) { checkLoaded(state, false); }
void checkFaultyFolder(benchmark::State& state) { checkLoaded(state, true); }
BENCHMARK(checkCleanFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(checkFaultyFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void buildVerify(benchmark::State& state) {
    const auto& f = folder();
    storyc::BuildOptions options;
    options.content = (f.root / "content").string();
    options.out = (f.root / "scripts").string();
    // With verify nothing is written, so each pass finds the folder as the one before did. The
    // scripts were built from these same sources, so a pass compiles everything and reads every
    // script to compare it.
    options.verify = true;
    for (auto _ : state) {
        std::ostringstream out, err;
        int status = storyc::runBuild(options, out, err);
        benchmark::DoNotOptimize(status);
    }
    state.counters["labels"] = f.labels;
}
BENCHMARK(buildVerify)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
