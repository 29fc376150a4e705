// The windows the main frame owns stay above it: the floating property sheet, after the user
// worked in it and then clicked another widget of the form, and while the user works the frame's
// menu from it, with the mouse or with Alt and a menu's letter; and a click on the sheet after such
// a menu leaves the form's selection as it was.
#include "BuilderAppFixture.h"

#include "CControlPropSheet.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormFixture.h"
#include "OpenMenuStep.h"
#include "SessionInput.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>

namespace {

// Whether the first window lies above the second among the desktop's windows.
bool LiesAbove(HWND upper, HWND lower) {
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT))
        if (window == lower)
            return true;
    return false;
}

// Input of the display's own mouse and keyboard, given through the X server as xdotool's actions.
// Wine raises a window that such a click activates above the windows it owns, which input sent
// through the system's queue does not do, and its keyboard state follows the display's keys. The
// input has been given when the call returns, so that two never overlap; what it does comes as the
// thread reads its input.
bool OnDisplay(const std::string& actions) {
    // Wine tells neither the end nor the exit code of a program of the host: the program leaves a
    // mark once the input is out. The wait reads no input, since a menu's loop may be the caller.
    static int given = 0;
    const std::string mark =
        "/tmp/zv-click-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++given);
    std::string command = "Z:\\usr\\bin\\xdotool " + actions + " exec --sync touch " + mark;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string markFile = "Z:" + mark;
    std::replace(markFile.begin(), markFile.end(), '/', '\\');
    constexpr int kGivenWithin = 15000;
    for (int waited = 0; waited < kGivenWithin; waited += 10) {
        if (GetFileAttributesA(markFile.c_str()) != INVALID_FILE_ATTRIBUTES) {
            DeleteFileA(markFile.c_str());
            return true;
        }
        Sleep(10);
    }
    return false;
}

// A click of the display's own mouse at a point of the screen.
bool ClickOnDisplay(POINT screen) {
    return OnDisplay("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1");
}

// Other programs' windows come and go on the display: the user clicks where the window shows.
bool ShowsAt(HWND window, POINT screen) {
    return session::SettleUntil([window, screen] {
        HWND shown = WindowFromPoint(screen);
        return shown && GetAncestor(shown, GA_ROOT) == GetAncestor(window, GA_ROOT);
    });
}

// A window as a test's report names it: its class and caption.
std::string WindowText(HWND window) {
    if (!window)
        return "no window";
    char name[64] = "", caption[128] = "";
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, caption, sizeof caption);
    return std::string(name) + " \"" + caption + "\"";
}

POINT CentreOnScreen(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class OwnedWindowsTest : public BuilderAppTest {
protected:
    // The Customer form with two labels at its top left, open in its editor.
    CFormEditWnd* OpenCustomerEditor() {
        const std::string path = scratch_.File("shop.zvf");
        {
            zvtest::ResourceFixture file(0xEFFE, "shop");
            zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
            form.Add(2, {10, 10, 60, 20}, "Name");
            form.Add(2, {10, 40, 60, 20}, "Age");
            file.SaveAs(path);
        }
        auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
        if (!document)
            return nullptr;
        form_ = document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form_->ShowFormWindow();
        session::Settle();
        return form_->FindFormWindow();
    }
    // A double click on the form shows its property sheet, which is then moved out of the way of
    // the labels, as the user would drag it, over an empty part of the frame's client area that
    // shows where the sheet lies beneath the frame.
    CPropSheetFrame* ShowSheetOverEmptyClient(CFormEditWnd* editor) {
        HWND surface = editor->GetSurface()->m_hWnd;
        const POINT empty{150, 120};
        session::Click(surface, empty);
        session::Click(surface, empty);
        if (!session::SettleUntil([this] {
                return Frame()->GetPropSheetFrame() && Frame()->GetPropSheetFrame()->IsWindowVisible();
            }))
            return nullptr;
        CPropSheetFrame* sheet = Frame()->GetPropSheetFrame();
        RECT client;
        GetWindowRect(Frame()->m_hWndMDIClient, &client);
        overEmptyClient_ = {client.right - 30, client.top + 150};
        sheet->SetWindowPos(nullptr, overEmptyClient_.x - 100, overEmptyClient_.y - 50, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        session::Settle();
        return sheet;
    }
    // The user works in the sheet: a click on its first tab makes it the active window, with the
    // keyboard's focus in it.
    static bool ClickFirstTab(CPropSheetFrame* sheet) {
        CTabCtrl* tabs = sheet->GetSheet()->GetTabControl();
        RECT tab;
        if (!tabs || !tabs->GetItemRect(0, &tab))
            return false;
        const POINT centre = session::ScreenCentre(tabs->m_hWnd, tab);
        return ShowsAt(tabs->m_hWnd, centre) && ClickOnDisplay(centre) && session::SettleUntil([sheet] {
                   return GetForegroundWindow() == sheet->m_hWnd && IsChild(sheet->m_hWnd, GetFocus());
               });
    }
    // What the screen shows over the empty client area: the sheet, not the frame's client. Read
    // from the screen alone, so that it may be asked inside a menu's loop.
    bool SheetShowsOnScreen() const {
        HDC screen = GetDC(nullptr);
        const COLORREF shown = GetPixel(screen, overEmptyClient_.x, overEmptyClient_.y);
        ReleaseDC(nullptr, screen);
        return shown != GetSysColor(COLOR_APPWORKSPACE);
    }
    // The centre of the entry of the frame's menu bar with that text.
    POINT MenuBarEntry(const std::string& text) const {
        HMENU bar = GetMenu(Frame()->m_hWnd);
        return MenuItemCentre(Frame()->m_hWnd, bar, MenuPosition(bar, text));
    }
    // Waits, once the step ran inside the menu, until its loop has ended.
    static bool MenuClosedAfter(const OpenMenuStep& step) {
        return session::SettleUntil([&step] { return step.Ran() && !InMenu(); }, 8000);
    }

    // The user clicks a window of the frame to work there again. A click after which the frame
    // has not become the active window the user gives once more, and the test says so: once in
    // many runs beside other full runs, under load, the frame has not taken a click's activation.
    bool ClickToActivate(HWND window) {
        const POINT centre = CentreOnScreen(window);
        auto active = [this] { return GetForegroundWindow() == Frame()->m_hWnd; };
        for (int tries = 0; tries < 2; ++tries) {
            if (!ShowsAt(window, centre) || !ClickOnDisplay(centre))
                return false;
            if (session::SettleUntil(active))
                return true;
            std::cerr << "The click left " << WindowText(GetForegroundWindow()) << " active; at the point "
                      << WindowText(WindowFromPoint(centre)) << " shows, the capture is on "
                      << WindowText(GetCapture()) << std::endl;
        }
        return false;
    }

    CZVDefaultWidget* form_ = nullptr;
    POINT overEmptyClient_{};
};

TEST_F(OwnedWindowsTest, ThePropertySheetStaysAboveTheFrameWhenAnotherWidgetIsClicked) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    CPropSheetFrame* sheet = ShowSheetOverEmptyClient(editor);
    ASSERT_NE(sheet, nullptr) << "a double click on the form shows its property sheet";
    RECT sheetRect;
    sheet->GetWindowRect(&sheetRect);
    // The user works in the sheet: a click on its caption makes it the active window.
    const POINT caption{sheetRect.left + 40, sheetRect.top + GetSystemMetrics(SM_CYSMCAPTION) / 2};
    ASSERT_TRUE(ShowsAt(sheet->m_hWnd, caption));
    ASSERT_TRUE(ClickOnDisplay(caption));
    ASSERT_TRUE(session::SettleUntil([sheet] { return GetForegroundWindow() == sheet->m_hWnd; }));

    const CZVUsedWidget* age = form_->GetChildren().at(1);
    ASSERT_TRUE(ClickToActivate(age->GetWindow())) << "the frame takes the click's activation";
    // Long enough for any late restacking of the frame to have come and been answered.
    session::Settle(1500);

    EXPECT_TRUE(editor->GetSurface()->GetSelection()->IsSelected(age));
    EXPECT_TRUE(sheet->IsWindowVisible());
    EXPECT_TRUE(LiesAbove(sheet->m_hWnd, Frame()->m_hWnd));
    // And the screen shows it so.
    ASSERT_TRUE(ShowsAt(sheet->m_hWnd, overEmptyClient_));
    EXPECT_TRUE(SheetShowsOnScreen()) << "the frame's empty client area shows there";
}

// From the sheet the user opens Edit on the frame's menu bar with the mouse and leaves it with
// Escape, or chooses Select All there: the sheet and the instruction tool bar stay on the screen
// all along, and the command reaches the form.
TEST_F(OwnedWindowsTest, ThePropertySheetStaysShownWhileTheFramesMenuIsWorkedWithTheMouse) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    CPropSheetFrame* sheet = ShowSheetOverEmptyClient(editor);
    ASSERT_NE(sheet, nullptr);
    CWidgetSelection* selection = editor->GetSurface()->GetSelection();
    struct Ending {
        const char* name;
        std::function<void(HWND popup)> inMenu;
        int selected;
    };
    const Ending endings[] = {
        {"Escape",
         [](HWND) {
             session::PressKey(VK_ESCAPE);
             session::PressKey(VK_ESCAPE);
         },
         0},
        {"Select All",
         [](HWND popup) {
             HMENU edit = PopupMenuOf(popup);
             ClickOnDisplay(MenuItemCentre(nullptr, edit, MenuPosition(edit, "Select &All\tCtrl+Alt+A")));
         },
         2},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ASSERT_TRUE(ClickFirstTab(sheet));
        bool shownInMenu = false;
        {
            OpenMenuStep step([&](HWND popup) {
                shownInMenu = SheetShowsOnScreen();
                ending.inMenu(popup);
            });
            ASSERT_TRUE(ClickOnDisplay(MenuBarEntry("&Edit")));
            ASSERT_TRUE(MenuClosedAfter(step)) << "the Edit menu opened and closed";
        }
        // Long enough for any late restacking of the frame to have come and been answered.
        session::Settle(1500);

        EXPECT_TRUE(shownInMenu) << "while the menu is open";
        EXPECT_TRUE(sheet->IsWindowVisible());
        EXPECT_TRUE(SheetShowsOnScreen()) << "after the menu";
        ASSERT_NE(Frame()->InstructionsToolbar(), nullptr);
        EXPECT_TRUE(Frame()->InstructionsToolbar()->IsVisible());
        EXPECT_EQ(selection->GetCount(), ending.selected);
    }
}

// With the keyboard's focus in the sheet, Alt and the letter of a menu of the frame's menu bar open
// that menu, above the sheet that stays on the screen.
TEST_F(OwnedWindowsTest, AltAndAMenusLetterTypedInThePropertySheetOpenThatMenuOfTheFrame) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    CPropSheetFrame* sheet = ShowSheetOverEmptyClient(editor);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(ClickFirstTab(sheet));
    HMENU bar = GetMenu(Frame()->m_hWnd);
    const struct {
        WORD letter;
        const char* menu;
    } letters[] = {{'T', "&Tools"}, {'E', "&Edit"}, {'F', "&File"}};
    for (const auto& letter : letters) {
        SCOPED_TRACE(letter.menu);
        ASSERT_TRUE(IsChild(sheet->m_hWnd, GetFocus()))
            << "the focus is in the sheet, on " << WindowText(GetFocus());
        HMENU opened = nullptr;
        HWND owner = nullptr;
        bool shownInMenu = false;
        {
            OpenMenuStep step([&](HWND popup) {
                opened = PopupMenuOf(popup);
                GUITHREADINFO info{};
                info.cbSize = sizeof info;
                GetGUIThreadInfo(GetCurrentThreadId(), &info);
                owner = info.hwndMenuOwner;
                shownInMenu = SheetShowsOnScreen();
                session::PressKey(VK_ESCAPE);
                session::PressKey(VK_ESCAPE);
            });
            session::PressKey(letter.letter, VK_MENU);
            ASSERT_TRUE(MenuClosedAfter(step)) << "a menu opened and closed";
        }
        session::Settle(500);

        EXPECT_EQ(opened, GetSubMenu(bar, MenuPosition(bar, letter.menu)));
        EXPECT_EQ(owner, Frame()->m_hWnd);
        EXPECT_TRUE(shownInMenu);
        EXPECT_TRUE(sheet->IsWindowVisible());
        EXPECT_TRUE(SheetShowsOnScreen());
    }
}

// A widget selected, a menu of the frame opened (Edit with the mouse, or Tools with Alt+T typed in
// the sheet) and left with Escape: a click on a tab of the sheet then keeps the widget selected
// and the sheet showing it.
TEST_F(OwnedWindowsTest, AClickOnASheetsTabAfterAMenuLeftByEscapeKeepsTheSelection) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    CPropSheetFrame* sheet = ShowSheetOverEmptyClient(editor);
    ASSERT_NE(sheet, nullptr);
    CWidgetSelection* selection = editor->GetSurface()->GetSelection();
    const CZVUsedWidget* age = form_->GetChildren().at(1);
    struct Opening {
        const char* name;
        std::function<bool()> open;
    };
    const Opening openings[] = {
        {"Edit clicked", [this] { return ClickOnDisplay(MenuBarEntry("&Edit")); }},
        {"Alt+T in the sheet",
         [sheet] {
             if (!ClickFirstTab(sheet))
                 return false;
             session::PressKey('T', VK_MENU);
             return true;
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        ASSERT_TRUE(ClickToActivate(age->GetWindow()));
        ASSERT_TRUE(
            session::SettleUntil([&] { return selection->GetCount() == 1 && selection->IsSelected(age); }));
        // One Escape closes the menu and leaves the bar in its keyboard mode, where the user
        // clicks the tab.
        CTabCtrl* tabs = sheet->GetSheet()->GetTabControl();
        RECT tab{};
        ASSERT_TRUE(tabs->GetItemRect(0, &tab));
        const POINT tabCentre = session::ScreenCentre(tabs->m_hWnd, tab);
        {
            OpenMenuStep step([tabCentre](HWND) {
                session::PressKey(VK_ESCAPE);
                ClickOnDisplay(tabCentre);
            });
            ASSERT_TRUE(opening.open());
            ASSERT_TRUE(MenuClosedAfter(step)) << "the menu opened and closed";
        }
        session::Settle(500);

        EXPECT_EQ(selection->GetCount(), 1);
        EXPECT_TRUE(selection->IsSelected(age));
        CString caption;
        sheet->GetWindowText(caption);
        EXPECT_STRNE("Property of Form", static_cast<const char*>(caption));
    }
}

bool g_menuEntered = false;

// Run from inside whatever loop the keys start: a menu mode found is noted and ended, so that the
// test goes on.
void CALLBACK EndAnyMenu(HWND, UINT, UINT_PTR, DWORD) {
    if (!InMenu())
        return;
    g_menuEntered = true;
    EndMenu();
}

// Alt+Down and Alt+Right typed on the surface with the display's keyboard run Space Down and Space
// Across, and letting go of Alt after them leaves the frame's menu bar as it was: the next letters
// go to the form, not to the menus.
TEST_F(OwnedWindowsTest, AltAndAnArrowOnTheSurfaceLeaveTheMenuBarAlone) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    const CZVUsedWidget* age = form_->GetChildren().at(1);
    ASSERT_TRUE(ClickToActivate(age->GetWindow()));
    ASSERT_TRUE(session::SettleUntil([editor] { return GetFocus() == editor->GetSurface()->m_hWnd; }));
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &EndAnyMenu);
    for (const char* keys : {"alt+Down", "alt+Right"}) {
        SCOPED_TRACE(keys);
        g_menuEntered = false;
        ASSERT_TRUE(OnDisplay(std::string("key ") + keys));
        session::Settle(600);
        EXPECT_FALSE(g_menuEntered) << "the menu bar went into its keyboard mode";
        EXPECT_FALSE(InMenu());
    }
    KillTimer(nullptr, timer);
}

} // namespace
