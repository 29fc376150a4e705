// The tabs of the project bar: "Classes" (tab 0) for the class view and "Features" for each
// features tree after it. The tabs never keep the focus; it goes on to the project tree.
#pragma once

#include "CImageList.h"
#include "CTabCtrl.h"

class CProjTabs : public CTabCtrl {
public:
    enum { ClassesTab = 0 };

    // The pictures and the Classes tab, once the control exists.
    BOOL Initialize();
    // Appends a Features tab; its index, or -1.
    int AddFeaturesTab();
    // Removes every tab after the first count.
    void KeepTabs(int count);

    // The tip of a tab.
    static CString TipText(int tab);

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_images;
};
