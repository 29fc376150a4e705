// The property sheet's tool frame.
#include "CPropSheetFrame.h"

#include "CControlPropSheet.h"
#include "CMainFrame.h"

// Hosts the property sheet in a floating frame that is sized to fit it. OnCreate makes the sheet
// and wraps the frame around it; afterwards focus and activation are passed on to the sheet.
BEGIN_MESSAGE_MAP(CPropSheetFrame, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_SETFOCUS()
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CPropSheetFrame::CPropSheetFrame() = default;

CPropSheetFrame::~CPropSheetFrame() = default;

int CPropSheetFrame::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pSheet = new CControlPropSheet(this);
    // One scrolling row of tabs keeps the frame's height fixed whatever the pages.
    m_pSheet->EnableStackedTabs(FALSE);
    if (!m_pSheet->Create(this, WS_CHILD | WS_VISIBLE, 0)) {
        // Clearing the pointer matters because the other handlers test it. The -1 makes the
        // creation of the frame fail too.
        delete m_pSheet;
        m_pSheet = nullptr;
        return -1;
    }
    CRect rect;
    m_pSheet->GetWindowRect(&rect);
    const CSize size = rect.Size();
    // Grows the rectangle from client to window size, which is why the sheet's own size was saved
    // first. If the borders add 10 each way, a 300 by 400 sheet gets a 310 by 410 frame.
    CalcWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pSheet->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void CPropSheetFrame::OnClose() {
    if (g_pMainFrame)
        g_pMainFrame->HidePropertySheet();
    else
        ShowWindow(SW_HIDE);
}

void CPropSheetFrame::OnSetFocus(CWnd*) {
    if (m_pSheet && m_pSheet->GetSafeHwnd())
        m_pSheet->SetFocus();
}

void CPropSheetFrame::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CMiniFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    if (m_pSheet && m_pSheet->GetSafeHwnd())
        m_pSheet->SendMessage(WM_ACTIVATE, MAKEWPARAM(nState, bMinimized),
                              reinterpret_cast<LPARAM>(pWndOther ? pWndOther->GetSafeHwnd() : nullptr));
}
