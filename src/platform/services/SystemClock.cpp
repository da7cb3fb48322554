#include "platform/services/SystemClock.h"

#include <ctime>

namespace platform {

SystemClock::SystemClock() {
    // localtime_r need not read TZ itself (POSIX); make sure the zone is loaded once.
    ::tzset();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

LocalDateTime SystemClock::LocalNow() const {
    return ToLocal(std::chrono::system_clock::now());
}

LocalDateTime SystemClock::ToLocal(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm tm{};
    LocalDateTime result;
    if (::localtime_r(&t, &tm) == nullptr) {
        return result;  // Only for instants beyond tm's year range; never for "now".
    }
    result.year = tm.tm_year + 1900;
    result.month = tm.tm_mon + 1;
    result.day = tm.tm_mday;
    result.hour = tm.tm_hour;
    result.minute = tm.tm_min;
    // A leap second (tm_sec 60) is shown as the last second of the minute.
    result.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    result.nanosecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch() - seconds)
            .count());
    return result;
}

}  // namespace platform
