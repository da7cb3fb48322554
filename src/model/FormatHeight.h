#pragma once

#include <string>

#include "platform/services/Culture.h"

// A height as shown to the player: "1,234.5 ft".
std::string FormatHeight(float feet, const platform::Culture& culture);
// The same written into `out`, reusing its room: the count-up rewrites its text every frame.
void FormatHeight(float feet, const platform::Culture& culture, std::string& out);
