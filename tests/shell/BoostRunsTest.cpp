#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/BoostRuns.h"

namespace {

// One step of a scene's boosts: a boost begun or ended at a game-clock time.
struct Step {
    bool begin;
    const char* name;
    double at;
};

struct SummaryCase {
    const char* label;
    std::vector<Step> steps;
    double now;
    const char* summary;
};

class BoostRunsSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(BoostRunsSummary, ListsEachRunInTheOrderTakenWithTheWholeSecondsItRan) {
    BoostRuns runs;
    for (const Step& step : GetParam().steps) {
        if (step.begin) {
            runs.Begin(step.name, step.at);
        } else {
            runs.End(step.name, step.at);
        }
    }
    EXPECT_EQ(runs.Summary(GetParam().now), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoostRunsSummary,
    testing::Values(
        SummaryCase{"NoneTaken", {}, 90.0, "none"},
        SummaryCase{"Finished",
                    {{true, "Auto click", 32.4}, {false, "Auto click", 62.41}},
                    90.0,
                    "Auto click 30 s"},
        SummaryCase{
            "StillRunningCountsToNow", {{true, "Double hand", 80.0}}, 92.6, "Double hand 13 s"},
        // Taken again while in force: the first run ends there, the second starts afresh.
        SummaryCase{"Restarted",
                    {{true, "Double hand", 10.0},
                     {true, "Double hand", 22.0},
                     {false, "Double hand", 52.0}},
                    90.0,
                    "Double hand 12 s, Double hand 30 s"},
        SummaryCase{"SideBySide",
                    {{true, "X5 auto click", 5.0},
                     {true, "Auto click", 6.0},
                     {false, "X5 auto click", 25.0}},
                    16.0,
                    "X5 auto click 20 s, Auto click 10 s"},
        // The end of one boost leaves another's run alone.
        SummaryCase{"EndOfAnother",
                    {{true, "Auto click", 0.0}, {false, "Double hand", 4.0}},
                    7.0,
                    "Auto click 7 s"}),
    [](const testing::TestParamInfo<SummaryCase>& param) { return param.param.label; });

}  // namespace
