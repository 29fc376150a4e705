// The child frame of a resource document.
#include "CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | FWS_ADDTOTITLE;
    cs.cx = kWidth;
    return CMDIChildWnd::PreCreateWindow(cs);
}
