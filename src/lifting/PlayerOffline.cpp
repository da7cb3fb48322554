// The offline credit: the automatic lifts the character would have made while the game was
// closed, scaled by the offline-income upgrade, added to the unsold strength at start-up.
#include <string>

#include "lifting/OfflineIncomePanel.h"
#include "lifting/PlayerController.h"
#include "model/OfflineCredit.h"
#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Timestamp.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"

namespace {

constexpr std::string_view kQuitedAtKey = "quitedAt";
constexpr std::string_view kCurrentStrengthKey = "currentStrength";

}  // namespace

double PlayerController::OfflineSeconds() {
    const platform::Services& s = services();
    const std::string quitedAt = s.store->GetString(kQuitedAtKey, "");
    double seconds = 0.0;
    // A stamp that no longer parses reads like no stamp; a clock set back gives no time away.
    if (!quitedAt.empty()) {
        if (const auto then = platform::ParseTimestamp(quitedAt)) {
            const platform::LocalDateTime now = s.clock->LocalNow();
            if (now > *then) seconds = platform::SecondsBetween(*then, now);
        }
    }
    s.log->Info("quitedAtString: " + quitedAt);
    s.log->Info("Offline seconds: " + s.culture->FormatGeneral(seconds));
    return seconds;
}

void PlayerController::UpdateOfflineIncome() {
    float rate = 0.0f;
    for (const UpgradeData& record : upgradeData->offlineIncome) {
        if (record.level == offlineIncomeUpgradeLevel) {
            rate = record.value;
            break;
        }
    }
    const double seconds = OfflineSeconds();
    const float credit = OfflineCredit(rate, strengthToLift, seconds, autoClickInterval);
    currentStrength = currentStrength + credit;
    services().store->SetFloat(kCurrentStrengthKey, currentStrength);
    strengthText->text = gameManager->FormatNumber(currentStrength);

    if (platform::Scene* scene = engine().activeScene()) {
        if (platform::GameObject* object = scene->Find(OfflineIncomePanel::kObjectName)) {
            if (auto* panel = object->GetComponent<OfflineIncomePanel>()) {
                panel->Show(seconds, credit, *services().culture);
            }
        }
    }
}
