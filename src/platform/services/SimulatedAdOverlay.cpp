/*
 * Draws the simulated ads over the game and drives their time. Attach creates the overlay object
 * and links the ad screen's focus changes to the engine. Awake builds a full-size panel and a
 * banner, both hidden, and keeps the pointers that Update needs, so it must run first. Each Update
 * advances the screen and the two networks, then copies their state into those objects; the
 * buttons act on the screen alone, and the panel follows at the next Update.
 */
#include "platform/services/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "platform/services/SimulatedAdScreen.h"
#include "platform/services/SimulatedAppOpenNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
constexpr int kOverlaySortingOrder = 1000;
constexpr float kBannerHeight = 50.0f;

// The label starts out white, for the dark panel; the reference returned lets callers recolour it
// for light backgrounds.
Text& AddText(GameObject& parent, const char* name, const std::string& text, int size, float y) {
    GameObject& object = parent.AddChild(name);
    RectTransform& rect = object.transform().AddRect();
    rect.sizeDelta = {380.0f, 60.0f};
    rect.anchoredPosition = {0.0f, y};
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}
}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Attach(Engine& engine, SimulatedAdScreen& screen,
                                               SimulatedAdNetwork& network,
                                               SimulatedAppOpenNetwork& appOpen) {
    // The sink holds a reference to the engine, so the engine must still exist whenever the screen
    // calls it.
    screen.SetFocusSink([&engine](bool focused) { engine.SetFocus(focused); });
    GameObject& object = engine.CreateObject("Ad Overlay");
    auto& overlay = object.AddComponent<SimulatedAdOverlay>(screen, network, appOpen);
    engine.DontDestroyOnLoad(object);
    return overlay;
}

GameObject& SimulatedAdOverlay::AddButton(GameObject& parent, const char* name, const char* label,
                                          float x) {
    GameObject& object = parent.AddChild(name);
    RectTransform& rect = object.transform().AddRect();
    rect.sizeDelta = {150.0f, 64.0f};
    rect.anchoredPosition = {x, -220.0f};
    object.AddComponent<Image>().color = {0.95f, 0.95f, 0.95f, 1.0f};
    AddText(object, "Label", label, 28, 0.0f).color = {0.1f, 0.1f, 0.1f, 1.0f};
    // The object has no Button component yet: the caller adds it along with the listener.
    return object;
}

void SimulatedAdOverlay::Awake() {
    gameObject().transform().AddRect();
    gameObject().AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;

    GameObject& panel = gameObject().AddChild("Ad Panel");
    panel.transform().AddRect().Stretch(0, 0, 0, 0);
    panel.AddComponent<Image>().color = {0.08f, 0.08f, 0.12f, 0.97f};
    title_ = &AddText(panel, "Ad Title", "", 34, 120.0f);
    countdown_ = &AddText(panel, "Ad Countdown", "", 28, 40.0f);
    AddButton(panel, "Close", "Close", -90.0f).AddComponent<Button>().AddListener([this] {
        screen_.Close();
    });
    AddButton(panel, "Skip", "Skip", 90.0f).AddComponent<Button>().AddListener([this] {
        screen_.Skip();
    });
    panel.SetActive(false);
    panel_ = &panel;

    GameObject& banner = gameObject().AddChild("Banner");
    RectTransform& rect = banner.transform().AddRect();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    // The anchors already span the parent's width, so a width delta of 0 adds nothing; the height
    // comes from kBannerHeight alone.
    rect.sizeDelta = {0.0f, kBannerHeight};
    banner.AddComponent<Image>().color = {0.98f, 0.85f, 0.25f, 1.0f};
    AddText(banner, "Banner Text", "Ad", 22, 0.0f).color = {0.1f, 0.1f, 0.1f, 1.0f};
    banner.SetActive(false);
    banner_ = &banner;
}

void SimulatedAdOverlay::Update() {
    // Unscaled time keeps an ad's countdown running whatever the game's time scale is.
    const double seconds = engine().clock().unscaledDeltaTime();
    screen_.Advance(seconds);
    network_.Advance(seconds);
    appOpen_.Advance(seconds);

    panel_->SetActive(screen_.showing());
    if (screen_.showing()) {
        title_->text = screen_.title();
        // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" does not appear while time
        // remains.
        countdown_->text = std::to_string(static_cast<int>(std::ceil(screen_.remaining()))) + " s";
    }
    banner_->SetActive(network_.bannerLoaded());
}

}  // namespace platform
