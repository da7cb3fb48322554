/*
 * Credits whole lifts only: 25 seconds away at a 10-second interval count as 2 lifts, not 2.5.
 */
#include "model/OfflineCredit.h"

#include <cmath>

float OfflineCredit(float rate, float strengthPerLift, double secondsAway, float liftInterval) {
    if (liftInterval <= 0.0f) return 0.0f;
    const auto lifts =
        static_cast<float>(std::floor(secondsAway / static_cast<double>(liftInterval)));
    return rate * (strengthPerLift * lifts);
}
