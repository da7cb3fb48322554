#include "scenes/BagScreenView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollRect.h"
#include "progression/Bag.h"
#include "progression/FashionGridItem.h"
#include "progression/WeightGridItem.h"
#include "scenes/InterfaceElements.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kRibbon{0.25f, 0.6f, 0.95f, 1.0f};
constexpr Color kTab{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Color kPanel{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kSpot{1.0f, 1.0f, 1.0f, 0.12f};
constexpr Color kLabel{0.12f, 0.14f, 0.28f, 1.0f};
constexpr Color kLockedText{0.6f, 0.62f, 0.72f, 1.0f};
constexpr Color kBagBrown{0.78f, 0.5f, 0.25f, 1.0f};

// The main screen's right column, in pixels from the screen's bottom (where the character
// stands on every phone), under the upgrade button.
constexpr float kColumnRight = 10.0f;
constexpr float kButtonBottom = 360.0f;
constexpr float kButtonSize = 50.0f;

constexpr float kCardWidth = 385.0f;
constexpr float kCardHeight = 610.0f;
constexpr float kPageTop = 110.0f;  // below the title and the tabs
constexpr float kPanelHeight = 150.0f;
// Two columns, so the longest name of the catalogs fits its cell on one line.
constexpr float kGridWidth = 365.0f;
constexpr float kGridColumns = 2.0f;
constexpr float kGridGap = 12.0f;  // room for a focused cell's highlight, 10 beyond its edges
constexpr float kCellWidth =
    (kGridWidth - 2.0f * kGridGap - (kGridColumns - 1.0f) * kGridGap) / kGridColumns;
constexpr float kCellHeight = 112.0f;

// The pictures of the bag; the drawing layer knows them by these names.
constexpr const char* kCellPicture = "bag-cell";
constexpr const char* kFocusedCellPicture = "bag-cell-focused";
constexpr const char* kSelectedTagPicture = "tag-selected";
constexpr const char* kOwnedTagPicture = "tag-owned";
constexpr const char* kLockedTagPicture = "tag-locked";
constexpr const char* kEquipPicture = "equip-button";
constexpr const char* kFreePicture = "equip-free";

enum class CellKind { Current, Owned, Locked };

// An icon element: a picture, and the model it holds seen from the front.
GameObject& Icon(GameObject& parent, Place place) {
    GameObject& icon = Element(parent, "Icon", place);
    AddImage(icon, "", kClear, false);
    icon.AddComponent<platform::ModelView>();
    return icon;
}

// Children: 0 background, 1 name, 2 icon, 3 tag (0 its text and, for hats, 1 a mark left of it).
platform::ViewTemplate CellTemplate(CellKind kind, bool hat) {
    return [kind, hat](GameObject& cell) {
        cell.transform().AddRect();
        AddImage(cell, "", kClear);
        const bool locked = kind == CellKind::Locked;
        // A locked weight is never bound to anything, and shows no press.
        cell.AddComponent<platform::Button>().interactable = !locked || hat;
        AddImage(Stretched(cell, "Background"), kCellPicture, kWhite, false);
        // A locked weight is never filled in: its name stays the template's, which no catalog
        // entry carries, and its icon a padlock.
        platform::Text& name = AddText(
            Element(cell, "Name", {{0.5f, 0.0f}, {0.0f, 8.0f}, {kCellWidth - 12.0f, 22.0f}}),
            locked && !hat ? "? ? ?" : "", 14);
        name.color = locked ? kLockedText : kWhite;
        GameObject& icon = Icon(cell, {{0.5f, 0.5f}, {0.0f, 4.0f}, {76.0f, 52.0f}});
        if (locked && !hat) {
            platform::Image& padlock = *icon.GetComponent<platform::Image>();
            padlock.sprite = "lock";
            padlock.color = kWhite;
        }

        const char* picture = kind == CellKind::Current ? kSelectedTagPicture
                              : locked                  ? kLockedTagPicture
                                                        : kOwnedTagPicture;
        GameObject& tag = Element(cell, "Tag", {{0.5f, 1.0f}, {0.0f, -6.0f}, {84.0f, 20.0f}});
        AddImage(tag, picture, kWhite, false);
        GameObject& label = Stretched(tag, "Text");
        const char* text = kind == CellKind::Current ? "SELECTED"
                           : !locked                 ? "OWNED"
                           : hat                     ? "FREE"
                                                     : "LOCKED";
        AddText(label, text, 12).color = kind == CellKind::Current ? kSelectedText
                                         : locked                  ? kLockedText
                                                                   : kOwnedText;
        if (!hat) return;
        GameObject& mark = Element(tag, "Mark", {{0.0f, 0.5f}, {6.0f, 0.0f}, {18.0f, 14.0f}});
        if (locked) {
            // A free hat for an ad: the video mark, the text beside it.
            AddImage(mark, "video", kWhite, false);
            label.transform().rect()->SetLeft(22.0f);
        }
    };
}

// The detail panel. Children: 0 the icon's spotlight, 1 the caption, 2 the entry (0 icon frame
// with the icon as its child 0, 1 name, 2 for weights the strength line), 3 the equip button
// (0 face, 1 label, 2 for hats the ad mark).
GameObject& DetailPanel(GameObject& page, const char* caption, bool hat) {
    GameObject& panel =
        Element(page, "Selected", {{0.5f, 1.0f}, {0.0f, 0.0f}, {365.0f, kPanelHeight}});
    AddImage(panel, "", kPanel, false);
    AddImage(Element(panel, "Spot", {{0.0f, 0.5f}, {14.0f, 0.0f}, {122.0f, 122.0f}}), "", kSpot,
             false)
        .shape = platform::Image::Shape::Circle;
    AddText(Element(panel, "Caption", {{0.0f, 1.0f}, {150.0f, -14.0f}, {200.0f, 18.0f}}), caption,
            12, platform::Text::Align::Left)
        .color = kCaption;

    GameObject& entry = Stretched(panel, "Entry");
    GameObject& frame =
        Element(entry, "Icon Frame", {{0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f}});
    Icon(frame, {{0.5f, 0.5f}, {}, {104.0f, 96.0f}});
    AddText(Element(entry, "Name", {{0.0f, 1.0f}, {150.0f, -34.0f}, {205.0f, 30.0f}}), "", 22,
            platform::Text::Align::Left);
    if (!hat) {
        AddText(Element(entry, "Strength", {{0.0f, 1.0f}, {150.0f, -66.0f}, {205.0f, 22.0f}}), "",
                15, platform::Text::Align::Left)
            .color = kGold;
    }

    GameObject& button = Element(panel, "Equip", {{1.0f, 0.0f}, {-14.0f, 14.0f}, {190.0f, 50.0f}});
    button.AddComponent<platform::Button>();
    AddImage(Stretched(button, "Face"), kEquipPicture, kWhite);
    AddText(Stretched(button, "Label"), "EQUIP", 22).color = kLabel;
    if (hat) {
        GameObject& mark =
            Element(button, "Ad Mark", {{0.0f, 0.5f}, {16.0f, 0.0f}, {34.0f, 28.0f}});
        AddImage(mark, "video", kWhite, false);
        mark.SetActive(false);
    }
    return panel;
}

// A page of the bag: its detail panel over a scrolling grid. Returns the grid's content.
GameObject& Page(GameObject& page, GameObject*& panel, const char* caption, bool hat) {
    panel = &DetailPanel(page, caption, hat);
    const float top = kPanelHeight + 10.0f;
    GameObject& window = Element(page, "Grid", {{0.5f, 1.0f}, {0.0f, -top}, {365.0f, 0.0f}});
    platform::RectTransform& rect = *window.transform().rect();
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetBottom(12.0f);
    rect.SetTop(top);
    AddImage(window, "", {0.0f, 0.0f, 0.0f, 0.18f});
    GameObject& content = window.AddChild("Items");
    platform::RectTransform& items = content.transform().AddRect();
    items.SetAnchorMin({0.0f, 1.0f});
    items.SetAnchorMax({1.0f, 1.0f});
    items.SetPivot({0.5f, 1.0f});
    items.SetSizeDelta({0.0f, 0.0f});
    auto& grid = content.AddComponent<platform::GridLayout>();
    grid.columns = static_cast<int>(kGridColumns);
    grid.padding = kGridGap;
    grid.spacing = {kGridGap, kGridGap};
    grid.cellSize = {kCellWidth, kCellHeight};
    window.AddComponent<platform::ScrollRect>().content = &content;
    return content;
}

// A page tab of the title bar.
void Tab(GameObject& card, const char* name, float x, void (GameManager::*open)(),
         GameManager& gameManager) {
    GameObject& tab = Element(card, name, {{0.5f, 1.0f}, {x, -62.0f}, {170.0f, 40.0f}});
    ColouredButton(tab, kTab).AddListener([&gameManager, open] { (gameManager.*open)(); });
    AddText(tab, name, 18);
}

// The bar under the tab of the page showing.
void TabMark(GameObject& page, float x) {
    AddImage(Element(page, "Tab Mark", {{0.5f, 1.0f}, {x, 8.0f}, {170.0f, 5.0f}}), "", kGold, false)
        .shape = platform::Image::Shape::Rectangle;
}

}  // namespace

void BuildBagButton(GameObject& canvas, GameManager& gameManager) {
    GameObject& button =
        Element(canvas, "Bag Button",
                {{1.0f, 0.0f}, {-kColumnRight, kButtonBottom}, {kButtonSize, kButtonSize}});
    ColouredButton(button, kBagBrown).AddListener([&gameManager] { gameManager.GetBag(); });
    AddImage(Element(button, "Bag", {{0.5f, 0.5f}, {}, {32.0f, 32.0f}}), "bag", kWhite, false);
}

void BuildBagScreen(GameObject& canvas, GameManager& gameManager) {
    // The bag's component stays awake while its screen is hidden, so it has found the player
    // and the game manager by the time the screen first opens.
    GameObject& holder = Stretched(canvas, "Bag");
    auto& bag = holder.AddComponent<Bag>();
    GameObject& screen = Stretched(holder, "Bag Screen");
    AddImage(screen, "", kDim);
    bag.selectedWeightBackground = bag.selectedFashionBackground = kFocusedCellPicture;
    bag.weightBackground = bag.fashionBackground = kCellPicture;
    bag.selectedBackground = kSelectedTagPicture;
    bag.ownedBackground = kOwnedTagPicture;
    bag.defaultEquipFashionBtnBg = kEquipPicture;
    bag.freeEquipFashionBtnBg = kFreePicture;

    GameObject& card =
        Element(screen, "Card", {{0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, kCardHeight}});
    AddImage(card, "", kPanelCard);
    GameObject& ribbon = Element(card, "Title", {{0.5f, 1.0f}, {0.0f, 22.0f}, {200.0f, 52.0f}});
    AddImage(ribbon, "", kRibbon, false);
    AddText(ribbon, "BAG", 28);
    Tab(card, "WEIGHTS", -92.0f, &GameManager::GetBag, gameManager);
    Tab(card, "HATS", 92.0f, &GameManager::GetFashion, gameManager);

    GameObject& weights =
        Element(card, "Weights", {{0.5f, 1.0f}, {0.0f, -kPageTop}, {365.0f, 0.0f}});
    GameObject& hats = Element(card, "Hats", {{0.5f, 1.0f}, {0.0f, -kPageTop}, {365.0f, 0.0f}});
    for (GameObject* page : {&weights, &hats}) {
        platform::RectTransform& rect = *page->transform().rect();
        rect.SetAnchorMin({0.5f, 0.0f});
        rect.SetBottom(0.0f);
        rect.SetTop(kPageTop);
    }
    TabMark(weights, -92.0f);
    TabMark(hats, 92.0f);
    GameObject& weightItems = Page(weights, bag.selectedWeightBox, "WEIGHT", false);
    GameObject& hatItems = Page(hats, bag.selectedFashionBox, "HAT", true);
    bag.weightItemsBox = &weightItems;
    bag.fashionItemsBox = &hatItems;
    bag.selectedWeightBox->child(3).GetComponent<platform::Button>()->AddListener(
        [&bag] { bag.EquipWeight(); });
    bag.selectedFashionBox->child(3).GetComponent<platform::Button>()->AddListener(
        [&bag] { bag.EquipFashion(); });

    auto& weightGrid = weightItems.AddComponent<WeightGridItem>();
    weightGrid.currentWeightPrefab = CellTemplate(CellKind::Current, false);
    weightGrid.ownedWeightPrefab = CellTemplate(CellKind::Owned, false);
    weightGrid.lockedWeightPrefab = CellTemplate(CellKind::Locked, false);
    auto& hatGrid = hatItems.AddComponent<FashionGridItem>();
    hatGrid.currentFashionPrefab = CellTemplate(CellKind::Current, true);
    hatGrid.ownedFashionPrefab = CellTemplate(CellKind::Owned, true);
    hatGrid.lockedFashionPrefab = CellTemplate(CellKind::Locked, true);

    CloseButton(card).AddListener([&gameManager, &screen] { gameManager.ExitScreen(&screen); });

    screen.SetActive(false);
    gameManager.bagScreen = &screen;
    gameManager.weightScreen = &weights;
    gameManager.fashionScreen = &hats;
}
