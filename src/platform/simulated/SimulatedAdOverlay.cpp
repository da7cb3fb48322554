/*
 * Builds the ad panel and the banner strip once in Awake, then brings them in line with the screen
 * and the network on each Update. Update also passes the frame's time to the timers, while the
 * Close and Skip buttons call the screen, which decides for itself whether the ad may end. Attach
 * sets all this up on a persistent object that keeps references to the screen and both networks,
 * so they must outlive it. Awake has to run before Update, which uses the stored pointers without
 * checking them.
 */
#include "platform/simulated/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/simulated/SimulatedAdNetwork.h"
#include "platform/simulated/SimulatedAdScreen.h"
#include "platform/simulated/SimulatedAppOpenNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
// Has to stay above the sorting order of the game's own canvases for the ads to cover them.
constexpr int kOverlaySortingOrder = 1000;
constexpr float kBannerHeight = 50.0f;
constexpr Color kCreative{0.36f, 0.3f, 0.85f, 1.0f};
constexpr Color kIconBack{0.97f, 0.96f, 1.0f, 1.0f};
constexpr Color kBadge{0.98f, 0.85f, 0.25f, 1.0f};
constexpr Color kTimer{0.2f, 0.22f, 0.3f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1.0f};

// Adds a white label in a fixed 380 by 60 box; callers that need another colour set it on the
// returned Text.
Text& AddText(GameObject& parent, const char* name, const std::string& text, int size, float y) {
    GameObject& object = parent.AddChild(name);
    RectTransform& rect = object.transform().AddRect();
    rect.SetSizeDelta({380.0f, 60.0f});
    rect.SetAnchoredPosition({0.0f, y});
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

// The returned Image lets the caller set a shape or sprite, or hang children on its object.
Image& AddBox(GameObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    GameObject& object = parent.AddChild(name);
    RectTransform& rect = object.transform().AddRect();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}
}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Attach(Engine& engine, SimulatedAdScreen& screen,
                                               SimulatedAdNetwork& network,
                                               SimulatedAppOpenNetwork& appOpen) {
    // The sink holds the engine by reference, so the engine must still exist whenever the screen
    // delivers a focus change.
    screen.SetFocusSink([&engine](bool focused) { engine.SetFocus(focused); });
    GameObject& object = engine.CreateObject("Ad Overlay");
    auto& overlay = object.AddComponent<SimulatedAdOverlay>(screen, network, appOpen);
    engine.DontDestroyOnLoad(object);
    return overlay;
}

// Makes only the look of a button; the caller adds the Button component and its listener.
GameObject& SimulatedAdOverlay::AddButton(GameObject& parent, const char* name, const char* label,
                                          float x) {
    GameObject& object = parent.AddChild(name);
    RectTransform& rect = object.transform().AddRect();
    rect.SetSizeDelta({150.0f, 64.0f});
    rect.SetAnchoredPosition({x, -220.0f});
    object.AddComponent<Image>().color = {0.95f, 0.95f, 0.95f, 1.0f};
    AddText(object, "Label", label, 28, 0.0f).color = kInk;
    return object;
}

void SimulatedAdOverlay::Awake() {
    gameObject().transform().AddRect();
    gameObject().AddComponent<Canvas>().sortingOrder = kOverlaySortingOrder;

    // A full-screen ad as a store would show it: the creative card, the ad badge, the countdown
    // and the two ways out.
    GameObject& panel = gameObject().AddChild("Ad Panel");
    panel.transform().AddRect().Stretch(0, 0, 0, 0);
    panel.AddComponent<Image>().color = {0.06f, 0.07f, 0.11f, 1.0f};
    Image& card = AddBox(panel, "Creative", {0.0f, 50.0f}, {350.0f, 400.0f}, kCreative);
    // Left empty here and kept as a pointer, because Update fills in the title of the ad being
    // shown.
    title_ = &AddText(card.gameObject(), "Ad Title", "", 34, 140.0f);
    AddBox(card.gameObject(), "Creative Icon", {0.0f, 10.0f}, {150.0f, 150.0f}, kIconBack).shape =
        Image::Shape::Circle;
    // Shares its centre with the circle behind it: a 96 unit square has a diagonal of about 136,
    // so its corners stay inside the 150 unit disc.
    AddBox(card.gameObject(), "Creative Art", {0.0f, 10.0f}, {96.0f, 96.0f}, kWhite).sprite =
        "strength";
    AddText(card.gameObject(), "Creative Line", "Lift more. Grow taller.", 22, -110.0f);
    AddText(card.gameObject(), "Creative Note", "Sponsored", 16, -150.0f).color = {1.0f, 1.0f, 1.0f,
                                                                                   0.7f};
    Image& badge = AddBox(panel, "Ad Badge", {-160.0f, 320.0f}, {56.0f, 30.0f}, kBadge);
    AddText(badge.gameObject(), "Label", "AD", 18, 0.0f).color = kInk;
    Image& timer = AddBox(panel, "Ad Timer", {150.0f, 320.0f}, {84.0f, 36.0f}, kTimer);
    countdown_ = &AddText(timer.gameObject(), "Ad Countdown", "", 22, 0.0f);
    timer_ = &timer.gameObject();
    // One way out at a time, in the same place: Skip while the ad runs, Close once watched.
    close_ = &AddButton(panel, "Close", "Close", 0.0f);
    // The screen checks the countdown again, so a press that comes too early does nothing.
    close_->AddComponent<Button>().AddListener([this] { screen_.Close(); });
    skip_ = &AddButton(panel, "Skip", "Skip", 0.0f);
    skip_->AddComponent<Button>().AddListener([this] { screen_.Skip(); });
    panel.SetActive(false);
    panel_ = &panel;

    GameObject& banner = gameObject().AddChild("Banner");
    RectTransform& rect = banner.transform().AddRect();
    // Anchored to both bottom corners with no extra width, the strip spans the full canvas width;
    // the pivot on its lower edge makes its 50 units rise from the bottom.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, kBannerHeight});
    banner.AddComponent<Image>().color = kBadge;
    AddText(banner, "Banner Text", "Ad", 22, 0.0f).color = kInk;
    banner.SetActive(false);
    banner_ = &banner;
}

void SimulatedAdOverlay::Update() {
    const double seconds = engine().clock().unscaledDeltaTime();
    // The timers run before the drawing state is read, so an ad that ends or a banner that loads
    // in this frame shows its effect at once.
    screen_.Advance(seconds);
    network_.Advance(seconds);
    appOpen_.Advance(seconds);

    panel_->SetActive(screen_.showing());
    if (screen_.showing()) {
        title_->text = screen_.title();
        // Rounded up, so 4.2 seconds left reads "5 s" and the label does not reach "0 s" while the
        // countdown still runs.
        countdown_->text = std::to_string(static_cast<int>(std::ceil(screen_.remaining()))) + " s";
        const bool watched = screen_.countdownOver();
        close_->SetActive(watched);
        skip_->SetActive(!watched);
        timer_->SetActive(!watched);
    }
    // A full-screen ad covers everything, the banner included.
    banner_->SetActive(network_.bannerLoaded() && !screen_.showing());
}

}  // namespace platform
