// Frames: automatic titles, status-bar prompts, the menu of the active document type, layout.
#include "SampleAppFixture.h"

using Frames = SampleAppTest;

namespace {
// Gives an empty string if the window has no text, and cuts titles that are longer than 255
// characters.
std::string TextOf(HWND hWnd) {
    char text[256] = "";
    GetWindowTextA(hWnd, text, sizeof(text));
    return text;
}
} // namespace

// The titles are checked after an idle pass, which is when the frame brings its title up to date.
// Once the application has set a text of its own, opening another document and idling again must
// leave that text alone.
TEST_F(Frames, TheAutomaticTitleNamesTheActiveDocumentButNeverReplacesTheApplicationsOwn) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    app_->OnIdle(0);
    EXPECT_EQ("Sample MDI - a.smp", TextOf(MainFrame()->m_hWnd));
    // GetNextView needs a position it can advance. The view's parent frame is the MDI child
    // window, whose title is the document's name alone.
    POSITION position = doc->GetFirstViewPosition();
    EXPECT_EQ("a.smp", TextOf(doc->GetNextView(position)->GetParentFrame()->m_hWnd));

    MainFrame()->SetWindowText("Zorvel Builder - custom");
    ASSERT_NE(nullptr, Open("b.smp"));
    app_->OnIdle(0);
    EXPECT_EQ("Zorvel Builder - custom", TextOf(MainFrame()->m_hWnd));
}

TEST_F(Frames, MenuPromptsGoToTheMessagePane) {
    // A plain STATIC window plays the status bar. For a child window the menu argument carries the
    // control ID, and the frame finds its message pane by AFX_IDW_STATUS_BAR.
    HWND pane = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 20, MainFrame()->m_hWnd,
                                reinterpret_cast<HMENU>(AFX_IDW_STATUS_BAR), nullptr, nullptr);
    ASSERT_NE(nullptr, pane);
    HMENU bar = GetMenu(MainFrame()->m_hWnd);
    // WM_MENUSELECT carries the command ID in the low word and the menu flags in the high word of
    // wParam.
    MainFrame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_ROUTE_APP, MF_STRING),
                             reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ("Routes a command to the application", TextOf(pane));
    MainFrame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_ROUTE_MAIN, MF_STRING),
                             reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ("", TextOf(pane)) << "an entry without a prompt string clears the pane";
    // Flags of 0xFFFF together with a null menu are how Windows reports that the menu was closed,
    // so the idle text returns.
    MainFrame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ("Ready", TextOf(pane));
}

TEST_F(Frames, TheMenuBarIsThatOfTheActiveDocumentType) {
    HMENU frameMenu = GetMenu(MainFrame()->m_hWnd);
    EXPECT_EQ(2, GetMenuItemCount(frameMenu));
    ASSERT_NE(nullptr, Open("a.smp"));
    EXPECT_NE(frameMenu, GetMenu(MainFrame()->m_hWnd));
    // GetMenuState returns -1 for a missing entry. With MF_BYCOMMAND it also searches the
    // submenus, so the test need not know where the entry sits.
    EXPECT_NE(static_cast<UINT>(-1), GetMenuState(GetMenu(MainFrame()->m_hWnd), ID_ROUTE_VIEW, MF_BYCOMMAND));
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(0, app_->GetOpenDocumentCount());
    EXPECT_EQ(frameMenu, GetMenu(MainFrame()->m_hWnd));
}

// RecalcLayout offers the client area to the child windows through WM_SIZEPARENT, and each bar
// cuts its share off the rectangle. The MDI client gets the remainder, here from y = 30 down to
// the bottom edge.
TEST_F(Frames, TheMdiClientFillsTheRoomTheBarsLeave) {
    // A bar takes the top 30 pixels through the layout protocol.
    struct CTopBar : CWnd {
        BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
            if (message != WM_SIZEPARENT)
                return CWnd::OnWndMsg(message, wParam, lParam, pResult);
            reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam)->rect.top += 30;
            *pResult = 0;
            // TRUE marks the message as handled, so the base class does not process it again.
            return TRUE;
        }
    } bar;
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), MainFrame(), AFX_IDW_TOOLBAR));
    MainFrame()->RecalcLayout();
    CRect client, pane;
    MainFrame()->GetClientRect(&client);
    GetWindowRect(MainFrame()->m_hWndMDIClient, &pane);
    // GetWindowRect gives screen coordinates, which must be converted before they can be compared
    // with the client area.
    MainFrame()->ScreenToClient(&pane);
    EXPECT_EQ(30, pane.top);
    EXPECT_EQ(client.bottom, pane.bottom);
    // The window is destroyed while its C++ object on the stack still exists.
    bar.DestroyWindow();
}

namespace {
// A bar's button: what the update gives it.
class CButtonState : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        // Tells DoUpdate that the state has been decided. If it stayed unset, DoUpdate would apply
        // its own rule for commands without a handler.
        m_bEnableChanged = TRUE;
        enabled = bOn != FALSE;
    }
    bool enabled = true;
};

// Stands for a control bar: it updates its buttons when the application is idle.
class CIdleBar : public CWnd {
public:
    explicit CIdleBar(CFrameWnd* target) : target_(target) {}
    // wParam says whether commands without a handler are to be disabled, and DoUpdate gets it
    // unchanged. Each ID has a fresh CButtonState, so the result of one button cannot carry over
    // to the next.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
        for (UINT id : {static_cast<UINT>(ID_ROUTE_APP), static_cast<UINT>(ID_NO_HANDLER)}) {
            CButtonState button;
            button.m_nID = id;
            button.DoUpdate(target_, static_cast<BOOL>(wParam));
            states.push_back(button.enabled);
        }
        return 0;
    }
    std::vector<bool> states;

private:
    // Not owned. The command search for each button starts at this frame, so it must outlive the
    // bar's updates.
    CFrameWnd* target_;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleBar, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CIdleBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()
} // namespace

TEST_F(Frames, IdleTimeUpdatesTheBarsAndDisablesButtonsWithoutHandlers) {
    CIdleBar bar(MainFrame());
    ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), MainFrame(), AFX_IDW_TOOLBAR));
    app_->OnIdle(0);
    // Exactly two states also means that one idle call updates the bar once.
    EXPECT_EQ((std::vector<bool>{true, false}), bar.states);
    bar.DestroyWindow();
}

TEST_F(Frames, AFrameUsedAsAChildWindowLeavesTheApplicationToItsParentsRoute) {
    auto* panel = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(panel->Create(nullptr, "FormPanel", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), MainFrame()));
    // A child frame must return FALSE here and not ask the application itself, since its parent's
    // route gets there. The empty log confirms that the handler did not run.
    EXPECT_FALSE(panel->OnCmdMsg(ID_ROUTE_APP, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(SampleLog().empty());
    panel->DestroyWindow();
}
