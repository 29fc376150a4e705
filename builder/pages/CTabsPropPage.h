// The property sheet's page of tab controls and sub-windows: the forms shown as the first selected
// widget's tab pages (chosen from the class's tab-page forms or dragged onto the list), whether
// each page is visible, the index a sub-window shows, the tab styles of every selected widget,
// and whether the widget is a tab control or a sub-window.
#pragma once

#include "CButton.h"
#include "CControlPropPage.h"
#include "CDropEdit.h"
#include "CTabsList.h"

#include <string>
#include <vector>

class CTabsPropPage : public CControlPropPage, public CTabsListHost {
    DECLARE_DYNCREATE(CTabsPropPage)
public:
    CTabsPropPage();

    void LoadProperties() override;

    bool IsTabsList(const CTabsList* list) const override { return list == &m_selected; }
    void AddDroppedForm(CFormDragData* payload) override;
    void RemoveTab() override;

    CTabsList& SelectedList() { return m_selected; }
    CTabsList& AvailableList() { return m_available; }
    CDropEdit& PageVisibleEdit() { return m_pageVisible; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelect();
    afx_msg void OnUp();
    afx_msg void OnDown();
    afx_msg void OnStyleCheck(UINT id);
    afx_msg void OnSubwindow();
    afx_msg void OnSelchangeSelected();
    afx_msg void OnPageVisibleChanged();
    afx_msg void OnSubwindowIndexChanged();

private:
    stobject* WidgetNode() const;
    // The widget's tab-page entries; made when missing only if make is set.
    stobject* TabPages(bool make) const;
    stobject* AppendTab(int formNumber);
    // Whether the entry just added is a page the tab control does not have yet; it is removed,
    // with a box saying so, when it has.
    bool KeepNewPage(stobject* entry);
    const char* FormClassName() const;
    // The lines of the tab pages, in order, leaving out the entry given.
    std::vector<std::string> PageLines(stobject* except) const;
    void FillAvailable();
    void FillSelected();
    // Fills the tabs list again, selects that line and shows its page's visibility.
    void ShowTabs(int line);
    // Moves the selected tab by one place; false when it cannot go that way.
    bool MoveSelected(int step);
    void EnableTabStyles();
    void WidgetsChanged();

    CBitmapButton m_buttons[8];
    CDropEdit m_pageVisible;
    CDropEdit m_subwindowIndex;
    CTabsList m_selected;
    CTabsList m_available;
    int m_bButtons = 0;
    int m_bMultiline = 0;
    int m_bBorder = 0;
    int m_bFixedWidth = 0;
    int m_bSubwindow = 0;

    DECLARE_MESSAGE_MAP()
};
