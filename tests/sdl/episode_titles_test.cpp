/*
 * Feeds tables of titles to EpisodeTitles and checks both what it then answers and the problems it
 * puts into the caller's vector. A line is a key, a tab and a title; the key names an episode by
 * four parts between slashes, or a series by two. The first two tests pass text straight to read,
 * the last goes through load with files on disk. A refused line must leave its key without a title
 * as well as being told.
 */
#include "app/episode_titles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/screens.h"

namespace story::app {
namespace {

TEST(EpisodeTitles, TakesWellFormedLinesAndNamesTheOthers) {
    EpisodeTitles titles;
    std::vector<std::string> problems;
    // Of these nine lines the last five are refused, each for a reason of its own. The comment,
    // the blank line and the carriage return before a line feed count as no problem.
    titles.read("# titles of the first chapter\n"
                "kalvorn/main/1/5\t図書室\r\n"
                "\n"
                "kalvorn/side3006\t雪の日\n"
                "kalvorn/main/1/6 図書室の奥\n"            // a blank, not a tab
                "kalvorn/main/1/99\t無い話\n"              // beyond the chapter
                "kalvorn/main/1/7\t\n"                    // no title
                "kalvorn/main/1/8\tとても長い題名はここに入りきらないのです\n"
                "kalvorn/main/1/9\t二\x1b行\n",
                &problems);
    EXPECT_EQ(titles.episode(EpisodeId{"kalvorn", "main", 1, 5}), "図書室");
    EXPECT_EQ(titles.series("kalvorn", "side3006"), "雪の日");
    // A series with no line of its own keeps its built-in title; others have none.
    EXPECT_EQ(titles.series("kalvorn", "side3005"), "贈り物の日");
    for (int episode : {6, 7, 8, 9}) EXPECT_EQ(titles.episode(EpisodeId{"kalvorn", "main", 1, episode}), "") << episode;
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_NE(problems[0].find("line 5"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("kalvorn/main/1/99"), std::string::npos) << problems[1];
}

TEST(EpisodeTitles, ATableOfNothingButBadLinesIsToldInAFewLinesAndQuotesLittle) {
    // A megabyte of lines without a tab, then one of a long key: told in a few lines,
    // none of them long, and the good line after them still read.
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "x\n";
    text += std::string(4000, 'k') + "\t題名\n";
    text += "kalvorn/main/1/5\t図書室\n";
    EpisodeTitles titles;
    std::vector<std::string> problems;
    const auto started = std::chrono::steady_clock::now();
    titles.read(text, &problems);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    // There are 100001 bad lines, the long key included: 20 are told one by one and the last entry
    // sums up the other 99981.
    ASSERT_EQ(problems.size(), 21u);
    EXPECT_NE(problems[0].find("line 1:"), std::string::npos) << problems[0];
    EXPECT_NE(problems.back().find("99981 more lines refused"), std::string::npos) << problems.back();
    for (const auto& p : problems) EXPECT_LT(p.size(), 200u) << p;
    EXPECT_EQ(titles.episode(EpisodeId{"kalvorn", "main", 1, 5}), "図書室");

    // A long key alone is quoted in part, cut where a character starts.
    problems.clear();
    // The 29 ASCII bytes make the three-byte characters after them start at 29, 32, 35 and so on,
    // so a cut at byte 40 or 60 would split one.
    std::string key = "kalvorn/" + std::string(21, 'a');
    for (int i = 0; i < 20; ++i) key += "あ";
    titles.read(key + "\t題名\n", &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_LT(problems[0].size(), 140u) << problems[0];
    EXPECT_NE(problems[0].find("あ…"), std::string::npos) << problems[0];
}

TEST(EpisodeTitles, ATitlesFileThatIsNoPlainFileIsNamedAndNotRead) {
    namespace fs = std::filesystem;
    // The process id keeps two runs apart. The cases share this one folder in turn, so each round
    // has to empty it first.
    const fs::path dir = fs::temp_directory_path() / ("titles_test_" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* problem;
    } cases[] = {
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, "not a regular file"},
        {"a sparse file of 2 GiB",
         [](const fs::path& file) {
             // The temporary stream closes at the end of the statement, so the line is on disk
             // before the resize. It is a good line: had the file been read, the lookup at the end
             // of the round would find its title.
             std::ofstream(file, std::ios::binary) << "kalvorn/main/1/5\t図書室\n";
             fs::resize_file(file, 2ull << 30);
         },
         "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // An ASSERT that fails inside make leaves only the lambda; the round still goes on to
        // load.
        c.make(dir / "titles.tsv");
        EpisodeTitles titles;
        std::vector<std::string> problems;
        const auto started = std::chrono::steady_clock::now();
        // A plain open of a FIFO for reading waits for a writer, and /dev/zero has no end, so a
        // loader that opened and read whatever it was given would hang here.
        titles.load(dir / "titles.tsv", &problems);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << c.name;
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.name << ": " << problems[0];
        EXPECT_EQ(titles.episode(EpisodeId{"kalvorn", "main", 1, 5}), "") << c.name;
    }
    // A plain file there is read: the cases above can fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "titles.tsv", std::ios::binary) << "kalvorn/main/1/5\t図書室\n";
    EpisodeTitles titles;
    titles.load(dir / "titles.tsv");
    EXPECT_EQ(titles.episode(EpisodeId{"kalvorn", "main", 1, 5}), "図書室");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace story::app
