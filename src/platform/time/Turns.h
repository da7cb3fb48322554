#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/BitCast.h"

namespace platform {

// std::fmod(value, period) for a period above 0, to the last bit, for any value: for the right
// whole number n of periods, value - n * period is exact, and one fused multiply-add gives it
// unrounded. The quotient, taken as value times the reciprocal, is within one of the right n
// either way, which a second try puts right. Past 2^51 periods that no longer holds, and
// std::fmod itself does it.
inline double FmodAnyPeriod(double value, double period, double reciprocal) {
    const double n = std::trunc(value * reciprocal);
    if (!(std::fabs(n) < 0x1p51)) return std::fmod(value, period);
    const double toward = value < 0.0 ? -1.0 : 1.0;
    double rest = std::fma(-n, period, value);
    if (rest * toward < 0.0) {
        rest = std::fma(-(n - toward), period, value);
    } else if (std::fabs(rest) >= period) {
        rest = std::fma(-(n + toward), period, value);
    }
    return rest == 0.0 ? std::copysign(0.0, value) : rest;
}

// value - laps * period into `rest` where that is std::fmod(value, period) to the last bit, for a
// period of at most 24 significant bits (any float: the scenery's laps, a whole turn) and a
// whole number of laps below 2^29: their product is exact in double, so the difference needs no
// fused multiply-add (a library call on most machines). It is the remainder itself when it lies
// strictly between 0 and the period on the value's side, which a wrong count of laps never
// gives; false for a wrong count, a remainder of 0 (its sign is the long way's) and NaN laps.
inline bool RestAfterLaps(double value, double period, double laps, double& rest) {
    rest = value - laps * period;
    const double away = value < 0.0 ? -rest : rest;
    return away > 0.0 && away < period;
}

// std::fmod(value, period) in a few instructions where the scenery takes one per mover a frame:
// the quotient cut to a whole number is right or one off, so the remainder after it is tried
// first wherever RestAfterLaps holds.
inline double Fmod(double value, double period, double reciprocal) {
    const double quotient = value * reciprocal;
    if (std::fabs(quotient) < 0x1p29 && (BitCast<std::uint64_t>(period) & 0x1fffffffu) == 0) {
        const double laps = static_cast<double>(static_cast<std::int32_t>(quotient));
        if (double rest = 0.0; RestAfterLaps(value, period, laps, rest)) return rest;
    }
    return FmodAnyPeriod(value, period, reciprocal);
}

inline double Fmod(double value, double period) {
    return Fmod(value, period, 1.0 / period);
}

// Where a motion of `perSecond` turns a second stands at `time`, as a share of a turn in [0, 1)
// (negative times give (-1, 0]), worked out in double: a sine then gets an argument within one
// turn however long the game has run, so it stays on its fast path and keeps its precision.
inline double TurnAt(double time, double perSecond) {
    return Fmod(perSecond * time, 1.0);
}

// The sine of a motion of `perSecond` turns a second at `time`, from -1 to 1.
inline double SineAt(double time, double perSecond) {
    return std::sin(2.0 * std::numbers::pi * TurnAt(time, perSecond));
}

}  // namespace platform
