// The Splitter page. The cells are the Entry items of the splitter node, each with its row and
// column; the tree is rebuilt from the node after every change, so it keeps nothing of its own.
#include "CSplitterPropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "CTwoTreePropPage.h"
#include "CWidgetSelection.h"
#include "ListPagesIds.h"
#include "NumberValidator.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "SplitterInsertRowDialog.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace zvid;

// Shows a splitter's grid as a tree and turns keys, label edits and drops into changes of the
// splitter node. Rows and columns are ordered panes in two containers, while cells carry their own
// row and column numbers, so inserting or deleting a pane must also renumber cells. Tree items
// store only a kind code; their index is read back from their text, which ties the label formats
// to ReadIndex. Inserting and deleting change the node, refill the affected branches and end in
// WidgetsChanged.
IMPLEMENT_DYNCREATE(CSplitterPropPage, CControlPropPage)

namespace {

// No row or column index reaches it: the axis given it does not move.
constexpr int kNoShift = 10000000;
// Indices read back from item texts are taken only below this bound.
constexpr int kIndexLimit = kNoShift;

// The order is fixed by the image numbers used elsewhere: kCellImage is 5 because the cell bitmap
// is the sixth here, and the last three numbers of kRows and kColumns count the same way.
constexpr UINT kImageBitmaps[] = {
    IDB_SPLITTER_ROWS,       IDB_SPLITTER_COLUMNS,     IDB_SPLITTER_CELLS,   IDB_SPLITTER_ROW,
    IDB_SPLITTER_COLUMN,     IDB_SPLITTER_CELL,        IDB_SPLITTER_ROW_MIN, IDB_SPLITTER_ROW_SIZE,
    IDB_SPLITTER_COLUMN_MIN, IDB_SPLITTER_COLUMN_SIZE, IDB_SPLITTER_SPARE1,  IDB_SPLITTER_SPARE2,
};
constexpr COLORREF kMaskColour = RGB(0, 255, 0);
constexpr int kRowsImage = 0;
constexpr int kColumnsImage = 1;
constexpr int kCellsImage = 2;
constexpr int kCellImage = 5;

// The decimal number after the first of the marks in the text, when it is below the limit.
bool ReadIndex(const char* text, char mark, int& index) {
    // With the mark '(' the text "Row (12)" gives 12. Reading stops at the first character that is
    // not a digit, and a null text or a missing mark fails.
    const char* digits = text ? std::strchr(text, mark) : nullptr;
    if (!digits)
        return false;
    ++digits;
    while (*digits == ' ')
        ++digits;
    long long value = 0;
    const char* start = digits;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        value = value * 10 + (*digits - '0');
        // Testing after every digit keeps the value small: it is below 10000000 before each step,
        // so even a very long run of digits cannot overflow.
        if (value >= kIndexLimit)
            return false;
    }
    index = static_cast<int>(value);
    // Without a digit, as in "Row ()", the index has been set to 0 but the result is false, so
    // callers must go by the result.
    return digits != start;
}

// A cell's row and column from its text "[row, column] ...".
bool ReadCell(const char* text, int& row, int& column) {
    // "[2, 13] Name (7)" gives row 2 and column 13. Only the first comma counts, so one in the
    // class name does no harm.
    return ReadIndex(text, '[', row) && ReadIndex(text, ',', column);
}

int IntOf(stobject* item, int sign, int absent) {
    return PropertyServer::GetPropIntDef(zvf_get_prop(item, sign), absent);
}

void AddInt(stobject* owner, int sign, int value) {
    // Does no lookup of its own and is used on a pane just created; SetInt goes through
    // GetOrAddProp for owners that may already hold the property.
    zvf_set_prop_int(zvf_add_property(owner, IntegerTag, sign, nullptr), value);
}

void SetInt(stobject* owner, int sign, int value) {
    zvf_set_prop_int(PropertyServer::GetOrAddProp(owner, sign, IntegerTag), value);
}

// What the cell shows: the class of the first link of its panel's chain and the form number.
struct CellForm {
    std::string className;
    int number = 0;
    // Separates a cell without a panel from one whose panel has no class name: the latter is still
    // shown, with an empty name and its number.
    bool shown = false;
};

CellForm FormOfCell(stobject* cell) {
    CellForm form;
    stobject* panel = cell ? zvf_get_prop(cell, zvkind::WidgetsPanel) : nullptr;
    if (!panel)
        return form;
    stobject* name = PropertyServer::GetProp2(panel, Callback, ClassName);
    const char* text = name ? zvf_get_prop_str(name) : nullptr;
    form.className = text ? text : "";
    form.number = IntOf(panel, FormGroup, 0);
    form.shown = true;
    return form;
}

std::string Printed(const char* format, int a, int b = 0) {
    char text[64];
    // A format with a single %d simply ignores the second number, so the pane labels and the cell
    // labels can share this function. Text beyond 63 characters would be cut off.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

// InsertPane and DeletePane tell the axes apart by the address of this object, so an Axis must be
// passed by reference; a copy of kRows would be treated as columns.
const CSplitterPropPage::Axis CSplitterPropPage::kRows = {SplitterRows, RowsRoot, Row, "Row (%d)", 3, 6, 7};
const CSplitterPropPage::Axis CSplitterPropPage::kColumns = {
    SplitterColumns, ColumnsRoot, Column, "Column (%d)", 4, 8, 9};

BEGIN_MESSAGE_MAP(CSplitterCellEdit, CSplitterDropEdit)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CSplitterCellEdit::Drop(int x, int y, CDragData* payload) {
    const int dropped = CSplitterDropEdit::Drop(x, y, payload);
    if (dropped)
        m_page.WidgetsChanged();
    return dropped;
}

void CSplitterCellEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The base class handles the key first, so the refresh that follows Delete sees the cell as
    // the key left it.
    CSplitterDropEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == VK_DELETE)
        m_page.WidgetsChanged();
}

BEGIN_MESSAGE_MAP(CSplitterPropPage, CControlPropPage)
ON_NOTIFY(TVN_KEYDOWN, IDC_SPLITTER_TREE, &CSplitterPropPage::OnKeyDownTree)
ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_SPLITTER_TREE, &CSplitterPropPage::OnBeginLabelEdit)
ON_NOTIFY(TVN_ENDLABELEDITA, IDC_SPLITTER_TREE, &CSplitterPropPage::OnEndLabelEdit)
ON_NOTIFY(TVN_SELCHANGEDA, IDC_SPLITTER_TREE, &CSplitterPropPage::OnSelChanged)
END_MESSAGE_MAP()

CSplitterPropPage::CSplitterPropPage() : CControlPropPage(IDD_SPLITTER_PAGE), m_cellEdit(*this) {}

BOOL CSplitterPropPage::OnInitDialog() {
    CControlPropPage::OnInitDialog();
    if (m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, static_cast<int>(std::size(kImageBitmaps)), 0)) {
        for (UINT id : kImageBitmaps) {
            // The image list takes its own copy of the picture, so the bitmap can go at the end of
            // each pass. Pixels in the mask colour become transparent.
            CBitmap bitmap;
            if (bitmap.LoadBitmap(id))
                m_images.Add(&bitmap, kMaskColour);
        }
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    }
    m_tree.DeleteAllItems();
    m_cellEdit.SetPage(this);
    LoadProperties();
    return TRUE;
}

void CSplitterPropPage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPLITTER_CELL, m_cellEdit);
    DDX_Control(pDX, IDC_SPLITTER_TREE, m_tree);
}

BOOL CSplitterPropPage::PreTranslateMessage(MSG* pMsg) {
    return CTwoTreePropPage::DispatchEnterAndEscape(pMsg) || CControlPropPage::PreTranslateMessage(pMsg);
}

stobject* CSplitterPropPage::Panes(const Axis& axis) const {
    stobject* node = GetEditedNode();
    // Null also when the splitter has no such container yet. Count then reports 0, and InsertPane
    // creates the container when it is needed.
    return node ? zvf_get_prop(node, axis.container) : nullptr;
}

int CSplitterPropPage::Count(const Axis& axis) const {
    stobject* panes = Panes(axis);
    return panes ? zvf_get_children_count(panes) : 0;
}

int CSplitterPropPage::CodeOf(HTREEITEM item) const {
    return item ? static_cast<int>(m_tree.GetItemData(item)) : 0;
}

HTREEITEM CSplitterPropPage::FindItemByCode(int code) {
    return CTwoTreePropPage::FindItemByCode(m_tree, code, nullptr);
}

stobject* CSplitterPropPage::FindSplitterCell(int row, int column) {
    stobject* node = GetEditedNode();
    for (int pos = node ? zvf_get_first_prop_position(node) : 0; pos;
         pos = zvf_get_next_prop_position(node, pos)) {
        stobject* cell = zvf_item_by_position(node, pos);
        // A missing row or column reads as -1 and so never matches, since the callers ask for
        // indexes from 0 up. A grid place without an Entry gives null, which is a normal state: a
        // row just inserted has none.
        if (zvf_get_item_sign(cell) == Entry && IntOf(cell, CellRow, -1) == row &&
            IntOf(cell, CellColumn, -1) == column)
            return cell;
    }
    return nullptr;
}

void CSplitterPropPage::LoadProperties() {
    // The handle dies with the tree's items, so it is dropped before they are deleted, and the
    // cell edit is hidden even when there is no node to show.
    m_hCell = nullptr;
    m_tree.DeleteAllItems();
    ShowSelected(nullptr);
    stobject* node = GetEditedNode();
    if (!node || !m_tree.GetSafeHwnd())
        return;
    HTREEITEM rows = m_tree.InsertItem("Rows (press F2 to add a row)", kRowsImage, kRowsImage);
    m_tree.SetItemData(rows, RowsRoot);
    FillPanes(kRows, rows);
    HTREEITEM columns = m_tree.InsertItem("Columns (press F2 to add a column)", kColumnsImage, kColumnsImage);
    m_tree.SetItemData(columns, ColumnsRoot);
    FillPanes(kColumns, columns);
    HTREEITEM cells = m_tree.InsertItem("Cells", kCellsImage, kCellsImage);
    // FillCells finds this heading by its code, so the code must be set before that call.
    m_tree.SetItemData(cells, CellsRoot);
    m_cellEdit.SetCellNode(node);
    FillCells();
}

void CSplitterPropPage::FillPanes(const Axis& axis, HTREEITEM root) {
    // Only the children go; the heading stays, so its handle remains valid across refills.
    while (HTREEITEM child = m_tree.GetChildItem(root))
        m_tree.DeleteItem(child);
    stobject* panes = Panes(axis);
    const int count = Count(axis);
    // Positions in the container start at 1 and labels at 0: the pane at position 1 is shown as
    // "Row (0)".
    for (int pos = 1; pos <= count; ++pos) {
        stobject* pane = zvf_item_by_position(panes, pos);
        HTREEITEM item = m_tree.InsertItem(Printed(axis.text, pos - 1).c_str(), axis.image, axis.image, root);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(axis.item));
        const struct {
            int sign;
            int code;
            int image;
        } sizes[] = {{PaneMinSize, MinimumSize, axis.minimumImage}, {PaneSize, Size, axis.sizeImage}};
        for (const auto& size : sizes) {
            // The label is the bare number so that editing it starts from the value itself. The
            // item's code, not its text, says which of the two sizes it is.
            HTREEITEM sizeItem = m_tree.InsertItem(std::to_string(IntOf(pane, size.sign, 0)).c_str(),
                                                   size.image, size.image, item);
            m_tree.SetItemData(sizeItem, static_cast<DWORD_PTR>(size.code));
        }
    }
}

void CSplitterPropPage::FillCells() {
    HTREEITEM root = FindItemByCode(CellsRoot);
    if (!root)
        return;
    // The selected cell item goes with the others; the edit must not keep it.
    m_hCell = nullptr;
    while (HTREEITEM child = m_tree.GetChildItem(root))
        m_tree.DeleteItem(child);
    const int rows = Count(kRows);
    const int columns = Count(kColumns);
    // The grid is the product of the two counts, not the list of stored cells: 2 rows and 3
    // columns give six items, whether or not an Entry exists for each.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            std::string text = Printed("[%d, %d]", i, j);
            const CellForm form = FormOfCell(FindSplitterCell(i, j));
            if (form.shown)
                text += " " + form.className + " (" + std::to_string(form.number) + ")";
            HTREEITEM item = m_tree.InsertItem(text.c_str(), kCellImage, kCellImage, root);
            m_tree.SetItemData(item, Cell);
        }
    // Deleting the old items may have moved the selection, so the edit is matched to whatever is
    // selected now.
    ShowSelected(m_tree.GetSelectedItem());
}

void CSplitterPropPage::ShiftCellIndexes(int rowFrom, int columnFrom, bool insert) {
    stobject* node = GetEditedNode();
    // Inserting at row 1 turns cell rows 0, 1, 2 into 0, 2, 3. Deleting row 1 turns row 2 into 1,
    // and the cells of row 1 must be gone by then, or they would slide into row 0. A missing index
    // reads as -1 and stays below every start, so it is left alone.
    const int step = insert ? 1 : -1;
    for (int pos = node ? zvf_get_first_prop_position(node) : 0; pos;
         pos = zvf_get_next_prop_position(node, pos)) {
        stobject* cell = zvf_item_by_position(node, pos);
        if (zvf_get_item_sign(cell) != Entry)
            continue;
        const int row = IntOf(cell, CellRow, -1);
        const int column = IntOf(cell, CellColumn, -1);
        if (row >= rowFrom)
            SetInt(cell, CellRow, row + step);
        if (column >= columnFrom)
            SetInt(cell, CellColumn, column + step);
    }
}

void CSplitterPropPage::WidgetsChanged() {
    MarkModified();
    if (CWidgetSelection* selection = GetSelection())
        selection->RefreshAll();
}

void CSplitterPropPage::InsertPane(const Axis& axis) {
    stobject* node = GetEditedNode();
    if (!node)
        return;
    const int count = Count(axis);
    int position = 0;
    if (&axis == &kRows) {
        SplitterInsertRowDialog dialog(this);
        // The upper end is the count itself and not the last index: with 3 rows, 0 puts the new
        // row first and 3 appends it.
        dialog.SetRange(0, count);
        if (dialog.DoModal() != IDOK)
            return;
        position = dialog.GetPosition();
    } else {
        SplitterInsertColumnDialog dialog(this);
        dialog.SetRange(0, count);
        if (dialog.DoModal() != IDOK)
            return;
        position = dialog.GetPosition();
    }
    // A typed position is kept inside the grid.
    position = std::max(0, std::min(position, count));
    stobject* pane = zvf_create_property(OrderedTag, Entry, nullptr);
    AddInt(pane, PaneMinSize, 10);
    AddInt(pane, PaneSize, 50);
    // The dialog counts from 0 and the container from 1, hence the added 1. The container is made
    // here if this is its first pane.
    zvf_insert_at_position(GetOrAddProp(node, axis.container, OrderedTag), pane, position + 1);
    FillPanes(axis, FindItemByCode(axis.root));
    // The cells are renumbered before FillCells looks them up by index; the other way round, forms
    // would be listed under their old places. The other axis gets kNoShift and keeps its numbers.
    if (&axis == &kRows)
        ShiftCellIndexes(position, kNoShift, true);
    else
        ShiftCellIndexes(kNoShift, position, true);
    FillCells();
    WidgetsChanged();
}

void CSplitterPropPage::DeletePane(const Axis& axis, HTREEITEM item) {
    stobject* node = GetEditedNode();
    const int count = Count(axis);
    int index = 0;
    // The last row or column cannot be deleted, so the grid never shrinks to nothing this way. The
    // index comes from the label, "Row (2)" giving 2, and is checked against the count before it
    // is used as a position.
    if (!node || count < 2 || !ReadIndex(m_tree.GetItemText(item), '(', index) || index >= count)
        return;
    const int sign = &axis == &kRows ? CellRow : CellColumn;
    // The cells of the deleted row or column are gathered first: deleting while walking the
    // positions would skip a cell that follows another.
    std::vector<stobject*> gone;
    for (int pos = zvf_get_first_prop_position(node); pos; pos = zvf_get_next_prop_position(node, pos)) {
        stobject* cell = zvf_item_by_position(node, pos);
        if (zvf_get_item_sign(cell) == Entry && IntOf(cell, sign, -1) == index)
            gone.push_back(cell);
    }
    for (stobject* cell : gone)
        zvf_delete_property(cell);
    zvf_delete_property(zvf_item_by_position(Panes(axis), index + 1));
    // Refilling deletes the item that was passed in, so its parent is fetched in the same call and
    // the handle must not be used afterwards.
    FillPanes(axis, m_tree.GetParentItem(item));
    if (&axis == &kRows)
        ShiftCellIndexes(index, kNoShift, false);
    else
        ShiftCellIndexes(kNoShift, index, false);
    FillCells();
    WidgetsChanged();
}

void CSplitterPropPage::OnKeyDownTree(NMHDR* pNotifyStruct, LRESULT* pResult) {
    const auto* key = reinterpret_cast<const NMTVKEYDOWN*>(pNotifyStruct);
    // Every key is the page's: the tree's incremental search would jump between the items.
    *pResult = 1;
    HTREEITEM item = m_tree.GetSelectedItem();
    const int code = CodeOf(item);
    // F2 acts on the two headings and Delete on a single row or column. On a size item whatever
    // key arrives opens the label for editing, Delete included.
    if (key->wVKey == VK_F2 && code == RowsRoot)
        InsertPane(kRows);
    else if (key->wVKey == VK_F2 && code == ColumnsRoot)
        InsertPane(kColumns);
    else if (key->wVKey == VK_DELETE && code == Row)
        DeletePane(kRows, item);
    else if (key->wVKey == VK_DELETE && code == Column)
        DeletePane(kColumns, item);
    else if (code == MinimumSize || code == Size)
        m_tree.EditLabel(item);
}

void CSplitterPropPage::OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    const auto* edit = reinterpret_cast<const NMTVDISPINFOA*>(pNotifyStruct);
    // TRUE refuses the edit. Only the size labels may be changed, because the labels of panes and
    // cells hold the indexes that are read back from them.
    const int code = CodeOf(edit->item.hItem);
    *pResult = code == MinimumSize || code == Size ? FALSE : TRUE;
}

void CSplitterPropPage::OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    // The text is null when the user cancels the edit. Returning TRUE lets the tree keep the typed
    // text, so the label changes only when the value was written to the pane.
    const auto* edit = reinterpret_cast<const NMTVDISPINFOA*>(pNotifyStruct);
    *pResult = edit->item.pszText && WriteSize(edit->item.hItem, edit->item.pszText) ? TRUE : FALSE;
}

bool CSplitterPropPage::WriteSize(HTREEITEM item, const char* text) {
    int value = 0;
    const int code = CodeOf(item);
    if ((code != MinimumSize && code != Size) || !ReadPositiveNumber(text, value))
        return false;
    // The item itself knows only which size it is; its parent supplies the axis by code and the
    // pane by label. Under "Column (2)" the value goes to the pane at position 3.
    HTREEITEM parent = m_tree.GetParentItem(item);
    const Axis& axis = CodeOf(parent) == Row ? kRows : kColumns;
    int index = 0;
    if (!ReadIndex(m_tree.GetItemText(parent), '(', index) || index >= Count(axis))
        return false;
    SetInt(zvf_item_by_position(Panes(axis), index + 1), code == MinimumSize ? PaneMinSize : PaneSize, value);
    // No refill is needed, since the tree keeps the typed label once this method returns true.
    WidgetsChanged();
    return true;
}

void CSplitterPropPage::OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult) {
    // The new item is null when the selection is lost, and ShowSelected then hides the edit.
    ShowSelected(reinterpret_cast<const NMTREEVIEWA*>(pNotifyStruct)->itemNew.hItem);
    *pResult = 0;
}

void CSplitterPropPage::ShowSelected(HTREEITEM item) {
    int row = 0;
    int column = 0;
    // Choosing something other than a cell only hides the edit; the handle, row and column of the
    // last cell stay as they were.
    const bool cell = item && CodeOf(item) == Cell && ReadCell(m_tree.GetItemText(item), row, column);
    if (cell) {
        m_hCell = item;
        m_nRow = row;
        m_nColumn = column;
        const CellForm form = FormOfCell(FindSplitterCell(row, column));
        // The joined string is a temporary that lives until the whole call ends, so its c_str
        // pointer is valid for SetWindowText but must not be stored. A cell without a panel clears
        // the text.
        m_cellEdit.SetWindowText(
            form.shown ? (form.className + " (" + std::to_string(form.number) + ")").c_str() : "");
    }
    // The box that forms are dropped on stays drawn, so that the user sees where to drop; its
    // edit takes a form only while a cell is chosen.
    if (m_cellEdit.GetSafeHwnd())
        m_cellEdit.ShowWindow(cell ? SW_SHOW : SW_HIDE);
}
