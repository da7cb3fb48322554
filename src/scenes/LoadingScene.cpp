#include "scenes/LoadingScene.h"

#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scaffolding/AndroidPermissionManager.h"
#include "scaffolding/Loading.h"
#include "services/FirebaseController.h"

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

    platform::GameObject& loading = engine.CreateObject("Loading");
    loading.AddComponent<Loading>();
    loading.AddComponent<Korvalo::Game::AndroidPermissionManager>();

    BuildLoadingScreen(engine);
}
