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

    // Ctrl+Tab and Ctrl+PageDown select the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one
    // before, of the tab control that holds the key's window, else of the form's first tab
    // control; true when a tab control took the key.
    static bool TakePageKey(const MSG& msg, CZVRT_AbstractContainer* form);

private:
    bool InsertTabs();
    void OnSelectionChanged();
    void TurnPage(int step);
};
