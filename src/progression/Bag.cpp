/*
 * Shows which weight or hat is focused in the bag and lets the player equip it. Focusing plays the
 * click, redraws the grid's marks, copies the catalog record named by the cell's text, fills the
 * detail panel and sets the equip button from the saved state. The equip handlers hand the copied
 * record and its cell to the player controller. Start must run first, because the click and the
 * equipping use the pointers it finds.
 */
#include "progression/Bag.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "model/Palette.h"
#include "model/SavedState.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/AudioSource.h"
#include "progression/ItemIcon.h"
#include "shell/GameManager.h"

namespace {

using platform::Color;
using platform::GameObject;

// The focused cell's background reaches this far beyond its left, top and right edges.
constexpr float kFocusInset = -10.0f;
// The free button's label leaves room for the ad mark.
constexpr float kFreeLabelInset = 45.0f;

platform::Text& TextOf(GameObject& object) {
    return *object.GetComponent<platform::Text>();
}

platform::Image& ImageOf(GameObject& object) {
    return *object.GetComponent<platform::Image>();
}

// Adds a rect to an object that has none, so callers can set insets on whatever they pass.
platform::RectTransform& RectOf(GameObject& object) {
    platform::RectTransform* rect = object.transform().rect();
    return rect ? *rect : object.transform().AddRect();
}

void SetTag(GameObject& cell, std::string_view label, Color color, const std::string& picture) {
    GameObject& tag = cell.child(3);
    platform::Text& text = TextOf(tag.child(0));
    text.text = label;
    text.color = color;
    ImageOf(tag).sprite = picture;
}

void SetEquipButton(GameObject& button, Color face, std::string_view label) {
    ImageOf(button.child(0)).color = face;
    TextOf(button.child(1)).text = label;
}

// Takes the first entry of that name. When none matches, selected keeps its former value.
template <class Entry>
void Lookup(const std::vector<Entry>& catalog, std::string_view name, Entry& selected) {
    for (const Entry& entry : catalog) {
        if (entry.name == name) {
            selected = entry;
            return;
        }
    }
}

}  // namespace

// Both named objects must be in the scene by now, as they are dereferenced straight away.
void Bag::Start() {
    _gameManager = engine().Find("Game Manager")->GetComponent<GameManager>();
    GameObject* player = engine().Find("Player");
    _playerAudio = player->GetComponent<platform::AudioSource>();
    _playerControllerScript = player->GetComponent<PlayerController>();
}

void Bag::PlayClick() const {
    if (_gameManager->GetSettingVfx())
        _playerAudio->PlayOneShot(_playerControllerScript->clickSound, 1.0f);
}

// prev is taken by value so it can be used up: clearing it after the first match leaves a later
// cell of the same name untagged. An empty prev matches no named cell, so no tag changes.
void Bag::MarkCells(GameObject& grid, std::string_view focused, std::string prev,
                    const std::string& selected, const std::string& plain) const {
    for (std::size_t i = 0; i < grid.childCount(); ++i) {
        GameObject& cell = grid.child(i);
        // Cells of the grid's previous build leave at the end of this frame.
        if (cell.destroyPending()) continue;
        const std::string& name = TextOf(cell.child(1)).text;
        if (name == prev) {
            SetTag(cell, "OWNED", kOwnedText, ownedBackground);
            prev.clear();
        }
        const bool isFocused = name == focused;
        GameObject& background = cell.child(0);
        ImageOf(background).sprite = isFocused ? selected : plain;
        platform::RectTransform& rect = RectOf(background);
        // The inset is written for unfocused cells too, so the highlight of a cell that loses the
        // focus shrinks back from -10 to 0.
        const float inset = isFocused ? kFocusInset : 0.0f;
        rect.SetLeft(inset);
        rect.SetTop(inset);
        rect.SetRight(inset);
    }
}

std::string Bag::FocusCell(GameObject& cell, GameObject& grid, std::string prev,
                           const std::string& selected, const std::string& plain) {
    PlayClick();
    std::string focused = TextOf(cell.child(1)).text;
    MarkCells(grid, focused, std::move(prev), selected, plain);
    return focused;
}

GameObject& Bag::ShowInPanel(GameObject& panel, const std::string& icon,
                             const platform::ViewTemplate& model, const std::string& name) {
    GameObject& details = panel.child(2);
    ShowIcon(engine(), details.child(0).child(0), icon, model, name);
    TextOf(details.child(1)).text = name;
    return details;
}

void Bag::ShowEquipped(GameObject& button, GameObject& cell) const {
    SetEquipButton(button, kWhite, "EQUIPPED");
    SetTag(cell, "SELECTED", kSelectedText, selectedBackground);
}

// The saved current weight decides between EQUIPPED and EQUIP, so a caller that changes the weight
// in hand must save it before calling this.
void Bag::FocusItem(GameManager* gameManager, GameObject* itemObj, std::string prevWeight) {
    _selectedWeightObj = itemObj->ref();
    const std::string current =
        services().store->GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    const std::string focused = FocusCell(*itemObj, *weightItemsBox, std::move(prevWeight),
                                          selectedWeightBackground, weightBackground);
    // The text shown in the cell is the key into the catalog, so it must match the entry's name
    // exactly.
    Lookup(gameManager->weightData->weight, focused, _selectedWeight);

    GameObject& details = ShowInPanel(*selectedWeightBox, _selectedWeight.icon,
                                      _selectedWeight.weightPrefab, _selectedWeight.name);
    TextOf(details.child(2)).text =
        "Muscle Gain " + gameManager->FormatNumber(static_cast<float>(
                             gameManager->GetStrengthWithUpgrade(_selectedWeight.strengthToLift)));

    GameObject& button = selectedWeightBox->child(3);
    if (_selectedWeight.name != current) {
        SetEquipButton(button, kEquipYellow, "EQUIP");
    } else {
        // This comes after FocusCell has marked the grid, so if prevWeight names this same cell,
        // its OWNED tag is overwritten with SELECTED.
        ShowEquipped(button, *itemObj);
    }
}

// Works like FocusItem, with a third outcome for a hat that is neither worn nor unlocked. With A
// worn and A and B in the unlocked list, focusing A shows EQUIPPED, B shows EQUIP and C shows FREE
// with the ad mark.
void Bag::FocusFashion(GameManager* gameManager, GameObject* itemObj, std::string prevFashion) {
    platform::SavedStateStore& store = *services().store;
    const std::vector<std::string> owned =
        SplitList(store.GetString(Consts::PlayerPrefsKey::UnlockedFashionProgress, ""));
    _selectedFashionObj = itemObj->ref();
    const std::string current = store.GetString(Consts::PlayerPrefsKey::CurrentFashion, "");
    const std::string focused = FocusCell(*itemObj, *fashionItemsBox, std::move(prevFashion),
                                          selectedFashionBackground, fashionBackground);
    Lookup(gameManager->fashionData->fashion, focused, _selectedFashion);

    ShowInPanel(*selectedFashionBox, _selectedFashion.icon, _selectedFashion.fashionPrefab,
                _selectedFashion.name);

    GameObject& button = selectedFashionBox->child(3);
    // One button serves all three outcomes, so its picture, label inset and ad mark are reset
    // first; otherwise an owned hat focused after a free one would keep the free look.
    ImageOf(button.child(0)).sprite = defaultEquipFashionBtnBg;
    GameObject& label = button.child(1);
    RectOf(label).SetLeft(0.0f);
    GameObject& adMark = button.child(2);
    adMark.SetActive(false);
    // Tested before the unlocked list, so the worn hat reads EQUIPPED even if the list lacks it.
    if (_selectedFashion.name == current) {
        ShowEquipped(button, *itemObj);
        GameObject& tag = itemObj->child(3);
        platform::RectTransform& text = RectOf(tag.child(0));
        text.SetLeft(0.0f);
        text.SetRight(0.0f);
        tag.child(1).SetActive(false);
    } else if (std::find(owned.begin(), owned.end(), _selectedFashion.name) != owned.end()) {
        SetEquipButton(button, kEquipYellow, "EQUIP");
    } else {
        ImageOf(button.child(0)).sprite = freeEquipFashionBtnBg;
        SetEquipButton(button, kWhite, "FREE");
        RectOf(label).SetLeft(kFreeLabelInset);
        adMark.SetActive(true);
    }
}

// With nothing focused yet (the page opened without an equipped entry) there is nothing to
// equip: an empty record would put no weight in the hands, or an empty name in the hat list.
void Bag::EquipWeight() {
    PlayClick();
    if (_selectedWeight.name.empty()) return;
    // The copied record stays usable after the grid is rebuilt, while the cell may resolve to
    // none, so ChangeWeight has to accept a null cell.
    _playerControllerScript->ChangeWeight(_selectedWeight, true,
                                          engine().Resolve(_selectedWeightObj));
}

void Bag::EquipFashion() {
    PlayClick();
    if (_selectedFashion.name.empty()) return;
    _playerControllerScript->ChangeFashion(_selectedFashion, engine().Resolve(_selectedFashionObj));
}
