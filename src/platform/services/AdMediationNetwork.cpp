/*
 * Renders ad details, errors and impressions as one line of key=value text for each; an
 * impression's text leaves out allData, which has to be read separately.
 */
#include "platform/services/AdMediationNetwork.h"

#include <fmt/format.h>

namespace platform {

std::string AdInfo::ToString() const {
    return fmt::format("adUnit={}, placement={}, network={}", adUnit, placement, network);
}

std::string AdError::ToString() const {
    return fmt::format("code={}, description={}", code, description);
}

std::string ImpressionData::ToString() const {
    return fmt::format("adUnit={}, placement={}, network={}, revenue={}", adUnit, placement,
                       network, revenue);
}

}  // namespace platform
