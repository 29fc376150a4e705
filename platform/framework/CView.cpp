// Views.
#include "CView.h"

#include "AfxMsgMap.h"
#include "CDocument.h"
#include "CDC.h"
#include "CFrameWnd.h"
#include "CWinApp.h"

// Ties a window to a document for drawing, command routing and printing. Creation carries a
// CCreateContext whose document takes the view in through AddView, and the destructor takes it out
// through RemoveView. Screen and printer share OnDraw: OnPaint calls it with a paint context,
// while PrintOn runs the job and PrintPages calls OnPrint, which by default draws once and ends
// the loop. A mouse click makes the view its frame's active one, and destruction clears that
// again.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_MOUSEACTIVATE()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrintDirect)
END_MESSAGE_MAP()

CView::~CView() {
    // The pointer is null for a view that was created without a document; CDocument, a friend, can
    // also change it.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    cs.style |= WS_CLIPSIBLINGS;
    if (!(cs.style & WS_BORDER))
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return cs.lpszClass != nullptr;
}

int CView::OnCreate(LPCREATESTRUCTA lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The creation parameter must be a CCreateContext or null, since the cast checks nothing.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* frame = GetParentFrame();
    // The frame must drop its pointer while the window still exists, because PostNcDestroy deletes
    // this object soon after.
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy() {
    // A view must therefore be made with new, and nothing may touch it after its window is
    // destroyed.
    delete this;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd*, UINT, UINT) {
    const int result = static_cast<int>(Default());
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    if (!bActivate || pActivateView != this)
        return;
    CWnd* top = GetTopLevelParent();
    // SetFocus would activate the top-level window, so focus moves only if that window is active
    // already.
    if (top && top->m_hWnd == ::GetActiveWindow())
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    OnDraw(pDC);
    pInfo->m_bContinuePrinting = FALSE;
}

namespace {
const DWORD kPrintFlags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;

// The printer's device context from the print dialog, or null when the user cancelled or the
// system found no printer (its dialog has told the user then).
HDC ChoosePrinter() {
    CWinApp* app = AfxGetApp();
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.Flags = kPrintFlags;
    return app && app->DoPrintDialog(&dialog) ? dialog.hDC : nullptr;
}

// The default printer's device context without a dialog, or null when there is none.
HDC DefaultPrinter() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.Flags = kPrintFlags | PD_RETURNDEFAULT;
    // This path bypasses the application's stored printer settings, so the two setting blocks are
    // freed here and only the device context is handed on.
    if (!::PrintDlgA(&dialog))
        return nullptr;
    ::GlobalFree(dialog.hDevMode);
    ::GlobalFree(dialog.hDevNames);
    return dialog.hDC;
}
} // namespace

void CView::OnFilePrint() {
    if (HDC printer = ChoosePrinter())
        PrintOn(printer);
}

// Where there is no default printer the dialog comes up, so the user hears why nothing printed.
void CView::OnFilePrintDirect() {
    HDC printer = DefaultPrinter();
    if (!printer)
        printer = ChoosePrinter();
    if (printer)
        PrintOn(printer);
}

// Takes ownership of hPrinter, deleting it even when the job does not start.
void CView::PrintOn(HDC hPrinter) {
    CString title;
    if (m_pDocument)
        title = m_pDocument->GetTitle();
    DOCINFOA job{};
    job.cbSize = sizeof(job);
    job.lpszDocName = title;
    if (::StartDocA(hPrinter, &job) > 0) {
        CDC dc;
        dc.Attach(hPrinter);
        if (PrintPages(&dc))
            ::EndDoc(hPrinter);
        else
            ::AbortDoc(hPrinter);
        // Without the detach, the CDC would still hold a handle that is deleted just below.
        dc.Detach();
    }
    ::DeleteDC(hPrinter);
}

bool CView::PrintPages(CDC* pDC) {
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    // With the default OnPrint, page 1 clears m_bContinuePrinting and the loop ends after one
    // page. An override that prints three pages leaves it TRUE until m_nCurPage is 3.
    for (; info.m_bContinuePrinting; ++info.m_nCurPage) {
        if (::StartPage(*pDC) <= 0)
            return false;
        OnPrint(pDC, &info);
        if (::EndPage(*pDC) <= 0)
            return false;
    }
    return true;
}
