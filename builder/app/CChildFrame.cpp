// The child frame of a resource document.
#include "CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

// Made hidden: the frame shows once its document is open, so a file that fails to open shows no
// empty frame behind its error box.
BOOL CChildFrame::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.style = WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | FWS_ADDTOTITLE;
    cs.cx = kWidth;
    return CMDIChildWnd::PreCreateWindow(cs);
}
