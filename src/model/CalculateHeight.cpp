/*
 * Walks the bands from the lowest, paying for each whole band out of the strength until the rest
 * falls short; the last band goes on without an upper end.
 */
#include "model/CalculateHeight.h"

#include <cstddef>

float CalculateHeight(float currentStrength, const HeightDataSO& heights) {
    const auto& bands = heights.height;
    if (bands.empty()) return 0.0f;
    float strength = currentStrength;
    for (std::size_t i = 0;; ++i) {
        if (i + 1 == bands.size()) return bands[i].height + strength / bands[i].powerPerFit;
        const float span = bands[i + 1].height - bands[i].height;
        const float cost = bands[i].powerPerFit * span;
        const float rest = strength - cost;
        // With bands at 0 and 10 ft costing 2 a foot, strength 5 against a cost of 20 gives 0 + 10
        // * 0.25 = 2.5 ft.
        if (rest < 0.0f) return bands[i].height + span * (strength / cost);
        strength = rest;
    }
}
