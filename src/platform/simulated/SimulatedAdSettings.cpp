#include "platform/simulated/SimulatedAdSettings.h"

#include <string>

#include "platform/services/Settings.h"

namespace platform {

namespace {

// An hour: longer than any load or ad a player would wait for.
constexpr double kMaxSeconds = 3600.0;

}  // namespace

SimulatedAdSettings SimulatedAdSettings::From(const Settings& settings, std::string_view prefix) {
    const std::string p(prefix);
    SimulatedAdSettings result;
    result.fillRate = settings.GetNumber(p + ".fillRate", result.fillRate, 0.0, 1.0);
    result.loadSeconds =
        settings.GetNumber(p + ".loadSeconds", result.loadSeconds, 0.0, kMaxSeconds);
    result.showFailRate = settings.GetNumber(p + ".showFailRate", result.showFailRate, 0.0, 1.0);
    result.adSeconds = settings.GetNumber(p + ".adSeconds", result.adSeconds, 0.0, kMaxSeconds);
    return result;
}

}  // namespace platform
