#include <gtest/gtest.h>

#include "platform/time/Turns.h"

namespace platform {
namespace {

constexpr double kThreeWeeks = 21.0 * 24.0 * 3600.0;

// The turn and its sine stand where the motion is, from the first second to weeks of play.
TEST(TurnsTest, AMotionStandsWhereItsTurnsPutItHoweverLongTheGameHasRun) {
    const struct {
        double time;
        double perSecond;
        double turn;
        double sine;
    } cases[] = {
        {0.0, 1.2, 0.0, 0.0},
        {0.25, 1.0, 0.25, 1.0},
        {1.0, 0.5, 0.5, 0.0},
        {kThreeWeeks + 0.75, 1.0, 0.75, -1.0},
        {kThreeWeeks + 0.125, 2.0, 0.25, 1.0},
        {-0.25, 1.0, -0.25, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TurnAt(c.time, c.perSecond), c.turn, 1e-9) << c.time;
        EXPECT_NEAR(SineAt(c.time, c.perSecond), c.sine, 1e-9) << c.time;
    }
}

}  // namespace
}  // namespace platform
