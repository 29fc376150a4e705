// The designer windows of placed widgets: made from the widget's items as the run time makes the
// kind's window, filled like it (list-view columns, tabs, the grid's rows and columns), but
// subclassed so that the mouse goes to the design surface, and buttons of a colour of their own
// painted by the designer.
#include "CZVWidget.h"

#include "CAbstractWidget.h"
#include "CDisplayableClass.h"
#include "ExpressionReaders.h"
#include "FormLayout.h"
#include "GTKWindow.h"
#include "PropertyIds.h"
#include "TextFit.h"
#include "Utilities.h"
#include "WidgetColours.h"
#include "WidgetKind.h"

#include "CGdiObject.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

using namespace zvid;

namespace {

constexpr const char* kRespProperty = "Resp";
constexpr DWORD kOwnerDrawnFlag = 0x8;
constexpr DWORD kListViewDesignerStyle =
    LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE;

bool IsListBox(int sign) {
    return sign == zvkind::Listbox || sign == zvkind::ListboxInt;
}

// A combo box made with a scroll bar hands it to its list and keeps none itself: setting it later
// looks the same, so the window is not made again for it.
DWORD RestyledLive(int sign) {
    const bool combo =
        sign == zvkind::Combobox || sign == zvkind::ComboboxInt || sign == zvkind::EnumCombobox;
    return combo ? static_cast<DWORD>(WS_VSCROLL) : 0;
}

// The designer shows every window, whatever the item says.
DWORD DesignerStyle(DWORD style) {
    return style | WS_CHILD | WS_VISIBLE;
}

// The window's styles and caption are set only when they differ: each setting is a round of
// messages to the window, and a widget moved applies its unchanged properties again.
bool SetStyleIfChanged(HWND window, int index, DWORD style) {
    if (static_cast<DWORD>(::GetWindowLongPtrA(window, index)) == style)
        return false;
    ::SetWindowLongPtrA(window, index, static_cast<LONG_PTR>(style));
    return true;
}

void SetTextIfChanged(HWND window, const char* text) {
    const int length = ::GetWindowTextLengthA(window);
    std::string current(static_cast<size_t>(length) + 1, '\0');
    current.resize(static_cast<size_t>(std::max(0, ::GetWindowTextA(window, &current[0], length + 1))));
    if (current != text)
        ::SetWindowTextA(window, text);
}

// The font the widget's items describe; false when they name no face.
bool ReadLogFont(stobject* node, LOGFONTA& logFont) {
    stobject* font = PropertyServer::GetProp3(node, Properties, Window, Font);
    stobject* face = font ? PropertyServer::GetProp(font, FontName) : nullptr;
    if (!face)
        return false;
    MakeLogFont(logFont, PropertyServer::GetPropStr(face),
                PropertyServer::GetPropIntDef(PropertyServer::GetProp(font, Size), 8),
                PropertyServer::GetPropIntDef(PropertyServer::GetProp(font, Style), 0));
    return true;
}

bool IsFontOf(HFONT font, const LOGFONTA& logFont) {
    LOGFONTA made;
    if (!font || ::GetObjectA(font, sizeof made, &made) != sizeof made)
        return false;
    return std::memcmp(&made, &logFont, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strcmp(made.lfFaceName, logFont.lfFaceName) == 0;
}

// The window keeps its font while the items still describe it; otherwise the widget's font is
// made again from them.
void ReplaceFont(HWND window, stobject* node, HFONT& font) {
    LOGFONTA logFont;
    const bool described = ReadLogFont(node, logFont);
    if (described && IsFontOf(font, logFont))
        return;
    if (font) {
        ::DeleteObject(font);
        font = nullptr;
    }
    if (described)
        font = ::CreateFontIndirectA(&logFont);
    if (font)
        ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// Reading a window property is a round trip to the window server under Wine (tens of
// microseconds), and every message of a designer window, every control colour and every owner-drawn
// button of the surface needs the window's widget. So the widgets of marked windows are also kept
// here, set and cleared together with "Resp", which stays what other code sees.
class MarkedWindows {
public:
    void Mark(HWND window, CZVUsedWidget* widget) {
        ::SetPropA(window, kRespProperty, widget);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_widgets[window] = widget;
    }
    void Unmark(HWND window, const CZVUsedWidget* widget) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_widgets.find(window);
        if (found == m_widgets.end() || found->second != widget)
            return;
        ::RemovePropA(window, kRespProperty);
        m_widgets.erase(found);
    }
    CZVUsedWidget* Find(HWND window) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_widgets.find(window);
        return found == m_widgets.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HWND, CZVUsedWidget*> m_widgets;
};

MarkedWindows& Marked() {
    static MarkedWindows* marked = new MarkedWindows; // outlives the widgets deleted at process exit
    return *marked;
}

bool IsMouseMessage(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
        return true;
    default:
        return false;
    }
}

// A value reference's text: a literal's value or the dotted path of the feature chain.
std::string ReferenceText(stobject* reference) {
    if (PropertyServer::GetPropCharDef(PropertyServer::GetProp(reference, FeatureKind), 0) == 'L') {
        stobject* value = PropertyServer::GetProp(reference, Value);
        return value ? zvf_get_simple_item_value(value) : "";
    }
    return GetFeaturePath(reference).get();
}

void CompleteColumnFormat(stobject* column) {
    stobject* format = PropertyServer::GetOrAddProp(column, FormatStr, OrderedTag);
    stobject* typeItem = PropertyServer::GetProp(column, Type);
    const char* type = typeItem ? zvf_get_prop_str(typeItem) : nullptr;
    if (type && std::string(type) == "BOOLEAN")
        itemlayout::CompleteBooleanFormat(column);
    else if (!PropertyServer::GetProp(format, Callback))
        itemlayout::AppendLiteral(format, OrderedTag, StringTag, "");
}

stobject* LastLink(stobject* chain) {
    while (stobject* inner = PropertyServer::GetProp(chain, Callback))
        chain = inner;
    return chain;
}

template <class Each> void ForEachChild(stobject* container, Each each) {
    if (!container)
        return;
    int index = 0;
    for (int pos = zvf_get_first_prop_position(container); pos;
         pos = zvf_get_next_prop_position(container, pos))
        each(zvf_item_by_position(container, pos), index++);
}

} // namespace

DWORD CZVUsedWidget::ReadStyle(bool clearVisible) {
    DWORD style = static_cast<DWORD>(GetPropIntDef(GetProp3(m_pNode, Properties, Window, Style), 0));
    if (clearVisible)
        style &= ~static_cast<DWORD>(WS_VISIBLE);
    if (m_nItemSign == zvkind::Button && (style & kOwnerDrawnFlag))
        style |= BS_OWNERDRAW;
    return style;
}

void CZVUsedWidget::CreateWidgetWindow(HWND parent) {
    if (GetChildCount() > 0) {
        CreateChildWindows(parent);
        return;
    }
    LoadRect();
    const DWORD style = ReadStyle(true);
    const DWORD exStyle =
        static_cast<DWORD>(GetPropIntDef(GetProp3(m_pNode, Properties, Window, ExStyle), 0));
    CAbstractWidget* kind = m_pDefinition->GetKind();
    LoadFeatureText();
    m_hWnd = ::CreateWindowExA(exStyle, kind ? kind->GetWindowClass() : nullptr, GetCaptionText(),
                               style | WS_CHILD, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(),
                               parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    if (!m_hWnd)
        return;
    m_dwMadeStyle = style;
    m_dwMadeExStyle = exStyle;
    Marked().Mark(m_hWnd, this);
    m_pSavedWindowProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(
        m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CZVUsedWidget::WidgetWindowProc)));
    if (HFONT font = GetWidgetFont())
        ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    RefillByKind();
    if (m_nItemSign == zvkind::ListView)
        ListView_SetExtendedListViewStyle(m_hWnd, kListViewDesignerStyle);
    if (IsListBox(m_nItemSign))
        ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style | WS_CHILD));
    m_dwClassOwnedStyle = style & ~static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
    m_dwClassOwnedExStyle = exStyle & ~static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
    m_dwClassAddedExStyle = static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)) & ~exStyle;
    ::ShowWindow(m_hWnd, SW_SHOW);
    if (IsListBox(m_nItemSign)) {
        ApplyProperties();
        ApplyProperties();
        ::ShowWindow(m_hWnd, SW_SHOW);
    }
}

void CZVUsedWidget::ApplyProperties() {
    FollowKind();
    if (!m_hWnd)
        return;
    const DWORD exStyle =
        static_cast<DWORD>(GetPropIntDef(GetProp3(m_pNode, Properties, Window, ExStyle), 0));
    if (((ReadStyle(true) ^ m_dwMadeStyle) & ~RestyledLive(m_nItemSign)) != 0 || exStyle != m_dwMadeExStyle) {
        MakeWindowAgain();
        return;
    }
    const DWORD style = ReadStyle(false);
    if (m_hBrush) {
        ::DeleteObject(m_hBrush);
        m_hBrush = nullptr;
    }
    GetBackgroundBrush();
    const bool restyled =
        SetStyleIfChanged(m_hWnd, GWL_EXSTYLE, (exStyle & ~m_dwClassOwnedExStyle) | m_dwClassAddedExStyle) |
        SetStyleIfChanged(m_hWnd, GWL_STYLE, DesignerStyle(style) & ~m_dwClassOwnedStyle);
    SetTextIfChanged(m_hWnd, GetCaptionText());
    ReplaceFont(m_hWnd, m_pNode, m_hFont);
    // The frame is worked out again after a change of style, and always for a list box, whose
    // window is made by applying its properties for that; otherwise a repaint shows the colours.
    if (restyled || IsListBox(m_nItemSign))
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    else
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    RefillByKind();
}

// Most window classes read their own style bits only when the window is made (a check box's
// push-like look, an edit's alignment, a combo box's type, a list box's bits, a static's sunken
// edge, a date picker's spin buttons), and some draw nothing of a style set later: a window whose
// styles changed is made again from the items, where it stood among its siblings.
void CZVUsedWidget::MakeWindowAgain() {
    const HWND parent = ::GetParent(m_hWnd);
    const HWND above = ::GetWindow(m_hWnd, GW_HWNDPREV);
    DestroyDesignerWindow();
    CreateWidgetWindow(parent);
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, above ? above : HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CZVUsedWidget::RefillByKind() {
    switch (m_nItemSign) {
    case zvkind::ListView:
        FillListViewColumns();
        break;
    case zvkind::Tabs:
        FillTabs();
        break;
    case zvkind::SubWindow:
        // The same window class as the tabs: a sub-window shows the box without them.
        TabCtrl_DeleteAllItems(m_hWnd);
        break;
    case zvkind::SplittedArea:
        FillGrid();
        break;
    default:
        break;
    }
}

void CZVUsedWidget::DestroyDesignerWindow() {
    if (m_hWnd) {
        const HWND window = m_hWnd;
        ::DestroyWindow(window);
        // In test mode the window had its own procedure, which leaves the mark to the widget.
        Marked().Unmark(window, this);
    }
    m_hWnd = nullptr;
}

CZVUsedWidget* CZVUsedWidget::FromWindow(HWND window) {
    return window ? Marked().Find(window) : nullptr;
}

HFONT CZVUsedWidget::GetWidgetFont() {
    if (m_hFont)
        return m_hFont;
    LOGFONTA logFont;
    if (!ReadLogFont(m_pNode, logFont))
        return nullptr;
    m_hFont = ::CreateFontIndirectA(&logFont);
    return m_hFont;
}

void CZVUsedWidget::SizeToFit(bool both) {
    LOGFONTA logFont;
    if (!m_hWnd || !ReadLogFont(m_pNode, logFont))
        return;
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    const CSize size = GetTextSize(CWnd::FromHandle(m_hWnd), &font, GetCaptionText());
    if (size.cx == 0 && size.cy == 0)
        return;
    SetSize(WidthToShowText(m_hWnd, size.cx), both ? size.cy : m_rect.Height());
}

void CZVUsedWidget::FillListViewColumns() {
    if (!m_hWnd)
        return;
    while (ListView_DeleteColumn(m_hWnd, 0)) {
    }
    ForEachChild(GetProp3(m_pNode, Properties, ListViewGroup, Columns), [this](stobject* column, int index) {
        stobject* title = GetProp2(column, Title, Callback);
        std::string caption = title ? ReferenceText(title) : "???";
        CompleteColumnFormat(column);
        LVCOLUMNA entry{};
        entry.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        entry.fmt = LVCFMT_CENTER;
        entry.cx = GetPropIntDef(GetProp(column, Width), 0);
        entry.pszText = caption.data();
        entry.iSubItem = index;
        ::SendMessageA(m_hWnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index + 1),
                       reinterpret_cast<LPARAM>(&entry));
    });
}

void CZVUsedWidget::SetColumnWidth(int position, int width) {
    stobject* columns = GetProp3(m_pNode, Properties, ListViewGroup, Columns);
    stobject* column = columns ? zvf_item_by_position(columns, position) : nullptr;
    if (!column)
        return;
    if (stobject* item = GetProp(column, Width))
        zvf_set_prop_int(item, width);
    else
        itemlayout::AddInt(column, Width, width);
}

void CZVUsedWidget::FillTabs() {
    if (!m_hWnd)
        return;
    while (TabCtrl_DeleteItem(m_hWnd, 0)) {
    }
    ForEachChild(GetProp3(m_pNode, Properties, TabsGroup, Children), [this](stobject* page, int index) {
        std::string text = "???";
        if (stobject* chain = GetProp(page, Callback)) {
            stobject* signature = GetProp(LastLink(chain), Signature);
            text = signature ? GetPropStr(signature) : "";
        } else if (CDisplayableClass* formClass = m_pForm->GetClass()) {
            CZVDefaultWidget* shown = formClass->FindFormById(GetPropIntDef(GetProp(page, FormGroup), 0));
            if (shown)
                text = static_cast<const char*>(shown->GetCaptionText());
        }
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = text.data();
        ::SendMessageA(m_hWnd, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    });
}

void CZVUsedWidget::FillGrid() {
    if (!m_hWnd)
        return;
    const int columns = static_cast<int>(::SendMessageA(m_hWnd, GTKM_GETCOLUMNCOUNT, 0, 0));
    const int rows = static_cast<int>(::SendMessageA(m_hWnd, GTKM_GETROWCOUNT, 0, 0));
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            GTKCell cell{column, row};
            HWND occupant = reinterpret_cast<HWND>(
                ::SendMessageA(m_hWnd, GTKM_CLEARCELL, 0, reinterpret_cast<LPARAM>(&cell)));
            if (occupant)
                ::DestroyWindow(occupant);
        }
    while (::SendMessageA(m_hWnd, GTKM_REMOVEROW, 0, 0)) {
    }
    while (::SendMessageA(m_hWnd, GTKM_REMOVECOLUMN, 0, 0)) {
    }
    const struct {
        int sign;
        UINT replaceFirst;
        UINT append;
    } directions[] = {{SplitterRows, GTKM_SETROW, GTKM_APPENDROW},
                      {SplitterColumns, GTKM_SETCOLUMN, GTKM_APPENDCOLUMN}};
    for (const auto& direction : directions)
        ForEachChild(GetProp(m_pNode, direction.sign), [this, &direction](stobject* entry, int index) {
            GTKPane pane{GetPropIntDef(GetProp(entry, PaneMinSize), 0),
                         GetPropIntDef(GetProp(entry, PaneSize), 0), -1};
            ::SendMessageA(m_hWnd, index == 0 ? direction.replaceFirst : direction.append, 0,
                           reinterpret_cast<LPARAM>(&pane));
        });
}

void CZVUsedWidget::DrawButton(const DRAWITEMSTRUCT* draw) {
    const int colour =
        GetPropIntDef(GetProp3(m_pNode, Properties, Window, Color), itemlayout::kDefaultColour);
    HDC dc = draw->hDC;
    RECT rect = draw->rcItem;
    const bool focused = (draw->itemState & ODS_FOCUS) != 0;
    const bool pressed = (draw->itemState & ODS_SELECTED) != 0;
    if (focused) {
        ::MoveToEx(dc, rect.left, rect.top, nullptr);
        ::LineTo(dc, rect.right - 1, rect.top);
        ::LineTo(dc, rect.right - 1, rect.bottom - 1);
        ::LineTo(dc, rect.left, rect.bottom - 1);
        ::LineTo(dc, rect.left, rect.top);
        ::InflateRect(&rect, -1, -1);
    }
    ::DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, pressed ? (BF_RECT | BF_FLAT) : BF_RECT);
    ::InflateRect(&rect, -2, -2);
    ::FillRect(dc, &rect, IsDefaultColour(colour) ? ::GetSysColorBrush(COLOR_BTNFACE) : GetBackgroundBrush());
    ::InflateRect(&rect, -1, -1);
    if (focused)
        ::DrawFocusRect(dc, &rect);
    if (!(draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    const DWORD style = ReadStyle(false);
    UINT format = DT_NOCLIP;
    if (!(style & BS_MULTILINE))
        format |= DT_SINGLELINE;
    switch (style & 0xC00) {
    case 0x400:
        break;
    case 0x800:
        format |= DT_BOTTOM;
        break;
    default:
        format |= DT_VCENTER;
    }
    switch (style & 0x300) {
    case 0x100:
        break;
    case 0x200:
        format |= DT_RIGHT;
        break;
    default:
        format |= DT_CENTER;
    }
    if (style & BS_MULTILINE)
        format |= DT_WORDBREAK;
    ::InflateRect(&rect, -2, -2);
    if (pressed)
        ::OffsetRect(&rect, 2, 2);
    CString caption = GetCaptionText();
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    if (draw->itemState & ODS_DISABLED) {
        RECT shadow = rect;
        ::OffsetRect(&shadow, 2, 2);
        const COLORREF old = ::SetTextColor(dc, RGB(255, 255, 255));
        ::DrawTextA(dc, caption, -1, &shadow, format);
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
        ::DrawTextA(dc, caption, -1, &rect, format);
        ::SetTextColor(dc, old);
    } else {
        ::DrawTextA(dc, caption, -1, &rect, format);
    }
    ::SetBkMode(dc, oldMode);
}

LRESULT CALLBACK CZVUsedWidget::WidgetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CZVUsedWidget* widget = FromWindow(window);
    if (!widget)
        return 1;
    WNDPROC saved = widget->m_pSavedWindowProc;
    if (message == WM_DESTROY) {
        // The control gets its own procedure back to release what it holds, and the widget forgets
        // the window, so that no later call reaches a handle that may name another window by then.
        Marked().Unmark(window, widget);
        ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
        if (widget->m_hWnd == window)
            widget->m_hWnd = nullptr;
        return ::CallWindowProcA(saved, window, message, wParam, lParam);
    }
    if (IsMouseMessage(message)) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        HWND parent = ::GetParent(window);
        ::MapWindowPoints(window, parent, &point, 1);
        ::SendMessageA(parent, message, wParam,
                       MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return 1;
    }
    return ::CallWindowProcA(saved, window, message, wParam, lParam);
}
