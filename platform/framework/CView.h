// Views: the window that shows a document inside a frame. A view joins its document when it is
// created, takes part in command routing before its document, and deletes itself when destroyed.
#pragma once

#include "CRect.h"
#include "CWnd.h"

class CDocument;

// One print job's state that the view's OnPrint reads and advances: the page being printed (from
// 1), the printable area in device units, and whether another page follows.
struct CPrintInfo {
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
    BOOL m_bContinuePrinting = TRUE;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // Called by the frame when this view becomes, or stops being, its active view.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnDraw(CDC* pDC) = 0;
    // Prints one page; the view's drawing on a single page unless a view pages itself.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

protected:
    CView() = default;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    // Print through the system's print dialog, or at once on the default printer; without a
    // printer the system's dialog tells the user.
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintDirect();
    // Prints the pages on the printer and deletes its device context.
    void PrintOn(HDC hPrinter);
    bool PrintPages(CDC* pDC);

    CDocument* m_pDocument = nullptr;
    friend class CDocument;

    DECLARE_MESSAGE_MAP()
};
