/*
 * Checks how one reminder item turns its time type and amounts into a delivery time on a given
 * clock. GetScheduledTime answers with a flag, whether the time is available, and a time local to
 * the device; a daily time that does not parse throws instead. The clocks carry both local and UTC
 * time, because a daily time is written in the item's zone but falls due in the device's.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/services/FakeClock.h"
#include "services/NotificationItemData.h"

namespace {

using Korvalo::Game::Notification::NotificationItemData;
using Korvalo::Game::Notification::TimeType;
using platform::FakeClock;
using platform::LocalDateTime;

// A clock at `local` on a device `offsetHours` ahead of UTC.
FakeClock ClockAt(LocalDateTime local, int offsetHours) {
    // UTC is local time minus the offset: 19:00 on a UTC+7 device is 12:00 UTC.
    return FakeClock(local, FakeClock::AsUtc(platform::AddSeconds(local, -offsetHours * 3600)));
}

NotificationItemData Daily(const char* time, int zone) {
    NotificationItemData item;
    item.name = "Evening";
    item.timeType = TimeType::DailyTime;
    item.dateTime = time;
    item.timeZone = zone;
    return item;
}

TEST(NotificationItemData, AfterMinutesAddsTheAmountsToNow) {
    NotificationItemData item;
    item.minutes = 30.0f;
    const FakeClock clock = ClockAt({2026, 3, 14, 10, 0, 0}, 0);
    EXPECT_EQ(item.GetScheduledTime(clock), std::pair(true, LocalDateTime{2026, 3, 14, 10, 30, 0}));

    item.hours = 1.5f;
    item.minutes = 0.0f;
    // 1.5 h and 90.4 s make 5490.4 s, or 1:31:30.4, so 10:00:00 becomes 11:31:30; the fraction
    // does not show in the result.
    item.seconds = 90.4f;
    EXPECT_EQ(item.GetScheduledTime(clock).second, (LocalDateTime{2026, 3, 14, 11, 31, 30}));
}

// Both `now` and `due` are in the device's local time. The name becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct DailyCase {
    const char* name;
    int deviceOffset;
    LocalDateTime now;
    LocalDateTime due;
};

class DailyTimeCases : public ::testing::TestWithParam<DailyCase> {};

// 20:00:00 meant at UTC+7: 20:00 on a UTC+7 device, 13:00 on a UTC+0 one; today until that
// moment, tomorrow from it on.
TEST_P(DailyTimeCases, IsTodayBeforeTheTimeAndTomorrowFromIt) {
    const DailyCase& c = GetParam();
    const FakeClock clock = ClockAt(c.now, c.deviceOffset);
    EXPECT_EQ(Daily("20:00:00", 7).GetScheduledTime(clock), std::pair(true, c.due));
}

// The last row also carries the step to tomorrow over the end of a year: 23:00 on 31 December is
// past 13:00, so the reminder is due on 1 January 2027.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DailyTimeCases,
    ::testing::Values(DailyCase{"Utc7Before", 7, {2026, 3, 14, 19, 0, 0}, {2026, 3, 14, 20, 0, 0}},
                      DailyCase{"Utc7At", 7, {2026, 3, 14, 20, 0, 0}, {2026, 3, 15, 20, 0, 0}},
                      DailyCase{"Utc7After", 7, {2026, 3, 14, 21, 15, 0}, {2026, 3, 15, 20, 0, 0}},
                      DailyCase{
                          "Utc0Before", 0, {2026, 3, 14, 12, 59, 59}, {2026, 3, 14, 13, 0, 0}},
                      DailyCase{"Utc0At", 0, {2026, 3, 14, 13, 0, 0}, {2026, 3, 15, 13, 0, 0}},
                      DailyCase{"Utc0After", 0, {2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 13, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

// The message GetScheduledTime throws, or "" when it does not throw.
std::string ParseError(const NotificationItemData& item, const FakeClock& clock) {
    try {
        // Only the exception matters here, so the result is discarded explicitly.
        static_cast<void>(item.GetScheduledTime(clock));
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

TEST(NotificationItemData, ADailyTimeThatDoesNotReadThrowsTheParsersMessage) {
    const FakeClock clock = ClockAt({2026, 3, 14, 10, 0, 0}, 0);
    EXPECT_EQ(ParseError(Daily("20:00:00", -5), clock),
              "String '20:00:00 +-5' was not recognized as a valid DateTime.");
    // Each text breaks the form in one way: a one-digit hour, an hour past 23, missing seconds, a
    // trailing space. The zone is a good one, so the time alone is at fault.
    for (const char* time : {"8:00:00", "24:00:00", "20:00", "20:00:00 "}) {
        EXPECT_EQ(ParseError(Daily(time, 7), clock),
                  std::string("String '") + time + " +7' was not recognized as a valid DateTime.");
    }
}

// A delay past the calendar's last year cannot be a delivery time: not available, whether it
// only passes the year 9999 or overflows every clock.
TEST(NotificationItemData, AnAfterMinutesTimeBeyondTheCalendarIsNotAvailable) {
    const FakeClock clock = ClockAt({2026, 3, 14, 10, 0, 0}, 0);
    struct Case {
        float hours, minutes, seconds;
        bool available;
    };
    // The last row shows that the amounts are summed before the range is checked: 7e7 hours alone
    // pass the year 9999, but the same span in negative minutes cancels them, leaving now.
    const Case cases[] = {
        {1e6f, 0.0f, 0.0f, true},  // about 114 years
        {1e30f, 0.0f, 0.0f, false},        {0.0f, 0.0f, std::numeric_limits<float>::max(), false},
        {7e7f, 0.0f, 0.0f, false},  // about 8,000 years: past 9999
        {7e7f, -7e7f * 60.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        NotificationItemData item;
        item.hours = c.hours;
        item.minutes = c.minutes;
        item.seconds = c.seconds;
        const auto [available, time] = item.GetScheduledTime(clock);
        EXPECT_EQ(available, c.available) << c.hours << " " << c.minutes << " " << c.seconds;
        // The time must be a real calendar time even when the flag says it is not available.
        EXPECT_TRUE(platform::IsValid(time));
    }
}

TEST(NotificationItemData, TheTypesWithoutARuleAnswerNow) {
    const FakeClock clock = ClockAt({2026, 3, 14, 10, 0, 0}, 3);
    for (TimeType type : {TimeType::DailyDateTime, TimeType::ExactlyDateTime}) {
        NotificationItemData item;
        item.timeType = type;
        // Set to show that these types ignore the amounts: the answer is 10:00 local time, neither
        // 15:00 nor the 07:00 that UTC shows.
        item.hours = 5.0f;
        EXPECT_EQ(item.GetScheduledTime(clock), std::pair(true, clock.LocalNow()));
    }
}

}  // namespace
