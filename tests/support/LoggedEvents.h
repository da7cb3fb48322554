#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/CapturingLog.h"

// The names of the analytics events on the log, in order.
inline std::vector<std::string> LoggedEvents(const platform::CapturingLog& log) {
    constexpr std::string_view kEventPrefix = "<color=yellow>Log firebase : ";
    std::vector<std::string> events;
    for (const auto& line : log.Lines()) {
        if (!line.text.starts_with(kEventPrefix)) continue;
        std::string name = line.text.substr(kEventPrefix.size());
        events.push_back(name.substr(0, name.find('<')));
    }
    return events;
}
