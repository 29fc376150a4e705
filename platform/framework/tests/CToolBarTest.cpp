// Tool bars: buttons from resources, clicks and drags, idle updates, tips and prompts, and their
// layout in rows and columns.
#include "BarsFixture.h"

#include <commctrl.h>

using ToolBars = BarsTest;

namespace {
// Tests tool bars in a running sample frame by sending the window messages and notifications that
// a user's mouse or a tip window would cause. ButtonIds and CenterOf turn a bar into comparable
// ids and click positions, and the fixture gives the frame, its tool bar, the floating palette,
// the status bar and a log of what handlers did. Layout tests measure a button first and express
// their expected sizes in buttons, so they do not depend on fixed pixel sizes.
std::vector<UINT> ButtonIds(const CToolBar& bar) {
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetCount(); ++i)
        ids.push_back(bar.GetItemID(i));
    return ids;
}

// Packs the centre of a button as the lParam of a mouse message, in the bar's client coordinates.
// The id must be on the bar, because the index found for it goes straight to GetItemRect.
LPARAM CenterOf(const CToolBar& bar, UINT id) {
    CRect item;
    bar.GetItemRect(bar.CommandToIndex(id), &item);
    return MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y);
}
} // namespace

TEST_F(ToolBars, TheResourceGivesTheButtonsTheGapsAndTheImageSize) {
    EXPECT_EQ((std::vector<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_SEPARATOR, ID_FILE_SAVE, ID_SEPARATOR,
                                 ID_ROUTE_MAIN, ID_CHECKED, ID_NO_HANDLER}),
              ButtonIds(ToolBar()));
    // Separators take an index too: new 0, open 1, separator 2, save 3.
    EXPECT_EQ(3, ToolBar().CommandToIndex(ID_FILE_SAVE));
    EXPECT_EQ(CSize(23, 22), ToolBar().GetToolBarCtrl().GetButtonSize());

    // Loaded again, the bar has the new buttons over the new images.
    ASSERT_TRUE(ToolBar().LoadToolBar(IDR_PALETTE));
    EXPECT_EQ((std::vector<UINT>{ID_TOOL_BUTTON, ID_TOOL_EDIT, ID_TOOL_LABEL, ID_TOOL_CHECKBOX}),
              ButtonIds(ToolBar()));
    auto images = reinterpret_cast<HIMAGELIST>(ToolBar().SendMessage(TB_GETIMAGELIST));
    // One image for each new button; images kept from the first load would raise the count.
    EXPECT_EQ(4, ImageList_GetImageCount(images));
}

TEST_F(ToolBars, MalformedOrMissingResourcesAreRefused) {
    const UINT resources[] = {IDR_TOOLBAR_BAD_VERSION,   IDR_TOOLBAR_TRUNCATED, IDR_TOOLBAR_COUNT_PAST_END,
                              IDR_TOOLBAR_NO_IMAGE_SIZE, IDR_TOOLBAR_NO_BITMAP, 9999};
    for (UINT resource : resources) {
        SCOPED_TRACE(resource);
        // A fresh bar for each resource, so one refusal cannot influence the next.
        CToolBar bar;
        ASSERT_TRUE(bar.Create(MainFrame()));
        EXPECT_FALSE(bar.LoadToolBar(resource));
    }
    // Without a window even the resource id of the frame is refused.
    CToolBar notCreated;
    EXPECT_FALSE(notCreated.LoadToolBar(IDR_MAINFRAME));
}

TEST_F(ToolBars, AClickRunsTheCommandAlongTheFramesRoute) {
    HWND bar = ToolBar().m_hWnd;
    ::SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, CenterOf(ToolBar(), ID_ROUTE_MAIN));
    ::SendMessageA(bar, WM_LBUTTONUP, 0, CenterOf(ToolBar(), ID_ROUTE_MAIN));
    // The whole log is compared, so the order counts: the press reports the drag first, and the
    // release then runs the command.
    EXPECT_EQ((std::vector<std::string>{"drag " + std::to_string(ID_ROUTE_MAIN), "main frame"}), SampleLog());
}

TEST_F(ToolBars, APressedButtonIsReleasedAfterItsDrag) {
    CToolBarCtrl& control = ToolBar().GetToolBarCtrl();
    ::SendMessageA(ToolBar().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CenterOf(ToolBar(), ID_FILE_SAVE));
    // Only the press was sent, so the drag is logged but no command runs.
    EXPECT_EQ((std::vector<std::string>{"drag " + std::to_string(ID_FILE_SAVE)}), SampleLog());
    EXPECT_TRUE(control.IsButtonPressed(ID_FILE_SAVE));
    // No button-up message arrives in this test, so the pressed state has to be taken back by
    // hand.
    control.PressButton(ID_FILE_SAVE, FALSE);
    EXPECT_FALSE(control.IsButtonPressed(ID_FILE_SAVE));
    ::ReleaseCapture();
}

TEST_F(ToolBars, IdleTimeEnablesAndChecksTheButtonsFromTheirHandlers) {
    ASSERT_NE(nullptr, Open("a.smp"));
    // Called directly in place of a message loop; the button states are read right after it.
    app_->OnIdle(0);
    CToolBarCtrl& control = ToolBar().GetToolBarCtrl();
    EXPECT_TRUE(control.IsButtonEnabled(ID_ROUTE_MAIN));
    EXPECT_TRUE(control.IsButtonChecked(ID_CHECKED));
    EXPECT_FALSE(control.IsButtonEnabled(ID_NO_HANDLER));
    // The floating palette is updated for the frame too.
    EXPECT_TRUE(Palette().GetToolBarCtrl().IsButtonEnabled(ID_TOOL_BUTTON));
    EXPECT_FALSE(Palette().GetToolBarCtrl().IsButtonEnabled(ID_TOOL_CHECKBOX));
}

TEST_F(ToolBars, TipsAreTheSecondLineOfThePromptAndHotButtonsShowTheFirst) {
    const struct {
        UINT id;
        LRESULT answered;
        const char* tip;
    } cases[] = {{ID_FILE_NEW, TRUE, "New"}, {ID_TOOL_LABEL, TRUE, "Label"}, {ID_NO_HANDLER, FALSE, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Zeroed, so szText stays empty unless a handler fills it. That is what the case without a
        // tip checks.
        NMTTDISPINFOA info{};
        info.hdr.code = TTN_GETDISPINFOA;
        info.hdr.idFrom = c.id;
        // Goes to the frame itself, which answers for palette commands such as ID_TOOL_LABEL as
        // well.
        MainFrame()->SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&info));
        EXPECT_STREQ(c.tip, info.szText);
    }
    NMTBHOTITEM hot{};
    hot.hdr = {ToolBar().m_hWnd, AFX_IDW_TOOLBAR, static_cast<UINT>(TBN_HOTITEMCHANGE)};
    hot.idNew = ID_FILE_SAVE;
    MainFrame()->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_STREQ("Saves the active document", StatusBar().GetPaneText(0));
    // Leaving the button brings back the idle text, although idNew still names the save command.
    hot.dwFlags = HICF_LEAVING;
    MainFrame()->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&hot));
    EXPECT_STREQ("Ready", StatusBar().GetPaneText(0));
}

TEST_F(ToolBars, TheToolTipAsksTheFrameOnlyWhileTheBarWantsTips) {
    HWND tips = reinterpret_cast<HWND>(ToolBar().SendMessage(TB_GETTOOLTIPS));
    ASSERT_NE(nullptr, tips);
    const DWORD style = ToolBar().GetBarStyle();
    // TRUE comes first, so the bar is left without tips for the wide request after the loop.
    for (BOOL wanted : {TRUE, FALSE}) {
        SCOPED_TRACE(wanted);
        ToolBar().SetBarStyle(wanted ? style : style & ~CBRS_TOOLTIPS);
        NMTTDISPINFOA info{};
        info.hdr = {tips, ID_FILE_NEW, static_cast<UINT>(TTN_GETDISPINFOA)};
        // Sent to the bar, not to the frame, with the bar's own tip window as sender.
        ToolBar().SendMessage(WM_NOTIFY, ID_FILE_NEW, reinterpret_cast<LPARAM>(&info));
        // An answer may come by pointer or in the built-in buffer, so the buffer is read only when
        // the pointer is null.
        EXPECT_STREQ(wanted ? "New" : "", info.lpszText ? info.lpszText : info.szText);
    }
    NMTTDISPINFOW wide{};
    wide.hdr = {tips, ID_FILE_OPEN, static_cast<UINT>(TTN_GETDISPINFOW)};
    ToolBar().SendMessage(WM_NOTIFY, ID_FILE_OPEN, reinterpret_cast<LPARAM>(&wide));
    EXPECT_STREQ(L"", wide.szText) << "tips are off";
    ToolBar().SetBarStyle(style);
    // The same request gets an answer once the saved style is back.
    ToolBar().SendMessage(WM_NOTIFY, ID_FILE_OPEN, reinterpret_cast<LPARAM>(&wide));
    EXPECT_STREQ(L"Open", wide.lpszText);
}

TEST_F(ToolBars, TheLayoutFollowsTheModeAndTheLengthAsked) {
    // The palette: four buttons without gaps, as high as the control makes them.
    CRect first;
    Palette().GetItemRect(0, &first);
    const CSize button = first.Size();
    // The length is a width in pixels, or a height with LM_LENGTHY; -1 leaves the size to the
    // mode. A width of two buttons puts the four buttons in two rows. A length of 3 pixels is less
    // than one button, so it still gives one column, or one row when it is a height.
    const struct {
        const char* what;
        int length;
        DWORD mode;
        CSize size;
    } cases[] = {
        {"docked on top", -1, LM_HORZ | LM_HORZDOCK, CSize(4 * button.cx, button.cy)},
        {"docked on a side", -1, LM_VERTDOCK, CSize(button.cx, 4 * button.cy)},
        {"two buttons wide", 2 * button.cx, LM_HORZ, CSize(2 * button.cx, 2 * button.cy)},
        {"narrower than a button", 3, LM_HORZ, CSize(button.cx, 4 * button.cy)},
        {"two rows high", 2 * button.cy, LM_HORZ | LM_LENGTHY, CSize(2 * button.cx, 2 * button.cy)},
        {"lower than a row", 3, LM_HORZ | LM_LENGTHY, CSize(4 * button.cx, button.cy)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.size, Palette().CalcDynamicLayout(c.length, c.mode));
    }
    // LM_COMMIT makes the bar remember this width. Three buttons fit in the first row and the
    // fourth goes to a second, so LM_MRUWIDTH later gives 3 by 2 without being told a length.
    Palette().CalcDynamicLayout(3 * button.cx, LM_HORZ | LM_COMMIT);
    EXPECT_EQ(CSize(3 * button.cx, 2 * button.cy), Palette().CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH))
        << "the width kept last";
}

TEST_F(ToolBars, ABarDockedOnASideStandsInAColumn) {
    MainFrame()->DockControlBar(&Palette(), AFX_IDW_DOCKBAR_RIGHT);
    CRect first;
    // Measured after docking, so the size belongs to the column layout.
    Palette().GetItemRect(0, &first);
    const CSize button = first.Size();
    const CRect palette = InFrame(Palette().m_hWnd);
    const CRect borders = Palette().BorderRect();
    // BorderRect holds four border widths, not a position, so opposite sides are added to the size
    // of the column.
    EXPECT_EQ(CSize(button.cx + borders.left + borders.right, 4 * button.cy + borders.top + borders.bottom),
              palette.Size());
    EXPECT_EQ(palette.left, PaneRect().right);
}
