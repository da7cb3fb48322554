#pragma once

#include <string>

// Amounts as the game shows them to an English-speaking player ("999", "1.23K", "243.7B"), for
// the simulator's tables and chart axes, which a designer reads beside the game's own screens.
namespace GameNotation {

std::string Amount(float amount);

}  // namespace GameNotation
