#include "simulator/GameNotation.h"

#include "model/FormatNumber.h"
#include "platform/culture/LocaleCulture.h"

namespace GameNotation {

std::string Amount(float amount) {
    // The simulated installs run in en-US. The culture caches compiled patterns, so each
    // thread that writes amounts keeps its own.
    thread_local const platform::LocaleCulture culture("en-US");
    return FormatNumber(amount, culture);
}

}  // namespace GameNotation
