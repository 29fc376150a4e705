// The menus of the menu editor: building and laying out their entries, the selection and the
// keys that move it, deleting entries, and dragging them within and between menus.
#include "CPopUpItem.h"

#include "CDataItem.h"
#include "CEntryItem.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CMenuBar.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "DesignerDrawing.h"
#include "DragDropIds.h"
#include "FormEditorIds.h"
#include "MenuEditorIds.h"
#include "ReleaseAnchors.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

namespace {

constexpr DWORD kMenuStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SS_NOTIFY;
constexpr UINT kMenuId = 0xFFFF;
constexpr UINT kEscapeScanCode = 1;

void ShowDragCursor(UINT id) {
    ::SetCursor(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

} // namespace

CEntryItem* CPopUpItem::s_pSelected = nullptr;
CEntryItem* CPopUpItem::s_pDragged = nullptr;
int CPopUpItem::s_bNoDrag = 1;
std::vector<CDataItem*> CPopUpItem::s_dragPath;

BEGIN_MESSAGE_MAP(CPopUpItem, CStatic)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CPopUpItem::CPopUpItem(int x, int y, CWnd* owner, CPopUpItem* parent, CDataItem* data, int horizontal)
    : m_rect(x, y, x, y), m_pOwner(owner), m_pParent(parent), m_bHorizontal(horizontal), m_pData(data) {
    Create("", horizontal ? kMenuStyle : kMenuStyle | WS_DLGFRAME, m_rect, owner, kMenuId);
    if (!horizontal)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (CDataItem* child : data->GetChildren())
        CreateEntryWindow(child, GetEntryCount());
    SameWidth();
    Layout(-1);
    ShowWindow(SW_SHOW);
}

CPopUpItem::~CPopUpItem() {
    m_entries.clear();
    CloseChild();
    DestroyWindow();
}

void CPopUpItem::CreateEntryWindow(CDataItem* data, int index) {
    auto entry = std::make_unique<CEntryItem>(this, data);
    entry->CreateEntry();
    m_entries.insert(m_entries.begin() + index, std::move(entry));
}

void CPopUpItem::RemoveEntryWindow(CEntryItem* entry) {
    m_entries.erase(m_entries.begin() + IndexOf(entry));
}

CEntryItem* CPopUpItem::GetEntry(int index) const {
    return index >= 0 && index < GetEntryCount() ? m_entries[index].get() : nullptr;
}

int CPopUpItem::IndexOf(const CEntryItem* entry) const {
    for (int i = 0; i < GetEntryCount(); ++i)
        if (m_entries[i].get() == entry)
            return i;
    return -1;
}

CEntryItem* CPopUpItem::FindEntry(const CDataItem* data) const {
    for (const auto& entry : m_entries)
        if (entry->GetData() == data)
            return entry.get();
    return nullptr;
}

CEntryItem* CPopUpItem::GetOpener() const {
    return m_pChild ? FindEntry(m_pChild->GetData()) : nullptr;
}

CPopUpItem* CPopUpItem::GetRootMenu() {
    CPopUpItem* menu = this;
    while (menu->m_pParent)
        menu = menu->m_pParent;
    return menu;
}

CDataItem* CPopUpItem::GetSelectedItem() {
    return s_pSelected ? s_pSelected->GetData() : nullptr;
}

void CPopUpItem::ForgetEntry(CEntryItem* entry) {
    if (s_pSelected == entry)
        s_pSelected = nullptr;
    if (s_pDragged == entry)
        ResetDrag();
}

void CPopUpItem::ResetDrag() {
    s_pDragged = nullptr;
    s_dragPath.clear();
    s_bNoDrag = 1;
}

// Layout.

void CPopUpItem::Measure() {
    for (const auto& entry : m_entries)
        entry->SetSize(entry->MeasureSize());
}

void CPopUpItem::SameWidth() {
    if (m_bHorizontal)
        return;
    int widest = 0;
    for (const auto& entry : m_entries)
        widest = std::max(widest, static_cast<int>(entry->GetSize().cx));
    for (const auto& entry : m_entries)
        entry->SetSize(CSize(widest, entry->GetSize().cy));
}

namespace {

// The corner of the entry a submenu hangs from, in the owner's client coordinates.
CPoint AnchorOf(const CRect& menu, const CEntryItem* entry) {
    return menu.TopLeft() +
           CSize(entry->GetPosition().x + entry->GetSize().cx, entry->GetPosition().y + entry->GetSize().cy);
}

} // namespace

void CPopUpItem::Layout(int x) {
    const int oldHeight = m_rect.Height();
    CRect client;
    m_pOwner->GetClientRect(&client);
    CEntryItem* opener = GetOpener();
    CPoint anchor = opener ? AnchorOf(m_rect, opener) : CPoint();
    if (x >= 0)
        anchor.x = x;
    if (m_bHorizontal) {
        m_rect = CRect(m_rect.TopLeft(),
                       CSize(client.Width(), CMenuBar::Metrics().textHeight + 2 * MenuMetrics::kGap));
    } else {
        const int first = m_entries.empty() ? 0 : m_entries.front()->GetSize().cx;
        m_rect = CRect(m_rect.TopLeft(),
                       CSize(first + 2 * MenuMetrics::kGap + 2 * ::GetSystemMetrics(SM_CXDLGFRAME),
                             MenuMetrics::kGap + 2 * ::GetSystemMetrics(SM_CYDLGFRAME)));
    }
    PlaceEntries(client.Width());
    MoveWindow(m_rect);
    if (opener) {
        const CPoint moved = AnchorOf(m_rect, opener);
        m_pChild->MoveChain(moved.x - anchor.x, moved.y - anchor.y);
    }
    for (const auto& entry : m_entries)
        entry->Invalidate();
    if (m_bHorizontal && m_rect.Height() != oldHeight)
        m_pOwner->PostMessage(WM_COMMAND, ID_FIT_HEIGHT, 0);
}

// A submenu stacks its entries; the bar sets them side by side and wraps into rows.
void CPopUpItem::PlaceEntries(int ownerWidth) {
    const int rowStep = MenuMetrics::kGap + CMenuBar::Metrics().textHeight;
    CPoint cursor = m_bHorizontal ? CPoint(MenuMetrics::kBarGap, MenuMetrics::kGap)
                                  : CPoint(MenuMetrics::kGap, MenuMetrics::kGap);
    for (const auto& entry : m_entries) {
        const CSize size = entry->GetSize();
        if (!m_bHorizontal) {
            entry->Place(cursor.x, cursor.y);
            cursor.y += MenuMetrics::kGap + size.cy;
            m_rect.bottom += MenuMetrics::kGap + size.cy;
            continue;
        }
        if (cursor.x > MenuMetrics::kBarGap && cursor.x + size.cx > ownerWidth) {
            cursor = CPoint(MenuMetrics::kBarGap, cursor.y + rowStep);
            m_rect.bottom += rowStep;
        }
        entry->Place(cursor.x, cursor.y);
        cursor.x += size.cx + MenuMetrics::kBarGap;
    }
}

void CPopUpItem::MoveChain(int dx, int dy) {
    for (CPopUpItem* menu = this; menu; menu = menu->m_pChild) {
        menu->m_rect.OffsetRect(dx, dy);
        menu->MoveWindow(menu->m_rect);
    }
}

// Opening and selecting.

void CPopUpItem::OpenChild(CEntryItem* entry) {
    CDataItem* data = entry->GetData();
    if (!(data->GetFlags() & CDataItem::kPopup) || data->GetChildCount() == 0)
        return;
    CPoint at = entry->GetPosition();
    if (m_bHorizontal)
        at.y += entry->GetSize().cy + 1;
    else
        at.x += entry->GetSize().cx + 1;
    at.Offset(m_rect.left, m_rect.top);
    m_pChild = new CPopUpItem(at.x, at.y, m_pOwner, this, data, 0);
}

void CPopUpItem::CloseChild() {
    CPopUpItem* child = m_pChild;
    m_pChild = nullptr;
    delete child;
}

void CPopUpItem::SendOwnerCommand(UINT id) const {
    m_pOwner->SendMessage(WM_COMMAND, id, 0);
}

void CPopUpItem::RepaintParent() {
    if (m_pParent)
        m_pParent->Invalidate();
}

void CPopUpItem::ClearSelection() {
    if (!s_pSelected)
        return;
    CPopUpItem* menu = s_pSelected->GetMenu();
    s_pSelected = nullptr;
    menu->Invalidate();
    SendOwnerCommand(ID_CLEAR_SELECTION);
}

void CPopUpItem::Select(CEntryItem* entry, bool focus) {
    CloseChild();
    OpenChild(entry);
    if (s_pSelected != entry) {
        if (s_pSelected && s_pSelected->GetMenu() != this)
            s_pSelected->GetMenu()->Invalidate();
        s_pSelected = entry;
        SendOwnerCommand(ID_CLEAR_SELECTION);
    }
    RepaintParent();
    Invalidate();
    if (focus)
        entry->SetFocus();
}

void CPopUpItem::CloseAll() {
    if (!s_pSelected) {
        CloseChild();
        return;
    }
    CPopUpItem* bar = s_pSelected->GetMenu()->GetRootMenu();
    bar->CloseChild();
    bar->ClearSelection();
    bar->Invalidate();
}

void CPopUpItem::OnEntryClick(CEntryItem* entry) {
    if (s_pSelected != entry)
        Select(entry, true);
}

void CPopUpItem::OpenProperties(CEntryItem* entry) {
    if (s_pSelected != entry)
        Select(entry, true);
    SendOwnerCommand(ID_SHOW_PROPERTIES);
}

void CPopUpItem::OnEnterKey(CEntryItem* entry) {
    if (s_pSelected == entry)
        SendOwnerCommand(ID_SHOW_PROPERTIES);
}

// Editing.

void CPopUpItem::MarkModified() const {
    if (auto* editor = dynamic_cast<CFormEditWnd*>(m_pOwner))
        editor->GetSurface()->MarkModified();
}

// Actions elsewhere that refer to an anchor in the entry's actions lose those references with it.
void CPopUpItem::ReleaseEntryItems(CDataItem* data) const {
    auto* editor = dynamic_cast<CFormEditWnd*>(m_pOwner);
    CResourceProject* project = editor && editor->GetForm() ? editor->GetForm()->GetProject() : nullptr;
    if (project)
        ReleaseAnchors(data->GetItem(), project->GetBase(), project->GetFormRoot());
}

// The entry after the deleted one is selected next; where that is the placeholder (the deleted
// one was the menu's last real entry), the one before it.
void CPopUpItem::DeleteEntry(CEntryItem* entry) {
    CDataItem* data = entry->GetData();
    if (data->IsPlaceholder())
        return;
    CloseChild();
    const bool hadSelection = s_pSelected != nullptr;
    ClearSelection();
    const int index = IndexOf(entry);
    CEntryItem* next = GetEntry(index + 1);
    if (!next || (next->GetData()->IsPlaceholder() && index > 0))
        next = GetEntry(index - 1);
    ReleaseEntryItems(data);
    m_pData->RemoveChild(data);
    zvf_delete_property(data->GetItem());
    delete data;
    RemoveEntryWindow(entry);
    Measure();
    SameWidth();
    Layout(-1);
    Invalidate();
    MarkModified();
    if (hadSelection && next)
        Select(next, true);
}

// A placeholder that got a caption or flags becomes a real entry and a new placeholder follows it;
// an entry that became a submenu shows the entries its items already hold, else a placeholder.
void CPopUpItem::UpdateSelectedEntry() {
    CEntryItem* entry = s_pSelected;
    if (!entry || entry->GetMenu() != this)
        return;
    CDataItem* data = entry->GetData();
    if (data->IsPlaceholder()) {
        data->SetPlaceholder(false);
        CreateEntryWindow(m_pData->AddSeparator(), GetEntryCount());
    }
    const bool popup = (data->GetFlags() & CDataItem::kPopup) != 0;
    if (popup && data->GetChildCount() == 0) {
        data->LoadChildren();
        if (data->GetChildCount() == 0)
            data->AddSeparator();
    } else if (!popup && data->GetChildCount() > 0) {
        data->DeleteChildren();
    }
    CloseChild();
    Measure();
    SameWidth();
    Layout(-1);
    Select(entry, false);
    MarkModified();
}

// Keys. A selection in another menu may close this one: nothing touches it afterwards.

void CPopUpItem::MoveUp(CEntryItem* entry) {
    if (s_pDragged || m_bHorizontal)
        return;
    const int index = IndexOf(entry);
    if (index > 0)
        Select(GetEntry(index - 1), true);
    else if (m_pParent)
        m_pParent->Select(m_pParent->GetOpener(), true);
}

void CPopUpItem::MoveDown(CEntryItem* entry) {
    if (s_pDragged)
        return;
    if (m_bHorizontal) {
        if (m_pChild && m_pChild->GetEntry(0))
            m_pChild->Select(m_pChild->GetEntry(0), true);
        return;
    }
    if (CEntryItem* next = GetEntry(IndexOf(entry) + 1))
        Select(next, true);
}

void CPopUpItem::MoveLeft(CEntryItem* entry) {
    if (s_pDragged)
        return;
    if (m_bHorizontal) {
        if (CEntryItem* previous = GetEntry(IndexOf(entry) - 1))
            Select(previous, true);
        return;
    }
    if (!m_pParent)
        return;
    if (m_pParent->IsHorizontal())
        SelectInParentBar(-1);
    else
        m_pParent->Select(m_pParent->GetOpener(), true);
}

void CPopUpItem::MoveRight(CEntryItem* entry) {
    if (s_pDragged)
        return;
    if (m_bHorizontal) {
        if (CEntryItem* next = GetEntry(IndexOf(entry) + 1))
            Select(next, true);
        return;
    }
    if (m_pChild && m_pChild->GetEntry(0)) {
        m_pChild->Select(m_pChild->GetEntry(0), true);
        return;
    }
    CPopUpItem* bar = GetRootMenu();
    if (bar->IsHorizontal() && bar->GetOpener())
        if (CEntryItem* next = bar->GetEntry(bar->IndexOf(bar->GetOpener()) + 1))
            bar->Select(next, true);
}

// From a submenu of the bar, the bar entry beside the one that opened it.
void CPopUpItem::SelectInParentBar(int step) {
    CEntryItem* opener = m_pParent->GetOpener();
    if (CEntryItem* beside = opener ? m_pParent->GetEntry(m_pParent->IndexOf(opener) + step) : nullptr)
        m_pParent->Select(beside, true);
}

// Mouse and painting.

void CPopUpItem::OnLButtonDown(UINT, CPoint) {
    if (m_bHorizontal)
        CloseAll();
    Default();
}

void CPopUpItem::OnKeyDown(UINT, UINT, UINT nFlags) {
    if ((nFlags & 0xFF) == kEscapeScanCode && s_pDragged && s_pDragged->GetMenu() == this)
        CancelDrag();
    else
        Default();
}

void CPopUpItem::OnPaint() {
    CPaintDC dc(this);
    const MenuMetrics& metrics = CMenuBar::Metrics();
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, metrics.menuColour);
    if (m_bHorizontal)
        dc.DrawEdge(client, EDGE_ETCHED, BF_BOTTOM);
    if (s_pSelected && s_pSelected->GetMenu() == this) {
        DrawHatchedFrame(dc, s_pSelected->GetEntryRect());
    }
}

// Dragging.

void CPopUpItem::BeginDrag(CEntryItem* entry) {
    ClearSelection();
    RepaintParent();
    CloseChild();
    SetCapture();
    ShowDragCursor(IDC_MENU_DRAG);
    s_pDragged = entry;
    s_bNoDrag = 0;
    s_dragPath.clear();
    for (CPopUpItem* menu = this; menu; menu = menu->m_pParent)
        s_dragPath.insert(s_dragPath.begin(), menu->m_pData);
    s_dragPath.push_back(m_pData->GetPrevChild(entry->GetData()));
    s_dragPath.push_back(entry->GetData());
    Invalidate();
    entry->Invalidate();
    SetFocus();
}

void CPopUpItem::OnMouseMove(UINT, CPoint point) {
    if (!s_pDragged || CWnd::GetCapture() != this)
        return;
    CPoint screen = point;
    ClientToScreen(&screen);
    CPopUpItem* target = MenuUnderCursor(screen);
    if (!target) {
        ShowDragCursor(IDC_NODROP);
    } else if (target == this) {
        ShowDragCursor(IDC_MENU_DRAG);
        DragWithin(screen);
        OpenHovered(screen);
    } else if (!s_pDragged->GetData()->IsPlaceholder()) {
        DragInto(target, screen);
    }
}

CPopUpItem* CPopUpItem::MenuUnderCursor(CPoint screen) {
    std::vector<CPopUpItem*> candidates;
    if (m_pChild)
        candidates.push_back(m_pChild);
    for (CPopUpItem* menu = this; menu; menu = menu->m_pParent)
        candidates.push_back(menu);
    for (CPopUpItem* menu : candidates) {
        CRect window;
        menu->GetWindowRect(&window);
        if (window.PtInRect(screen))
            return menu;
    }
    return nullptr;
}

int CPopUpItem::InsertionIndex(CPoint screen) const {
    CPoint client = screen;
    ScreenToClient(&client);
    if (m_bHorizontal)
        return RowInsertionIndex(client);
    int index = 0;
    for (const auto& entry : m_entries)
        if (entry->GetPosition().y + entry->GetSize().cy / 2 < client.y)
            ++index;
    return index;
}

// The row under the point, rows being divided halfway between them; then its entries left of it.
int CPopUpItem::RowInsertionIndex(CPoint client) const {
    const int rowHeight = CMenuBar::Metrics().textHeight;
    int rowFirst = 0;
    for (int i = 1; i < GetEntryCount(); ++i) {
        const int rowTop = m_entries[i]->GetPosition().y;
        if (rowTop == m_entries[i - 1]->GetPosition().y)
            continue;
        if (client.y < (m_entries[i - 1]->GetPosition().y + rowHeight + rowTop) / 2)
            break;
        rowFirst = i;
    }
    int index = rowFirst;
    for (int i = rowFirst;
         i < GetEntryCount() && m_entries[i]->GetPosition().y == m_entries[rowFirst]->GetPosition().y; ++i)
        if (m_entries[i]->GetPosition().x + m_entries[i]->GetSize().cx / 2 < client.x)
            ++index;
    return index;
}

void CPopUpItem::DragWithin(CPoint screen) {
    const int index = InsertionIndex(screen);
    const int current = IndexOf(s_pDragged);
    if (index == current || index == current + 1)
        return;
    MoveEntryTo(s_pDragged, index);
    CloseChild();
    Layout(-1);
    MarkModified();
}

// Puts the entry, of this menu or another, before the one at the index of this menu.
void CPopUpItem::MoveEntryTo(CEntryItem* entry, int index) {
    CEntryItem* after = GetEntry(index - 1);
    CPopUpItem* source = entry->GetMenu();
    const int from = source->IndexOf(entry);
    std::unique_ptr<CEntryItem> owned = std::move(source->m_entries[from]);
    source->m_entries.erase(source->m_entries.begin() + from);
    CDataItem* data = entry->GetData();
    source->m_pData->RemoveChild(data);
    if (after) {
        m_pData->InsertAfter(data, after->GetData());
        m_entries.insert(m_entries.begin() + IndexOf(after) + 1, std::move(owned));
    } else {
        m_pData->InsertFirst(data);
        m_entries.insert(m_entries.begin(), std::move(owned));
    }
    if (source != this)
        entry->MoveToMenu(this);
}

void CPopUpItem::OpenHovered(CPoint screen) {
    if (s_pDragged->GetData()->IsPlaceholder())
        return;
    CPoint client = screen;
    ScreenToClient(&client);
    for (const auto& entry : m_entries) {
        if (entry.get() == s_pDragged || !entry->GetEntryRect().PtInRect(client))
            continue;
        if (!m_pChild || m_pChild->GetData() != entry->GetData()) {
            CloseChild();
            OpenChild(entry.get());
        }
        return;
    }
}

void CPopUpItem::DragInto(CPopUpItem* target, CPoint screen) {
    target->MoveEntryTo(s_pDragged, target->InsertionIndex(screen));
    for (CPopUpItem* menu : {this, target}) {
        menu->Measure();
        menu->SameWidth();
        menu->Layout(-1);
    }
    MarkModified();
    target->SetCapture();
    target->SetFocus();
    CPoint client = screen;
    target->ScreenToClient(&client);
    target->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

void CPopUpItem::OnLButtonUp(UINT, CPoint point) {
    if (!s_pDragged || CWnd::GetCapture() != this) {
        Default();
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect window;
    GetWindowRect(&window);
    if (window.PtInRect(screen))
        EndDrag();
    else
        CancelDrag();
}

void CPopUpItem::EndDrag() {
    CEntryItem* entry = s_pDragged;
    ::ReleaseCapture();
    ResetDrag();
    entry->Invalidate();
    Select(entry, true);
}

// The entry goes back where the drag took it from, with the menus above it opened again. The
// menus of the drag may close on the way, this one too: nothing of it is used afterwards.
void CPopUpItem::CancelDrag() {
    CEntryItem* entry = s_pDragged;
    const std::vector<CDataItem*> path = s_dragPath;
    CDataItem* data = entry->GetData();
    CPopUpItem* current = entry->GetMenu();
    CPopUpItem* bar = GetRootMenu();
    ::ReleaseCapture();
    ResetDrag();
    current->m_pData->RemoveChild(data);
    current->RemoveEntryWindow(entry);
    CDataItem* origin = path[path.size() - 3];
    CDataItem* previous = path[path.size() - 2];
    if (previous)
        origin->InsertAfter(data, previous);
    else
        origin->InsertFirst(data);
    bar->CloseChild();
    CPopUpItem* level = bar;
    for (std::size_t i = 1; i + 2 < path.size() && level; ++i) {
        if (CEntryItem* opener = level->FindEntry(path[i]))
            level->OpenChild(opener);
        level = level->m_pChild;
    }
    if (level && level->m_pData == origin && !level->FindEntry(data))
        level->CreateEntryWindow(data, origin->IndexOf(data));
    for (CPopUpItem* menu : {bar, level}) {
        if (!menu)
            continue;
        menu->Measure();
        menu->SameWidth();
        menu->Layout(-1);
    }
    if (CEntryItem* restored = level ? level->FindEntry(data) : nullptr)
        level->Select(restored, true);
}
