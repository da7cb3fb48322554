#pragma once

#include <string>
#include <vector>

#include "platform/services/Analytics.h"

// Analytics that keeps the names of the events it was sent, in order.
class ScriptedAnalytics final : public platform::Analytics {
  public:
    std::vector<std::string> events;

    void LogEvent(std::string_view name, std::span<const platform::AnalyticsParameter>) override {
        events.emplace_back(name);
    }
};
