/*
 * Builds the settings gear and the panel it opens under the given canvas. The panel is a shade
 * holding a card with the switch rows, a version line and a close button. SwitchRow makes one row
 * and returns its SwitchToggle, and SettingsPanel receives pointers to them. The gear and the
 * close button only switch the panel object on and off, so the tree is built once and kept.
 */
#include "scenes/SettingsScreen.h"

#include <string>
#include <string_view>

#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "scaffolding/SettingsPanel.h"
#include "scaffolding/SwitchToggle.h"
#include "scenes/InterfaceElements.h"

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kGearPanel{0.0f, 0.0f, 0.0f, 0.35f};
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kCard{0.1f, 0.13f, 0.25f, 0.97f};
constexpr Color kRow{1.0f, 1.0f, 1.0f, 0.08f};
constexpr Color kMuted{0.7f, 0.74f, 0.85f, 1.0f};
// A switch's on look is authored; its off look is these two colours.
constexpr Color kTrackOn{0.3f, 0.78f, 0.4f, 1.0f};
constexpr Color kTrackOff{0.42f, 0.45f, 0.52f, 1.0f};
constexpr Color kHandleOff{0.82f, 0.83f, 0.87f, 1.0f};

constexpr float kRowHeight = 64.0f;
constexpr float kRowGap = 14.0f;
constexpr float kFirstRowTop = -84.0f;
// The handle sits this far right of the track's centre when on, as far left when off.
constexpr float kHandleTravel = 18.0f;

// One row: the label on the left, the switch on the right.
SwitchToggle& SwitchRow(GameObject& card, int index, std::string label, std::string_view key) {
    // Rows step down by 64 + 14 = 78, so indexes 0, 1 and 2 land at -84, -162 and -240. A fourth
    // would start at -318 and, being 64 high, need more than the card's 360.
    const float top = kFirstRowTop - static_cast<float>(index) * (kRowHeight + kRowGap);
    GameObject& row =
        Element(card, label + " Row", {{0.5f, 1.0f}, {0.0f, top}, {300.0f, kRowHeight}});
    AddImage(row, "", kRow, false);
    AddText(Element(row, "Label", {{0.0f, 0.5f}, {16.0f, 0.0f}, {190.0f, 40.0f}}), label, 22,
            platform::Text::Align::Left);

    GameObject& track = Element(row, "Switch", {{1.0f, 0.5f}, {-12.0f, 0.0f}, {76.0f, 44.0f}});
    AddImage(track, "", kTrackOn).shape = platform::Image::Shape::RoundedRectangle;
    // The toggle starts on to agree with the look built here: the track in its on colour and the
    // handle to the right.
    track.AddComponent<platform::Toggle>().SetIsOnWithoutNotify(true);
    GameObject& handle =
        Element(track, "Handle", {{0.5f, 0.5f}, {kHandleTravel, 0.0f}, {34.0f, 34.0f}});
    AddImage(handle, "", kWhite, false).shape = platform::Image::Shape::Circle;

    auto& control = track.AddComponent<SwitchToggle>();
    control.uiHandleRectTransform = &handle.transform();
    control.backgroundUnActiveColor = kTrackOff;
    control.handleUnActiveColor = kHandleOff;
    control.settingKey = key;
    return control;
}

}  // namespace

void BuildSettingsScreen(GameObject& canvas) {
    // The foot of the right column, beside the character, from the screen's bottom.
    GameObject& gear =
        Element(canvas, "Settings", {{1.0f, 0.0f}, {-10.0f, 300.0f}, {50.0f, 50.0f}});
    AddImage(gear, "", kGearPanel);
    AddImage(Element(gear, "Icon", {{0.5f, 0.5f}, {}, {36.0f, 36.0f}}), "gear", kWhite, false);

    GameObject& panel = canvas.AddChild("Settings Panel");
    // No inset on any side, so the shade spans the whole canvas.
    panel.transform().AddRect().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
    AddImage(panel, "", kShade).shape = platform::Image::Shape::Rectangle;
    GameObject& card = Element(panel, "Card", {{0.5f, 0.5f}, {0.0f, 20.0f}, {340.0f, 360.0f}});
    AddImage(card, "", kCard);
    AddText(Element(card, "Title", {{0.5f, 1.0f}, {0.0f, -20.0f}, {220.0f, 40.0f}}), "SETTINGS",
            30);

    auto& settings = panel.AddComponent<SettingsPanel>();
    // The index passed to SwitchRow sets the row's place from the top, so a new switch needs the
    // next free one or it covers another row.
    settings.switches = {&SwitchRow(card, 0, "Vibration", Consts::PlayerPrefsKey::SettingVibration),
                         &SwitchRow(card, 1, "Sound effects", Consts::PlayerPrefsKey::SettingVfx),
                         &SwitchRow(card, 2, "Music", Consts::PlayerPrefsKey::SettingMusic)};

    AddText(Element(card, "Version", {{0.5f, 0.0f}, {0.0f, 18.0f}, {290.0f, 24.0f}}),
            "Version " SKYLIFT_VERSION, 16)
        .color = kMuted;
    // The capture refers to the panel object itself, not to a local of this function, so it still
    // holds after the return; the panel must live as long as both buttons.
    CloseButton(card).AddListener([&panel] { panel.SetActive(false); });

    gear.AddComponent<platform::Button>().AddListener([&panel] { panel.SetActive(true); });
    // Hidden once everything is in place. The gear is a child of the canvas, not of the panel, so
    // it stays active and can open it.
    panel.SetActive(false);
}
