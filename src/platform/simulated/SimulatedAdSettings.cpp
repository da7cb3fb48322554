#include "platform/simulated/SimulatedAdSettings.h"

#include <string>

#include "platform/services/Settings.h"

namespace platform {

SimulatedAdSettings SimulatedAdSettings::From(const Settings& settings, std::string_view prefix) {
    const std::string p(prefix);
    SimulatedAdSettings result;
    result.fillRate = settings.GetNumber(p + ".fillRate", result.fillRate);
    result.loadSeconds = settings.GetNumber(p + ".loadSeconds", result.loadSeconds);
    result.showFailRate = settings.GetNumber(p + ".showFailRate", result.showFailRate);
    result.adSeconds = settings.GetNumber(p + ".adSeconds", result.adSeconds);
    return result;
}

}  // namespace platform
