#include "scenes/LoadingScene.h"

#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "model/CatalogError.h"
#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scaffolding/AndroidPermissionManager.h"
#include "scaffolding/Loading.h"
#include "scenes/DebugConsole.h"
#include "scenes/InterfaceElements.h"
#include "scenes/WorldColours.h"
#include "services/FirebaseController.h"
#include "services/KVNotificationsManager.h"
#include "services/LoadNotificationItems.h"

namespace {

using platform::GameObject;

// The element spans its parent's width, keeping its height and its place on the other axis.
GameObject& AcrossTheWidth(GameObject& element) {
    platform::RectTransform& rect = *element.transform().rect();
    rect.SetAnchorMin({0.0f, rect.anchorMin().y});
    rect.SetAnchorMax({1.0f, rect.anchorMax().y});
    return element;
}

// The game's name over its title picture, the character lifting against the sky on a strip of
// grass; the name hangs from the top, the picture and the grass stand on the bottom, so a
// taller screen shows more sky between them. Nothing here counts progress.
void BuildLoadingScreen(platform::Engine& engine) {
    constexpr float kGrassHeight = 150.0f;
    GameObject& canvas = engine.CreateObject("Loading Canvas");
    canvas.transform().AddRect();
    canvas.AddComponent<platform::Canvas>();

    AddImage(Stretched(canvas, "Background"), "", kSkyBlue, false).shape =
        platform::Image::Shape::Rectangle;
    AddImage(Element(canvas, "Cloud", {{0.0f, 1.0f}, {24.0f, -206.0f}, {104.0f, 58.0f}}), "cloud",
             kCloud, false);
    AddImage(Element(canvas, "Cloud", {{1.0f, 1.0f}, {-20.0f, -222.0f}, {80.0f, 46.0f}}), "cloud",
             kCloud, false);
    GameObject& grass =
        AcrossTheWidth(Element(canvas, "Grass", {{0.5f, 0.0f}, {}, {0.0f, kGrassHeight}}));
    AddImage(grass, "", kGrass, false).shape = platform::Image::Shape::Rectangle;
    AddImage(AcrossTheWidth(Element(grass, "Edge", {{0.5f, 1.0f}, {}, {0.0f, 8.0f}})), "",
             kGrassEdge, false)
        .shape = platform::Image::Shape::Rectangle;

    // The feet, near the picture's bottom edge, stand a little into the grass.
    AddImage(Element(canvas, "Title Picture",
                     {{0.5f, 0.0f}, {0.0f, kGrassHeight - 34.0f}, {340.0f, 340.0f}}),
             "title-lifter", kWhite, false);

    platform::Text& title = AddText(
        Element(canvas, "Title", {{0.5f, 1.0f}, {0.0f, -96.0f}, {380.0f, 100.0f}}), "Skylift", 84);
    title.outline = 4;
    AddText(Element(canvas, "Loading Text", {{0.5f, 0.0f}, {0.0f, 56.0f}, {300.0f, 30.0f}}),
            "Loading...", 20)
        .bold = false;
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
