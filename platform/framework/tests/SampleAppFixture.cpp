// The sample application fixture.
#include "SampleAppFixture.h"

#include <fstream>

// Gives each test a running application whose log, folder and profile start fresh, and helps it
// open documents and read menus. SetUp sets the profile path and then calls Configure, both before
// InitInstance reads the settings. TearDown works backwards: windows first, then the application,
// then the folder.
void SampleAppTest::SetUp() {
    SampleLog().clear();
    scratch_ = std::make_unique<zvtest::ScratchFolder>();
    folder_ = scratch_->Path();
    app_ = std::make_unique<CSampleApp>();
    app_->m_strProfilePath = PathOf("sample.ini").c_str();
    // Visible for the idle updates, but never taking the desktop's activation from other tests.
    app_->m_nCmdShow = SW_SHOWNOACTIVATE;
    Configure(*app_);
    ASSERT_TRUE(app_->InitInstance());
}

void SampleAppTest::TearDown() {
    if (app_->m_pMainWnd) {
        app_->CloseAllDocuments(TRUE);
        app_->m_pMainWnd->DestroyWindow();
    }
    MSG quit;
    // A WM_QUIT left in the thread's queue would end the message loop of a later test.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    app_.reset();
    scratch_.reset();
}

CDocument* SampleAppTest::Open(const std::string& name) {
    std::ofstream(PathOf(name)) << "sample\n";
    return app_->OpenDocumentFile(PathOf(name).c_str());
}

HMENU SampleAppTest::PopupHolding(UINT id, int* index) const {
    HMENU bar = GetMenu(MainFrame()->m_hWnd);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        // GetMenuState answers -1 for an id the popup does not hold.
        if (popup && GetMenuState(popup, id, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
            if (index)
                *index = i;
            return popup;
        }
    }
    return nullptr;
}

UINT SampleAppTest::MenuStateAfterUpdate(UINT id) const {
    int index = 0;
    HMENU popup = PopupHolding(id, &index);
    if (!popup)
        return static_cast<UINT>(-1);
    // Opening a popup sends this message, on which the frame runs the update handlers of its
    // entries.
    MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
    return GetMenuState(popup, id, MF_BYCOMMAND);
}

std::string SampleAppTest::MenuText(UINT id) const {
    HMENU popup = PopupHolding(id);
    char text[MAX_PATH] = "";
    if (popup)
        GetMenuStringA(popup, id, text, MAX_PATH, MF_BYCOMMAND);
    return text;
}
