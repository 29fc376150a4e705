// The list box.
#include "CListBox.h"

#include "AfxMsgMap.h"

// Creates the window and takes its owner-draw messages back from the parent through the message
// map.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

BEGIN_MESSAGE_MAP(CListBox, CWnd)
ON_WM_DRAWITEM_REFLECT()
ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // WS_CHILD is added here, so callers can leave it out.
    return CWnd::CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const {
    zvfw::ReadItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString);
}
