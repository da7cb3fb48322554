/*
 * Places the remaining children by a running count, then derives the grid's own height from the
 * rows that count fills.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace platform {

void GridLayout::Layout() {
    const int perRow = std::max(columns, 1);
    int placed = 0;
    GameObject& grid = gameObject();
    for (std::size_t i = 0; i < grid.childCount(); ++i) {
        GameObject& cell = grid.child(i);
        // Skipped without raising placed, so the next child takes this slot.
        if (cell.destroyPending()) continue;
        RectTransform* rect = cell.transform().rect();
        if (!rect) rect = &cell.transform().AddRect();
        const int column = placed % perRow;
        const int row = placed / perRow;
        rect->SetAnchorsAndPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        // Offsets run down from the top-left anchor, hence the negative y: with the default sizes
        // the fifth child (placed 4) is in column 1, row 1, at (116, -116).
        rect->SetAnchoredPosition(
            {padding + static_cast<float>(column) * (cellSize.x + spacing.x),
             -(padding + static_cast<float>(row) * (cellSize.y + spacing.y))});
        ++placed;
    }
    // Rounds up: 4 cells in 3 columns make 2 rows, and no cells make 0.
    const int rows = (placed + perRow - 1) / perRow;
    if (RectTransform* rect = grid.transform().rect()) {
        const float height = 2.0f * padding + static_cast<float>(rows) * cellSize.y +
                             static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
}

}  // namespace platform
