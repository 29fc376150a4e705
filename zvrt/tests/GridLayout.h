// Grid containers written as the designer writes them: the panes of their columns and rows, and
// cells that show a form of the grid's class.
#pragma once

#include "FormFixture.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <utility>
#include <vector>

namespace gridlayout {

inline void AddPane(stobject* panes, int minSize, int size) {
    stobject* pane = zvf_add_property(panes, zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(pane, zvid::PaneMinSize, minSize);
    itemlayout::AddInt(pane, zvid::PaneSize, size);
}

// A cell showing a form of the grid's class.
inline void AddCell(zvtest::Widget grid, int column, int row, int formNumber) {
    stobject* cell = zvf_add_property(grid.Item(), zvid::OrderedTag, zvid::Entry, nullptr);
    itemlayout::AddInt(cell, zvid::CellRow, row);
    itemlayout::AddInt(cell, zvid::CellColumn, column);
    stobject* shown = zvf_add_property(cell, zvid::SortedTag, zvkind::WidgetsPanel, nullptr);
    itemlayout::AddInt(shown, zvid::FormGroup, formNumber);
}

// The grid's columns and rows, each a pane of its least and its own size, in place of the
// library's.
inline void SetPanes(zvtest::Widget grid, const std::vector<std::pair<int, int>>& columns,
                     const std::vector<std::pair<int, int>>& rows) {
    for (int id : {zvid::SplitterColumns, zvid::SplitterRows})
        zvf_delete_property(zvf_get_prop(grid.Item(), id));
    for (auto [id, panes] : {std::pair{zvid::SplitterColumns, &columns}, {zvid::SplitterRows, &rows}}) {
        stobject* list = zvf_add_property(grid.Item(), zvid::OrderedTag, id, nullptr);
        for (auto [minSize, size] : *panes)
            AddPane(list, minSize, size);
    }
}

} // namespace gridlayout
