#pragma once

#include <string>

#include "platform/services/Culture.h"

// The short text of an amount of strength, money or a price: "999", "1.23K", "2.5M", "150B".
std::string FormatNumber(float num, const platform::Culture& culture);
