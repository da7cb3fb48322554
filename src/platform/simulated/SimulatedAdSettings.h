#pragma once

#include <string_view>

namespace platform {

class Settings;

// How a simulated ad network behaves: the share of loads that fill, how long a load takes, the
// share of shows that fail, and how long a full-screen ad runs before it ends by itself.
struct SimulatedAdSettings {
    double fillRate = 1.0;
    double loadSeconds = 2.0;
    double showFailRate = 0.0;
    double adSeconds = 5.0;

    // Reads "<prefix>.fillRate", ".loadSeconds", ".showFailRate" and ".adSeconds".
    static SimulatedAdSettings From(const Settings& settings, std::string_view prefix);
};

}  // namespace platform
