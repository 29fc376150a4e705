// List views.
#include "CListView.h"

#include "AfxMsgMap.h"

IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
ON_WM_PAINT()
END_MESSAGE_MAP()

CListCtrl& CListView::GetListCtrl() const {
    // Not entered in the handle map: this view is the window's object.
    m_listCtrl.m_hWnd = m_hWnd;
    return m_listCtrl;
}

BOOL CListView::PreCreateWindow(CREATESTRUCTA& cs) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    cs.lpszClass = WC_LISTVIEWA;
    return CView::PreCreateWindow(cs);
}

void CListView::OnPaint() {
    Default();
}
