// Command routing through the MDI frame, the active child, its view and document, the frame and
// the application; update handlers on menus; accelerators of the active frame.
#include "BarsFixture.h"
#include "SampleAppFixture.h"

using CommandRouting = SampleAppTest;

TEST_F(CommandRouting, EachTargetOnTheRouteTakesTheCommandBeforeTheTargetsAfterIt) {
    ASSERT_NE(nullptr, Open("a.smp"));
    // Every command is handled by the target named and by each one after it on the route.
    const struct {
        UINT id;
        const char* handledBy;
    } cases[] = {
        {ID_ROUTE_VIEW, "view"},       {ID_ROUTE_DOCUMENT, "document"}, {ID_ROUTE_CHILD, "child frame"},
        {ID_ROUTE_MAIN, "main frame"}, {ID_ROUTE_APP, "application"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handledBy);
        // The targets after the expected one could handle the command too, so the log must hold
        // exactly one entry. Clearing it drops what opening the document or the previous case
        // left.
        SampleLog().clear();
        Command(c.id);
        EXPECT_EQ(std::vector<std::string>{c.handledBy}, SampleLog());
    }
}

TEST_F(CommandRouting, WithoutADocumentTheFrameAndTheApplicationRemain) {
    // View, document and child frame are absent from the route now, so the main frame is the first
    // target that handles this command.
    Command(ID_ROUTE_VIEW);
    Command(ID_ROUTE_APP);
    EXPECT_EQ((std::vector<std::string>{"main frame", "application"}), SampleLog());
}

TEST_F(CommandRouting, MenuEntriesTakeTheStateTheirHandlersGive) {
    ASSERT_NE(nullptr, Open("a.smp"));
    const struct {
        const char* entry;
        UINT id;
        bool grayed;
        bool checked;
    } cases[] = {
        {"handled by the view", ID_ROUTE_VIEW, false, false},
        {"handled by the application", ID_ROUTE_APP, false, false},
        {"without any handler", ID_NO_HANDLER, true, false},
        {"with an update handler that checks it", ID_CHECKED, false, true},
        {"with an update handler that disables it", ID_DISABLED_BY_UPDATE, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const UINT state = MenuStateAfterUpdate(c.id);
        // GetMenuState reports a missing entry as -1, which has all bits set and would pass for
        // both grayed and checked. That case is ruled out before the flags are tested.
        ASSERT_NE(static_cast<UINT>(-1), state);
        EXPECT_EQ(c.grayed, (state & MF_GRAYED) != 0);
        EXPECT_EQ(c.checked, (state & MF_CHECKED) != 0);
    }
}

TEST_F(CommandRouting, AMenuCommandDisabledByItsUpdateHandlerDoesNotRun) {
    ASSERT_NE(nullptr, Open("a.smp"));
    Command(ID_DISABLED_BY_UPDATE);
    // The empty log is tested first because back() needs at least one element.
    EXPECT_TRUE(SampleLog().empty() || SampleLog().back() != "disabled command ran");
}

namespace {
// Builds a key press as the message loop would deliver it, with a repeat count of 1 in lParam. The
// tests hand it to PreTranslateMessage directly, so nothing is posted or dispatched.
MSG KeyDown(HWND target, WPARAM key) {
    MSG msg{};
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = 1;
    return msg;
}
} // namespace

TEST_F(CommandRouting, KeysUseTheAcceleratorsOfTheActiveFrame) {
    // No document is open yet, so the main frame's own accelerators apply and F7 reaches its
    // handler.
    MSG mainKey = KeyDown(MainFrame()->m_hWnd, VK_F7);
    EXPECT_TRUE(app_->PreTranslateMessage(&mainKey));
    EXPECT_EQ(std::vector<std::string>{"main frame"}, SampleLog());

    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    POSITION position = doc->GetFirstViewPosition();
    // GetNextView also advances the position; the first view is enough here, as its window lies
    // inside the active child.
    CView* view = doc->GetNextView(position);
    SampleLog().clear();
    MSG documentKey = KeyDown(view->m_hWnd, VK_F8);
    EXPECT_TRUE(app_->PreTranslateMessage(&documentKey));
    EXPECT_EQ(std::vector<std::string>{"document key"}, SampleLog());
    // The document type's table replaces the frame's while one of its windows is active.
    MSG frameKey = KeyDown(view->m_hWnd, VK_F7);
    // F7 worked before the document was opened and is no longer translated, though the main frame
    // still exists.
    EXPECT_FALSE(app_->PreTranslateMessage(&frameKey));
}

TEST_F(CommandRouting, AnAcceleratorOfADisabledCommandDoesNotRunIt) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    POSITION position = doc->GetFirstViewPosition();
    MSG key = KeyDown(doc->GetNextView(position)->m_hWnd, VK_F9);
    app_->PreTranslateMessage(&key);
    // Looks through the whole log rather than comparing it, since other entries are allowed here.
    // The return value of PreTranslateMessage is left unchecked for the same reason: the rule
    // concerns the handler alone.
    for (const std::string& entry : SampleLog())
        EXPECT_NE("disabled command ran", entry);
}

// A second window on a document, made by the program rather than by the document's template.
class CSecondWindow : public CMDIChildWnd {
public:
    explicit CSecondWindow(CDocument* document) : m_pDocument(document) {}
    // Names the document this window shows. No template took part in making the window, so this
    // override is the link that the menu choice and command routing can follow.
    CDocument* GetActiveDocument() override { return m_pDocument; }

private:
    CDocument* m_pDocument;
};

TEST_F(CommandRouting, AWindowOnADocumentThatItsTemplateDidNotMakeShowsTheDocumentTypesMenu) {
    CDocument* doc = Open("a.smp");
    ASSERT_NE(nullptr, doc);
    // Taken while the template's own child window is active, so the later comparison shows that
    // activating the second window leaves the menu as it was.
    const HMENU typeMenu = GetMenu(MainFrame()->m_hWnd);
    ASSERT_EQ(typeMenu, doc->GetDocTemplate()->m_hMenuShared);
    // Allocated with new because a frame window deletes itself once its window is destroyed, as in
    // MFC. The DestroyWindow call at the end therefore takes the place of a delete.
    auto* second = new CSecondWindow(doc);
    ASSERT_TRUE(second->Create(nullptr, "Second", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, MainFrame()));
    // The main frame's menu follows the active child, so the menu checks mean something only once
    // the second window is the active one.
    ASSERT_EQ(second, MainFrame()->MDIGetActive());
    EXPECT_EQ(typeMenu, GetMenu(MainFrame()->m_hWnd));
    // The entry is enabled only if the route finds a handler for it, starting from the second
    // window.
    EXPECT_FALSE(MenuStateAfterUpdate(ID_ROUTE_DOCUMENT) & MF_GRAYED);
    second->DestroyWindow();
}

TEST_F(CommandRouting, ExitIsEnabledAndClosesTheMainFrame) {
    EXPECT_FALSE(MenuStateAfterUpdate(ID_APP_EXIT) & MF_GRAYED);
    // The handle is saved first, since the frame object may no longer be usable after the command
    // has closed it.
    const HWND frame = MainFrame()->m_hWnd;
    Command(ID_APP_EXIT);
    EXPECT_FALSE(IsWindow(frame));
}

using BarCommands = BarsTest;

TEST_F(BarCommands, TheViewMenuShowsAndHidesTheBarsAndChecksTheVisibleOnes) {
    ASSERT_NE(nullptr, Open("a.smp")) << "a child frame on the route has no bars of its own";
    const struct {
        UINT id;
        CControlBar* bar;
    } cases[] = {{ID_VIEW_TOOLBAR, &MainFrame()->m_wndToolBar},
                 {ID_VIEW_STATUS_BAR, &MainFrame()->m_wndStatusBar}};
    for (const auto& c : cases) {
        SCOPED_TRACE(MenuText(c.id));
        // Both bars start visible. The first command hides the bar and removes the check mark, and
        // the second shows it again, so each bar ends as it began.
        UINT state = MenuStateAfterUpdate(c.id);
        EXPECT_FALSE(state & MF_GRAYED);
        EXPECT_TRUE(state & MF_CHECKED);
        Command(c.id);
        EXPECT_FALSE(c.bar->IsVisible());
        EXPECT_FALSE(MenuStateAfterUpdate(c.id) & MF_CHECKED);
        Command(c.id);
        EXPECT_TRUE(c.bar->IsVisible());
    }
}
