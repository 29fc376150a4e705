// The design surface's clipboard, Duplicate and stacking-order commands. The clipboard block may
// have been put there by any program: a block that cannot be read whole pastes nothing.
#include "CFormPanelWnd.h"

#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "WidgetClipboard.h"

#include "zvfileio/zvfileio.h"

namespace {

constexpr const char* kOpenFailed = "Failed to open Clipboard!";
constexpr const char* kNoData = "Failed to get Clipboard data!";
constexpr const char* kNotPlaced = "Failed to put the widgets on the Clipboard!";
constexpr const char* kDamaged = "The widgets on the Clipboard cannot be read; nothing is pasted.";
constexpr const char* kNoMemory = "Not enough memory to copy the widgets.";

std::vector<stobject*> ItemsOf(const std::vector<CZVUsedWidget*>& widgets) {
    std::vector<stobject*> items;
    for (CZVUsedWidget* widget : widgets)
        items.push_back(widget->GetNode());
    return items;
}

} // namespace

void CFormPanelWnd::CopyToClipboard() {
    if (IsEditable() && !m_pSelection->IsEmpty())
        CopySelection();
}

// Returns true only once the system has taken the block, which is what lets Cut delete the
// originals. Until then the block belongs to this method, so each failing path after WriteBlock
// frees it.
bool CFormPanelWnd::CopySelection() {
    CResourceProject* project = m_pForm->GetProject();
    // The block is built before the clipboard is opened, so running out of memory leaves the
    // clipboard untouched. A form without a project passes a null path.
    HGLOBAL block =
        widgetclipboard::WriteBlock(project ? static_cast<const char*>(project->GetPath()) : nullptr,
                                    ItemsOf(m_pSelection->GetWidgets()));
    if (!block) {
        AfxMessageBox(kNoMemory, MB_OK | MB_ICONERROR);
        return false;
    }
    if (!::OpenClipboard(m_hWnd)) {
        ::GlobalFree(block);
        AfxMessageBox(kOpenFailed, MB_OK);
        return false;
    }
    // Once set, the block is the system's; the other formats on the clipboard stay.
    const bool placed = ::SetClipboardData(widgetclipboard::Format(), block) != nullptr;
    ::CloseClipboard();
    // A failed SetClipboardData leaves the block with the caller, so it is freed here. After a
    // success, freeing it would destroy memory the system now owns.
    if (!placed) {
        ::GlobalFree(block);
        AfxMessageBox(kNotPlaced, MB_OK);
    }
    return placed;
}

void CFormPanelWnd::Cut() {
    // Widgets that did not reach the clipboard are not deleted.
    if (IsEditable() && !m_pSelection->IsEmpty() && CopySelection())
        DeleteSelection();
}

// The items read from the block belong to the paste until PlaceCopies takes them over.
void CFormPanelWnd::PasteFromClipboard() {
    CResourceProject* project = m_pForm->GetProject();
    if (!IsEditable() || !project)
        return;
    if (!::OpenClipboard(m_hWnd)) {
        AfxMessageBox(kOpenFailed, MB_OK);
        return;
    }
    // The handle stays the clipboard's: it is never freed here, and it has to be read before
    // CloseClipboard. Afterwards it is only compared with null, to tell a missing block from a
    // damaged one.
    HANDLE block = ::GetClipboardData(widgetclipboard::Format());
    std::vector<stobject*> items;
    const bool whole = block && widgetclipboard::ReadBlock(block, project->GetBase(), items);
    ::CloseClipboard();
    if (!whole) {
        AfxMessageBox(block ? kDamaged : kNoData, block ? MB_OK | MB_ICONERROR : MB_OK);
        return;
    }
    PlaceCopies(items, FALSE, true);
    MarkModified();
    m_pSelection->RefreshAll();
}

// Copies the items directly through CopyItems, so whatever is on the clipboard survives a
// Duplicate.
void CFormPanelWnd::Duplicate() {
    CResourceProject* project = m_pForm->GetProject();
    if (!IsEditable() || m_pSelection->IsEmpty() || !project)
        return;
    std::vector<stobject*> copies;
    if (!widgetclipboard::CopyItems(ItemsOf(m_pSelection->GetWidgets()), project->GetBase(), copies)) {
        AfxMessageBox(kNoMemory, MB_OK | MB_ICONERROR);
        return;
    }
    PlaceCopies(copies, TRUE, false);
    MarkModified();
    m_pSelection->RefreshAll();
}

// Takes over the items: one that the form makes no widget for is deleted here, so callers must not
// delete or reuse them afterwards.
void CFormPanelWnd::PlaceCopies(const std::vector<stobject*>& items, BOOL offset, bool keepInside) {
    std::vector<CZVUsedWidget*> widgets;
    for (stobject* item : items) {
        if (CZVUsedWidget* widget = m_pForm->CreateUsedWidgetFromNode(item, offset))
            widgets.push_back(widget);
        else
            zvf_delete_property(item);
    }
    if (keepInside)
        MoveInside(widgets);
    const bool keepSelection = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    // Only the first Add may drop the old selection. Three copies placed without Shift pass true,
    // false, false; with Shift held all three pass false and join what was selected.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        m_pSelection->Add(widgets[i], i == 0 && !keepSelection, true);
}

void CFormPanelWnd::MoveInside(const std::vector<CZVUsedWidget*>& widgets) {
    if (widgets.empty())
        return;
    // The union starts from a real widget's rectangle, not from an empty one, and grows to enclose
    // the whole group.
    CRect bounds = widgets.front()->GetRect();
    for (CZVUsedWidget* widget : widgets)
        bounds.UnionRect(&bounds, &widget->GetRect());
    CRect visible;
    GetClientRect(&visible);
    if (bounds.left >= visible.left && bounds.top >= visible.top && bounds.right <= visible.right &&
        bounds.bottom <= visible.bottom)
        return;
    // One shift serves the whole group, so the widgets keep their places relative to each other.
    // With bounds.left at 500 the shift is kPasteOffset - 500, which brings the left edge to
    // kPasteOffset. A group larger than the client area still reaches past its right or bottom
    // edge.
    const CPoint shift(CZVWidget::kPasteOffset - bounds.left, CZVWidget::kPasteOffset - bounds.top);
    for (CZVUsedWidget* widget : widgets)
        widget->OffsetBy(shift.x, shift.y);
}

void CFormPanelWnd::BringToFront() {
    Restack(true);
}

void CFormPanelWnd::SendToBack() {
    Restack(false);
}

// Changes three orders that have to agree: the windows on the surface, the items in the form's
// data and the parent's list of children. Widgets are moved one at a time in selection order, so
// that order decides how they end up among themselves.
void CFormPanelWnd::Restack(bool toFront) {
    if (m_bTestMode || m_pSelection->IsEmpty())
        return;
    // The run time makes the windows in child order, so the last child is painted over the others.
    for (CZVUsedWidget* widget : m_pSelection->GetWidgets()) {
        // A widget without a window still has its item and its place in the parent changed.
        if (HWND window = widget->GetWindow())
            ::SetWindowPos(window, toFront ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        zvf_move_prop(widget->GetNode(), toFront ? 0 : 1);
        widget->GetParent()->MoveChild(widget, toFront ? -1 : 0);
    }
    MarkModified();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CFormPanelWnd::OnUpdatePaste(CCmdUI* pCmdUI) {
    // Tests only that the format is present. The block itself is read on paste, which may still
    // refuse it.
    pCmdUI->Enable(IsEditable() && ::IsClipboardFormatAvailable(widgetclipboard::Format()));
}

void CFormPanelWnd::OnUpdateRestack(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bTestMode && !m_pSelection->IsEmpty());
}
