/*
 * Puts SaveStore through saving, loading and failing on real files in a temporary folder. Two
 * kinds of bad save are told apart: a file that cannot be read as a save is moved aside with its
 * bytes intact and load() gives default data, while a save with damaged parts stays in place,
 * found, with the dropped parts flagged in damage. Saves go through a new file beside save.json,
 * so the tests plant leftovers under such names, cut writes short and kill forked writers. While
 * writers are alive the file is read with readFileAt and decodeSave, because load() also moves and
 * removes files.
 */
#include "app/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "core/file_read.h"
#include "core/story_order.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace story::app {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side apart, so a check that lists
        // the whole folder sees one test's files.
        dir_ = fs::temp_directory_path() /
               ("save_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overloads keep a failed cleanup from throwing out of TearDown. Owner
        // permissions come back first, since a folder without them cannot be emptied.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    // Finds saves that were put aside by the ".unreadable-" in their names, whatever stamp follows
    // it.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(entry.path());
        }
        return out;
    }

    // Fills all the fields the tests compare, both optional places included, so that a field lost
    // on the way to disk and back breaks the equality with sample().
    static SaveData sample() {
        SaveData d;
        d.surname = "鈴木";
        d.givenName = "花子";
        d.route = "sethmire";
        d.position = LabelAddress{EpisodeId{"sethmire", "main", 4, 18}, 50, 16};  // the long version
        d.returnTo = LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 3, 2};
        d.decisions = {{"route", "sethmire"}, {"finale:sethmire", "long"}};
        d.read = {"prologue/main/1/1", "sethmire/main/1/1", "sethmire/main/1/10"};
        return d;
    }

    // A save that is whole but for the names it holds.
    static std::string named(const std::string& surname, const std::string& givenName) {
        // The names are pasted in unescaped, so a caller passes them as JSON string content: a
        // backslash escape in the argument is decoded by the JSON parser, and a bare quote would
        // end the string. returnTo is left out, which a save may do.
        return "{\"format\":1,\"surname\":\"" + surname + "\",\"givenName\":\"" + givenName +
               "\",\"route\":\"\",\"position\":null,\"decisions\":{},\"read\":[]}";
    }

    fs::path dir_;
};

TEST_F(SaveFileTest, RoundTripKeepsEverything) {
    SaveStore store(dir_ / "save.json");
    SaveData data = sample();
    ASSERT_TRUE(store.save(data).ok());
    LoadedSave loaded = store.load();
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.data, data);
    EXPECT_EQ(loaded.data.position->part, 50);  // the version of a finale lives in the part

    // And a reader before the route pick, with no position.
    SaveData fresh;
    // Saved over the full sample: a position, decision or read episode that survived from it would
    // make the comparison below fail.
    fresh.surname = "A";
    fresh.givenName = "B";
    ASSERT_TRUE(store.save(fresh).ok());
    EXPECT_EQ(store.load().data, fresh);
}

TEST_F(SaveFileTest, ASaveWrittenWithoutAPlaceToReturnToStillLoads) {
    // As saves were written before the place to return to was kept: they must not be
    // taken for unreadable ones and put aside.
    write(dir_ / "save.json",
          "{\"format\":1,\"surname\":\"鈴木\",\"givenName\":\"花子\",\"route\":\"\","
          "\"position\":\"prologue/main/1/1/3/2\",\"decisions\":{},\"read\":[]}");
    LoadedSave loaded = SaveStore(dir_ / "save.json").load();
    ASSERT_TRUE(loaded.found) << loaded.problem;
    EXPECT_EQ(loaded.data.position, (LabelAddress{EpisodeId{"prologue", "main", 1, 1}, 3, 2}));
    EXPECT_FALSE(loaded.data.returnTo.has_value());
}

TEST_F(SaveFileTest, NoSaveIsAFreshStartNotAFault) {
    // Not found with an empty problem means there was no file; an unreadable save is also not
    // found, but comes with a problem and the path of the kept copy.
    LoadedSave loaded = SaveStore(dir_ / "save.json").load();
    EXPECT_FALSE(loaded.found);
    EXPECT_TRUE(loaded.problem.empty());
    EXPECT_TRUE(loaded.keptAside.empty());
}

TEST_F(SaveFileTest, AWriteThatFailsLeavesTheOldSaveWhole) {
    SaveStore store(dir_ / "save.json");
    ASSERT_TRUE(store.save(sample()).ok());
    const std::string before = read(dir_ / "save.json");

    // The new file cannot be written whole (as on a full disk): the save fails, says
    // why, and leaves the old one and no new file behind.
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the size limit returns an error; by default the signal
    // would end the test process.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Sixty-four bytes is less than the sample takes, as its three read episodes alone fill about
    // that much. Just the soft limit is lowered, so the process may raise it again without
    // privileges.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    SaveData changed = sample();
    changed.surname = "田中";
    Status failed = store.save(changed);
    // The limit is put back before the result is judged: an assertion that returned earlier would
    // leave the rest of the test program unable to write more than 64 bytes to a file.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    ::signal(SIGXFSZ, SIG_DFL);
    ASSERT_FALSE(failed.ok());
    // The match stops after "save.json.new-" because the rest of the new file's name differs from
    // writer to writer.
    EXPECT_NE(failed.error().find("cannot write " + (dir_ / "save.json.new-").string()), std::string::npos)
        << failed.error();
    EXPECT_EQ(read(dir_ / "save.json"), before);
    EXPECT_EQ(store.load().data, sample());
    // Any other name in the folder would be a part-written new file, or the old save wrongly put
    // aside.
    for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path().filename(), "save.json");
}

TEST_F(SaveFileTest, AHalfWrittenNewFileFromACrashIsIgnoredAndReplaced) {
    SaveStore store(dir_ / "save.json");
    ASSERT_TRUE(store.save(sample()).ok());
    // The bare name, without a process id after it, is a leftover too: load() must not take it for
    // the save, and it has to be gone after the next one.
    write(dir_ / "save.json.new", "{\"format\":1,\"surn");  // what a crash mid-write leaves
    EXPECT_EQ(store.load().data, sample());
    EXPECT_TRUE(asideFiles().empty());

    SaveData changed = sample();
    changed.read.insert("sethmire/main/1/2");
    ASSERT_TRUE(store.save(changed).ok());
    EXPECT_FALSE(fs::exists(dir_ / "save.json.new"));
    EXPECT_EQ(store.load().data, changed);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideByteForByte) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"cut short", "{\"format\":1,\"surname\":\"鈴"},
        {"not an object", "[1,2]"},
        {"no format", "{\"surname\":\"a\",\"givenName\":\"b\",\"route\":\"\",\"position\":null,\"decisions\":{},\"read\":[]}"},
        {"unknown route",
         "{\"format\":1,\"surname\":\"a\",\"givenName\":\"b\",\"route\":\"nowhere\",\"position\":null,"
         "\"decisions\":{},\"read\":[]}"},
        {"no position at all",
         "{\"format\":1,\"surname\":\"a\",\"givenName\":\"b\",\"route\":\"\",\"decisions\":{},\"read\":[]}"},
        {"decisions that are no object",
         "{\"format\":1,\"surname\":\"a\",\"givenName\":\"b\",\"route\":\"\",\"position\":null,"
         "\"decisions\":[],\"read\":[]}"},
        {"larger than a save can be", named(std::string(2u << 20, 'x'), "b")},
    };
    // Each text gets an emptied folder, so the kept copy found afterwards can come from this case
    // alone.
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(dir_ / "save.json", text);
        SaveStore store(dir_ / "save.json");
        LoadedSave loaded = store.load();
        EXPECT_FALSE(loaded.found);
        EXPECT_FALSE(loaded.problem.empty());
        ASSERT_FALSE(loaded.keptAside.empty());
        // Both helpers open files in binary mode, so the comparison covers the exact bytes, the
        // empty file and the cut-off character string included.
        EXPECT_EQ(read(loaded.keptAside), text);
        EXPECT_FALSE(fs::exists(dir_ / "save.json"));
        // Nothing that was parsed before the fault may leak out: the surname "a" of the save with
        // an unknown route must not turn up in the data.
        EXPECT_EQ(loaded.data, SaveData{});

        // The fresh start's first save leaves the kept copy alone.
        ASSERT_TRUE(store.save(sample()).ok());
        EXPECT_EQ(read(loaded.keptAside), text);
    }
}

TEST_F(SaveFileTest, ADamagedPartIsLeftOutAndTheRestOfTheSaveKept) {
    // A place outside story order, decisions that are none of the story's and episodes
    // read that it does not hold: each is left out, told, and quoted at most in excerpt.
    struct Case {
        const char* what;
        // Raw JSON, pasted into the save as it stands, so a case can put a number, null or a wrong
        // type where a string belongs.
        std::string position, returnTo, decisions, read;  // JSON
        bool position_, returnTo_, decisions_, read_;     // what is left out
    };
    // Large, yet within the bound on a whole save, so it is the position that gets judged and
    // dropped, not the file that gets refused.
    const std::string longRoute = "\"" + std::string(900000, 'A') + "/main/1/1/1/1\"";
    const Case cases[] = {
        {"a chapter the route does not have", "\"kalvorn/main/9/1/1/1\"", "null", "{}", "[]", true, false, false, false},
        {"an episode past the chapter", "\"kalvorn/main/99/99/1/1\"", "null", "{}", "[]", true, false, false, false},
        {"a series the prologue does not have", "\"prologue/side3010/9/9/999999/999999\"", "null", "{}", "[]", true,
         false, false, false},
        {"a long version of an episode without one", "\"kalvorn/main/1/1/50/1\"", "null", "{}", "[]", true, false,
         false, false},
        {"a long version outside the finale", "\"tamrizel/main/4/1/50/1\"", "null", "{}", "[]", true, false, false,
         false},
        {"no label address", "\"kalvorn/main/x\"", "null", "{}", "[]", true, false, false, false},
        {"a number", "7", "null", "{}", "[]", true, false, false, false},
        {"900 KB of route", longRoute, "null", "{}", "[]", true, false, false, false},
        {"a place to return to that is none", "\"kalvorn/side3001/1/1/1/2\"", "7", "{}", "[]", false, true, false,
         false},
        {"an episode read that the story does not hold", "null", "null", "{}",
         "[\"kalvorn/main/1/1\",\"kalvorn/main/1/99\",\"kalvorn/main\",3]", false, false, false, true},
        {"decisions that are none", "null", "null",
         "{\"route\":\"kalvorn\",\"k000000\":\"vvv\",\"finale:kalvorn\":\"8\",\"final:kalvorn\":7,"
         "\"ending:kalvorn/side3001\":\"2\",\"ending:kalvorn/side3007\":\"3\"}",
         "[]", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(dir_ / "save.json", "{\"format\":1,\"surname\":\"鈴木\",\"givenName\":\"花子\",\"route\":\"kalvorn\","
                                  "\"position\":" + c.position + ",\"returnTo\":" + c.returnTo +
                                      ",\"decisions\":" + c.decisions + ",\"read\":" + c.read + "}");
        const LoadedSave loaded = SaveStore(dir_ / "save.json").load();
        ASSERT_TRUE(loaded.found) << loaded.problem;
        EXPECT_TRUE(loaded.keptAside.empty());
        EXPECT_TRUE(fs::exists(dir_ / "save.json"));
        EXPECT_EQ(loaded.data.surname, "鈴木");
        EXPECT_EQ(loaded.data.givenName, "花子");
        EXPECT_EQ(loaded.data.route, "kalvorn");
        // All four flags are compared in every case, so damage in one part must not be blamed on
        // another.
        EXPECT_EQ(loaded.damage.position, c.position_);
        EXPECT_EQ(loaded.damage.returnTo, c.returnTo_);
        EXPECT_EQ(loaded.damage.decisions, c.decisions_);
        EXPECT_EQ(loaded.damage.read, c.read_);
        EXPECT_FALSE(loaded.damage.details.empty());
        // The 900,000-letter route is what this guards against: a report that quoted it whole
        // would be as long as the save.
        for (const auto& line : loaded.damage.details) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
        if (c.position_) {
            EXPECT_FALSE(loaded.data.position.has_value());
        }
        // The two places are judged apart: losing the place to return to does not cost the reader
        // the position.
        if (c.returnTo_) {
            EXPECT_FALSE(loaded.data.returnTo.has_value());
            EXPECT_EQ(loaded.data.position, (LabelAddress{EpisodeId{"kalvorn", "side3001", 1, 1}, 1, 2}));
        }
        // Of the four entries one stays: episode 99 is not in the chapter, "kalvorn/main" names no
        // episode, and 3 is not a string.
        if (c.read_) {
            EXPECT_EQ(loaded.data.read, (std::set<std::string>{"kalvorn/main/1/1"}));
        }
        // Two of the six decisions stay. "ending:kalvorn/side3001" with "2" goes although its key
        // is formed like that of side3007, so a well-formed key is not enough.
        if (c.decisions_) {
            EXPECT_EQ(loaded.data.decisions,
                      (std::map<std::string, std::string>{{"route", "kalvorn"}, {"ending:kalvorn/side3007", "3"}}));
        }
    }
    // Places in story order are taken: the long version of a finale among them.
    for (const char* place : {"kalvorn/main/4/29/50/3", "sethmire/main/4/18/1/1", "prologue/side3007/1/1/1/4"}) {
        SCOPED_TRACE(place);
        // Without an object to report into, decodeSave gives no word of dropped parts, and a
        // refused place would look like a save that had none.
        SaveDamage damage;
        auto decoded = decodeSave(std::string("{\"format\":1,\"surname\":\"a\",\"givenName\":\"b\",\"route\":\"\","
                                              "\"position\":\"") + place + "\",\"decisions\":{},\"read\":[]}",
                                  &damage);
        ASSERT_TRUE(decoded.ok());
        EXPECT_FALSE(damage.any());
        // Turning the address back into text and comparing it with the input checks every
        // component at once, the part 50 of the long version among them.
        EXPECT_EQ(decoded.value().position->toString(), place);
    }
}

TEST_F(SaveFileTest, TheWriterNeverWritesASaveTheReaderWouldNotRead) {
    // Near the bound, compact: 22,000 decisions that are none of the story's. Read, they
    // are left out, and the save written after holds the rest and reads again.
    std::string decisions;
    // The keys run from k000000 to k021999. An entry takes 43 bytes with its quotes, colon and
    // comma, which makes some 946,000 bytes in all.
    for (int i = 0; i < 22000; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "k%06d", i);
        decisions += std::string(i ? "," : "") + "\"" + key + "\":\"" + std::string(30, 'v') + "\"";
    }
    const std::string text = "{\"format\":1,\"surname\":\"鈴木\",\"givenName\":\"花子\",\"route\":\"kalvorn\","
                             "\"position\":\"kalvorn/main/1/3/1/1\",\"returnTo\":null,\"decisions\":{" +
                             decisions + ",\"route\":\"kalvorn\"},\"read\":[\"prologue/main/1/1\"]}";
    // Both limits matter: past the bound the file would be refused whole and no decision judged,
    // and a much smaller one would not test saves near the bound.
    ASSERT_LT(text.size(), fileBound::kSave);
    ASSERT_GT(text.size(), 900000u);
    write(dir_ / "save.json", text);
    SaveStore store(dir_ / "save.json");
    LoadedSave loaded = store.load();
    ASSERT_TRUE(loaded.found) << loaded.problem;
    EXPECT_TRUE(loaded.damage.decisions);
    EXPECT_EQ(loaded.damage.details.size(), 2u) << "one line names the first, one counts the rest";
    ASSERT_TRUE(store.save(loaded.data).ok());
    // The kept data is small, so a file under 1,000 bytes shows that the dropped decisions were
    // not carried into the new save.
    EXPECT_LT(fs::file_size(dir_ / "save.json"), 1000u);
    const LoadedSave again = store.load();
    ASSERT_TRUE(again.found) << again.problem;
    EXPECT_FALSE(again.damage.any());
    EXPECT_EQ(again.data, loaded.data);

    // Everything the story holds read, and every decision made: compact, and far within.
    SaveData full = sample();
    // Walks route, series, chapter and episode through the story's own counts, so the set grows
    // with the story and holds no episode outside it.
    for (int lead = 1; lead <= 4; ++lead) {
        const std::string route = routeForCharacter(lead);
        for (const auto& series : seriesOfRoute(route)) {
            for (int chapter = 1; chapter <= chaptersInSeries(route, series); ++chapter) {
                for (int e = 1; e <= episodesInChapter(route, series, chapter); ++e) {
                    full.read.insert(EpisodeId{route, series, chapter, e}.toString());
                }
            }
        }
    }
    ASSERT_TRUE(store.save(full).ok());
    // Indented JSON starts its inner lines with a line break and two spaces. Over so many read
    // episodes that padding would count towards the bound.
    EXPECT_EQ(read(dir_ / "save.json").find("\n  "), std::string::npos) << "written indented";
    EXPECT_EQ(store.load().data, full);

    // A save past the bound (names the session would never take) is a failed save; the
    // one on disk stays whole.
    const std::string before = read(dir_ / "save.json");
    SaveData huge = full;
    // The surname alone is as long as the whole save may be, so the encoded text is past the bound
    // whatever the other fields take.
    huge.surname = std::string(fileBound::kSave, 'x');
    const Status saved = store.save(huge);
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().find("larger than"), std::string::npos) << saved.error();
    EXPECT_EQ(read(dir_ / "save.json"), before);
    // The refusal must leave no new file either, under the bare name or one with a process id.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos) << entry.path();
    }
}

TEST_F(SaveFileTest, ASaveIsNotSetAsideForItsNamesTheSessionJudgesThem) {
    // Names that name entry would refuse come back as written, with the rest of the
    // save; the session asks for the names again (reader_session_test).
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(300, 'x'), "b"}, {"a\\nb", "c"}, {"a", "b\\u0000c"}, {"a", "\\u202eb"}, {"a", "$FIRSTNAME"},
    };
    for (const auto& [surname, given] : cases) {
        SCOPED_TRACE(surname + " " + given);
        // Opening the file for writing empties it, so each case replaces the save of the one
        // before without clearing the folder.
        write(dir_ / "save.json", named(surname, given));
        LoadedSave loaded = SaveStore(dir_ / "save.json").load();
        EXPECT_TRUE(loaded.found);
        EXPECT_TRUE(loaded.keptAside.empty());
        EXPECT_EQ(loaded.data.surname, nlohmann::json::parse("\"" + surname + "\"").get<std::string>());
        EXPECT_EQ(loaded.data.givenName, nlohmann::json::parse("\"" + given + "\"").get<std::string>());
    }
}

TEST_F(SaveFileTest, ASecondUnreadableSaveDoesNotOverwriteTheFirstKeptAside) {
    SaveStore store(dir_ / "save.json");
    write(dir_ / "save.json", "first broken");
    // load() moves the broken file away, which frees the name save.json for the second one.
    const fs::path first = store.load().keptAside;
    write(dir_ / "save.json", "second broken");
    const fs::path second = store.load().keptAside;  // within the same second: same stamp
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(read(first), "first broken");
    EXPECT_EQ(read(second), "second broken");
}

// A process that has ended, for the name of a writer that is gone.
pid_t endedProcess() {
    // The child leaves through _exit, so it runs none of the test program's exit handlers and
    // flushes none of its copied buffers. Waiting for it matters: until it is reaped, its process
    // id still counts as in use.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SaveFileTest, WhateverStandsByANewFilesNameIsNotWrittenThroughAndLeftoversGo) {
    // A FIFO would hold the save forever; a link, symbolic or hard, would be written through.
    const fs::path elsewhere = dir_ / "elsewhere.txt";
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }},
        {"a hard link", [&](const fs::path& file) { fs::create_hard_link(elsewhere, file); }},
        {"a half-written file", [&](const fs::path& file) { write(file, "{\"format\":1,\"surn"); }},
    };
    // New files carry their writer's process id after "new-", which is how a leftover is told from
    // a file still being written. The ended child stands for a writer that is gone, the parent of
    // this process for one that is alive.
    const std::string gone = "save.json.new-" + std::to_string(endedProcess()) + "-0";
    const std::string alive = "save.json.new-" + std::to_string(::getppid()) + "-7";
    for (const auto& [name, make] : kinds) {
        for (const std::string& leftover : {std::string("save.json.new"), gone}) {
            SCOPED_TRACE(std::string(name) + " by the name " + leftover);
            fs::remove_all(dir_);
            fs::create_directories(dir_);
            // Both links lead to this file, so its text shows afterwards whether the save was
            // written through one of them.
            write(elsewhere, "kept");
            make(dir_ / leftover);
            write(dir_ / alive, "a live writer's");
            SaveStore store(dir_ / "save.json");
            const auto started = std::chrono::steady_clock::now();
            EXPECT_TRUE(store.save(sample()).ok());
            // Opening a FIFO for writing normally blocks until someone reads from it; the time
            // limit holds the save to not waiting at all.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
            EXPECT_TRUE(store.load().found);
            EXPECT_EQ(read(elsewhere), "kept");
            // What a writer that is gone left goes on load; a live writer's file stays.
            EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / leftover)));
            EXPECT_EQ(read(dir_ / alive), "a live writer's");
        }
    }
    // A folder by such a name is no writer's: it stays, and the save is written all the same.
    fs::remove_all(dir_);
    // Creates the test folder and the folder with the leftover's name inside it in one call.
    fs::create_directories(dir_ / gone);
    SaveStore store(dir_ / "save.json");
    EXPECT_TRUE(store.save(sample()).ok());
    EXPECT_TRUE(store.load().found);
    EXPECT_TRUE(fs::is_directory(dir_ / gone));
}

TEST_F(SaveFileTest, TwoWritersKilledAtAnyMomentNeverLeaveAnUnreadableSave) {
    // Two readers open on one data folder, each saving as fast as it can, the folder
    // read meanwhile, and both killed at a random moment.
    SaveData small = sample();
    SaveData large = sample();
    large.surname = "田中";
    for (int chapter = 1; chapter <= 8; ++chapter) {
        for (int episode = 1; episode <= 40; ++episode) {
            // The two loops may run past the end of a chapter; episodeExists keeps out the numbers
            // the story does not have.
            const EpisodeId e{"kalvorn", "main", chapter, episode};
            if (episodeExists(e)) large.read.insert(e.toString());
        }
    }
    // The lengths must differ widely for a mix-up to show: a short save written over a long one
    // would leave the long one's tail behind, and the text would no longer parse.
    ASSERT_GT(encodeSave(large).size(), 4 * encodeSave(small).size());
    const fs::path file = dir_ / "save.json";
    // The fixed seed repeats the same delays of 2 to 22 ms on each run with the same library;
    // where in its work a writer is hit still varies.
    std::mt19937 random(49);
    std::uniform_int_distribution<int> moment(2, 22);
    int found = 0;
    // The writers end with the trial, however it ends.
    struct Writers {
        pid_t pids[2] = {-1, -1};
        void kill() {
            for (pid_t& w : pids) {
                // Skips writers not started or already ended. The check also matters to kill()
                // itself, for which 0 means the whole process group and -1 every process it may
                // signal.
                if (w <= 0) continue;
                ::kill(w, SIGKILL);
                ::waitpid(w, nullptr, 0);
                // Marks the writer as reaped, so the destructor after an explicit kill() does not
                // signal a process id that may by then belong to another process.
                w = -1;
            }
        }
        ~Writers() { kill(); }
    };
    for (int trial = 0; trial < 40; ++trial) {
        Writers writers;
        for (int w = 0; w < 2; ++w) {
            writers.pids[w] = ::fork();
            ASSERT_GE(writers.pids[w], 0);
            if (writers.pids[w] == 0) {
                SaveStore store(file);
                // The child stays in this loop until it is killed, so it never returns into the
                // test framework or runs the destructor that would kill its sibling.
                for (;;) store.save(w == 0 ? small : large);
            }
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(moment(random));
        while (std::chrono::steady_clock::now() < until) {
            const FileText text = readFileAt(file.string(), fileBound::kSave);
            // Until the first save has landed there is no file, and that is no fault. Any other
            // failure to read is one, since a reader may look at any moment.
            if (text.fault == FileFault::Missing) continue;
            ASSERT_TRUE(text.ok()) << text.problem;
            ASSERT_TRUE(decodeSave(text.text)) << "trial " << trial << ": " << text.text.size() << " bytes";
        }
        // Both writers are killed and reaped before load(), so their process ids count as gone and
        // the new files they left may be removed.
        writers.kill();
        LoadedSave loaded = SaveStore(file).load();
        ASSERT_TRUE(loaded.problem.empty()) << "trial " << trial << ": " << loaded.problem;
        if (loaded.found) {
            ++found;
            // Whole means one writer's data or the other's; a save that parses but mixes the two
            // would fail here.
            EXPECT_TRUE(loaded.data == small || loaded.data == large);
        }
        // Nothing of the writers is left once a reader starts.
        for (const auto& entry : fs::directory_iterator(dir_)) EXPECT_EQ(entry.path().filename(), "save.json");
    }
    // Being killed before the first save is allowed in a single trial, but if no trial found a
    // save the checks above would have judged nothing.
    EXPECT_GT(found, 0);  // the writers got as far as a save at all
}

TEST_F(SaveFileTest, ASaveThatIsNoPlainFileIsMovedAsideAtOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"a sparse file of 2 GiB",
         [](const fs::path& file) {
             // The file has to exist before it can be resized. Growing it writes no data, so 2 GiB
             // of length costs next to no disk space or time.
             std::ofstream(file, std::ios::binary).close();
             fs::resize_file(file, 2ull << 30);
         }},
        {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(dir_ / "save.json");
        SaveStore store(dir_ / "save.json");
        const auto started = std::chrono::steady_clock::now();
        LoadedSave loaded = store.load();
        // Reading /dev/zero would not end and a FIFO without a writer would block, so the kind and
        // size of the file must be judged before its content is read.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
        EXPECT_FALSE(loaded.found);
        EXPECT_NE(loaded.problem.find("could not be read"), std::string::npos) << loaded.problem;
        EXPECT_FALSE(loaded.keptAside.empty());
        // symlink_status looks at the link itself. Following it would ask about /dev/zero, which
        // exists whether or not the link was moved.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "save.json")));
        // The fresh start saves as usual.
        ASSERT_TRUE(store.save(sample()).ok());
        EXPECT_TRUE(store.load().found);
    }
}

}  // namespace
}  // namespace story::app
