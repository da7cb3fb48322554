/*
 * Renders an app-open ad error as one line of key=value text.
 */
#include "platform/services/AppOpenAdNetwork.h"

namespace platform {

std::string AppOpenAdError::ToString() const {
    return "message=" + message;
}

}  // namespace platform
