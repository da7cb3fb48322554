#pragma once

#include "model/HeightDataSO.h"

// The character's height in feet for a strength, spending the strength band by band.
float CalculateHeight(float currentStrength, const HeightDataSO& heights);
