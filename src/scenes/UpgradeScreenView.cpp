/*
 * Builds the upgrade button and the upgrade screen as trees of interface elements and leaves
 * pointers to the badge and the screen in the game manager. Clicks travel the other way: the round
 * trip starts at GameManager::GetUpgrade, the row buttons call the Upgrade component with their
 * row index, and the close button calls GameManager::ExitScreen. Rows and their parts are found by
 * child index, so the order in which elements are added is part of the contract. The listeners
 * hold references, so the game manager has to outlive these elements.
 */
#include "scenes/UpgradeScreenView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/Upgrade.h"
#include "scenes/InterfaceElements.h"
#include "scenes/UpgradeLevelLabel.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kRibbon{1.0f, 0.55f, 0.2f, 1.0f};
constexpr Color kRow{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kChip{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kIconBack{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Color kMaxGold{1.0f, 0.75f, 0.15f, 1.0f};
constexpr Color kBadgeRed{0.92f, 0.16f, 0.2f, 1.0f};

// The main screen's right column, in pixels from the screen's bottom: beside the character's
// shoulders, which keep their place above the bottom edge on every phone, and below the
// high-score tag, which keeps the upper right.
constexpr float kColumnRight = 10.0f;
constexpr float kButtonBottom = 420.0f;
constexpr float kButtonSize = 50.0f;

constexpr float kCardWidth = 375.0f;
// The rows need 3 * 118 + 2 * 10 = 374 and start 48 below the card's top, which leaves 18 free at
// the bottom. A taller row or a fourth one needs a taller card.
constexpr float kCardHeight = 440.0f;
constexpr float kRowWidth = 355.0f;
constexpr float kRowHeight = 118.0f;
constexpr float kRowGap = 10.0f;

// The texts of one row; the name serves both as the element's name and as the heading. The key is
// handed to the level label as a view, so the characters behind it must live as long as the label
// does.
struct StatRow {
    const char* name;
    const char* icon;
    const char* caption;
    std::string_view levelKey;
};

// In the order of the stats' row index.
constexpr StatRow kRows[] = {
    {"LIFT SPEED", "lift-speed", "Seconds per auto lift", Upgrade::LiftSpeedUpgradeKey},
    {"EARNING", "earning", "Strength per lift, x", Upgrade::EarningUpgradeKey},
    {"OFFLINE INCOME", "offline-income", "Of auto lifts, away", Upgrade::OfflineIncomeUpgradeKey},
};

// Children by index as the Upgrade component addresses them: 0 icon, 1 name, 2 the value's
// chip, 3 value, 4 caption, 5 purchase area (0 buy button with 0 coin and 1 price, 1 the
// "MAX" marker), 6 free area (0 to 2 layout slots, 3 the free-by-ad button), 7 the current
// level under the icon.
void BuildRow(GameObject& rows, Upgrade& upgrade, int index) {
    const StatRow& stat = kRows[index];
    // Offsets count upwards from the top of the rows' area, so lower rows are negative: row 2 lies
    // at -2 * (118 + 10) = -256.
    const float top = -static_cast<float>(index) * (kRowHeight + kRowGap);
    GameObject& row =
        Element(rows, stat.name, {{0.5f, 1.0f}, {0.0f, top}, {kRowWidth, kRowHeight}});
    AddImage(row, "", kRow, false);

    GameObject& icon = Element(row, "Icon", {{0.0f, 0.5f}, {10.0f, 10.0f}, {64.0f, 64.0f}});
    AddImage(icon, "", kIconBack, false).shape = platform::Image::Shape::Circle;
    AddImage(Element(icon, "Picture", {{0.5f, 0.5f}, {}, {44.0f, 44.0f}}), stat.icon, kWhite,
             false);
    AddText(Element(row, "Name", {{0.0f, 1.0f}, {84.0f, -10.0f}, {140.0f, 26.0f}}), stat.name, 15,
            platform::Text::Align::Left);
    // The chip and the value share one rectangle; the chip is added first so that it lies behind
    // the number.
    AddImage(Element(row, "Value Chip", {{0.0f, 0.0f}, {84.0f, 12.0f}, {110.0f, 40.0f}}), "", kChip,
             false);
    AddText(Element(row, "Value", {{0.0f, 0.0f}, {84.0f, 12.0f}, {110.0f, 40.0f}}), "", 24).color =
        kGold;
    AddText(Element(row, "Caption", {{0.0f, 1.0f}, {84.0f, -36.0f}, {140.0f, 20.0f}}), stat.caption,
            12, platform::Text::Align::Left)
        .color = kCaption;
    GameObject& purchase =
        Element(row, "Purchase", {{1.0f, 1.0f}, {-10.0f, -8.0f}, {112.0f, 48.0f}});
    GameObject& buy = Stretched(purchase, "Buy");
    // The index is captured by value because it is gone when this function returns. The Upgrade
    // component is held by reference, which works because it sits on the object that contains the
    // row.
    ColouredButton(buy, kButtonGreen).AddListener([&upgrade, index] {
        upgrade.UpgradeStat(index);
    });
    AddImage(Element(buy, "Coin", {{0.0f, 0.5f}, {8.0f, 0.0f}, {24.0f, 24.0f}}), "coin", kWhite,
             false);
    AddText(Element(buy, "Price", {{1.0f, 0.5f}, {-6.0f, 0.0f}, {80.0f, 44.0f}}), "", 20);
    // Covers the same area as the buy button and starts hidden, so a new row shows the price side.
    // It has to stay the second child.
    GameObject& max = Stretched(purchase, "Max");
    AddImage(max, "", kMaxGold, false);
    AddText(max, "MAX", 24).color = {0.35f, 0.2f, 0.0f, 1.0f};
    max.SetActive(false);

    GameObject& free = Element(row, "Free Area", {{1.0f, 0.0f}, {-10.0f, 8.0f}, {112.0f, 48.0f}});
    // The slots carry no image; they hold indices 0 to 2 so that the free button lands on index 3.
    for (int slot = 0; slot < 3; ++slot) Stretched(free, "Slot");
    GameObject& ad = Stretched(free, "Free");
    ColouredButton(ad, kAdPurple).AddListener([&upgrade, index] {
        upgrade.UpgradeStatFree(index);
    });
    VideoMark(ad, {{0.0f, 0.5f}, {10.0f, 0.0f}, {30.0f, 26.0f}});
    AddText(Element(ad, "Label", {{1.0f, 0.5f}, {-8.0f, 0.0f}, {70.0f, 44.0f}}), "FREE", 20);

    // Added last, though it is placed under the icon, so that the indices of the parts before it
    // do not shift.
    GameObject& level = Element(row, "Level", {{0.0f, 0.0f}, {10.0f, 6.0f}, {64.0f, 20.0f}});
    AddImage(level, "", kChip, false).shape = platform::Image::Shape::RoundedRectangle;
    auto& label = level.AddComponent<UpgradeLevelLabel>();
    // Both fields are set right after the component is added, because its Update reads the key and
    // writes through the text pointer.
    label.levelKey = stat.levelKey;
    label.text = &AddText(level, "", 13);
    label.text->color = kGold;
}

}  // namespace

void BuildUpgradeButton(GameObject& canvas, GameManager& gameManager) {
    GameObject& button =
        Element(canvas, "Upgrade Button",
                {{1.0f, 0.0f}, {-kColumnRight, kButtonBottom}, {kButtonSize, kButtonSize}});
    ColouredButton(button, kRibbon).AddListener([&gameManager] { gameManager.GetUpgrade(); });
    AddImage(Element(button, "Arrow", {{0.5f, 0.5f}, {}, {30.0f, 30.0f}}), "upgrade", kWhite,
             false);
    // Anchored to the button's upper right corner and pushed 8 pixels out on both axes, so the 24
    // pixel badge overhangs the corner. The count's text is on the badge's first child.
    GameObject& badge =
        Element(button, "Upgrade Count", {{1.0f, 1.0f}, {8.0f, 8.0f}, {24.0f, 24.0f}});
    AddImage(badge, "", kBadgeRed, false).shape = platform::Image::Shape::Circle;
    AddText(Element(badge, "Count", {{0.5f, 0.5f}, {}, {24.0f, 24.0f}}), "", 14);
    // Hidden and empty until the game manager, which gets the pointer here, has something to show.
    badge.SetActive(false);
    gameManager.upgradeCount = &badge;
}

void BuildUpgradeScreen(GameObject& canvas, GameManager& gameManager,
                        const UpgradeDataSO& upgrades) {
    GameObject& screen = Stretched(canvas, "Upgrade Screen");
    AddImage(screen, "", kDim);
    GameObject& card =
        Element(screen, "Card", {{0.5f, 0.5f}, {0.0f, 10.0f}, {kCardWidth, kCardHeight}});
    AddImage(card, "", kPanelCard);
    // Stands 22 above the card's top edge and reaches 30 into it, which keeps 18 clear above the
    // first row.
    GameObject& ribbon = Element(card, "Title", {{0.5f, 1.0f}, {0.0f, 22.0f}, {240.0f, 52.0f}});
    AddImage(ribbon, "", kRibbon, false);
    AddText(ribbon, "UPGRADES", 28);

    GameObject& rows = Element(
        card, "Upgrade", {{0.5f, 1.0f}, {0.0f, -48.0f}, {kRowWidth, 3 * kRowHeight + 2 * kRowGap}});
    // The component sits on the rows' own parent, so child n of its object is the row of stat n as
    // long as the rows are built in index order. It keeps a pointer to the upgrade data, which
    // therefore has to outlive the screen.
    auto& upgrade = rows.AddComponent<Upgrade>();
    upgrade.upgradeData = &upgrades;
    for (int index = 0; index < 3; ++index) BuildRow(rows, upgrade, index);

    CloseButton(card).AddListener([&gameManager, &screen] { gameManager.ExitScreen(&screen); });

    // Hidden only once the whole tree is in place; the game manager opens it later through the
    // pointer stored below.
    screen.SetActive(false);
    gameManager.upgradeScreen = &screen;
}
