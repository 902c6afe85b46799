#include "app/episode_titles.h"

#include <gtest/gtest.h>

#include "app/screens.h"

namespace story::app {
namespace {

TEST(EpisodeTitles, TakesWellFormedLinesAndNamesTheOthers) {
    EpisodeTitles titles;
    std::vector<std::string> problems;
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

}  // namespace
}  // namespace story::app
