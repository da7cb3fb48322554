// The moment the app last left the foreground, kept for the offline credit of the next start.
#include "platform/services/SavedStateStore.h"
#include "platform/services/Services.h"
#include "platform/services/Timestamp.h"
#include "shell/GameManager.h"

namespace {

constexpr std::string_view QuitedAtKey = "quitedAt";

void StampQuitedAt(const platform::Services& services) {
    services.store->SetString(QuitedAtKey, platform::FormatTimestamp(services.clock->LocalNow()));
}

}  // namespace

void GameManager::OnApplicationPause(bool pause) {
    if (pause) StampQuitedAt(services());
}

void GameManager::OnApplicationFocus(bool focus) {
    if (!focus) StampQuitedAt(services());
}

void GameManager::OnApplicationQuit() {
    StampQuitedAt(services());
}
