/*
 * Checks the order in which the story's episodes follow one another, and the sizes of its chapters
 * and routes. The first test asks stepAfter what comes once an episode has ended, with or without
 * a decision, and turns the answer into a short text through describe so that episodes, questions
 * and endings fit one table column. The second reads the counts straight from the lookup
 * functions, unknown series included.
 */
#include <gtest/gtest.h>

#include "core/story_order.h"

namespace story {
namespace {

std::string describe(const StoryStep& s) {
    switch (s.kind) {
        case StoryStep::Kind::Episode: return s.episode.toString() + (s.longVersion ? " long" : "");
        case StoryStep::Kind::Decide: return std::string("decide ") + decisionKindName(s.decision);
        case StoryStep::Kind::SeriesEnd: return "series end";
        case StoryStep::Kind::StoryEnd: return "story end";
    }
    // Reached only by a kind without a case above; the empty text then matches no row of the
    // table.
    return "";
}

TEST(StoryOrder, WhatFollowsAnEpisode) {
    // Rows that share an episode differ in the decision: after tamrizel/main/6/26 no decision
    // gives the question, while "8" gives the first episode of chapter 8.
    struct Case {
        EpisodeId ended;
        std::optional<std::string> decision;
        const char* next;
    } cases[] = {
        {{"prologue", "main", 1, 1}, std::nullopt, "decide route"},
        {{"prologue", "main", 1, 1}, "sethmire", "sethmire/main/1/1"},
        {{"prologue", "side3007", 1, 1}, std::nullopt, "series end"},
        {{"kalvorn", "main", 1, 9}, std::nullopt, "kalvorn/main/1/10"},
        {{"kalvorn", "main", 1, 12}, std::nullopt, "kalvorn/main/2/1"},
        {{"kalvorn", "main", 4, 28}, std::nullopt, "decide finale"},
        {{"kalvorn", "main", 4, 28}, "long", "kalvorn/main/4/29 long"},
        {{"kalvorn", "main", 4, 29}, std::nullopt, "kalvorn/main/4/30"},
        {{"sethmire", "main", 4, 17}, "plain", "sethmire/main/4/18"},
        {{"sethmire", "main", 4, 18}, std::nullopt, "sethmire/main/5/1"},
        {{"orlavin", "main", 3, 23}, std::nullopt, "orlavin/main/4/1"},
        {{"tamrizel", "main", 6, 26}, std::nullopt, "decide final"},
        {{"tamrizel", "main", 6, 26}, "8", "tamrizel/main/8/1"},
        {{"tamrizel", "main", 7, 13}, std::nullopt, "story end"},
        {{"tamrizel", "main", 8, 22}, std::nullopt, "story end"},
        {{"orlavin", "side3006", 1, 8}, std::nullopt, "orlavin/side3006/1/9"},
        {{"orlavin", "side3006", 1, 9}, std::nullopt, "decide ending"},
        {{"orlavin", "side3006", 1, 9}, "3", "orlavin/side3006/3/1"},
        {{"orlavin", "side3006", 3, 4}, std::nullopt, "series end"},
        {{"kalvorn", "side3001", 1, 1}, std::nullopt, "series end"},
        {{"kalvorn", "side3010", 1, 1}, std::nullopt, "series end"},  // no such series
    };
    for (const auto& c : cases) EXPECT_EQ(describe(stepAfter(c.ended, c.decision)), c.next) << c.ended.toString();
}

TEST(StoryOrder, SeriesAndEpisodeCounts) {
    EXPECT_EQ(episodesInChapter("orlavin", "main", 2), 24);
    EXPECT_EQ(episodesInChapter("sethmire", "main", 8), 7);
    EXPECT_EQ(episodesInChapter("kalvorn", "side3007", 3), 4);
    // A series the route lacks counts zero episodes rather than failing; side3006 is also left out
    // of the prologue's series list below.
    EXPECT_EQ(episodesInChapter("kalvorn", "side3010", 1), 0);
    EXPECT_EQ(episodesInChapter("prologue", "side3006", 1), 0);
    EXPECT_EQ(seriesOfRoute("prologue"),
              (std::vector<std::string>{"main", "side3001", "side3002", "side3003", "side3004", "side3005", "side3007"}));
    EXPECT_EQ(seriesOfRoute("kalvorn").size(), 10u);
    EXPECT_EQ(seriesOfRoute("tamrizel").size(), 11u);
}

}  // namespace
}  // namespace story
