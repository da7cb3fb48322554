/*
 * Requests the microphone permission when the component starts, unless it is already held.
 */
#include "scaffolding/AndroidPermissionManager.h"

#include <string_view>

#include "platform/services/Permissions.h"
#include "platform/services/Services.h"

namespace Korvalo::Game {

namespace {
constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
}

void AndroidPermissionManager::Start() {
    platform::Permissions* permissions = services().permissions;
    // The permission service is optional; without one, nothing is asked.
    if (permissions == nullptr || permissions->HasPermission(kMicrophone)) return;
    permissions->RequestPermission(kMicrophone);
}

}  // namespace Korvalo::Game
