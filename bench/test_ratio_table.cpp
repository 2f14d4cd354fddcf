// SPDX-License-Identifier: MIT
#include "ratio_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::bench {
namespace {

TEST(GeometricMean, OfPowersOfTwo) {
    EXPECT_DOUBLE_EQ(geometric_mean({2.0, 8.0}), 4.0);
    EXPECT_DOUBLE_EQ(geometric_mean({1.0, 2.0, 4.0, 8.0, 16.0}), 4.0);
    EXPECT_DOUBLE_EQ(geometric_mean({5.0}), 5.0);
}

TEST(GeometricMean, NoMeaningWithoutPositiveFiniteValues) {
    EXPECT_TRUE(std::isnan(geometric_mean({})));
    EXPECT_TRUE(std::isnan(geometric_mean({2.0, 0.0})));
    EXPECT_TRUE(std::isnan(geometric_mean({2.0, -8.0})));
    EXPECT_TRUE(std::isnan(geometric_mean({2.0, INFINITY})));
    EXPECT_TRUE(std::isnan(geometric_mean({2.0, NAN})));
}

TEST(Median, OddEvenAndUnsorted) {
    EXPECT_DOUBLE_EQ(median({3.0, 1.0, 2.0}), 2.0);
    EXPECT_DOUBLE_EQ(median({4.0, 1.0, 3.0, 2.0}), 2.5);
    EXPECT_DOUBLE_EQ(median({7.0}), 7.0);
    EXPECT_TRUE(std::isnan(median({})));
}

TEST(Summarise, RatiosPointTheRightWay) {
    // Flat 10 ns, parse+eval 400 ns, eval 5 ns: 40 times faster, 2 times slower.
    RatioSummary s = summarise({{"a", 10.0, 400.0, 5.0}});
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(s.rows[0].vs_parse_each, 40.0);
    EXPECT_DOUBLE_EQ(s.rows[0].vs_parse_once, 2.0);
    EXPECT_TRUE(s.parse_each_goal_met);
    EXPECT_TRUE(s.parse_once_goal_met);
}

TEST(Summarise, FirstGoalNeedsEveryText) {
    // Geometric mean of 100 and 10 is about 31.6, yet one text is only 10 times faster.
    RatioSummary s = summarise({{"fast", 1.0, 100.0, 1.0}, {"slow", 10.0, 100.0, 10.0}});
    EXPECT_NEAR(s.geomean.vs_parse_each, std::sqrt(1000.0), 1e-12);
    EXPECT_FALSE(s.parse_each_goal_met);
    EXPECT_DOUBLE_EQ(s.lowest_vs_parse_each, 10.0);
    EXPECT_EQ(s.lowest_text, "slow");
}

TEST(Summarise, SecondGoalIsOnTheGeometricMean) {
    // 1.5 and 3 times slower: one text is past 2.2, their geometric mean (about 2.12) is not.
    RatioSummary s = summarise({{"a", 3.0, 1000.0, 2.0}, {"b", 6.0, 1000.0, 2.0}});
    EXPECT_NEAR(s.geomean.vs_parse_once, std::sqrt(4.5), 1e-12);
    EXPECT_TRUE(s.parse_once_goal_met);
    s = summarise({{"a", 3.0, 1000.0, 1.0}, {"b", 6.0, 1000.0, 2.0}});
    EXPECT_NEAR(s.geomean.vs_parse_once, 3.0, 1e-12);
    EXPECT_FALSE(s.parse_once_goal_met);
}

TEST(Summarise, TheCxxBaselineShowsWhatTheEngineAddsToItsMath) {
    RatioSummary s = summarise({{"a", 12.0, 1000.0, 4.0, 6.0}, {"b", 30.0, 1000.0, 10.0, 10.0}});
    EXPECT_DOUBLE_EQ(s.rows[0].vs_plain, 2.0);
    EXPECT_DOUBLE_EQ(s.rows[1].vs_plain, 3.0);
    EXPECT_NEAR(s.geomean.vs_plain, std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(s.geomean.plain_ns, std::sqrt(60.0), 1e-12);
}

TEST(Summarise, GoalsAtTheirExactBoundsAreMet) {
    static_assert(kParseEachGoal == 40.0 && kParseOnceGoal == 2.2);
    RatioSummary s = summarise({{"a", 11.0, 440.0, 5.0}});
    EXPECT_TRUE(s.parse_each_goal_met);
    EXPECT_TRUE(s.parse_once_goal_met);
}

TEST(Summarise, AMissingTimeMeetsNoGoal) {
    RatioSummary s = summarise({{"a", 1.0, 100.0, 1.0}, {"broken", 0.0, 0.0, 0.0}});
    EXPECT_FALSE(s.parse_each_goal_met);
    EXPECT_FALSE(s.parse_once_goal_met);
    EXPECT_EQ(s.lowest_text, "broken");
}

TEST(Markdown, NamesEveryTextAndBothVerdicts) {
    std::string table = markdown(
        summarise({{"2*x+1", 10.0, 100.0, 5.0, 2.5}, {"sin(x)", 20.0, 1000.0, 5.0, 16.0}}));
    EXPECT_NE(table.find("| `2*x+1` | 10.0 | 100 | 5.0 | 10.0× | 2.00× | 2.5 | 4.00× |"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("| `sin(x)` | 20.0 | 1000 | 5.0 | 50.0× | 4.00× | 16.0 | 1.25× |"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("| geometric mean |"), std::string::npos) << table;
    EXPECT_NE(table.find("every text: not met (lowest 10.0×, `2*x+1`)"), std::string::npos)
        << table;
    EXPECT_NE(table.find("geometric mean: not met (2.83×)"), std::string::npos) << table;
}

}  // namespace
}  // namespace qv::bench
