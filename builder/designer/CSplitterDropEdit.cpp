// The splitter cell edit: a cell is an Entry of the splitter node with its row and column and,
// when a form is assigned, a widgets panel with the form's number and the feature's chain.
#include "CSplitterDropEdit.h"

#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CJavaItem.h"
#include "CZVWidget.h"
#include "DroppedFeature.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include "zvfileio/zvfileio.h"

#include <cstdio>

using namespace zvid;

// Turns a form dropped on the edit into the stored content of the cell the page currently points
// at, and empties that cell on Del. Both paths go through RemoveCurrentCell, so an old Entry is
// gone before anything new is written. The page and the cell node are set from outside and start
// as null, so the methods test them before use.
BEGIN_MESSAGE_MAP(CSplitterDropEdit, CEdit)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// A form without a FormGroup property under its node is refused, as is a procedure item.
bool IsShowableForm(CFormDragData* dragged) {
    return dragged && dragged->GetForm() && !IsProcedureItem(dragged->GetItem()) &&
           PropertyServer::GetProp2(dragged->GetForm()->GetNode(), Properties, FormGroup);
}

// Compares class and number, not addresses, so two objects standing for one form match. Null
// matches nothing, not even null.
bool IsSameForm(CZVDefaultWidget* a, CZVDefaultWidget* b) {
    return a && b && a->GetClass() == b->GetClass() && a->GetNumber() == b->GetNumber();
}

} // namespace

CSplitterDropEdit::CSplitterDropEdit() : CDropTarget(1, 1) {}

CSplitterDropEdit::~CSplitterDropEdit() = default;

bool CSplitterDropEdit::CanAccept(CDragData* payload) {
    return IsShowableForm(dynamic_cast<CFormDragData*>(payload));
}

int CSplitterDropEdit::Drop(int, int, CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    // Returns 0 with nothing changed; the exits after this one return 1.
    if (!dragged || !dragged->GetForm() || !m_pPage || !m_pCellNode)
        return 0;
    CZVDefaultWidget* form = dragged->GetForm();
    // A form is never shown inside itself.
    if (IsSameForm(form, m_pPage->GetEditedForm()))
        return 1;
    // The old Entry goes first, so that no second one is added for the same row and column.
    RemoveCurrentCell();
    const int row = m_pPage->GetCurrentRow();
    const int column = m_pPage->GetCurrentColumn();
    stobject* cell = zvf_add_property(m_pCellNode, OrderedTag, Entry, nullptr);
    zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellRow, nullptr), row);
    zvf_set_prop_int(zvf_add_property(cell, IntegerTag, CellColumn, nullptr), column);
    if (!GetProp2(form->GetNode(), Properties, FormGroup))
        return 1;
    stobject* panel = zvf_add_property(cell, SortedTag, zvkind::WidgetsPanel, nullptr);
    zvf_set_prop_int(zvf_add_property(panel, IntegerTag, FormGroup, nullptr), form->GetNumber());
    if (dragged->GetItem())
        dragged->GetItem()->DescribeQualified(panel);
    // A form of the splitter's own class is shown without a chain, so the panel may name no class.
    stobject* name = GetProp2(panel, Callback, ClassName);
    const char* className = name ? GetPropStr(name) : nullptr;
    char text[300];
    // snprintf cuts a long class name to fit the buffer. With form 3 of class Orders in row 1,
    // column 0, the edit shows "Orders (3)" and the tree "[1, 0] Orders (3)".
    std::snprintf(text, sizeof text, "%s (%d)", className ? className : "", form->GetNumber());
    SetWindowText(text);
    std::snprintf(text, sizeof text, "[%d, %d] %s (%d)", row, column, className ? className : "",
                  form->GetNumber());
    SetCellText(text);
    return 1;
}

// A cell that holds no Entry is left as it is.
void CSplitterDropEdit::RemoveCurrentCell() {
    stobject* cell = m_pPage && m_pCellNode
                         ? m_pPage->FindSplitterCell(m_pPage->GetCurrentRow(), m_pPage->GetCurrentColumn())
                         : nullptr;
    if (cell)
        zvf_delete_property(cell);
}

void CSplitterDropEdit::SetCellText(const char* text) {
    HTREEITEM selected = m_pPage ? m_pPage->GetSelectedCell() : nullptr;
    CTreeCtrl* tree = m_pPage ? m_pPage->GetCellsTree() : nullptr;
    if (selected && tree)
        tree->SetItemText(selected, text);
}

void CSplitterDropEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Del is consumed here and does not reach CEdit, so it empties the whole cell instead of
    // deleting one character. The tree item falls back to its bare position, such as "[1, 0]".
    if (nChar == VK_DELETE && m_pPage) {
        RemoveCurrentCell();
        SetWindowText("");
        char text[32];
        std::snprintf(text, sizeof text, "[%d, %d]", m_pPage->GetCurrentRow(), m_pPage->GetCurrentColumn());
        SetCellText(text);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
