#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct Services;
}

// A per-deployment id or key of an online service, read from the settings. A missing or
// malformed value is reported by name only (never its text) and leaves that service off.
class SecretSetting {
  public:
    struct Kind {
        std::string_view name;     // the setting's name, e.g. "ads.appKey"
        std::string_view service;  // what does not start without it
        bool (*valid)(std::string_view value);
    };

    static const Kind AdsAppKey;
    static const Kind AnalyticsApiKey;
    static const Kind AnalyticsAppId;
    static const Kind AnalyticsProjectId;

    // The value when it is present and of its form; otherwise logs why and gives none.
    static std::optional<std::string> Read(const platform::Services& services, const Kind& kind);
};
