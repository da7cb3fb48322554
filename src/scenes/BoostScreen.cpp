#include "scenes/BoostScreen.h"

#include <string>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "scenes/InterfaceElements.h"
#include "scenes/VerticalStack.h"
#include "shell/BoostOption.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

constexpr Color kCard{0.08f, 0.1f, 0.2f, 0.92f};
constexpr Color kChip{0.08f, 0.1f, 0.2f, 0.75f};
constexpr Color kIconBack{0.97f, 0.96f, 1.0f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kInk{0.1f, 0.1f, 0.16f, 1.0f};

// The left column, in pixels from the screen's top: the buttons, then the countdowns.
constexpr float kColumnLeft = 10.0f;
constexpr float kButtonsTop = 70.0f;
constexpr float kButtonSize = 50.0f;
constexpr float kButtonPitch = 60.0f;
constexpr float kCountDownsTop = 190.0f;
// Room for the three boosts' countdowns at once.
constexpr Vec2 kChipSize{140.0f, 40.0f};
constexpr float kChipSpacing = 4.0f;
constexpr Vec2 kCountDownsSize{kChipSize.x, 3.0f * kChipSize.y + 2.0f * kChipSpacing};
// The offer card is slim and stands at the left edge under the countdowns: clear of the
// counters, the high-score tag (which keeps to the upper right) and the character's face.
constexpr float kCardTop = kCountDownsTop + kCountDownsSize.y + 6.0f;
constexpr Vec2 kCardSize{168.0f, 96.0f};

struct Offer {
    int type;
    std::string_view name;
    GameObject* GameManager::*popup;
    platform::Slider* GameManager::*slider;
};

constexpr Offer kOffers[] = {
    {Consts::BoostKey::X1AutoClick, Consts::BoostName::X1AutoClick, &GameManager::x1AutoClickPopup,
     &GameManager::x1AutoClickSlider},
    {Consts::BoostKey::TwoHand, Consts::BoostName::TwoHand, &GameManager::doubleHandPopup,
     &GameManager::doubleHandPopupSlider},
    {Consts::BoostKey::X5AutoClick, Consts::BoostName::X5AutoClick, &GameManager::x5AutoClickPopup,
     &GameManager::x5AutoClickSlider},
};

// The boost's picture in a round badge: the hand marked "x2" for double hand, the strength
// bolt marked "AUTO" or "x5" for the auto clicks.
void BoostIcon(GameObject& box, int type, float size) {
    AddImage(box, "", kIconBack, false).shape = platform::Image::Shape::Circle;
    const bool twoHand = type == Consts::BoostKey::TwoHand;
    AddImage(
        Element(box, "Picture", {{0.5f, 0.5f}, {0.0f, 0.1f * size}, Vec2{0.62f, 0.62f} * size}),
        twoHand ? "hand" : "strength", kWhite, false);
    GameObject& badge =
        Element(box, "Badge", {{0.5f, 0.0f}, {0.0f, 0.0f}, Vec2{0.9f, 0.36f} * size});
    AddImage(badge, "", kGold, false);
    const char* label = twoHand ? "x2" : type == Consts::BoostKey::X5AutoClick ? "x5" : "AUTO";
    AddText(Element(badge, "Label", {{0.5f, 0.5f}, {}, Vec2{0.9f, 0.36f} * size}), label,
            static_cast<int>(0.3f * size))
        .color = kInk;
}

// One countdown item. Children by index: 0 the time badge, whose child holds the seconds;
// 1 the boost's name, in plain letters in the room left of the badge. Until the first second
// has passed the badge reads "GO": the boost has just started.
platform::ViewTemplate CountDownItem() {
    return [](GameObject& item) {
        // At the container's top until its stack places it.
        platform::RectTransform& rect = item.transform().AddRect();
        rect.SetAnchorsAndPivot({0.0f, 1.0f});
        rect.SetSizeDelta(kChipSize);
        AddImage(item, "", kChip, false);
        GameObject& time = Element(item, "Time", {{1.0f, 0.5f}, {-3.0f, 0.0f}, {34.0f, 34.0f}});
        AddImage(time, "", kGold, false).shape = platform::Image::Shape::Circle;
        AddText(Element(time, "Seconds", {{0.5f, 0.5f}, {}, {30.0f, 30.0f}}), "GO", 15).color =
            kInk;
        platform::Text& name =
            AddText(Element(item, "Name", {{0.0f, 0.5f}, {7.0f, 0.0f}, {92.0f, 36.0f}}), "", 13,
                    platform::Text::Align::Left);
        name.bold = false;
    };
}

// A boost button's holder: its BoostOption and, as its first child, the button, hidden until
// the option's first delay has passed.
void BuildBoostOption(GameObject& canvas, std::size_t index,
                      const SceneValues::BoostOption& values) {
    GameObject& holder =
        Element(canvas, "Boost Option " + std::to_string(index + 1),
                {{0.0f, 1.0f},
                 {kColumnLeft, -(kButtonsTop + kButtonPitch * static_cast<float>(index))},
                 {kButtonSize, kButtonSize}});
    auto& option = holder.AddComponent<BoostOption>();
    option.duration = values.duration;
    option.firstDelay = values.firstDelay;
    option.otherDelay = values.otherDelay;

    GameObject& button = Element(holder, "Button", {{0.5f, 0.5f}, {}, {kButtonSize, kButtonSize}});
    AddImage(button, "", kAdPurple);
    BoostIcon(Element(button, "Icon", {{0.5f, 0.5f}, {}, {42.0f, 42.0f}}), values.type, 42.0f);
    // It plays an ad, as its mark in the corner says.
    VideoMark(button, {{1.0f, 1.0f}, {6.0f, 6.0f}, {22.0f, 18.0f}});
    button.AddComponent<platform::Button>().AddListener(
        [&option, type = values.type] { option.Click(type); });
    button.SetActive(false);
}

// An offer card of the rotation: the boost's icon and name over "Watch ad" with the video mark,
// the draining time bar along its foot and a close button in its corner.
void BuildOfferCard(GameObject& canvas, GameManager& gameManager, const Offer& offer) {
    GameObject& card = Element(canvas, std::string(offer.name) + " Offer",
                               {{0.0f, 1.0f}, {kColumnLeft, -kCardTop}, kCardSize});
    AddImage(card, "", kCard);
    BoostIcon(Element(card, "Icon", {{0.0f, 1.0f}, {6.0f, -5.0f}, {44.0f, 44.0f}}), offer.type,
              44.0f);
    platform::Text& name =
        AddText(Element(card, "Name", {{0.0f, 1.0f}, {54.0f, -8.0f}, {82.0f, 34.0f}}),
                std::string(offer.name), 14, platform::Text::Align::Left);
    name.bold = false;
    AdButton(card, "Watch Ad", {{0.5f, 0.0f}, {0.0f, 13.0f}, {156.0f, 40.0f}}, "Watch ad")
        .AddListener([&gameManager, type = offer.type] { gameManager.ClickBoost(type); });

    // Closing only hides the card; the rotation keeps its time.
    GameObject& close = Element(card, "Close", {{1.0f, 1.0f}, {0.0f, 0.0f}, {32.0f, 32.0f}});
    AddImage(close, "", {1.0f, 1.0f, 1.0f, 0.12f}).shape = platform::Image::Shape::Circle;
    AddText(Element(close, "Label", {{0.5f, 0.5f}, {}, {32.0f, 32.0f}}), "\u00d7", 22);
    close.AddComponent<platform::Button>().AddListener([&card] { card.SetActive(false); });

    constexpr float kTimerWidth = kCardSize.x - 12.0f;
    GameObject& timer = Element(card, "Timer", {{0.5f, 0.0f}, {0.0f, 5.0f}, {kTimerWidth, 5.0f}});
    AddImage(timer, "", kTrack, false);
    platform::Image& fill =
        AddImage(Element(timer, "Fill", {{0.0f, 0.5f}, {}, {kTimerWidth, 5.0f}}), "", kGold, false);
    fill.shape = platform::Image::Shape::Rectangle;
    fill.filled = true;
    auto& slider = timer.AddComponent<platform::Slider>();
    slider.fill = &fill;
    slider.SetValue(1.0f);

    gameManager.*offer.popup = &card;
    gameManager.*offer.slider = &slider;
    card.SetActive(false);
}

}  // namespace

void BuildBoostScreen(GameObject& canvas, PlayerController& player, GameManager& gameManager,
                      const std::vector<SceneValues::BoostOption>& options) {
    for (std::size_t i = 0; i < options.size(); ++i) BuildBoostOption(canvas, i, options[i]);

    GameObject& countDowns =
        Element(canvas, "Boosts", {{0.0f, 1.0f}, {kColumnLeft, -kCountDownsTop}, kCountDownsSize});
    countDowns.AddComponent<VerticalStack>().spacing = kChipSpacing;
    player.boostCountDownObj = &countDowns;
    player.boostCountDownPref = CountDownItem();

    for (const Offer& offer : kOffers) BuildOfferCard(canvas, gameManager, offer);
}
