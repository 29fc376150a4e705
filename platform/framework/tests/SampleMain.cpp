// The sample application as a program: its main frame with its bars, two documents open, the
// palette floating over them and a floating property sheet, for a look at it.
#include "SampleApp.h"

namespace {
class CShownSampleApp : public CSampleApp {
public:
    BOOL InitInstance() override {
        m_nCmdShow = SW_SHOWMAXIMIZED;
        m_bWithBars = TRUE;
        if (!CSampleApp::InitInstance())
            return FALSE;
        auto* frame = static_cast<CSampleMainFrame*>(m_pMainWnd);
        frame->m_bIndicatorsEnabled = TRUE;
        OnFileNew();
        OnFileNew();
        // Floated once the documents are open: under Wine the frame that their windows bring up
        // covers the floating frames it owns.
        frame->FloatControlBar(&frame->m_wndPalette, CPoint(400, 100));
        frame->MDITile(MDITILE_VERTICAL);
        frame->SetMessageText("Two sample documents are open");
        ShowProperties(frame);
        return TRUE;
    }

private:
    static void ShowProperties(CFrameWnd* owner) {
        auto* properties = new CSamplePropertyFrame; // deletes itself with its window
        if (!properties->CreateEx(0, nullptr, "Properties", WS_POPUPWINDOW | WS_DLGFRAME, CRect(0, 0, 0, 0),
                                  owner))
            return;
        properties->SetWindowPos(nullptr, 600, 380, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        properties->ShowWindow(SW_SHOWNA);
    }
};

CShownSampleApp theApp;
} // namespace
