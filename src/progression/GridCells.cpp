/*
 * Clears and fills the bag's grids: a rebuild first removes the old cells, then makes one cell per
 * entry, whose button calls back with the cell itself.
 */
#include "progression/GridCells.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ItemIcon.h"

void RemoveCells(platform::Engine& engine, platform::GameObject& grid) {
    // Destroyed cells stay in the grid until the frame ends, so the indexes hold during this loop.
    for (std::size_t i = 0; i < grid.childCount(); ++i) engine.Destroy(grid.child(i));
}

// The template needs a button on its root and its background, name text and icon as children 0 to
// 2. A null selectedBackground keeps the template's own picture.
platform::GameObject& MakeCell(platform::Engine& engine, platform::GameObject& grid,
                               const platform::ViewTemplate& cellTemplate, const std::string& name,
                               const std::string& icon, const platform::ViewTemplate& model,
                               std::function<void(platform::GameObject& cell)> focus,
                               const std::string* selectedBackground) {
    platform::GameObject& cell = engine.Instantiate(cellTemplate, grid, name);
    cell.child(1).GetComponent<platform::Text>()->text = name;
    ShowIcon(engine, cell.child(2), icon, model, name);
    // The button goes with its cell, so the cell is there whenever it is clicked.
    cell.GetComponent<platform::Button>()->AddListener(
        [&cell, focus = std::move(focus)] { focus(cell); });
    if (selectedBackground)
        cell.child(0).GetComponent<platform::Image>()->sprite = *selectedBackground;
    return cell;
}
