// The design surface as a drop target: a form, or a class feature with the form chosen to show it,
// becomes a widget of the form where the marker stood. A form of the project is placed as the
// library's widget bound to a procedure, which shows that form.
#include "CFormPanelWnd.h"

#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CFormEditWnd.h"
#include "CMainFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVWidget.h"
#include "DroppedFeature.h"
#include "LostCaptions.h"
#include "PreferenceStore.h"
#include "Utilities.h"

namespace {

constexpr int kFormDisplayWidget = 1;

CZVDefaultWidget* PlacedDefinition(CZVDefaultWidget* form, CZVDefaultWidget* dragged) {
    if (!dragged || dragged->IsPredefined())
        return dragged;
    CDisplayableClass* staticControls =
        form->GetProject() ? form->GetProject()->GetStaticControls() : nullptr;
    return staticControls ? staticControls->FindFormById(kFormDisplayWidget) : nullptr;
}

int Snapped(int value, int grid) {
    return grid > 0 ? value - value % grid : value;
}

} // namespace

bool CFormPanelWnd::CanAccept(CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    return IsEditable() && m_hWnd && ::IsWindowEnabled(m_hWnd) && m_pEditor && g_pMainFrame &&
           g_pMainFrame->MDIGetActive() == m_pEditor && dragged && dragged->GetForm();
}

void CFormPanelWnd::DragEnter(int x, int y, CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    CZVDefaultWidget* definition = dragged ? PlacedDefinition(m_pForm, dragged->GetForm()) : nullptr;
    const CRect size = definition ? definition->GetRect() : CRect();
    m_dropMarker.SetRect(0, 0, size.right - size.left + 1, size.bottom - size.top + 1);
    m_bMarkerDrawn = 0;
    PlaceDropMarker(x, y);
}

void CFormPanelWnd::DragOver(int x, int y, CDragData*) {
    if (m_bMarkerDrawn)
        DrawDropMarker();
    PlaceDropMarker(x, y);
    DrawDropMarker();
}

void CFormPanelWnd::DragLeave(int, int, CDragData*) {
    if (m_bMarkerDrawn)
        DrawDropMarker();
}

void CFormPanelWnd::PlaceDropMarker(int x, int y) {
    const PreferenceStore* preferences = PreferenceStore::Get();
    if (preferences && preferences->m_bAlignToGrid) {
        x = Snapped(x, preferences->m_nGridWidth);
        y = Snapped(y, preferences->m_nGridHeight);
    }
    m_dropMarker.OffsetRect(x - m_dropMarker.left, y - m_dropMarker.top);
}

// Drawing the marker a second time at the same place erases it.
void CFormPanelWnd::DrawDropMarker() {
    HDC dc = ::GetDC(m_hWnd);
    if (!dc)
        return;
    const int mode = ::SetROP2(dc, R2_XORPEN);
    ::DrawFocusRect(dc, &m_dropMarker);
    ::SetROP2(dc, mode);
    ::ReleaseDC(m_hWnd, dc);
    m_bMarkerDrawn = !m_bMarkerDrawn;
}

int CFormPanelWnd::Drop(int, int, CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    if (!dragged || !dragged->GetForm())
        return 0;
    if (HasUnresolvedArguments(dragged->GetItem())) {
        ShowMessage(kUnresolvedArgumentsText, "Sorry", MB_ICONINFORMATION);
        return 0;
    }
    LostCaptions::Take();
    CZVUsedWidget* widget = m_pForm->AddUsedWidget(dragged->GetForm(), dragged->GetItem(), m_dropMarker);
    if (!widget)
        return 0;
    m_pSelection->Add(widget, (::GetKeyState(VK_SHIFT) & 0x8000) == 0, true);
    m_pSelection->Redraw();
    MarkModified();
    LostCaptions::Report();
    return 1;
}
