// The windows the main frame owns stay above it: the floating property sheet, after the user
// worked in it and then clicked another widget of the form.
#include "BuilderAppFixture.h"

#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormFixture.h"
#include "SessionInput.h"

#include <string>

namespace {

// Whether the first window lies above the second among the desktop's windows.
bool LiesAbove(HWND upper, HWND lower) {
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT))
        if (window == lower)
            return true;
    return false;
}

// Starts a click of the display's own mouse at a point of the screen. Wine raises a window that such a
// click activates above the windows it owns, which input sent through the system's queue does not
// do, so the user's click is given through the X server.
bool ClickOnDisplay(POINT screen) {
    std::string command = "Z:\\usr\\bin\\xdotool mousemove " + std::to_string(screen.x) + " " +
                          std::to_string(screen.y) + " click 1";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    // Wine tells neither the end nor the exit code of a program of the host: the caller waits for
    // what the click does.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

// Other programs' windows come and go on the display: the user clicks where the window shows.
bool ShowsAt(HWND window, POINT screen) {
    return session::SettleUntil([window, screen] {
        HWND shown = WindowFromPoint(screen);
        return shown && GetAncestor(shown, GA_ROOT) == GetAncestor(window, GA_ROOT);
    });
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

    CZVDefaultWidget* form_ = nullptr;
};

TEST_F(OwnedWindowsTest, ThePropertySheetStaysAboveTheFrameWhenAnotherWidgetIsClicked) {
    CFormEditWnd* editor = OpenCustomerEditor();
    ASSERT_NE(editor, nullptr);
    HWND surface = editor->GetSurface()->m_hWnd;
    const POINT empty{150, 120};
    session::Click(surface, empty);
    session::Click(surface, empty);
    ASSERT_TRUE(session::SettleUntil([this] {
        return Frame()->GetPropSheetFrame() && Frame()->GetPropSheetFrame()->IsWindowVisible();
    })) << "a double click on the form shows its property sheet";
    CPropSheetFrame* sheet = Frame()->GetPropSheetFrame();
    // Out of the way of the labels, as the user would drag it, over an empty part of the frame's
    // client area that shows where the sheet lies beneath the frame.
    RECT client;
    GetWindowRect(Frame()->m_hWndMDIClient, &client);
    const POINT overEmptyClient{client.right - 30, client.top + 150};
    sheet->SetWindowPos(nullptr, overEmptyClient.x - 100, overEmptyClient.y - 50, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT sheetRect;
    sheet->GetWindowRect(&sheetRect);
    session::Settle();
    // The user works in the sheet: a click on its caption makes it the active window.
    const POINT caption{sheetRect.left + 40, sheetRect.top + GetSystemMetrics(SM_CYSMCAPTION) / 2};
    ASSERT_TRUE(ShowsAt(sheet->m_hWnd, caption));
    ASSERT_TRUE(ClickOnDisplay(caption));
    ASSERT_TRUE(session::SettleUntil([sheet] { return GetForegroundWindow() == sheet->m_hWnd; }));

    const CZVUsedWidget* age = form_->GetChildren().at(1);
    ASSERT_TRUE(ShowsAt(age->GetWindow(), CentreOnScreen(age->GetWindow())));
    ASSERT_TRUE(ClickOnDisplay(CentreOnScreen(age->GetWindow())));
    ASSERT_TRUE(session::SettleUntil([this] { return GetForegroundWindow() == Frame()->m_hWnd; }));
    // Long enough for any late restacking of the frame to have come and been answered.
    session::Settle(1500);

    EXPECT_TRUE(editor->GetSurface()->GetSelection()->IsSelected(age));
    EXPECT_TRUE(sheet->IsWindowVisible());
    EXPECT_TRUE(LiesAbove(sheet->m_hWnd, Frame()->m_hWnd));
    // And the screen shows it so.
    ASSERT_TRUE(ShowsAt(sheet->m_hWnd, overEmptyClient));
    HDC screen = GetDC(nullptr);
    const COLORREF shown = GetPixel(screen, overEmptyClient.x, overEmptyClient.y);
    ReleaseDC(nullptr, screen);
    EXPECT_NE(shown, GetSysColor(COLOR_APPWORKSPACE)) << "the frame's empty client area shows there";
}

} // namespace
