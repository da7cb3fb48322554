/*
 * Answers permission checks from a set that requests add to only when the setting grants them.
 */
#include "platform/simulated/SimulatedPermissions.h"

namespace platform {

bool SimulatedPermissions::HasPermission(std::string_view permission) const {
    return granted_.contains(permission);
}

void SimulatedPermissions::RequestPermission(std::string_view permission) {
    if (grantOnRequest_) granted_.emplace(permission);
}

}  // namespace platform
