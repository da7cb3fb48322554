#pragma once

#include <cmath>
#include <numbers>

namespace platform {

// Where a motion of `perSecond` turns a second stands at `time`, as a share of a turn in [0, 1)
// (negative times give (-1, 0]), worked out in double: a sine then gets an argument within one
// turn however long the game has run, so it stays on its fast path and keeps its precision.
inline double TurnAt(double time, double perSecond) {
    return std::fmod(perSecond * time, 1.0);
}

// The sine of a motion of `perSecond` turns a second at `time`, from -1 to 1.
inline double SineAt(double time, double perSecond) {
    return std::sin(2.0 * std::numbers::pi * TurnAt(time, perSecond));
}

}  // namespace platform
