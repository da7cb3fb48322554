/*
 * Does calendar arithmetic by turning a date and time into a count of seconds from 1970-01-01
 * 00:00:00, working on that integer, and turning it back. The count knows no time zone or daylight
 * saving, so every day has 86400 seconds. Out-of-range fields carry over in the conversion, which
 * is why IsValid is a separate test.
 */
#include "platform/services/WallClock.h"

namespace platform {
namespace {

// Rounds towards negative infinity where C++ division truncates towards zero: -1 / 86400 gives 0,
// but this gives -1, so instants before 1970 land in the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days from 1970-01-01 to the given proleptic Gregorian date (H. Hinnant's days_from_civil).
// Months outside 1..12 are carried into the year first; days outside the month count on
// linearly (day 0 is the last day of the previous month).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Carry the month into the year so m is 1..12.
    const std::int64_t carry = FloorDiv(m - 1, 12);
    // Month 14 carries 1 and becomes 2 of the next year; month 0 carries -1 and becomes 12 of the
    // year before.
    y += carry;
    m -= carry * 12;

    // Years are counted from March here, which puts the leap day at the very end: January and
    // February belong to the previous year.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                    // [0, 399]
    // 1 March gives 0 and 29 February gives (153 * 11 + 2) / 5 + 28 = 365.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    // The subtracted days run from 0000-03-01 to 1970-01-01, so that 1970-01-01 comes out as 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

// Inverse of DaysFromCivil, with the same March-based years and 400-year eras.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                       // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                       // [0, 11]
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);      // [1, 31]
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);         // [1, 12]
    // January and February go back to the calendar year that follows their March-based one.
    return {y + (m <= 2 ? 1 : 0), m, d};
}

std::int64_t SecondsSinceEpoch(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + std::int64_t{t.hour} * 3600 +
           std::int64_t{t.minute} * 60 + t.second;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Needs month in 1..12, since it indexes the table; IsValid tests the month before calling.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

// Positive when b is later than a. Whole seconds are subtracted as integers, before any rounding
// to double.
double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
    return static_cast<double>(SecondsSinceEpoch(b) - SecondsSinceEpoch(a)) +
           static_cast<double>(b.nanosecond - a.nanosecond) * 1e-9;
}

LocalDateTime AddSeconds(const LocalDateTime& time, std::int64_t seconds) {
    const std::int64_t total = SecondsSinceEpoch(time) + seconds;
    const std::int64_t days = FloorDiv(total, 86400);
    // One second before 1970-01-01 00:00:00 has total -1, days -1 and rest 86399, which reads
    // 23:59:59 on 1969-12-31.
    const std::int64_t rest = total - days * 86400;  // [0, 86399]
    const Civil civil = CivilFromDays(days);
    LocalDateTime result;
    result.year = static_cast<int>(civil.year);
    result.month = civil.month;
    result.day = civil.day;
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest / 60 % 60);
    result.second = static_cast<int>(rest % 60);
    result.nanosecond = time.nanosecond;
    return result;
}

bool IsValid(const LocalDateTime& time) {
    return time.year >= 1 && time.year <= 9999 && time.month >= 1 && time.month <= 12 &&
           time.day >= 1 && time.day <= DaysInMonth(time.year, time.month) && time.hour >= 0 &&
           time.hour <= 23 && time.minute >= 0 && time.minute <= 59 && time.second >= 0 &&
           time.second <= 59 && time.nanosecond >= 0 && time.nanosecond <= 999'999'999;
}

}  // namespace platform
