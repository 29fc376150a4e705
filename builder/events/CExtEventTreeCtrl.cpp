// Feature drops on a binding tree.
#include "CExtEventTreeCtrl.h"

#include "BindingMap.h"
#include "CTwoTreePropPage.h"

int CExtEventTreeCtrl::Drop(int, int, CDragData* payload) {
    CJavaAttribute* feature = FeatureOf(payload);
    if (!feature || !CanAccept(payload))
        return 0;
    const bool wasEmpty = IsEmpty();
    if (!wasEmpty && (m_nFeatureType == IntegerType || m_nFeatureType == StringType)) {
        ::MessageBeep(MB_OK);
        return 0;
    }
    if (!AddFeature(feature))
        return 0;
    // The marker goes in only once the binding has its expression.
    if (wasEmpty && m_pPage)
        m_pPage->BindingDefined();
    return 1;
}
