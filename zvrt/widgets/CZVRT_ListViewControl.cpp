// List views: columns, rows, cell texts, drawing and the in-place editing of cells.
#include "CZVRT_ListViewControl.h"

#include "CWidgetServer.h"
#include "CZVException.h"
#include "CZVRT_EditControl.h"
#include "CZVRT_InplaceBooleanField.h"
#include "CZVRT_InplaceDoubleField.h"
#include "CZVRT_InplaceIntField.h"
#include "CZVRT_InplaceStringField.h"
#include "DrawingHelpers.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "HostArrays.h"
#include "HostText.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "TextHelpers.h"
#include "ValueFormats.h"
#include "WholeIntegers.h"
#include "WidgetKind.h"
#include "WindowHelpers.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>

#include <cstdint>
#include <cstring>

using namespace zvid;

// Shows an array's elements as rows of a system list view and edits single cells in place.
// GetProperties fills columns_, which Create then turns into list columns, so it has to run first.
// Update inserts rows that store no text but keep their element in lParam; CellText reads the
// value anew when a cell is drawn or its text is asked for. A double click puts an editor into
// editor_. EndEdit takes it out again, lets it write, runs the column's actions and validity
// check, and restores the earlier value when the new one is refused.
ZVRT_REGISTER_WIDGET(zvkind::ListView, CZVRT_ListViewControl);

namespace {

// DrawCell's buffer is one character longer, for the terminating null.
constexpr std::size_t kCellTextLimit = 255;
constexpr int kCaptionLimit = 63;
constexpr int kRowTextBuffer = 256;
// When this bit is set in fontColour_, DrawRow leaves the device context's text colour as it finds
// it.
constexpr DWORD kDefaultColourBit = 0x40000000;
// Marks a value whose remaining bits are a GetSysColor index: 0x80000005 asks for system colour 5.
constexpr DWORD kSystemColourBit = 0x80000000;
constexpr const char* kArrayFailure = "List View Control Exception (update - Value)";
constexpr const char* kCreateFailure = "Inplace Field Exception (create)";

void RegisterListViewClass() {
    // The static initialiser runs once, so later list views skip the registration.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
}

COLORREF ColourOf(DWORD value) {
    return (value & kSystemColourBit) ? GetSysColor(static_cast<int>(value - kSystemColourBit)) : value;
}

} // namespace

// Follows the Callback links and judges each by the first character of its FeatureKind. The
// letters T, V pass and end in an attribute, so the chain is assignable; V, T ends in a qualifier
// and is not. A null chain leaves last at zero and gives false.
bool zvrt_chain_assignable(stobject* chain) {
    char last = 0;
    for (stobject* link = chain; link; link = zvf_get_prop(link, Callback)) {
        stobject* kind = zvf_get_prop(link, FeatureKind);
        if (!kind)
            throw new CDescriptionException("Tag missed");
        last = PropertyServer::GetPropChar(kind);
        // The zero test has to come first, because strchr also finds the terminating null of its
        // string.
        if (!last || !std::strchr("VvT", last))
            return false;
    }
    return last == 'V' || last == 'v';
}

CZVRT_ListViewControl::CZVRT_ListViewControl() : CZVRT_ArrayControl(ListViewGroup) {}

CZVRT_ListViewControl::~CZVRT_ListViewControl() = default;

CZVRT_AbstractWidget* CZVRT_ListViewControl::Clone() {
    auto* widget = new CZVRT_ListViewControl;
    widget->className_ = "SysListView32";
    return widget;
}

bool CZVRT_ListViewControl::GetProperties() {
    if (!CZVRT_ArrayControl::GetProperties())
        return false;
    // Owner drawing brings the rows to OnDrawItem, and single selection lets GetCurrentIndex stand
    // for the whole selection. The control's own label editing is switched off because cells are
    // edited through editor_.
    style_ = (style_ | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED) &
             ~static_cast<DWORD>(LVS_EDITLABELS);
    return ReadColumns();
}

// A column the file gives no type or width cannot be shown: after the box it is left out.
bool CZVRT_ListViewControl::ReadColumns() {
    // Emptied first, so that reading the properties again does not add the columns twice.
    columns_.clear();
    stobject* list = ItemAt({Properties, ListViewGroup, zvid::Columns});
    // A view without a column list is still accepted; it simply has no columns.
    if (!list)
        return true;
    for (int position = zvf_get_first_prop_position(list); position;
         position = zvf_get_next_prop_position(list, position)) {
        stobject* item = zvf_item_by_position(list, position);
        stobject* type = zvf_get_prop(item, Type);
        const char* typeName = type ? GetPropStr(type) : nullptr;
        stobject* width = zvf_get_prop(item, Width);
        if (!typeName || !*typeName || !width) {
            zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
            continue;
        }
        // A string type such as "Ljava/lang/String;" would otherwise yield 'L'; for the rest the
        // first letter is the cell type.
        char cellType = std::strstr(typeName, "java/lang/String") ? 'S' : typeName[0];
        // Items left out above leave no gap, so a sub-item number is an index into columns_ and
        // not a position in the property list.
        columns_.push_back({item, cellType, GetPropIntDef(zvf_get_prop(item, Align), 0),
                            zvf_get_prop(item, FormatStr), GetPropInt(width)});
    }
    return true;
}

bool CZVRT_ListViewControl::Create(HWND parentWindow, int controlId) {
    RegisterListViewClass();
    if (!CZVRT_ArrayControl::Create(parentWindow, controlId))
        return false;
    // With a zero mask the message replaces the whole extended style instead of adding grid lines
    // to it.
    SendMessageA(window_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        std::string caption;
        if (stobject* title = zvf_get_prop(columns_[i].item, zvid::Title)) {
            // The caption is read on the program's object, not on a row's element, so it is there
            // even when the array is empty.
            const char* text = zvrt_get_string(object_, zvf_get_prop(title, Callback));
            if (zvrt_exception_pending())
                ReportException("List View Control Exception (create - Title)");
            caption = std::string(text ? text : "").substr(0, kCaptionLimit);
        }
        // The two forms of the column differ only in the type of the caption's pointer.
        const bool wide = IsWindowUnicode(window_);
        // This buffer and caption own the text that pszText points to, so both must stay alive
        // until the insert message returns.
        std::wstring wideCaption = zvrt_wide_of_host(caption);
        LVCOLUMNA column = {};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = columns_[i].width;
        column.pszText = wide ? reinterpret_cast<char*>(wideCaption.data()) : caption.data();
        column.iSubItem = static_cast<int>(i);
        if (SendMessageA(window_, wide ? LVM_INSERTCOLUMNW : LVM_INSERTCOLUMNA, i,
                         reinterpret_cast<LPARAM>(&column)) < 0)
            zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
    }
    // The earlier procedure is kept because ListViewProc passes its messages on to it.
    listPreviousProc_ = zvrt_subclass_window(window_, &CZVRT_ListViewControl::ListViewProc);
    return true;
}

LRESULT CALLBACK CZVRT_ListViewControl::ListViewProc(HWND window, UINT message, WPARAM wparam,
                                                     LPARAM lparam) {
    auto* list = dynamic_cast<CZVRT_ListViewControl*>(FromWindow(window));
    if (!list)
        return 1;
    WNDPROC previous = list->listPreviousProc_;
    // An editor's edit window sends EN_MAXTEXT when typed text exceeds its limit, with its handle
    // in lparam. The beep is extra: the message still goes on to the previous procedure.
    if (message == WM_COMMAND && HIWORD(wparam) == EN_MAXTEXT &&
        CZVRT_InplaceField::FromWindow(reinterpret_cast<HWND>(lparam)))
        zvrt_refuse_beep();
    return zvrt_call_previous(previous, window, message, wparam, lparam);
}

// Rows.

void CZVRT_ListViewControl::InsertRow(int index, jobject element) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = index;
    // With the callback value the control stores no text and asks OnNotify for it, so a changed
    // element needs no new text set here.
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.cchTextMax = kRowTextBuffer;
    // RowElement and DrawRow get the row's element back from this field.
    item.lParam = reinterpret_cast<LPARAM>(element);
    if (SendMessageA(window_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
        zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    // Inserting an item sets the text of column 0 only, so each further column needs its own
    // callback text.
    for (std::size_t column = 1; column < columns_.size(); ++column) {
        LVITEMA sub = {};
        sub.iSubItem = static_cast<int>(column);
        sub.pszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(window_, LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&sub));
    }
}

// A refill the program asks for while a cell is open may move the cell's row: the cell is written
// (or refused) into its own row's element first, as when the focus leaves it, and closes.
bool CZVRT_ListViewControl::Update(CZVRT_AbstractWidget*) {
    // CloseEditor is not used here, as its refresh could come back into this method and fill the
    // list twice.
    EndEdit(true);
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    // Read before the rows are deleted, since the selection goes with them.
    int remembered = GetCurrentIndex();
    SendMessageA(window_, LVM_DELETEALLITEMS, 0, 0);
    jobject array = ReadArray(kArrayFailure);
    if (array && ReadShape(array, kArrayFailure)) {
        // Announcing the count lets the control allocate for all rows at once instead of growing
        // with each insert.
        SendMessageA(window_, LVM_SETITEMCOUNT, itemCount_, 0);
        zvrt_guarded("ListView", [&] {
            for (int i = 0; i < itemCount_; ++i)
                InsertRow(i, zvrt_array_object(array, i));
        });
        if (zvrt_exception_pending())
            ReportException(kArrayFailure);
        // When ReadSelection succeeds, lastIndex_ takes precedence over the row selected before
        // the refill. A remembered -1 selects nothing.
        SetCurrentIndex(ReadSelection() ? lastIndex_ : remembered);
    }
    // Reached after a failed read as well; otherwise the list would stay without redrawing. A null
    // array leaves it empty.
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    return array != nullptr;
}

int CZVRT_ListViewControl::GetCurrentIndex() {
    // Starting from -1 includes row 0 in the search; the result is -1 when nothing is selected.
    return static_cast<int>(SendMessageA(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void CZVRT_ListViewControl::SetCurrentIndex(int index) {
    if (index < 0)
        return;
    LVITEMA state = {};
    // The mask covers all four low state bits while only selected and focused are set, so a cut or
    // drop-highlight mark on the row is cleared.
    state.stateMask = 15;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(window_, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
    SendMessageA(window_, LVM_ENSUREVISIBLE, index, FALSE);
}

jobject CZVRT_ListViewControl::RowElement(int row) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    // On failure the caller gets null, which CellText turns into an empty text.
    if (!SendMessageA(window_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) {
        zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
        return nullptr;
    }
    return reinterpret_cast<jobject>(item.lParam);
}

jvalue CZVRT_ListViewControl::GetSelectedItem() {
    jvalue cell = zvrt_zero_cell();
    int index = GetCurrentIndex();
    // Without a selection the zeroed cell is returned and lastIndex_ keeps its former value.
    if (index == -1)
        return cell;
    lastIndex_ = index;
    cell.l = RowElement(index);
    return cell;
}

// Cell texts.

std::string CZVRT_ListViewControl::FormatText(const Column& column, int position) {
    stobject* value = column.format ? zvf_item_by_position(column.format, position) : nullptr;
    if (!value)
        return {};
    // The format is read on the program's object, so one format serves all rows of the column.
    const char* text = zvrt_get_string(object_, value);
    if (zvrt_exception_pending())
        ReportException(column.cellType == 'B' ? "List View Exception (boolean column format failed)"
                                               : "List View Exception (column format failed)");
    return text ? text : "";
}

namespace {

// Makes a missing format and an empty one look alike to the formatting functions.
const char* OrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

std::string CZVRT_ListViewControl::CellText(jobject element, int index) {
    if (!element || index < 0 || index >= static_cast<int>(columns_.size()))
        return {};
    const Column& column = columns_[index];
    // Called straight after each read and before FormatText, which tests for a pending exception
    // too and would report a failed read as a failed format.
    auto reported = [this](const char* failure) {
        if (zvrt_exception_pending())
            ReportException(failure);
    };
    switch (column.cellType) {
    case 'B': {
        bool value = zvrt_get_boolean(element, column.item);
        reported("List Veiw Control Exception (boolean out)");
        // Position 1 holds the text for true and position 2 the one for false.
        std::string format = FormatText(column, value ? 1 : 2);
        return zvrt_format_int(ZvrtFormatKind::Flag, OrNull(format), value ? "True" : "False", value,
                               kCellTextLimit);
    }
    case 'C': {
        char value = zvrt_get_character(element, column.item);
        reported("List Veiw Control Exception (character out)");
        std::string format = FormatText(column, 1);
        // The cast keeps codes above 127 positive: a char holding 0xE9 is passed as 233 and not as
        // -23.
        return zvrt_format_int(ZvrtFormatKind::Character, OrNull(format), "%c",
                               static_cast<unsigned char>(value), kCellTextLimit);
    }
    case 'D':
    case 'R': {
        double value = zvrt_get_double(element, column.item);
        reported("List Veiw Control Exception (double out)");
        std::string format = FormatText(column, 1);
        return zvrt_format_double(OrNull(format), "%.3f", value, kCellTextLimit);
    }
    case 'I': {
        std::int64_t value = zvrt_get_whole_integer(element, column.item);
        reported("List Veiw Control Exception (integer out)");
        std::string format = FormatText(column, 1);
        return zvrt_format_whole_integer(OrNull(format), "%d", value, zvrt_integer_bits(column.item),
                                         kCellTextLimit);
    }
    case 'S': {
        const char* read = zvrt_get_string(element, column.item);
        // Copied at once, so that the text does not depend on the reader's pointer while
        // FormatText calls the same reader again.
        std::string value = read ? read : "";
        reported("List Veiw Control Exception (string out)");
        std::string format = FormatText(column, 1);
        return zvrt_format_string(OrNull(format), "%s", value.c_str(), kCellTextLimit);
    }
    default:
        return "?";
    }
}

// Notifications.

LRESULT CZVRT_ListViewControl::OnNotify(int, NMHDR* header) {
    switch (header->code) {
    case LVN_GETDISPINFOA: {
        auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
        // A request for something other than text, or without room for it, is left unanswered.
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0)
            return 0;
        std::string text = CellText(RowElement(info->item.iItem), info->item.iSubItem);
        // The limit includes the terminating null, so a size of 256 takes at most 255 characters
        // and longer text is cut.
        lstrcpynA(info->item.pszText, zvrt_code_page_of_host(text).c_str(), info->item.cchTextMax);
        return 0;
    }
    case LVN_GETDISPINFOW: {
        auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
        if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0)
            return 0;
        std::string text = CellText(RowElement(info->item.iItem), info->item.iSubItem);
        // Here cchTextMax counts wide characters, which is also what lstrcpynW expects.
        lstrcpynW(info->item.pszText, zvrt_wide_of_host(text).c_str(), info->item.cchTextMax);
        return 0;
    }
    case NM_CLICK:
    case NM_RCLICK:
        // The selection is brought up to date before the test, so a click that leaves lastIndex_
        // at -1 runs no OnClick.
        OnSelectionChanged();
        if (lastIndex_ != -1)
            RunEvent(Mouse, OnClick);
        return 0;
    default:
        return 0;
    }
}

// Drawing.

LRESULT CZVRT_ListViewControl::OnMeasureItem(int, MEASUREITEMSTRUCT* data) {
    if (data->CtlType != ODT_LISTVIEW)
        return 0;
    // The system can ask for the row height while the window is still being created, before
    // window_ is set. A font is then built from the widget's font settings just for measuring.
    HFONT font = window_ ? reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0)) : nullptr;
    HFONT made = nullptr;
    if (!font) {
        LOGFONTA description;
        zvrt_fill_logfont(&description, fontName_, fontSize_, fontStyle_);
        font = made = CreateFontIndirectA(&description);
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    // A font must be out of the device context before it can be deleted; only the one made here is
    // deleted, never the window's own.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    if (made)
        DeleteObject(made);
    // A text height of 16 gives rows of 18; DrawRow takes the same 2 pixels off the bottom of each
    // cell.
    data->itemHeight = static_cast<UINT>(metrics.tmHeight + 2);
    return 1;
}

void CZVRT_ListViewControl::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    if (data->CtlType != ODT_LISTVIEW || !(data->itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)))
        return;
    DrawRow(data);
}

void CZVRT_ListViewControl::DrawRow(DRAWITEMSTRUCT* data) {
    HDC dc = data->hDC;
    bool selected = (data->itemState & ODS_SELECTED) != 0;
    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        if (brush_)
            SetBkColor(dc, colour_);
        if (!(fontColour_ & kDefaultColourBit))
            SetTextColor(dc, ColourOf(fontColour_));
    }
    UINT oldAlign = GetTextAlign(dc);
    auto element = reinterpret_cast<jobject>(data->itemData);
    RECT cell = data->rcItem;
    cell.bottom -= 2;
    // Starts as an empty strip at the row's left edge, and each turn moves it on by one column.
    // Widths of 80 and 50 from a left edge of 0 give cells 0 to 80 and 80 to 130.
    cell.right = cell.left;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        cell.left = cell.right;
        // Asked of the control rather than taken from the column's settings, so a column the user
        // has resized is drawn at its present width.
        cell.right = cell.left + static_cast<int>(SendMessageA(window_, LVM_GETCOLUMNWIDTH, i, 0));
        int x = cell.left + 2;
        UINT align = TA_LEFT;
        // For a cell from 0 to 80, x is 2 at the left, 40 when centred and 78 at the right. An
        // unknown alignment is asserted and drawn at the left.
        if (columns_[i].align == 1) {
            x = (cell.left + cell.right) / 2;
            align = TA_CENTER;
        } else if (columns_[i].align == 2) {
            x = cell.right - 2;
            align = TA_RIGHT;
        } else if (columns_[i].align != 0) {
            zvrt_assert_msg("Bad alignmet tag", ZVRT_SOURCE_FILE, __LINE__);
        }
        SetTextAlign(dc, align);
        DrawCell(dc, x, cell, CellText(element, static_cast<int>(i)));
    }
    SetTextAlign(dc, oldAlign);
    // The highlight colours were set for this row, so they are replaced before the device context
    // is used for anything else.
    if (selected) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    }
}

void CZVRT_ListViewControl::DrawCell(HDC dc, int x, const RECT& cell, const std::string& hostText) {
    if (IsWindowUnicode(window_)) {
        std::wstring text = zvrt_shortened_text(dc, zvrt_wide_of_host(hostText), cell.right - cell.left);
        // The opaque flag fills the whole cell with the background colour, so old text vanishes
        // even where the new one is shorter.
        ExtTextOutW(dc, x, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, text.c_str(),
                    static_cast<UINT>(text.size()), nullptr);
        return;
    }
    char text[kCellTextLimit + 1];
    // Cuts the text to 255 characters and a null, since the shortening below works in place on
    // this buffer.
    lstrcpynA(text, hostText.c_str(), sizeof text);
    zvrt_shorten_text(dc, text, sizeof text, cell.right - cell.left);
    ExtTextOutA(dc, x, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, text, static_cast<UINT>(std::strlen(text)),
                nullptr);
}

// In-place editing.

int CZVRT_ListViewControl::HandleDoubleClick(int x, int y) {
    LVHITTESTINFO hit = {};
    hit.pt = {x, y};
    if (SendMessageA(window_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0)
        return 1;
    RECT cell = {};
    // The message takes its input through the rectangle: the sub-item number in top and the kind
    // of rectangle in left.
    cell.top = hit.iSubItem;
    cell.left = LVIR_BOUNDS;
    if (!SendMessageA(window_, LVM_GETSUBITEMRECT, hit.iItem, reinterpret_cast<LPARAM>(&cell)))
        return 1;
    // For sub-item 0 the bounds are those of the whole row, so the right edge is pulled back to
    // the first column's width.
    if (hit.iSubItem == 0)
        cell.right = cell.left + static_cast<int>(SendMessageA(window_, LVM_GETCOLUMNWIDTH, 0, 0));
    // Done before the column is checked, so a double click on a disabled column also writes and
    // closes the cell that was open.
    CloseEditor();
    if (hit.iSubItem < 0 || hit.iSubItem >= static_cast<int>(columns_.size()))
        return 1;
    if (ColumnEnabled(columns_[hit.iSubItem]))
        OpenEditor(hit.iItem, hit.iSubItem, cell);
    return 1;
}

bool CZVRT_ListViewControl::ColumnEnabled(const Column& column) {
    // Follows Properties, IsEnabled and Callback in turn; a column lacking one of them counts as
    // enabled.
    stobject* enabled = zvf_get_prop(column.item, Properties);
    enabled = enabled ? zvf_get_prop(enabled, IsEnabled) : nullptr;
    enabled = enabled ? zvf_get_prop(enabled, Callback) : nullptr;
    if (!enabled)
        return true;
    // Asked of the program's object, so the answer holds for the column and not for a single row.
    bool answer = zvrt_get_boolean(object_, enabled);
    if (zvrt_exception_pending())
        ReportException(kCreateFailure);
    return answer;
}

// A chain without its kind letters cannot be judged: the failure is reported and no editor opens.
void CZVRT_ListViewControl::OpenEditor(int row, int index, const RECT& cell) {
    const Column& column = columns_[index];
    bool assignable = zvrt_guarded("OpenEditor", false, [&] { return zvrt_chain_assignable(column.item); });
    if (zvrt_exception_pending())
        ReportException(kCreateFailure);
    if (!assignable)
        return;
    jobject element = ElementAt(row, false, kArrayFailure).l;
    if (!element)
        return;
    CZVRT_InplaceField::Placement place = {this, row, index, column.item, element, cell};
    switch (column.cellType) {
    case 'B':
        // The boolean editor gets both texts, true first, as CellText uses them.
        editor_ =
            std::make_unique<CZVRT_InplaceBooleanField>(place, FormatText(column, 1), FormatText(column, 2));
        break;
    case 'D':
    case 'R':
        editor_ = std::make_unique<CZVRT_InplaceDoubleField>(place, FormatText(column, 1));
        break;
    case 'I':
        editor_ = std::make_unique<CZVRT_InplaceIntField>(place);
        break;
    case 'S':
        editor_ = std::make_unique<CZVRT_InplaceStringField>(place);
        break;
    // Character cells and those that show "?" have no editor, so editor_ stays empty.
    default:
        return;
    }
    bool opened = editor_->Open();
    if (zvrt_exception_pending())
        ReportException(kCreateFailure);
    // A failed editor must not stay in editor_, or EndEdit would take the cell for an open one.
    if (!opened)
        editor_.reset();
}

void CZVRT_ListViewControl::CloseEditor(bool write) {
    int row = EndEdit(write);
    // The refresh follows a close with write even when the value was unchanged. The window is
    // tested again because EndEdit runs the column's actions, which may have ended it.
    if (row >= 0 && write && window_ && IsWindow(window_))
        RefreshAfterEdit(row);
}

int CZVRT_ListViewControl::EndEdit(bool write) {
    if (!editor_)
        return -1;
    // Taken out of the member first: closing moves the focus and the actions run program code, and
    // a nested call then finds no editor and returns -1 instead of closing it twice.
    std::unique_ptr<CZVRT_InplaceField> editor = std::move(editor_);
    // Must be read before Close destroys the window. Focus that has already gone elsewhere is not
    // pulled back to the list.
    const bool refocus = write && GetFocus() == editor->WindowHandle();
    // A cell that cannot be read now cannot be given back; the editor's own write meets the same
    // failure, which is reported.
    jvalue held = zvrt_get_eif_field_value(editor->Element(), editor->ColumnItem());
    bool known = !zvrt_exception_pending();
    // Without this a failed read would be taken for a failure of the write below.
    zvrt_clear_exception();
    bool wrote = editor->Close(write);
    if (refocus && window_ && IsWindow(window_))
        ::SetFocus(window_);
    // A failed write skips the actions and the check. Otherwise, if 5 was held and 12 is written
    // but refused, AfterEdit returns false and 5 is set again, provided it could be read.
    if (zvrt_exception_pending())
        ReportException("Inplace Field Exception (update - value)");
    else if (wrote && !AfterEdit(editor->Column()) && known)
        GiveBack(*editor, held);
    return editor->Row();
}

// The column's actions ran for the refused value already; they are not run again for the one given
// back, which the refresh after the edit shows.
void CZVRT_ListViewControl::GiveBack(const CZVRT_InplaceField& editor, jvalue held) {
    zvrt_set_field_value(editor.Element(), editor.ColumnItem(), held);
    if (zvrt_exception_pending())
        ReportException("Inplace Field Exception (give back value)");
}

void CZVRT_ListViewControl::OnClose() {
    // The edit ends before the base class closes, while the list still has what EndEdit uses.
    CloseEditor(false);
    CZVRT_ArrayControl::OnClose();
}

bool CZVRT_ListViewControl::AfterEdit(int index) {
    // A column without settings accepts every value.
    stobject* settings = zvf_get_prop(columns_[index].item, Properties);
    if (!settings)
        return true;
    // The actions come before the condition, so the validity check sees whatever they have
    // changed.
    RunAction(zvf_get_prop(settings, Actions));
    if (EvaluateCondition(zvf_get_prop(settings, IsValid)))
        return true;
    // The column's own validation settings take precedence over the general message; either way
    // the value counts as refused.
    if (stobject* validation = zvf_get_prop(settings, zvid::Validate))
        ReportInvalid(validation);
    else
        MarkInvalid("Invalid value", true);
    return false;
}

void CZVRT_ListViewControl::RefreshAfterEdit(int row) {
    // Mode 1 renews the edited row, mode 2 leaves the rows alone, and any other value, a missing
    // one included, refills the list.
    switch (GetPropIntDef(ItemAt({Properties, ListViewGroup, UpdateMode}), 0)) {
    case 1:
        RefreshRow(row);
        break;
    case 2:
        // The rows hold no text of their own, so the new value appears when the cell is next
        // drawn.
        break;
    default:
        Update(this);
    }
}

void CZVRT_ListViewControl::RefreshRow(int row) {
    // Deleting the row would lose its selection, so the index is taken first and set again at the
    // end.
    int remembered = GetCurrentIndex();
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    if (jobject array = ReadArray(kArrayFailure)) {
        if (!SendMessageA(window_, LVM_DELETEITEM, row, 0))
            zvrt_assert(ZVRT_SOURCE_FILE, __LINE__);
        // Read from the array again, because the program may have put another object in this
        // place.
        jobject element =
            zvrt_guarded("RefreshRow", jobject(nullptr), [&] { return zvrt_array_object(array, row); });
        if (zvrt_exception_pending())
            ReportException(kArrayFailure);
        // After a failed read the element is null and the row is inserted with empty cells, which
        // keeps the rows below in step with their array indexes.
        InsertRow(row, element);
    }
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    SetCurrentIndex(remembered);
}
