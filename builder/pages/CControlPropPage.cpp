// The page base: what a page edits, and when it fills itself.
#include "CControlPropPage.h"

#include "CControlPropSheet.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormEditorIds.h"
#include "PropertyIds.h"

// Looks up what the page edits on every call, going from the parent sheet to the form window and
// on to its selection or form, and stores none of these pointers. A missing link yields null,
// which the write methods check before they change anything. Both of them alter the style through
// the selection, then mark the document, then redraw.
IMPLEMENT_DYNCREATE(CControlPropPage, CPropertyPage)

CControlPropPage::CControlPropPage() : CPropertyPage(0) {}

CControlPropPage::CControlPropPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

CControlPropPage::~CControlPropPage() = default;

CControlPropSheet* CControlPropPage::GetSheet() const {
    if (!m_hWnd)
        return nullptr;
    // The permanent map holds only real MFC objects, never temporary wrappers, so the class check
    // and the cast work on the sheet object itself.
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return parent && parent->IsKindOf(RUNTIME_CLASS(CControlPropSheet))
               ? static_cast<CControlPropSheet*>(parent)
               : nullptr;
}

CFormEditWnd* CControlPropPage::GetFormWindow() const {
    CControlPropSheet* sheet = GetSheet();
    return sheet ? sheet->GetFormWindow() : nullptr;
}

CWidgetSelection* CControlPropPage::GetSelection() const {
    CFormEditWnd* window = GetFormWindow();
    return window && window->GetSurface() ? window->GetSurface()->GetSelection() : nullptr;
}

CZVDefaultWidget* CControlPropPage::GetFormWidget() const {
    CFormEditWnd* window = GetFormWindow();
    return window ? window->GetForm() : nullptr;
}

stobject* CControlPropPage::GetEditedNode() const {
    CWidgetSelection* selection = GetSelection();
    // With three widgets selected the page reads the first one, while WriteBits and WriteField
    // change all three.
    if (selection && selection->GetCount() > 0)
        return selection->GetFirstWidget()->GetNode();
    CZVDefaultWidget* form = GetFormWidget();
    return form ? form->GetNode() : nullptr;
}

BOOL CControlPropPage::OnSetActive() {
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    CControlPropSheet* sheet = GetSheet();
    // While the sheet exchanges its pages, an activation must not fill the page. Otherwise
    // LoadProperties sets the members first and UpdateData then copies them to the controls.
    if (sheet && !sheet->IsUpdating() && sheet->GetFormWindow()) {
        LoadProperties();
        UpdateData(FALSE);
    }
    return TRUE;
}

void CControlPropPage::LoadProperties() {}

void CControlPropPage::MarkModified() const {
    CFormEditWnd* window = GetFormWindow();
    if (window && window->GetProjectDocument())
        window->GetProjectDocument()->SetModifiedFlag(TRUE);
    // Some pages write after they mark (a column's label, a tab, a menu entry): the designer
    // windows apply the items once the page's handling of the change has ended.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, ID_UPDATE_WIDGET);
}

void CControlPropPage::WriteBits(int mask, bool on) {
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    selection->SetFlagOnAll(mask, on, zvid::Properties, zvid::Window, zvid::Style);
    MarkModified();
    selection->RefreshAll();
}

void CControlPropPage::WriteField(int field, int value) {
    CWidgetSelection* selection = GetSelection();
    if (!selection)
        return;
    // Clearing comes first because old bits would mix with the new ones: in a field of 0x3, going
    // from 2 to 1 without it would give 3. A value of 0 just leaves the field cleared.
    selection->SetFlagOnAll(field, 0, zvid::Properties, zvid::Window, zvid::Style);
    selection->SetFlagOnAll(value, 1, zvid::Properties, zvid::Window, zvid::Style);
    MarkModified();
    selection->RefreshAll();
}
