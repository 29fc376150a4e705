// The list box.
#include "CListBox.h"

#include "AfxMsgMap.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BEGIN_MESSAGE_MAP(CListBox, CWnd)
ON_WM_DRAWITEM_REFLECT()
ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::CreateEx(WS_EX_CLIENTEDGE, "LISTBOX", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const {
    rString.Empty();
    const int length = GetTextLen(nIndex);
    if (length == LB_ERR)
        return;
    GetText(nIndex, rString.GetBuffer(length + 1));
    rString.ReleaseBuffer(length);
}
