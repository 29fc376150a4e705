// The frame's status bar: panes in a row along the bottom, over the status-bar control. The
// message pane (ID_SEPARATOR) stretches and shows the frame's prompts; the indicator panes
// show what their commands' update handlers set.
#pragma once

#include "CControlBar.h"

#include <string>
#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // A pane per id: ID_SEPARATOR is a message pane, any other id an indicator whose string
    // resource is its first text and gives its width. FALSE when a string is missing.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const { return IsPane(nIndex) ? PaneAt(nIndex).nID : ID_SEPARATOR; }
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetCount() const override { return static_cast<int>(m_panes.size()); }

    // cxWidth is the width of the pane's text; SBPS_STRETCH panes share the room left.
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const { return IsPane(nIndex) ? PaneAt(nIndex).nStyle : 0; }
    void SetPaneStyle(int nIndex, UINT nStyle);
    // A disabled pane keeps its text but shows none.
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    // The same in UTF-16: the pane shows letters the code page lacks; GetPaneText gives the text
    // in the code page.
    BOOL SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const { return IsPane(nIndex) ? PaneAt(nIndex).strText : CString(); }
    void GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The window's text is the message pane's.
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT nID;
        UINT nStyle;
        int cxText;
        CString strText;
        std::wstring wideText = {}; // what the pane shows, when it was given in UTF-16
        bool bWide = false;
    };
    BOOL IsPane(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
    const Pane& PaneAt(int nIndex) const { return m_panes[static_cast<size_t>(nIndex)]; }
    Pane& PaneAt(int nIndex) { return m_panes[static_cast<size_t>(nIndex)]; }
    int TextWidth(const CString& text) const;
    // The panes' right edges for the control, the stretching panes sharing what is left.
    void UpdateParts();
    void ShowPane(int nIndex);

    std::vector<Pane> m_panes;
    int m_cyBar = 0;
};
