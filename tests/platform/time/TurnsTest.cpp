#include <gtest/gtest.h>

#include <cmath>
#include <random>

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

// The quick remainder is std::fmod's to the last bit, sign of a zero included: at whole
// multiples and just short of them (where the quotient rounds up), for negative values, around
// 2^51 periods and past 2^52.
TEST(TurnsTest, TheQuickRemainderIsStdFmodBitForBit) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> period(0.5, 3000.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 80);
    for (int i = 0; i < 200000; ++i) {
        const double p = period(random);
        double value = std::ldexp(unit(random), exponent(random));
        if (i % 3 == 1) value = p * std::round(value);
        if (i % 3 == 2) value = std::nextafter(p * std::round(value), 0.0);
        const double expected = std::fmod(value, p);
        const double got = Fmod(value, p);
        ASSERT_EQ(got, expected) << value << " % " << p;
        ASSERT_EQ(std::signbit(got), std::signbit(expected)) << value << " % " << p;
    }
    // Where the quotient from the reciprocal stops being trusted: around 2^51 periods.
    for (const double p : {0.7, 3.0, 140.0, 2400.0}) {
        for (const double periods : {0x1p51 - 1.0, 0x1p51, 0x1p51 + 1.0, 0x1p52 - 1.0}) {
            for (const double near : {-1.0, 0.0, 1.0}) {
                const double whole = p * periods;
                const double value =
                    near == 0.0 ? whole : std::nextafter(whole, near < 0.0 ? 0.0 : 2.0 * whole);
                for (const double v : {value, -value}) {
                    const double got = Fmod(v, p, 1.0 / p);
                    ASSERT_EQ(got, std::fmod(v, p)) << v << " % " << p;
                    ASSERT_EQ(std::signbit(got), std::signbit(std::fmod(v, p))) << v << " % " << p;
                }
            }
        }
    }
}

// A period that a float holds (the scenery's laps, a whole turn) takes the short way below 2^29
// periods: std::fmod's bits all the same, at whole multiples and either side of them, for
// negative values and across the 2^29 where the short way ends.
TEST(TurnsTest, TheRemainderOfAFloatPeriodIsStdFmodBitForBit) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<float> period(0.5f, 3000.0f);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    const auto expectFmod = [](double value, double p) {
        const double got = Fmod(value, p, 1.0 / p);
        const double expected = std::fmod(value, p);
        ASSERT_EQ(got, expected) << value << " % " << p;
        ASSERT_EQ(std::signbit(got), std::signbit(expected)) << value << " % " << p;
    };
    for (int i = 0; i < 200000; ++i) {
        const double p = i % 5 == 0 ? 1.0 : static_cast<double>(period(random));
        double value = std::ldexp(unit(random), exponent(random));
        if (i % 3 == 1) value = p * std::round(value);
        if (i % 3 == 2) value = std::nextafter(p * std::round(value), i % 2 ? 0.0 : 2.0 * value);
        expectFmod(value, p);
    }
    for (const double p : {1.0, 0.75, 3.0, 140.0, 2400.5}) {
        for (const double periods : {0x1p29 - 1.0, 0x1p29, 0x1p29 + 1.0}) {
            const double whole = p * periods;
            for (const double value : {std::nextafter(whole, 0.0), whole,
                                       std::nextafter(whole, 2.0 * whole), whole + 0.5 * p}) {
                expectFmod(value, p);
                expectFmod(-value, p);
            }
        }
    }
}

}  // namespace
}  // namespace platform
