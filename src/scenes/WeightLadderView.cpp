#include "scenes/WeightLadderView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "scenes/FillWhenAlone.h"
#include "scenes/InterfaceElements.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kInner{0.08f, 0.1f, 0.2f, 0.9f};
constexpr Color kCurrentFrame{0.3f, 0.75f, 1.0f, 1.0f};
constexpr Color kLockedFrame{0.42f, 0.44f, 0.52f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color kBar{0.3f, 0.75f, 1.0f, 1.0f};
constexpr Color kVeil{0.08f, 0.1f, 0.2f, 0.55f};

// The row's place on the main screen, above the sell buttons (interface y is upwards). Every
// cell is wide enough for the longest weight's name at the least text size; the next weight's
// cell stands a little taller than the others, for its name over its icon over its buttons.
constexpr float kRowBottom = 145.0f;
constexpr float kRowHeight = 95.0f;
constexpr float kNextHeight = 112.0f;
constexpr float kRowWidth = 395.0f;
constexpr float kGap = 6.0f;
constexpr float kFrame = 3.0f;
constexpr float kCurrentWidth = 126.0f;
constexpr float kNextWidth = 135.0f;
constexpr float kAfterNextWidth = 122.0f;
constexpr float kLabelWidthInside = 6.0f;  // the label spans the cell but its frame
constexpr int kLabelSize = 13;

// A cell of the given width, placed right of the cells already in the row (cells on their way
// out of a rebuild do not count), with its frame and its inner panel as child 0.
GameObject& Cell(GameObject& cell, float width, Color frame, float height = kRowHeight) {
    float left = 0.0f;
    if (GameObject* row = cell.parent()) {
        for (std::size_t i = 0; i < row->childCount() && &row->child(i) != &cell; ++i) {
            const GameObject& other = row->child(i);
            if (!other.destroyPending()) left += other.transform().RectSize().x + kGap;
        }
    }
    platform::RectTransform& rect = cell.transform().AddRect();
    rect.SetAnchorsAndPivot({0.0f, 0.5f});
    rect.SetAnchoredPosition({left, 0.0f});
    rect.SetSizeDelta({width, height});
    AddImage(cell, "", frame);
    GameObject& inner = cell.AddChild("Inner");
    inner.transform().AddRect().Stretch(kFrame, kFrame, kFrame, kFrame);
    AddImage(inner, "", kInner, false);
    return inner;
}

// The weight's icon: its model, seen from the front.
void Icon(GameObject& cell, Place place) {
    GameObject& icon = Element(cell, "Icon", place);
    AddImage(icon, "", kClear, false);
    icon.AddComponent<platform::ModelView>();
}

// The weight's name over its strength per lift, in plain letters so long names fit.
void Label(GameObject& cell, Place place) {
    platform::Text& label = AddText(Element(cell, "Label", place), "", kLabelSize);
    label.color = kWhite;
    label.bold = false;
}

// Children: 0 inner panel (with the bar's track), 1 icon, 2 label, 3 the lift progress bar.
void CurrentWeightCell(GameObject& cell) {
    GameObject& inner = Cell(cell, kCurrentWidth, kCurrentFrame);
    constexpr float kBarWidth = kCurrentWidth - 18.0f;
    AddImage(Element(inner, "Track", {{0.5f, 0.0f}, {0.0f, 6.0f}, {kBarWidth, 10.0f}}), "", kTrack,
             false);
    Icon(cell, {{0.5f, 1.0f}, {0.0f, -6.0f}, {80.0f, 42.0f}});
    Label(cell, {{0.5f, 0.0f}, {0.0f, 20.0f}, {kCurrentWidth - kLabelWidthInside, 32.0f}});
    platform::Image& bar =
        AddImage(Element(cell, "Progress", {{0.0f, 0.0f}, {9.0f, 9.0f}, {kBarWidth, 10.0f}}), "",
                 kBar, false);
    bar.filled = true;
    bar.fillAmount = 0.0f;
}

// A thumb-sized button whose face is child 0; the button darkens with its face when pressed.
GameObject& FaceButton(GameObject& cell, std::string name, Place place, Color face) {
    GameObject& button = Element(cell, std::move(name), place);
    AddImage(button, "", kClear);
    button.AddComponent<platform::Button>();
    GameObject& image = button.AddChild("Image");
    image.transform().AddRect().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
    AddImage(image, "", face, false);
    return button;
}

// Children: 0 inner panel, 1 the money button (0 its face, 1 a coin, 2 the price), 2 label,
// 3 icon, 4 the ad button (0 its face, 1 a video mark).
void NextWeightCell(GameObject& cell) {
    Cell(cell, kNextWidth, kGold, kNextHeight);
    constexpr float kInset = 6.0f;
    GameObject& buy =
        FaceButton(cell, "Buy", {{0.0f, 0.0f}, {kInset, kInset}, {80.0f, 40.0f}}, kButtonGreen);
    AddImage(Element(buy, "Coin", {{0.0f, 0.5f}, {4.0f, 0.0f}, {18.0f, 18.0f}}), "coin", kWhite,
             false);
    // The price takes the button's width right of the coin, however wide the button is.
    GameObject& price = Stretched(buy, "Price");
    price.transform().rect()->SetLeft(22.0f);
    price.transform().rect()->SetRight(3.0f);
    AddText(price, "", 17);
    Label(cell, {{0.5f, 1.0f}, {0.0f, -5.0f}, {kNextWidth - kLabelWidthInside, 32.0f}});
    Icon(cell, {{0.5f, 0.0f}, {0.0f, 48.0f}, {80.0f, 26.0f}});
    GameObject& ad =
        FaceButton(cell, "Free", {{1.0f, 0.0f}, {-kInset, kInset}, {40.0f, 40.0f}}, kAdPurple);
    VideoMark(ad, {{0.5f, 0.5f}, {}, {24.0f, 24.0f}});
    // A weight with no ad unlock has its money button across the cell.
    auto& fill = buy.AddComponent<FillWhenAlone>();
    fill.neighbour = &ad;
    fill.aloneWidth = kNextWidth - 2.0f * kInset;
}

// Children: 0 inner panel, 1 a padlock, 2 label, 3 icon, 4 the grey veil over the icon.
void AfterNextWeightCell(GameObject& cell) {
    Cell(cell, kAfterNextWidth, kLockedFrame);
    AddImage(Element(cell, "Lock", {{1.0f, 1.0f}, {-6.0f, -6.0f}, {16.0f, 16.0f}}), "lock", kWhite,
             false);
    Label(cell, {{0.5f, 0.0f}, {0.0f, 8.0f}, {kAfterNextWidth - kLabelWidthInside, 34.0f}});
    Icon(cell, {{0.5f, 1.0f}, {0.0f, -8.0f}, {74.0f, 42.0f}});
    AddImage(Element(cell, "Veil", {{0.5f, 1.0f}, {0.0f, -8.0f}, {74.0f, 42.0f}}), "", kVeil,
             false);
}

}  // namespace

void BuildWeightLadder(GameObject& canvas, GameManager& gameManager) {
    GameObject& row =
        Element(canvas, "Weights", {{0.5f, 0.0f}, {0.0f, kRowBottom}, {kRowWidth, kRowHeight}});
    gameManager.parent = &row;
    gameManager.currentWeightPrefab = CurrentWeightCell;
    gameManager.nextWeightPrefab = NextWeightCell;
    gameManager.afterNextWeightPrefab = AfterNextWeightCell;
}
