// The columns of the list views in the tests, written as the builder writes them, and the places
// of their cells on the screen.
#pragma once

#include "FormFixture.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "zvfileio/zvfileio.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

struct ColumnLayout {
    zvtest::Chain chain;
    const char* type;
    std::vector<const char*> formats; // FormatStr's texts, in order
};

inline stobject* AddColumn(zvtest::Widget& list, const ColumnLayout& layout) {
    stobject* group = zvf_get_prop(zvf_get_prop(list.Item(), zvid::Properties), zvid::ListViewGroup);
    stobject* column = zvtest::WriteChain(zvf_get_prop(group, zvid::Columns), layout.chain);
    itemlayout::AddString(column, zvid::Type, layout.type);
    itemlayout::AddInt(column, zvid::Width, 80);
    itemlayout::AppendLiteral(zvf_add_property(column, zvid::OrderedTag, zvid::Title, nullptr),
                              zvid::OrderedTag, zvid::StringTag, layout.type);
    if (!layout.formats.empty()) {
        stobject* format = zvf_add_property(column, zvid::OrderedTag, zvid::FormatStr, nullptr);
        for (const char* text : layout.formats)
            itemlayout::AppendLiteral(format, zvid::OrderedTag, zvid::StringTag, text);
    }
    return column;
}

// A column whose cells the check (a function of the list's object) takes or refuses with the message.
inline void CheckColumn(stobject* column, const zvtest::Chain& check, const char* message) {
    using namespace zvid;
    stobject* settings = PropertyServer::GetOrAddProp(column, Properties, SortedTag);
    zvtest::ActionList(PropertyServer::GetOrAddProp(settings, IsValid, OrderedTag)).Call(check);
    itemlayout::AppendLiteral(PropertyServer::GetOrAddProp2(settings, Validate, RescueMessage, OrderedTag),
                              OrderedTag, StringTag, message);
}

// The middle of a cell, in the list view's client coordinates.
inline POINT CellPoint(HWND listView, int row, int column) {
    RECT cell = {};
    cell.top = column;
    cell.left = LVIR_BOUNDS;
    SendMessageA(listView, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    if (column == 0)
        cell.right = cell.left + static_cast<int>(SendMessageA(listView, LVM_GETCOLUMNWIDTH, 0, 0));
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}
