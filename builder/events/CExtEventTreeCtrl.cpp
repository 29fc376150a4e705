// Feature drops on a binding tree.
#include "CExtEventTreeCtrl.h"

#include "BindingMap.h"
#include "CTwoTreePropPage.h"

// A feature goes in by the drop rules of every event tree; an INTEGER or STRING binding takes
// one feature only, and the marker goes in once the binding has its expression.
int CExtEventTreeCtrl::Drop(int x, int y, CDragData* payload) {
    const bool wasEmpty = IsEmpty();
    if (!wasEmpty && (IsIntegerOnly() || IsStringOnly()))
        return 0;
    const int dropped = CEventTreeCtrl::Drop(x, y, payload);
    if (dropped && wasEmpty && !IsEmpty() && m_pPage)
        m_pPage->BindingDefined();
    return dropped;
}
