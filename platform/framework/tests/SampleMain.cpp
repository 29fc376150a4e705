// The sample application as a program: its main frame with two documents open, for a look at it.
#include "SampleApp.h"

namespace {
class CShownSampleApp : public CSampleApp {
public:
    BOOL InitInstance() override {
        m_nCmdShow = SW_SHOWMAXIMIZED;
        if (!CSampleApp::InitInstance())
            return FALSE;
        OnFileNew();
        OnFileNew();
        if (auto* frame = static_cast<CMDIFrameWnd*>(m_pMainWnd))
            frame->MDITile(MDITILE_VERTICAL);
        return TRUE;
    }
};

CShownSampleApp theApp;
} // namespace
