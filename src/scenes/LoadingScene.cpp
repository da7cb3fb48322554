#include "scenes/LoadingScene.h"

#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "model/CatalogError.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scaffolding/AndroidPermissionManager.h"
#include "scaffolding/Loading.h"
#include "scenes/DebugConsole.h"
#include "services/FirebaseController.h"
#include "services/KVNotificationsManager.h"
#include "services/LoadNotificationItems.h"

namespace {

void BuildLoadingScreen(platform::Engine& engine) {
    platform::GameObject& canvas = engine.CreateObject("Loading Canvas");
    canvas.transform().AddRect();
    canvas.AddComponent<platform::Canvas>();

    platform::GameObject& background = canvas.AddChild("Background");
    background.transform().AddRect().Stretch(0, 0, 0, 0);
    background.AddComponent<platform::Image>().color = {0.45f, 0.72f, 0.95f, 1.0f};

    platform::GameObject& label = canvas.AddChild("Loading Text");
    platform::RectTransform& rect = label.transform().AddRect();
    rect.sizeDelta = {360.0f, 60.0f};
    auto& text = label.AddComponent<platform::Text>();
    text.text = "Loading...";
    text.fontSize = 36;
    text.bold = true;
}

// The reminders of assets/notifications.json, or of the file the setting "notifications.source"
// names; a file with a fault gives none, with the fault in the log.
std::vector<Korvalo::Game::Notification::NotificationItemData> Reminders(platform::Engine& engine) {
    const platform::Services& services = engine.services();
    const platform::Settings* settings = services.settings;
    const std::string source =
        settings ? settings->GetOr("notifications.source", "") : std::string();
    try {
        return Korvalo::Game::Notification::LoadNotificationItems(
            source.empty() ? platform::AssetPath("notifications.json")
                           : std::filesystem::path(source),
            *services.log);
    } catch (const CatalogError& error) {
        services.log->Error(std::string("Reminders off: ") + error.what());
        return {};
    }
}

}  // namespace

void BuildLoadingScene(platform::Engine& engine) {
    // The ad objects serve every scene of the run, so they outlive this one.
    platform::GameObject& ads = engine.CreateObject("Ads Manager");
    auto& adsManager = ads.AddComponent<AdsManager>();
    adsManager.needDontDestroy = true;
    adsManager.ironSourceManager = &ads.AddComponent<IronSourceManager>();
    adsManager.admobManager = &ads.AddComponent<AdmobManager>();

    platform::GameObject& firebase = engine.CreateObject("Firebase Controller");
    firebase.AddComponent<FirebaseController>().needDontDestroy = true;

    platform::GameObject& reminders = engine.CreateObject("Notifications Manager");
    reminders.AddComponent<platform::NotificationManager>();
    auto& notifications =
        reminders.AddComponent<Korvalo::Game::Notification::KVNotificationsManager>();
    notifications.needDontDestroy = true;
    notifications.scheduledItems = Reminders(engine);

    BuildDebugConsole(engine);

    platform::GameObject& loading = engine.CreateObject("Loading");
    loading.AddComponent<Loading>();
    loading.AddComponent<Korvalo::Game::AndroidPermissionManager>();

    BuildLoadingScreen(engine);
}
