#pragma once

// One height band: from `height` feet up, each foot costs `powerPerFit` strength.
struct HeightData {
    float height = 0.0f;
    float powerPerFit = 1.0f;
};
