/*
 * Checks calendar arithmetic on local times, the fake and the real clock, and the text form of a
 * timestamp. Differences and sums treat a local time as plain calendar fields without a zone, and
 * the later tests build on that: the fake clock moves by such sums, the real one is compared
 * through such differences, and the round trip of the text form walks through dates made with
 * them. Fractions of a second are part of a reading but not of its text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "platform/services/FakeClock.h"
#include "platform/services/SystemClock.h"
#include "platform/services/Timestamp.h"
#include "platform/services/WallClock.h"

namespace platform {
namespace {

TEST(SecondsBetweenTest, CivilArithmetic) {
    const LocalDateTime a{2026, 12, 22, 23, 20, 40};
    EXPECT_EQ(SecondsBetween(a, a), 0.0);
    EXPECT_EQ(SecondsBetween(a, {2026, 12, 22, 23, 20, 41}), 1.0);
    EXPECT_EQ(SecondsBetween(a, {2026, 12, 23, 0, 20, 40}), 3600.0);
    // The result is the second argument minus the first, so an earlier second argument gives a
    // negative number.
    EXPECT_EQ(SecondsBetween({2026, 12, 23, 0, 20, 40}, a), -3600.0);
    EXPECT_EQ(SecondsBetween({2026, 12, 31, 23, 59, 59}, {2027, 1, 1, 0, 0, 0}), 1.0);
    EXPECT_EQ(SecondsBetween({2028, 2, 28, 0, 0, 0}, {2028, 3, 1, 0, 0, 0}), 2 * 86400.0);
    EXPECT_EQ(SecondsBetween({2027, 2, 28, 0, 0, 0}, {2027, 3, 1, 0, 0, 0}), 86400.0);
    // 2100 is divisible by 100 but not by 400 and has no 29 February, so one day passes here and
    // two in 2000.
    EXPECT_EQ(SecondsBetween({2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}), 86400.0);
    EXPECT_EQ(SecondsBetween({2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}), 2 * 86400.0);
    // A reading's fraction counts; adding whole seconds keeps it.
    EXPECT_DOUBLE_EQ(SecondsBetween(a, {2026, 12, 22, 23, 20, 50, 100'000'000}), 10.1);
    EXPECT_DOUBLE_EQ(SecondsBetween({2026, 12, 22, 23, 20, 40, 900'000'000}, a), -0.9);
    EXPECT_EQ(AddSeconds({2026, 12, 22, 23, 20, 59, 250'000'000}, 1),
              (LocalDateTime{2026, 12, 22, 23, 21, 0, 250'000'000}));
    EXPECT_EQ(SecondsBetween({2026, 1, 1, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}), 365 * 86400.0);
    EXPECT_EQ(SecondsBetween({2028, 1, 1, 0, 0, 0}, {2029, 1, 1, 0, 0, 0}), 366 * 86400.0);
    // A day on which Europe moves its clocks counts 24 hours: no zones here.
    EXPECT_EQ(SecondsBetween({2026, 3, 29, 0, 0, 0}, {2026, 3, 30, 0, 0, 0}), 86400.0);
}

TEST(SecondsBetweenTest, MatchesTimegm) {
    // 2038 runs past the largest 32-bit time: 15 January is still below it, 15 February above.
    // 2100 repeats the skipped leap day against the C library.
    for (int year : {1970, 1999, 2000, 2026, 2038, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            std::tm tm{};
            tm.tm_year = year - 1900;
            tm.tm_mon = month - 1;
            tm.tm_mday = 15;
            tm.tm_hour = 13;
            tm.tm_min = 14;
            tm.tm_sec = 15;
            const auto expected = static_cast<double>(::timegm(&tm));
            // An empty LocalDateTime has to mean the start of 1970, as the difference from it must
            // equal the Unix time.
            EXPECT_EQ(SecondsBetween({}, {year, month, 15, 13, 14, 15}), expected)
                << year << "-" << month;
        }
    }
}

TEST(AddSecondsTest, CarriesAcrossFields) {
    EXPECT_EQ(AddSeconds({2026, 12, 31, 23, 59, 59}, 1), (LocalDateTime{2027, 1, 1, 0, 0, 0}));
    EXPECT_EQ(AddSeconds({2027, 1, 1, 0, 0, 0}, -1), (LocalDateTime{2026, 12, 31, 23, 59, 59}));
    EXPECT_EQ(AddSeconds({2028, 2, 28, 12, 0, 0}, 86400), (LocalDateTime{2028, 2, 29, 12, 0, 0}));
    // Adding nothing still puts the fields in order: month 13 of 2026 becomes January 2027.
    EXPECT_EQ(AddSeconds({2026, 13, 1, 0, 0, 0}, 0), (LocalDateTime{2027, 1, 1, 0, 0, 0}));
    // From 2026 to 2126 there are 25 years divisible by four, less 2100, which makes 24 leap days.
    // The LL is needed because 365 * 86400 * 100 is 3153600000, too large for a 32-bit int.
    EXPECT_EQ(AddSeconds({2026, 1, 1, 0, 0, 0}, 365LL * 86400 * 100 + 24 * 86400),
              (LocalDateTime{2126, 1, 1, 0, 0, 0}));
    const LocalDateTime t{2026, 6, 15, 8, 30, 0};
    EXPECT_EQ(SecondsBetween(t, AddSeconds(t, 123456789)), 123456789.0);
}

TEST(IsValidTest, Ranges) {
    EXPECT_TRUE(IsValid({2028, 2, 29, 23, 59, 59}));
    EXPECT_FALSE(IsValid({2027, 2, 29, 0, 0, 0}));
    EXPECT_FALSE(IsValid({2026, 4, 31, 0, 0, 0}));
    EXPECT_FALSE(IsValid({2026, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(IsValid({2026, 1, 1, 24, 0, 0}));
    EXPECT_FALSE(IsValid({2026, 1, 1, 0, 60, 0}));
    // Second 60 is refused, so a leap second has no valid form here.
    EXPECT_FALSE(IsValid({2026, 1, 1, 0, 0, 60}));
    EXPECT_FALSE(IsValid({0, 1, 1, 0, 0, 0}));
    // Years run from 1 to 9999, which fits the four digits of the text form.
    EXPECT_FALSE(IsValid({10000, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(IsValid({2026, 1, 1, 0, 0, 0, 999'999'999}));
    EXPECT_FALSE(IsValid({2026, 1, 1, 0, 0, 0, 1'000'000'000}));
}

TEST(FakeClockTest, SetAndAdvanceBoth) {
    FakeClock clock({2026, 12, 22, 23, 20, 40});
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 12, 22, 23, 20, 40}));
    const auto utc0 = clock.UtcNow();
    // Given one reading, the fake clock uses the same fields for local time and UTC, as if the
    // zone were UTC.
    EXPECT_EQ(utc0, FakeClock::AsUtc({2026, 12, 22, 23, 20, 40}));
    clock.Advance(3600);
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 12, 23, 0, 20, 40}));
    EXPECT_EQ(clock.UtcNow() - utc0, std::chrono::seconds(3600));
    // Time may also go backwards: two hours before 00:20:40 is 22:20:40 on the previous day.
    clock.Advance(std::chrono::seconds(-7200));
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 12, 22, 22, 20, 40}));

    // Local and UTC may differ (a zone), and stay apart by the same amount.
    clock.Set({2026, 7, 1, 14, 0, 0}, FakeClock::AsUtc({2026, 7, 1, 12, 0, 0}));
    clock.Advance(59);
    EXPECT_EQ(clock.LocalNow(), (LocalDateTime{2026, 7, 1, 14, 0, 59}));
    EXPECT_EQ(clock.UtcNow(), FakeClock::AsUtc({2026, 7, 1, 12, 0, 59}));
    clock.SetLocal({2030, 1, 1, 0, 0, 0});
    EXPECT_EQ(clock.LocalNow().year, 2030);
}

TEST(FakeClockTest, AsUtcIsUnixTime) {
    EXPECT_EQ(FakeClock::AsUtc({1970, 1, 1, 0, 0, 0}).time_since_epoch().count(), 0);
    // The cast is needed because the system clock may count in units finer than a second.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(
                  FakeClock::AsUtc({2026, 12, 22, 23, 20, 40}).time_since_epoch())
                  .count(),
              1797981640);  // date -u -d "2026-12-22 23:20:40" +%s
}

TEST(SystemClockTest, LocalNowIsLocaltimeOfUtcNow) {
    const SystemClock clock;
    const auto utc = clock.UtcNow();
    const LocalDateTime local = clock.LocalNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm tm{};
    ::localtime_r(&t, &tm);
    const LocalDateTime expected{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                 tm.tm_hour,        tm.tm_min,     tm.tm_sec};
    // The two readings are taken one after the other, and the expected value has lost its
    // fraction, which alone can make up almost a second. The limit leaves room for both.
    EXPECT_LE(std::abs(SecondsBetween(expected, local)), 2.0);
    EXPECT_TRUE(IsValid(local));
    // The reading keeps its fraction; the saved stamp drops it.
    const LocalDateTime quarter = SystemClock::ToLocal(
        FakeClock::AsUtc({2026, 12, 22, 23, 20, 40}) + std::chrono::milliseconds(250));
    EXPECT_EQ(quarter.nanosecond, 250'000'000);
    // The seconds start at position 17. Comparing the rest of the text, and not just two
    // characters, shows that no fraction follows them.
    EXPECT_EQ(FormatTimestamp(quarter).substr(17), "40");
}

TEST(TimestampTest, FormatAndRoundTrip) {
    EXPECT_EQ(FormatTimestamp({2026, 12, 22, 23, 20, 40}), "2026-12-22 23:20:40");
    EXPECT_EQ(FormatTimestamp({2026, 1, 2, 3, 4, 5}), "2026-01-02 03:04:05");
    EXPECT_EQ(FormatTimestamp({1, 1, 1, 0, 0, 0}), "0001-01-01 00:00:00");
    EXPECT_EQ(ParseTimestamp("2026-12-22 23:20:40"), (LocalDateTime{2026, 12, 22, 23, 20, 40}));
    // The step is 3 days, 1 hour and 7 seconds, so the time of day shifts along with the date. The
    // 400 days take in two turns of the year and the end of February 2028.
    for (std::int64_t s = 0; s < 400LL * 86400; s += 86400 * 3 + 3607) {
        const LocalDateTime t = AddSeconds({2027, 11, 30, 0, 0, 0}, s);
        ASSERT_EQ(ParseTimestamp(FormatTimestamp(t)), t) << FormatTimestamp(t);
    }
    EXPECT_EQ(ParseTimestamp("2028-02-29 00:00:00"), (LocalDateTime{2028, 2, 29, 0, 0, 0}));
}

TEST(TimestampTest, StrictParse) {
    // Nothing is repaired or rolled over: month 13 is refused here although AddSeconds would carry
    // it into the next year. Some entries are aimed at lenient number readers, which would accept
    // "+026" as a year, skip the leading blank or stop quietly before the final "x".
    for (const char* bad : {"",
                            "garbage",
                            "2026-12-22",
                            "2026-12-22 23:20:40 ",
                            " 2026-12-22 23:20:40",
                            "2026-12-22 23:20:40Z",
                            "2026-12-22T23:20:40",
                            "2026-13-22 23:20:40",
                            "2026-00-22 23:20:40",
                            "2026-12-32 23:20:40",
                            "2027-02-29 00:00:00",
                            "2026-04-31 00:00:00",
                            "2026-12-22 24:00:00",
                            "2026-12-22 23:60:00",
                            "2026-12-22 23:20:60",
                            "0000-01-01 00:00:00",
                            "26-12-22 23:20:40",
                            "2026-1-22 23:20:40",
                            "+026-12-22 23:20:40",
                            "2026-12-22 23:20:4x",
                            "2026/12/22 23:20:40",
                            "12/22/2026 11:20:40 PM"}) {
        EXPECT_EQ(ParseTimestamp(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace platform
