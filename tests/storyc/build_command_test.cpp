/*
 * Runs runBuild inside the test process over a small story tree in a temporary folder and judges
 * it by exit code, by the text on its two streams and by the files left on disk. The fixture
 * writes a cast sheet and two episodes; a test then edits sources or scripts, runs again and
 * compares. A first good run often sets the state that later runs are counted against, so the
 * order of edits and runs within a test matters. Exit code 0 is success, 1 means errors in the
 * sources or differences found by verify, and 2 means input that cannot be read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "build_command.h"
#include "file_io.h"
#include "fixtures.h"

namespace storyc {
namespace {

namespace fs = std::filesystem;

// Two labels in part 1, so this source yields two scripts and, with the one of kSix, a full build
// counts 3. One test replaces 二つ目 in label 2, so that text has to stay.
const char* kFive = "part 1\nlabel 1\nbg g01_s001_t1\n> 一つ目。\nlabel 2\nbg g01_s001_t1\n> 二つ目。\n";
const char* kSix = "part 1\nlabel 1\nbg g01_s001_t1\n> 六話。\n";

class Build : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so a test starts without a script
    // folder; several rely on that to show that a failed run created none.
    void SetUp() override {
        dir.write("content/cast.tsv", test::kCastText);
        dir.write("content/kalvorn/main/1/5.ep", kFive);
        dir.write("content/kalvorn/main/1/6.ep", kSix);
        options.content = (dir.path() / "content").string();
        options.out = (dir.path() / "scripts").string();
    }

    // Copies the options so that verify holds for this one run, and empties both streams first, so
    // an expectation sees the last run alone. Text of an earlier run has to be copied before the
    // next call.
    int run(bool verify = false) {
        BuildOptions o = options;
        o.verify = verify;
        out.str("");
        err.str("");
        return runBuild(o, out, err);
    }

    bool exists(const std::string& relative) const { return fs::exists(dir.path() / relative); }

    test::TempDir dir;
    BuildOptions options;
    std::ostringstream out, err;
};

TEST_F(Build, WritesEveryLabelScriptAndThenOnlyWhatChanged) {
    ASSERT_EQ(run(), 0) << err.str();
    EXPECT_EQ(out.str(), "3 label scripts: 3 written, 0 removed, 0 unchanged\n");
    EXPECT_TRUE(exists("scripts/kalvorn/main/1/5/tolvane_story_1label2.lua"));
    EXPECT_NE(dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua").find("NAR('六話。')"), std::string::npos);

    // Taken after the first build and compared after two more. Writing the same bytes again would
    // pass a content check but move this time, so it shows that an unchanged script is left alone.
    auto stamp = fs::last_write_time(dir.path() / "scripts/kalvorn/main/1/5/tolvane_story_1label1.lua");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(out.str(), "3 label scripts: 0 written, 0 removed, 3 unchanged\n");

    // 二つ目 is three characters of three UTF-8 bytes, hence the 9. The edit touches label 2 alone,
    // so one script is written and two stay unchanged.
    dir.write("content/kalvorn/main/1/5.ep", std::string(kFive).replace(std::string(kFive).find("二つ目"), 9, "三つ目"));
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(out.str(), "3 label scripts: 1 written, 0 removed, 2 unchanged\n");
    EXPECT_NE(dir.read("scripts/kalvorn/main/1/5/tolvane_story_1label2.lua").find("三つ目"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(dir.path() / "scripts/kalvorn/main/1/5/tolvane_story_1label1.lua"), stamp);
}

TEST_F(Build, RemovesLabelScriptsThatNoSourceProducesAndLeavesOtherFiles) {
    ASSERT_EQ(run(), 0);
    dir.write("scripts/README.txt", "kept");
    dir.write("content/kalvorn/main/1/5.ep", kSix);  // one label fewer
    fs::remove(dir.path() / "content/kalvorn/main/1/6.ep");
    ASSERT_EQ(run(), 0) << err.str();
    // Episode 5 now compiles to one label with new text: 1 written. Its old label 2 and episode
    // 6's label 1 have no source any more: 2 removed. The total counts what the sources produce
    // now, not what stood before.
    EXPECT_EQ(out.str(), "1 label scripts: 1 written, 2 removed, 0 unchanged\n");
    EXPECT_FALSE(exists("scripts/kalvorn/main/1/5/tolvane_story_1label2.lua"));
    EXPECT_FALSE(exists("scripts/kalvorn/main/1/6"));  // the emptied episode folder goes too
    EXPECT_TRUE(exists("scripts/kalvorn/main/1/5/tolvane_story_1label1.lua"));
    EXPECT_TRUE(exists("scripts/README.txt"));
}

TEST_F(Build, VerifyListsDifferencesAndWritesNothing) {
    ASSERT_EQ(run(true), 1);
    EXPECT_EQ(out.str(),
              "missing: kalvorn/main/1/5/tolvane_story_1label1.lua\n"
              "missing: kalvorn/main/1/5/tolvane_story_1label2.lua\n"
              "missing: kalvorn/main/1/6/tolvane_story_1label1.lua\n");
    EXPECT_FALSE(exists("scripts"));

    ASSERT_EQ(run(), 0);
    ASSERT_EQ(run(true), 0) << out.str();
    EXPECT_EQ(out.str(), options.out + " is up to date (3 label scripts)\n");

    // Two kinds of difference at once: a script whose bytes are not what its source gives differs,
    // while one in episode 7, which has no source, is stale. Both must survive the run unchanged.
    const std::string edited = "scripts/kalvorn/main/1/5/tolvane_story_1label1.lua";
    dir.write(edited, "-- edited by hand\n");
    dir.write("scripts/kalvorn/main/1/7/tolvane_story_1label1.lua", "old");
    ASSERT_EQ(run(true), 1);
    EXPECT_EQ(out.str(),
              "differs: kalvorn/main/1/5/tolvane_story_1label1.lua\n"
              "stale: kalvorn/main/1/7/tolvane_story_1label1.lua\n");
    EXPECT_EQ(dir.read(edited), "-- edited by hand\n");
    EXPECT_TRUE(exists("scripts/kalvorn/main/1/7/tolvane_story_1label1.lua"));
}

TEST_F(Build, TitleLinesAreWrittenToTheTitlesFileBesideTheScripts) {
    ASSERT_EQ(run(), 0) << err.str();
    EXPECT_FALSE(exists("scripts/titles.tsv"));  // no episode has a title yet

    // Episode 6 is written before episode 5, yet titles.tsv lists 5 first, so its order does not
    // come from these edits. A title stays out of the label scripts: verify finds no difference in
    // the three of them.
    dir.write("content/kalvorn/main/1/6.ep", std::string("title 六話の題\n") + kSix);
    dir.write("content/kalvorn/main/1/5.ep", std::string("title 五話\n") + kFive);
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(out.str(), "missing: titles.tsv\n");
    ASSERT_EQ(run(), 0) << err.str();
    EXPECT_EQ(out.str(), "3 label scripts: 0 written, 0 removed, 3 unchanged; titles.tsv written\n");
    EXPECT_EQ(dir.read("scripts/titles.tsv"),
              "# Written by storyc build from the episodes' title lines.\n"
              "kalvorn/main/1/5\t五話\nkalvorn/main/1/6\t六話の題\n");
    EXPECT_EQ(run(true), 0) << out.str();

    dir.write("scripts/titles.tsv", "kalvorn/main/1/5\t手で直した題\n");
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(out.str(), "differs: titles.tsv\n");

    // With no title left in the sources, verify calls the file stale and the next build removes it
    // instead of writing it empty.
    dir.write("content/kalvorn/main/1/5.ep", kFive);
    dir.write("content/kalvorn/main/1/6.ep", kSix);
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(out.str(), "stale: titles.tsv\n");
    ASSERT_EQ(run(), 0) << err.str();
    EXPECT_FALSE(exists("scripts/titles.tsv"));
}

TEST_F(Build, EpisodesWithErrorsKeepTheirScriptsAndTheOthersAreBuilt) {
    ASSERT_EQ(run(), 0);
    const std::string before = dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua");
    // The unknown key stands on the fourth line and the jump from no label to label 2 on the
    // second; the messages below carry these numbers. Episode 7 has no error and must be built in
    // the same run.
    dir.write("content/kalvorn/main/1/6.ep", "part 1\nlabel 1\nbg g01_s001_t1\nnobody: 誰？\n");
    dir.write("content/kalvorn/main/1/5.ep", "part 1\nlabel 2\n");
    dir.write("content/kalvorn/main/1/7.ep", kSix);
    dir.write("content/kalvorn/extra.ep", kSix);
    EXPECT_EQ(run(), 1);
    const std::string e = err.str();
    EXPECT_NE(e.find("kalvorn/main/1/6.ep:4: 'nobody' is no key of the cast sheet"), std::string::npos) << e;
    EXPECT_NE(e.find("kalvorn/main/1/5.ep:2: label 2 follows label 0"), std::string::npos) << e;
    EXPECT_NE(e.find("kalvorn/extra.ep:0: a source file lies at ROUTE/SERIES/CHAPTER/EPISODE.ep"), std::string::npos) << e;
    // Counts episodes 5 and 6. The misplaced extra.ep is an error too, but it has no episode
    // address and so no scripts to keep.
    EXPECT_NE(e.find("the label scripts of 2 episode(s) with errors were left as they were"), std::string::npos) << e;
    EXPECT_EQ(dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua"), before);
    EXPECT_TRUE(exists("scripts/kalvorn/main/1/5/tolvane_story_1label2.lua"));
    EXPECT_TRUE(exists("scripts/kalvorn/main/1/7/tolvane_story_1label1.lua"));
    EXPECT_EQ(run(true), 1);
}

// An error in a label is told once, whichever episode's compile comes upon it first,
// and an episode that recaps the broken label keeps its scripts as well.
TEST_F(Build, AnEpisodeThatRecapsABrokenLabelKeepsItsScripts) {
    struct Case {
        const char* name;
        const char* broken;   // the episode whose label 1 has an unknown key
        const char* recaps;   // the episode whose label 1 recaps it
    };
    const Case cases[] = {
        {"the recap compiled first", "6", "5"},
        {"the broken label compiled first", "5", "6"},
    };
    for (const auto& c : cases) {
        dir.write("content/kalvorn/main/1/5.ep", kFive);
        dir.write("content/kalvorn/main/1/6.ep", kSix);
        ASSERT_EQ(run(), 0) << c.name << ": " << err.str();
        const std::string five = dir.read("scripts/kalvorn/main/1/5/tolvane_story_1label1.lua");
        const std::string six = dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua");
        dir.write(std::string("content/kalvorn/main/1/") + c.broken + ".ep", "part 1\nlabel 1\nbg g01_s001_t1\nnobody: 誰？\n");
        dir.write(std::string("content/kalvorn/main/1/") + c.recaps + ".ep",
                  std::string("part 1\nlabel 1\nbg g01_s001_t1\nrecap kalvorn/main/1/") + c.broken + "/1/1\n");
        EXPECT_EQ(run(), 1) << c.name;
        const std::string e = err.str();
        const std::string told = std::string("kalvorn/main/1/") + c.broken + ".ep:4: 'nobody' is no key of the cast sheet\n";
        const auto first = e.find(told);
        EXPECT_NE(first, std::string::npos) << c.name << ": " << e;
        EXPECT_EQ(e.find(told, first + 1), std::string::npos) << c.name << ": told twice: " << e;
        EXPECT_NE(e.find("the label scripts of 2 episode(s) with errors were left as they were"), std::string::npos)
            << c.name << ": " << e;
        EXPECT_EQ(dir.read("scripts/kalvorn/main/1/5/tolvane_story_1label1.lua"), five) << c.name;
        EXPECT_EQ(dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua"), six) << c.name;
        // The edited episode 5 has one label in both rounds, so a build without errors would
        // remove this script. An episode with errors keeps its whole set, including labels that
        // its new source no longer names.
        EXPECT_TRUE(exists("scripts/kalvorn/main/1/5/tolvane_story_1label2.lua")) << c.name;
    }
}

// A message quotes what a source or the cast sheet wrote as a short excerpt, however
// long the line is: each is told on a line of its own, a few hundred bytes at most.
TEST_F(Build, MessagesQuoteTheSourcesInShortExcerpts) {
    const std::string head = "part 1\nlabel 1\nbg g01_s001_t1\n";
    const std::string x(200000, 'x');
    const std::string k(100000, 'k');
    const std::string digits(100000, '9');
    struct Case {
        const char* name;
        std::string source;  // of 6.ep
        std::string cast;    // a line added to the cast sheet
        std::string told;    // the start of the message
    };
    // The cast cases use the plain kSix, so the sheet is the one source of errors. Their line
    // numbers depend on the length of kCastText: the first added line is number 9, and the
    // repeated plate stands on the second, number 10.
    const Case cases[] = {
        {"an unknown line", head + x + "\n", "", "6.ep:4: unknown line 'xxx"},
        {"a key of no cast entry", head + k + ": あ。\n", "", "6.ep:4: 'kkk"},
        {"an empty speech text", head + k + ":\n", "", "6.ep:4: the speech text of 'kkk"},
        {"a bg of no picture", "part 1\nlabel 1\nbg " + x + "X\n> あ。\n", "", "6.ep:2: the bg 'xxx"},
        {"a voice of no clip", head + "voice " + x + "-\n> あ。\n", "", "6.ep:2: the voice 'xxx"},
        {"a recap of no PART/LABEL", head + "recap 1/" + x + "\n", "", "6.ep:4: the recap address '1/xxx"},
        {"a recap of no label address", head + "recap kalvorn/main/1/5/1/" + digits + "\n", "",
         "6.ep:4: the recap address: "},
        {"a cast key", kSix, "K" + k + "\tだれか\t-\n", "cast.tsv:9: the key 'Kkkk"},
        {"a cast character", kSix, "someone\tだれか\t" + digits + "\n", "cast.tsv:9: the character of 'someone' is "},
        {"a cast plate twice", kSix, "a\t" + x + "\t-\nb\t" + x + "\t-\n", "cast.tsv:10: the plate 'xxx"},
    };
    for (const auto& c : cases) {
        dir.write("content/kalvorn/main/1/6.ep", c.source);
        dir.write("content/cast.tsv", std::string(test::kCastText) + c.cast);
        EXPECT_EQ(run(), 1) << c.name;
        const std::string e = err.str();
        EXPECT_NE(e.find(c.told), std::string::npos) << c.name << ": " << e.substr(0, 400);
        std::istringstream lines(e);
        for (std::string line; std::getline(lines, line);) {
            // Messages begin with the path of the file, whose length depends on where the
            // temporary folder lies. That length is added to the bound so that the 400 bytes are
            // left for the message itself.
            EXPECT_LE(line.size(), dir.path().string().size() + 400) << c.name << ": " << line.substr(0, 400);
        }
    }
}

// A source is read as the reader reads its files: one that is no regular file, that
// links out of the content folder or that is far larger than any episode is named as
// an error, without a wait and before it is parsed, and its episode keeps its scripts.
TEST_F(Build, SourcesThatCannotBeReadAreNamedAndNeverWaitedOn) {
    const std::string six = "content/kalvorn/main/1/6.ep";
    // The loop stops at the first size above the bound. A narration line is 6 bytes, so with a
    // bound of 1 MiB, 1048576 bytes, the 30 bytes of head and 174758 lines make 1048578, two past
    // it.
    std::string large = "part 1\nlabel 1\nbg g01_s001_t1\n";
    while (large.size() <= kSourceBytes) large += "> あ\n";
    struct Case {
        const char* name;
        // Has to return void, since a failed ASSERT returns from the function it stands in. A
        // failing mkfifo therefore ends the lambda and is recorded, but the round goes on.
        std::function<void(const fs::path&)> make;  // puts the case in place of 6.ep
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& ep) { ASSERT_EQ(::mkfifo(ep.c_str(), 0600), 0); }, "the source is not a regular file"},
        {"a link to a FIFO",
         [&](const fs::path& ep) {
             // The pipe lies beside the content folder, so this link also leads out of it; the
             // message expected is the one about the kind of file.
             ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
             fs::create_symlink(dir.path() / "pipe", ep);
         },
         "the source is not a regular file"},
        // A regular file by its kind that blocks when read (as root it opens).
        {"a link to the kernel log", [](const fs::path& ep) { fs::create_symlink("/proc/kmsg", ep); }, ""},
        {"a link out of the content folder",
         [&](const fs::path& ep) {
             dir.write("elsewhere.ep", kSix);
             fs::create_symlink(dir.path() / "elsewhere.ep", ep);
         },
         "the source lies outside its folder"},
        {"a link to nothing", [](const fs::path& ep) { fs::create_symlink("nothing.ep", ep); },
         "the source is a link to nothing"},
        {"far larger than any episode", [&](const fs::path&) { dir.write(six, large); },
         "the source is " + std::to_string(large.size()) + " bytes, larger than 1 MiB"},
    };
    ASSERT_EQ(run(), 0) << err.str();
    const std::string before = dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua");
    for (const auto& c : cases) {
        // An empty error marks the case whose reason depends on the rights of the user running the
        // test, so just the beginning of its message is checked. Without this file the case would
        // be another link to nothing.
        if (c.error.empty() && !fs::exists("/proc/kmsg")) continue;
        // remove deletes a link itself, not its target, and returns false for a missing file
        // instead of throwing. Without these calls mkfifo and create_symlink would fail on a taken
        // name, and dir.write could write through a link left there.
        fs::remove(dir.path() / six);
        fs::remove(dir.path() / "pipe");
        c.make(dir.path() / six);
        // The text names the current case, so finding it in label 3's script shows that episode 5
        // was built in this round and not in an earlier one.
        dir.write("content/kalvorn/main/1/5.ep", std::string(kFive) + "label 3\nbg g01_s001_t1\n> " + c.name + "\n");
        EXPECT_EQ(run(), 1) << c.name;
        const std::string prefix = (dir.path() / six).string() + ":0: ";
        if (c.error.empty()) {
            EXPECT_NE(err.str().find(prefix + "the source "), std::string::npos) << c.name << ": " << err.str();
        } else {
            EXPECT_NE(err.str().find(prefix + c.error + "\n"), std::string::npos) << c.name << ": " << err.str();
        }
        EXPECT_NE(dir.read("scripts/kalvorn/main/1/5/tolvane_story_1label3.lua").find(c.name), std::string::npos)
            << c.name << ": the other episodes are built";
        EXPECT_EQ(dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua"), before) << c.name;
    }
}

TEST_F(Build, ACastSheetThatCannotBeReadIsAnIoErrorWithoutAWait) {
    fs::remove(dir.path() / "content/cast.tsv");
    ASSERT_EQ(::mkfifo((dir.path() / "content/cast.tsv").c_str(), 0600), 0);
    EXPECT_EQ(run(), 2);
    EXPECT_NE(err.str().find("cannot read the cast sheet: " + (dir.path() / "content/cast.tsv").string() +
                             " is not a regular file"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(exists("scripts"));
}

// What stands in the script folder by a label's name but is no file the reader could
// read is written over, never read or waited on.
TEST_F(Build, ScriptsTheReaderCouldNotReadAreWrittenOver) {
    ASSERT_EQ(run(), 0) << err.str();
    const fs::path label = dir.path() / "scripts/kalvorn/main/1/6/tolvane_story_1label1.lua";
    const std::string good = dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua");
    fs::remove(label);
    ASSERT_EQ(::mkfifo(label.c_str(), 0600), 0);
    EXPECT_EQ(run(true), 1);
    EXPECT_EQ(out.str(), "differs: kalvorn/main/1/6/tolvane_story_1label1.lua\n");
    ASSERT_EQ(run(), 0) << err.str();
    EXPECT_EQ(out.str(), "3 label scripts: 1 written, 0 removed, 2 unchanged\n");
    // symlink_status does not follow links, so this looks at what stands at the name itself: the
    // FIFO must have been replaced.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(label)));
    EXPECT_EQ(dir.read("scripts/kalvorn/main/1/6/tolvane_story_1label1.lua"), good);
}

// The new file a changed script or titles file is written to before its rename is made
// afresh: a link standing at its name (which is easy to guess) is not written through,
// a FIFO there is not waited on, and each stays as it was.
TEST_F(Build, NothingAtTheTemporaryNameIsWrittenThroughOrWaitedOn) {
    const std::string label = "scripts/kalvorn/main/1/5/tolvane_story_1label1.lua";
    struct Case {
        const char* name;
        std::string target;
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"a link at the titles' name", "scripts/titles.tsv",
         [&](const fs::path& at) { fs::create_symlink(dir.path() / "victim", at); }},
        {"a FIFO at the titles' name", "scripts/titles.tsv",
         [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link at a label's name", label, [&](const fs::path& at) { fs::create_symlink(dir.path() / "victim", at); }},
        {"a FIFO at a label's name", label, [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    // Each round needs a new text, as a file whose content stays the same is not written and would
    // not use its temporary name. The first round gives 第1話.
    int round = 0;
    for (const auto& c : cases) {
        const std::string text = "第" + std::to_string(++round) + "話";
        dir.write("victim", "the victim\n");
        ASSERT_EQ(run(), 0) << c.name << ": " << err.str();
        // The temporary name expected of the build is target, .tmp and process id. runBuild runs
        // in this process, so getpid gives the same number. If the naming changed, the plant would
        // stand at an unused name and test nothing.
        const fs::path planted = dir.path() / (c.target + ".tmp" + std::to_string(::getpid()));
        c.plant(planted);
        dir.write("content/kalvorn/main/1/5.ep", "title " + text + "\npart 1\nlabel 1\nbg g01_s001_t1\n> " + text +
                                                     "。\nlabel 2\nbg g01_s001_t1\n> 二つ目。\n");
        ASSERT_EQ(run(), 0) << c.name << ": " << err.str();
        EXPECT_EQ(dir.read("victim"), "the victim\n") << c.name;
        // Renaming a planted link onto the target would leave a link here, which this check rules
        // out.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / c.target))) << c.name;
        EXPECT_NE(dir.read(c.target).find(text), std::string::npos) << c.name;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(planted)) || fs::is_fifo(fs::symlink_status(planted))) << c.name;
        fs::remove(planted);
    }
}

TEST_F(Build, ABrokenCastSheetWritesNothing) {
    dir.write("content/cast.tsv", std::string(test::kCastText) + "kalvorn\tもう一人\t01\n");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(err.str().find("the key 'kalvorn' stands twice"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("nothing written"), std::string::npos);
    EXPECT_FALSE(exists("scripts"));
}

TEST_F(Build, MissingContentOrCastIsAnIoError) {
    options.content = (dir.path() / "none").string();
    EXPECT_EQ(run(), 2);
    options.content = (dir.path() / "content").string();
    fs::remove(dir.path() / "content/cast.tsv");
    EXPECT_EQ(run(), 2);
    EXPECT_NE(err.str().find("cannot read the cast sheet"), std::string::npos);
}

}  // namespace
}  // namespace storyc
