#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// One named value sent with an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The analytics service. It may be called before its start-up check has finished; it keeps or
// drops such events as it sees fit. Main thread only.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name,
                          std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace platform
