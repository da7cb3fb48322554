#pragma once

#include <filesystem>
#include <fstream>

#include "platform/services/Analytics.h"

namespace platform {

class WallClock;

// Analytics kept on the device: each event becomes one JSON line {time, name, parameters} in a
// file, flushed as it is written so a crash loses nothing already sent.
class NdjsonAnalytics final : public Analytics {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened for appending.
    NdjsonAnalytics(const std::filesystem::path& file, const WallClock& clock);

    // The journal's file in a data directory: <dataDir>/analytics.ndjson.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

  private:
    const WallClock& clock_;
    std::ofstream out_;
};

}  // namespace platform
