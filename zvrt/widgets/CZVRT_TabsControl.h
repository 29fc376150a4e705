// The tab control: a tab per page, the selected tab's page shown below the tabs.
#pragma once

#include "CZVRT_FormsContainerControl.h"

class CZVRT_TabsControl : public CZVRT_FormsContainerControl {
public:
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    bool Create(HWND parentWindow, int controlId) override;
    LRESULT OnNotify(int controlId, NMHDR* header) override;
    void OnPageSelected(int index) override;

private:
    bool InsertTabs();
    void OnSelectionChanged();
};
