#pragma once

#include <filesystem>

#include "platform/services/Analytics.h"
#include "platform/services/LineFile.h"

namespace platform {

class WallClock;

// Analytics kept on the device: each event becomes one JSON line {time, name, parameters} in a
// file, written at once so a crash loses nothing already sent. The file holds whole lines only:
// an event a full disk refuses is dropped whole, and the next one is tried again.
class NdjsonAnalytics final : public Analytics {
  public:
    // Throws std::runtime_error naming the file when it cannot be opened for appending (or is a
    // link).
    NdjsonAnalytics(const std::filesystem::path& file, const WallClock& clock);

    // The journal's file in a data directory: <dataDir>/analytics.ndjson.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory);

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

  private:
    const WallClock& clock_;
    LineFile out_;
};

}  // namespace platform
