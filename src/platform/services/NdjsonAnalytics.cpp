/*
 * Builds each event as ordered JSON, which keeps members in insertion order, and appends it to the
 * journal as one line.
 */
#include "platform/services/NdjsonAnalytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/services/WallClock.h"

namespace platform {

NdjsonAnalytics::NdjsonAnalytics(const std::filesystem::path& file, const WallClock& clock)
    : clock_(clock), out_(file) {}

std::filesystem::path NdjsonAnalytics::FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "analytics.ndjson";
}

void NdjsonAnalytics::LogEvent(std::string_view name,
                               std::span<const AnalyticsParameter> parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Stores the alternative the variant holds; a repeated name keeps its last value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    // Cut to whole seconds, so no fraction is printed.
    const auto now = std::chrono::floor<std::chrono::seconds>(clock_.UtcNow());
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
    line["name"] = name;
    line["parameters"] = std::move(params);
    // dump escapes line breaks inside strings, so the event stays on one line.
    out_.Append(line.dump() + '\n');
}

}  // namespace platform
