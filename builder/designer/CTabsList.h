// The tabs page's list of the forms shown as tabs: forms dragged onto it become tabs and Del
// removes the selected one. A list that is not its page's tabs list takes nothing.
#pragma once

#include "CDropTarget.h"
#include "Framework.h"

class CFormDragData;
class CTabsList;

// What the tabs page does for its list of tabs.
class CTabsListHost {
public:
    virtual bool IsTabsList(const CTabsList* list) const = 0;
    // Adds the dropped form as a tab of the edited widget, with the dragged feature.
    virtual void AddDroppedForm(CFormDragData* payload) = 0;
    virtual void RemoveTab() = 0;

protected:
    ~CTabsListHost() = default;
};

class CTabsList : public CListBox, public CDropTarget {
public:
    CTabsList();
    ~CTabsList() override;

    HWND GetHwnd() const override { return m_hWnd; }
    bool CanAccept(CDragData* payload) override;
    int Drop(int x, int y, CDragData* payload) override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The page that owns this list, when this is its tabs list.
    CTabsListHost* TabsPage() const;

    DECLARE_MESSAGE_MAP()
};
