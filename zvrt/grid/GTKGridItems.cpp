// Reading the grid's items.
#include "GTKGridItems.h"

#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

namespace {

// Reads a grid item's panes and cells. Panes go straight to the grid window as messages, one per
// entry, while cells are returned as a list for the caller to place. Both walks follow child
// positions until a position of 0 ends them, and a number missing from the item takes the default
// its reader passes in.
int IntOf(stobject* item, int id, int absent) {
    return PropertyServer::GetPropIntDef(zvf_get_prop(item, id), absent);
}

void FillPanes(HWND grid, stobject* panes, UINT replace, UINT append) {
    // An item without this list leaves the window's initial pane as it is.
    if (!panes)
        return;
    bool first = true;
    for (int pos = zvf_get_first_prop_position(panes); pos; pos = zvf_get_next_prop_position(panes, pos)) {
        stobject* item = zvf_item_by_position(panes, pos);
        GTKPane pane{IntOf(item, zvid::PaneMinSize, 0), IntOf(item, zvid::PaneSize, 0), -1};
        // Index 0 names the pane to overwrite on replacing and is ignored on appending. The local
        // pane may go by address because SendMessageA returns only after the window has handled
        // it.
        SendMessageA(grid, first ? replace : append, 0, reinterpret_cast<LPARAM>(&pane));
        first = false;
    }
}

} // namespace

void GTKFillPanes(HWND grid, stobject* gridItem) {
    FillPanes(grid, zvf_get_prop(gridItem, zvid::SplitterColumns), GTKM_SETCOLUMN, GTKM_APPENDCOLUMN);
    FillPanes(grid, zvf_get_prop(gridItem, zvid::SplitterRows), GTKM_SETROW, GTKM_APPENDROW);
}

std::vector<GTKCellItem> GTKReadCells(stobject* gridItem) {
    std::vector<GTKCellItem> cells;
    for (int pos = zvf_get_first_prop_position(gridItem); pos;
         pos = zvf_get_next_prop_position(gridItem, pos)) {
        stobject* cell = zvf_item_by_position(gridItem, pos);
        if (zvf_get_item_sign(cell) != zvid::Entry)
            continue;
        stobject* widget = zvf_get_prop(cell, zvkind::WidgetsPanel);
        if (widget)
            cells.push_back({{IntOf(cell, zvid::CellColumn, 0), IntOf(cell, zvid::CellRow, 0)}, widget});
    }
    return cells;
}
