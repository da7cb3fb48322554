#include "scenes/MainScreen.h"

#include <string>

#include "lifting/Money.h"
#include "lifting/MoneyPooler.h"
#include "lifting/ObjectPooler.h"
#include "lifting/OfflineIncomePanel.h"
#include "lifting/PlayerController.h"
#include "lifting/Scores.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "progression/PurchaseBurst.h"
#include "scaffolding/NoticeCard.h"
#include "scenes/BackKeyCloses.h"
#include "scenes/BagScreenView.h"
#include "scenes/BoostScreen.h"
#include "scenes/CentredRow.h"
#include "scenes/FirstTimeHint.h"
#include "scenes/InterfaceElements.h"
#include "scenes/SaleValue.h"
#include "scenes/SceneValues.h"
#include "scenes/SellHint.h"
#include "scenes/SellingOfferWait.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UpgradeScreenView.h"
#include "scenes/WeightLadderView.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

constexpr Color kPanel{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kCard{0.08f, 0.1f, 0.2f, 1.0f};
constexpr Color kGreyed{0.55f, 0.55f, 0.6f, 0.85f};
constexpr Color kGreyedText{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kPopupGold{1.0f, 0.93f, 0.55f, 1.0f};

// The bottom strip belongs to the banner ad; the sell buttons sit just above it, thumb-sized,
// with the weight ladder above them.
constexpr float kBannerStrip = 56.0f;
constexpr float kSellBottom = kBannerStrip + 8.0f;
constexpr float kSellHeight = 72.0f;

// The world keeps its place above the screen's bottom edge on every phone, framed as on the
// 405x720 screen; what goes with the character (its popups, the money it earns, the first tap's
// hint) is laid out in that frame, so a taller phone's extra room is sky above it.
constexpr Vec2 kWorldFrame = platform::Screen::kLaidOut;

// Across the screen and as high as the world's frame, from the bottom edge; its pivot, where the
// pools spawn around, is the frame's middle.
void FrameTheWorld(platform::RectTransform& rect) {
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, kWorldFrame.y / 2.0f});
    rect.SetSizeDelta({0.0f, kWorldFrame.y});
}

// A rounded panel at the top with an icon and a counter.
platform::Text& Counter(GameObject& canvas, std::string name, Place place, std::string icon,
                        GameObject** iconObject = nullptr) {
    GameObject& panel = Element(canvas, name, place);
    AddImage(panel, "", kPanel);
    GameObject& picture = Element(panel, "Icon", {{0.0f, 0.5f}, {6.0f, 0.0f}, {34.0f, 34.0f}});
    AddImage(picture, std::move(icon), kWhite, false);
    if (iconObject) *iconObject = &picture;
    // Right of the icon with a gap; a long amount draws smaller to stay inside.
    GameObject& label = Element(panel, "Text", {{1.0f, 0.5f}, {-10.0f, 0.0f}, {122.0f, 40.0f}});
    return AddText(label, "0", 26, platform::Text::Align::Right);
}

platform::ViewTemplate PopupTemplate(const SceneValues::Popups& values) {
    return [values](GameObject& popup) {
        // Small, light and thinly ringed in dark, so a quick stack of them reads as separate
        // numbers and the character shows between their letters. A small rectangle also spreads
        // the spawn points over the middle of the screen instead of one column. The pool draws
        // it at 0.7.
        popup.transform().AddRect().SetSizeDelta({96.0f, 34.0f});
        AddImage(Element(popup, "Icon", {{0.0f, 0.5f}, {0.0f, 0.0f}, {24.0f, 24.0f}}), "strength",
                 kWhite, false);
        platform::Text& text =
            AddText(Element(popup, "Text", {{1.0f, 0.5f}, {0.0f, 0.0f}, {72.0f, 34.0f}}), "", 28,
                    platform::Text::Align::Left);
        text.color = kPopupGold;
        text.outline = 1;
        auto& scores = popup.AddComponent<Scores>();
        scores._moveUpDuration = values.moveUpDuration;
        scores._moveUpHeght = values.moveUpHeight;
        scores._fadeOutDuration = values.fadeOutDuration;
        scores._moveUpFadeTarget = values.fadeTarget;
        scores._moveEase = values.moveEase;
        scores._fadeEase = values.fadeEase;
    };
}

platform::ViewTemplate PickupTemplate(const SceneValues::Money& values) {
    return [values](GameObject& pickup) {
        pickup.transform().AddRect().SetSizeDelta({34.0f, 34.0f});
        AddImage(pickup, "coin", kWhite, false);
        auto& money = pickup.AddComponent<Money>();
        money.moveUpDuration = values.moveDuration;
        money.moveEase = values.moveEase;
    };
}

// A pool covering the screen; its objects draw over what was built before it.
template <class PoolType>
void BuildPool(GameObject& canvas, std::string name, platform::ViewTemplate view, int amount) {
    GameObject& object = canvas.AddChild(std::move(name));
    FrameTheWorld(object.transform().AddRect());
    auto& pool = object.AddComponent<PoolType>();
    pool.objectToPool = std::move(view);
    pool.amountToPool = amount;
}

// SELL with what a sale brings now under its label, and the hand that points at it while
// selling is what the player should do next.
void BuildSellButton(GameObject& canvas, PlayerController& player, GameManager& gameManager) {
    const Place place{{0.0f, 0.0f}, {16.0f, kSellBottom}, {196.0f, kSellHeight}};
    GameObject& sell = Element(canvas, "Sell", place);
    ColouredButton(sell, kButtonGreen).AddListener([&player] { player.ExchangeStrength(1); });
    AddText(Element(sell, "Label", {{0.5f, 1.0f}, {0.0f, -6.0f}, {180.0f, 32.0f}}), "SELL", 26);
    GameObject& value = Element(sell, "Value", {{0.5f, 0.0f}, {0.0f, 6.0f}, {180.0f, 28.0f}});
    AddImage(Element(value, "Coin", {{0.0f, 0.5f}, {24.0f, 0.0f}, {20.0f, 20.0f}}), "coin", kWhite,
             false);
    auto& sale = sell.AddComponent<SaleValue>();
    sale.player = &player;
    sale.amount = &AddText(
        Element(value, "Amount", {{1.0f, 0.5f}, {-24.0f, 0.0f}, {108.0f, 28.0f}}), "0", 20);
    sale.amount->color = kPopupGold;

    GameObject& hint = Element(canvas, "Sell Hint", place);
    auto& component = hint.AddComponent<SellHint>();
    component.player = &player;
    component.gameManager = &gameManager;
    GameObject& hand = Element(hint, "Hand", {{1.0f, 0.0f}, {-4.0f, -12.0f}, {60.0f, 60.0f}});
    AddImage(hand, "hand", kWhite, false);
    component.hand = &hand;
}

// The first-time hint over the character; nothing in it takes taps.
void BuildFirstTimeHint(GameObject& canvas) {
    constexpr Vec2 kSize{300.0f, 240.0f};
    GameObject& hint = Element(canvas, "First Time Hint",
                               {{0.5f, 0.0f}, {0.0f, (kWorldFrame.y - kSize.y) / 2.0f}, kSize});
    auto& component = hint.AddComponent<FirstTimeHint>();
    GameObject& hand = Element(hint, "Hand", {{0.5f, 0.5f}, {46.0f, 4.0f}, {72.0f, 72.0f}});
    AddImage(hand, "hand", kWhite, false);
    component.hand = hand.transform().rect();
    platform::Text& text = AddText(
        Element(hint, "Text", {{0.5f, 0.5f}, {0.0f, -84.0f}, {300.0f, 44.0f}}), "Tap to lift!", 34);
    text.outline = 3;
}

// The greyed card in the boosted-sell button's place while it is away; it takes taps, so one
// on it is not a lift.
void BuildSellingOfferWait(GameObject& canvas, PlayerController& player, Place place) {
    GameObject& holder = Element(canvas, "Selling Boost Wait", place);
    auto& wait = holder.AddComponent<SellingOfferWait>();
    wait.player = &player;
    GameObject& card = Element(holder, "Card", {{0.5f, 0.5f}, {}, place.size});
    AddImage(card, "", kGreyed);
    wait.label = &AddText(Element(card, "Label", {{0.5f, 0.5f}, {}, place.size}), "", 18);
    wait.label->color = kGreyedText;
    wait.card = &card;
    card.SetActive(false);
}

// "While you were away": a card in the middle of a dimmed screen, hidden until the start-up's
// offline credit shows it. The dim takes every press while it is up. The credit is already
// added, so the card says what was earned; its buttons sit in a centred row, so the close
// button stands alone in the middle once the doubling is taken.
void BuildOfflineIncomePanel(GameObject& canvas, PlayerController& player) {
    GameObject& object = Stretched(canvas, std::string(OfflineIncomePanel::kObjectName));
    AddImage(object, "", kDim);
    auto& panel = object.AddComponent<OfflineIncomePanel>();
    panel.player = &player;
    GameObject& card = Element(object, "Card", {{0.5f, 0.5f}, {}, {340.0f, 290.0f}});
    AddImage(card, "", kCard);
    AddText(Element(card, "Title", {{0.5f, 1.0f}, {0.0f, -16.0f}, {310.0f, 32.0f}}),
            "WELCOME BACK!", 26);
    AddText(Element(card, "Earned", {{0.5f, 1.0f}, {0.0f, -56.0f}, {310.0f, 26.0f}}), "You earned",
            18)
        .bold = false;
    GameObject& credit = Element(card, "Credit", {{0.5f, 1.0f}, {0.0f, -84.0f}, {280.0f, 56.0f}});
    AddImage(Element(credit, "Icon", {{0.0f, 0.5f}, {10.0f, 0.0f}, {44.0f, 44.0f}}), "strength",
             kWhite, false);
    panel.creditText = &AddText(
        Element(credit, "Amount", {{1.0f, 0.5f}, {-10.0f, 0.0f}, {210.0f, 56.0f}}), "", 40);
    panel.creditText->color = kGold;
    panel.awayText =
        &AddText(Element(card, "Away", {{0.5f, 1.0f}, {0.0f, -142.0f}, {310.0f, 26.0f}}), "", 18);
    panel.awayText->bold = false;

    GameObject& buttons = Element(card, "Buttons", {{0.5f, 0.0f}, {0.0f, 18.0f}, {310.0f, 56.0f}});
    buttons.AddComponent<CentredRow>().spacing = 12.0f;
    LabelledButton(buttons, "Close", {{0.0f, 0.5f}, {0.0f, 0.0f}, {134.0f, 56.0f}}, kButtonGreen,
                   "OK")
        .AddListener([&panel] { panel.Close(); });
    platform::Button& doubled = AdButton(
        buttons, "Double By Ad", {{0.0f, 0.5f}, {146.0f, 0.0f}, {164.0f, 56.0f}}, "2× by ad");
    doubled.AddListener([&panel] { panel.DoubleByAd(); });
    panel.doubleButton = &doubled.gameObject();
    object.SetActive(false);
}

// The services' notices for the player: a card under the height, left of the high-score tag,
// for the few seconds it shows, in lines short enough for its width. It lets taps through.
void BuildNoticeCard(GameObject& canvas) {
    constexpr Vec2 kSize{199.0f, 52.0f};
    GameObject& holder = Element(canvas, "Notice", {{0.0f, 1.0f}, {66.0f, -102.0f}, kSize});
    auto& notice = holder.AddComponent<NoticeCard>();
    notice.lineLength = 22;
    GameObject& card = Element(holder, "Notice Card", {{0.5f, 0.5f}, {}, kSize});
    AddImage(card, "", {0.55f, 0.12f, 0.12f, 0.92f}, false);
    notice.card = &card;
    notice.text =
        &AddText(Element(card, "Text", {{0.5f, 0.5f}, {}, kSize - Vec2{8.0f, 4.0f}}), "", 14);
}

// The celebration of a purchase, over everything else so a burst shows over the panel it was
// bought on; nothing in it takes taps.
void BuildPurchaseBurst(GameObject& canvas) {
    constexpr int kSparks = 16;
    BuildPool<PurchaseBurst>(
        canvas, "Purchase Burst",
        [](GameObject& spark) {
            spark.transform().AddRect().SetSizeDelta({32.0f, 32.0f});
            AddImage(spark, "spark", kWhite, false);
        },
        kSparks);
}

}  // namespace

void BuildMainScreen(platform::Engine& engine, PlayerController& player, GameManager& gameManager,
                     const SceneValues& values) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.transform().AddRect();
    canvas.AddComponent<platform::Canvas>();

    player.strengthText =
        &Counter(canvas, "Strength", {{0.0f, 1.0f}, {10.0f, -10.0f}, {180.0f, 46.0f}}, "strength");
    player.moneyText = &Counter(canvas, "Money", {{1.0f, 1.0f}, {-10.0f, -10.0f}, {180.0f, 46.0f}},
                                "coin", &gameManager.moneyObj);

    // The height under the strength counter, left of the money pickups' flight to the money
    // counter; left-aligned so the number stays put while it counts up.
    GameObject& height =
        Element(canvas, "Height", {{0.0f, 1.0f}, {66.0f, -62.0f}, {156.0f, 36.0f}});
    player.scoreText = &AddText(height, "", 26, platform::Text::Align::Left);
    player.scoreText->richText = true;

    BuildWeightLadder(canvas, gameManager);

    BuildSellButton(canvas, player, gameManager);
    const Place boostedPlace{{1.0f, 0.0f}, {-16.0f, kSellBottom}, {161.0f, kSellHeight}};
    platform::Button& boosted = AdButton(canvas, "Selling Boost", boostedPlace, "5x SELL");
    boosted.AddListener([&player] { player.SellingBoost(); });
    player.sellingBoost = &boosted.gameObject();
    BuildSellingOfferWait(canvas, player, boostedPlace);

    BuildFirstTimeHint(canvas);
    BuildPool<ObjectPooler>(canvas, "Popups", PopupTemplate(values.popups),
                            values.popups.amountToPool);
    BuildPool<MoneyPooler>(canvas, "Money Pickups", PickupTemplate(values.money),
                           values.money.amountToPool);
    // The buttons of the right column first, then the full-screen panels over them.
    BuildBagButton(canvas, gameManager);
    BuildUpgradeButton(canvas, gameManager);
    BuildBoostScreen(canvas, player, gameManager, values.boostOptions);
    BuildNoticeCard(canvas);
    BuildSettingsScreen(canvas);
    // Over the settings gear; the settings panel covers the upgrade button in turn.
    BuildUpgradeScreen(canvas, gameManager, *player.upgradeData);
    // The away card is up only at start-up and covers the whole middle, the gear included.
    BuildOfflineIncomePanel(canvas, player);
    BuildBagScreen(canvas, gameManager);
    BuildPurchaseBurst(canvas);

    // The back key closes the panel on top; each is drawn over the ones built before it.
    auto& back = canvas.AddComponent<BackKeyCloses>();
    constexpr std::string_view kPanels[] = {"Settings Panel", "Upgrade Screen",
                                            OfflineIncomePanel::kObjectName, "Bag Screen"};
    for (const std::string_view panel : kPanels) {
        GameObject& close = *canvas.FindDescendant(panel)->FindDescendant("Close");
        back.closeButtons.push_back(close.GetComponent<platform::Button>());
    }
}
