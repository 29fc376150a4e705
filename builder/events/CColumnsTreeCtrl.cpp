// Drops on the columns trees.
#include "CColumnsTreeCtrl.h"

#include "CDragData.h"
#include "CJavaAttribute.h"
#include "FormEditorIds.h"

CColumnsTreeCtrl::CColumnsTreeCtrl() {
    SetColumnMode(true);
}

// A call is accepted from this same tree alone, and a dragged column must be a feature other than
// a procedure. Without a window, a root or an enabled state the tree takes nothing.
bool CColumnsTreeCtrl::CanAccept(CDragData* payload) {
    if (!m_hWnd || !IsWindowEnabled() || !m_pRoot)
        return false;
    if (auto* call = dynamic_cast<CCallbackDragData*>(payload))
        return call->GetTree() == this;
    if (auto* column = dynamic_cast<CColumnDragData*>(payload)) {
        auto* feature = dynamic_cast<CJavaAttribute*>(column->GetItem());
        return feature && !feature->IsProcedure();
    }
    return false;
}

int CColumnsTreeCtrl::Drop(int x, int y, CDragData* payload) {
    const int dropped = CEventTreeCtrl::Drop(x, y, payload);
    // A drop that hit an argument asks for no update. The command is posted, so it is handled
    // after this drop has returned.
    if (dropped && !WasArgumentHit())
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_COMMAND, ID_UPDATE_WIDGET);
    return dropped;
}

bool CCheckColumnsTreeCtrl::CanAccept(CDragData* payload) {
    if (dynamic_cast<CColumnDragData*>(payload) || dynamic_cast<CCallbackDragData*>(payload))
        return false;
    return CEventTreeCtrl::CanAccept(payload);
}
