// The moment the app last left the foreground, kept for the offline credit of the next start.
#include <cmath>

#include "platform/services/Services.h"
#include "platform/services/Timestamp.h"
#include "platform/services/WallClock.h"
#include "platform/store/SavedStateStore.h"
#include "shell/GameManager.h"

namespace {

constexpr std::string_view kQuitedAtKey = "quitedAt";

}  // namespace

void GameManager::StampQuitedAt(const platform::Services& services, double secondsAgo) {
    const auto back = static_cast<std::int64_t>(std::llround(secondsAgo));
    services.store->SetString(kQuitedAtKey, platform::FormatTimestamp(platform::AddSeconds(
                                                services.clock->LocalNow(), -back)));
}

void GameManager::OnApplicationPause(bool pause) {
    if (pause) StampQuitedAt(services());
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) StampQuitedAt(services());
}

void GameManager::OnApplicationQuit() {
    StampQuitedAt(services());
}
