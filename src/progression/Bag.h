#pragma once

#include <string>
#include <string_view>

#include "model/FashionData.h"
#include "model/WeightData.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector.h"
#include "platform/core/ViewTemplate.h"
#include "scaffolding/Published.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

class GameManager;
class PlayerController;

// The bag: a grid of every weight and every hat, marked equipped ("SELECTED"), owned or locked,
// and a detail panel for the focused cell with its equip button. Pictures are sprite names.
//
// A cell's children: 0 background (the focus highlight), 1 name text, 2 icon, 3 the tag, whose
// child 0 is the tag text and, in hat cells, child 1 an element hidden once the hat is worn.
// A detail panel's child 2 holds 0 the icon frame (its child 0 the icon), 1 the name and, for
// weights, 2 the strength line; its child 3 is the equip button: 0 face, 1 label and, for hats,
// 2 the ad mark.
class Bag : public Published<Bag> {
  public:
    platform::GameObject* selectedWeightBox = nullptr;   // scene
    platform::GameObject* selectedFashionBox = nullptr;  // scene
    platform::GameObject* weightItemsBox = nullptr;      // scene
    platform::GameObject* fashionItemsBox = nullptr;     // scene
    std::string selectedWeightBackground;                // scene
    std::string weightBackground;                        // scene
    std::string selectedFashionBackground;               // scene
    std::string fashionBackground;                       // scene
    std::string selectedBackground;                      // scene
    std::string ownedBackground;                         // scene
    std::string defaultEquipFashionBtnBg;                // scene
    std::string freeEquipFashionBtnBg;                   // scene
    PlayerController* _playerControllerScript = nullptr;
    GameManager* _gameManager = nullptr;
    platform::AudioSource* _playerAudio = nullptr;
    // The focused entries are copies and their cells references, as both outlive the grids'
    // rebuilds: a cell that is gone reads as none.
    WeightData _selectedWeight;
    platform::ObjectRef _selectedWeightObj;
    FashionData _selectedFashion;
    platform::ObjectRef _selectedFashionObj;

    void Start() override;

    // Focuses a cell and redraws the marks; the cell of prevWeight or prevFashion, the entry
    // equipped just before (or ""), goes back to "OWNED".
    void FocusItem(GameManager* gameManager, platform::GameObject* itemObj, std::string prevWeight);
    void FocusFashion(GameManager* gameManager, platform::GameObject* itemObj,
                      std::string prevFashion);
    // The equip buttons of the two pages.
    void EquipWeight();
    void EquipFashion();

  private:
    void PlayClick() const;
    // What focusing a cell of either page starts with: the click and the marks of the cell's
    // grid. Returns the focused entry's name.
    std::string FocusCell(platform::GameObject& cell, platform::GameObject& grid, std::string prev,
                          const std::string& selected, const std::string& plain);
    // The detail panel's icon and name; returns the panel's part that holds them.
    platform::GameObject& ShowInPanel(platform::GameObject& panel, const std::string& icon,
                                      const platform::ViewTemplate& model, const std::string& name);
    // The equip button of the equipped entry, and its cell's tag.
    void ShowEquipped(platform::GameObject& button, platform::GameObject& cell) const;
    // The focus highlight and the owned tag of every cell of a grid.
    void MarkCells(platform::GameObject& grid, std::string_view focused, std::string prev,
                   const std::string& selected, const std::string& plain) const;
};
