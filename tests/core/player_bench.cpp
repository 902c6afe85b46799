// Labels end to end: host, decode, parse, stage, every tap. items_per_second is labels
// per second; its inverse is the time per label.
#include <benchmark/benchmark.h>

#include "fixture.h"
#include "story_setup.h"

namespace story::testing {
namespace {

// Used both to build the chain of labels and to count them, so the reported rate matches what is
// played.
constexpr int kLabels = 40;

// One episode of kLabels labels: a background and two characters, four texts each,
// a voiced label every fourth, fades every tenth.
const ScriptFolder& folder() {
    // Static, so the files are written on the first call only and outlive every later run of the
    // benchmark function.
    static ScriptFolder f;
    static bool written = false;
    if (!written) {
        for (int l = 1; l <= kLabels; ++l) {
            bool voiced = l % 4 == 0;
            // Labels 1, 11, 21 and 31 open with FIN in place of SWA('1'); 10, 20, 30 and 40 close
            // with FOU.
            bool fade = l % 10 == 1;
            std::vector<std::string> c = {"SWA('0');", "SET('1','1');", "MOV('3','0','0');", "SET('3','2');",
                                          "SET('5','3');", "MOV('4','0','0');", "SET('4','4');", "SET('6','5');",
                                          fade ? "FIN('0','0','0');" : "SWA('1');"};
            if (voiced) c.push_back("PLA('1');");
            for (int t = 0; t < 4; ++t) {
                // The doubled backslashes leave \' and \n in the script text, so the quotes inside
                // the sentence don't end the argument.
                c.insert(c.end(), {"NAM('カルヴォルン');", "MES('$FIRSTNAME、\u3000今日は\\'いい\\'天気だね。\\nそうだろう？');", "KWA();"});
            }
            if (voiced) c.push_back("STO('0');");
            if (l % 10 == 0) c.push_back("FOU('0','0','0');");
            // Each label links to the next, 39 to 'label40', and the last ends the chain with
            // 'NULL'.
            c.push_back(l == kLabels ? "EEN('NULL');" : "EEN('label" + std::to_string(l + 1) + "');");
            f.label("kalvorn/main/2/7/1/" + std::to_string(l),
                    {"adv/g71_s002_t2.jpg", "chara/qk_01e_lg_r.png", "chara/qk_01_f4_lg_r.png", "chara/qk_02a_lg_l.png",
                     "chara/qk_02_f1_lg_l.png"},
                    voiced ? std::vector<std::string>{"sound/qk_01_02_01.mp3"} : std::vector<std::string>{}, c);
        }
        written = true;
    }
    return f;
}

void BM_PlayLabels(benchmark::State& state) {
    const ScriptFolder& f = folder();
    // Built outside the timed loop, so setup isn't measured and one engine replays the episode.
    StorySetup setup(f.path());
    Engine& engine = setup.engine();
    engine.setFollowStoryOrder(false);
    engine.setNames("鈴木", "花子");
    long labels = 0;
    for (auto _ : state) {
        engine.startEpisode({"kalvorn", "main", 2, 7});
        while (engine.runnerState() == RunnerState::Suspended) {
            if (engine.waitKind() == WaitKind::Effect) {
                // Effects are finished at once, so their running time never enters the
                // measurement.
                engine.finishEffect();
            } else {
                engine.onTouchBegan(360.0, 1000.0);
            }
        }
        // The loop above ends on any state but Suspended, so a failure has to be told apart from a
        // normal end here.
        if (engine.flowState() == FlowState::Failed) state.SkipWithError(engine.errorMessage().c_str());
        labels += kLabels;
    }
    state.SetItemsProcessed(labels);
}
// One iteration is the whole episode: 20 ms shown would mean 0.5 ms per label.
BENCHMARK(BM_PlayLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace story::testing

BENCHMARK_MAIN();
