// The tabs list finds its page through its owner window.
#include "CTabsList.h"

#include "CDragData.h"
#include "CZVWidget.h"
#include "DroppedFeature.h"
#include "PropertyIds.h"

// Passes dropped forms and the Del key on to the page that owns the list; the list adds and
// removes no rows itself. Each handler asks TabsPage for the page anew, so no pointer to it is
// kept.
BEGIN_MESSAGE_MAP(CTabsList, CListBox)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTabsList::CTabsList() : CDropTarget(1, 1) {}

CTabsList::~CTabsList() = default;

CTabsListHost* CTabsList::TabsPage() const {
    if (!m_hWnd)
        return nullptr;
    // The parent must be a permanent window object that implements the host interface and
    // recognises this very list; otherwise the result is null.
    auto* page = dynamic_cast<CTabsListHost*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    return page && page->IsTabsList(this) ? page : nullptr;
}

bool CTabsList::CanAccept(CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    return TabsPage() && dragged && dragged->GetForm() && !IsProcedureItem(dragged->GetItem()) &&
           PropertyServer::GetProp2(dragged->GetForm()->GetNode(), zvid::Properties, zvid::FormGroup);
}

int CTabsList::Drop(int, int, CDragData* payload) {
    auto* dragged = dynamic_cast<CFormDragData*>(payload);
    if (!dragged)
        return 0;
    // Tested at the drop, not in CanAccept, so the user gets a message.
    if (HasUnresolvedArguments(dragged->GetItem())) {
        AfxMessageBox(kUnresolvedArgumentsText, MB_OK);
        return 0;
    }
    CTabsListHost* page = TabsPage();
    if (!page)
        return 0;
    page->AddDroppedForm(dragged);
    return 1;
}

void CTabsList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The list box still receives the key afterwards.
    if (nChar == VK_DELETE)
        if (CTabsListHost* page = TabsPage())
            page->RemoveTab();
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
