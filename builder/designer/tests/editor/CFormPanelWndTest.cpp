// The design surface in the running builder: Properties from the surface's context menu and from
// the frame's command route shows and hides the property sheet and is checked while it shows, a
// press on the surface closes the menu strip's open popup, a font colour chosen on the property
// sheet colours the widgets' text, and the status bar's panes follow the selection.
#include "EditorAppFixture.h"

#include "CControlPropSheet.h"
#include "CDataItem.h"
#include "CEntryItem.h"
#include "CFormPanelWnd.h"
#include "CMenuBar.h"
#include "CPopUpItem.h"
#include "CPropSheetFrame.h"
#include "CTwoTreePropPage.h"
#include "FormEditorIds.h"
#include "PickerScript.h"
#include "PopupMenuFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zvid;

class SurfaceCommandsTest : public EditorAppTest {
protected:
    // A right click on the surface's empty corner, answered with the choice.
    void RightClick(CFormEditWnd* editor, designertest::PopupMenuScript& script) {
        CPoint corner(4, 4);
        editor->GetSurface()->ClientToScreen(&corner);
        CWnd* surface = editor->GetSurface();
        EXPECT_EQ(1, script.OpenBy([&] {
            surface->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(surface->GetSafeHwnd()),
                                 MAKELPARAM(corner.x, corner.y));
            Pump();
        }));
    }
    // A left button press and release, the release queued for the loop that tracks the press.
    static void Click(CWnd* window, CPoint point) { ClickWindow(window->GetSafeHwnd(), point); }
    static void ClickWindow(HWND window, CPoint point) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        ::PostMessageA(window, WM_LBUTTONUP, 0, at);
        ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    }
    // A key pressed on the surface, through the application's message loop.
    void PressKey(CFormEditWnd* editor, UINT key) {
        editor->GetSurface()->PostMessage(WM_KEYDOWN, key, 1);
        Pump();
    }
    // The property sheet shown for the editor's selection, with the page of that bit in front.
    CTwoTreePropPage* ShowPage(CFormEditWnd* editor, int bit) {
        if (!SheetShown())
            editor->SendMessage(WM_COMMAND, ID_PROPERTIES);
        Pump();
        CControlPropSheet* sheet =
            Frame()->GetPropSheetFrame() ? Frame()->GetPropSheetFrame()->GetSheet() : nullptr;
        auto* page = sheet ? dynamic_cast<CTwoTreePropPage*>(sheet->PageAt(bit)) : nullptr;
        if (page) {
            sheet->SetActivePage(sheet->GetPageIndex(page));
            Pump();
        }
        return page;
    }
    // The label of the item of that code edited in place to the text and ended with Enter.
    void TypeOnPage(CTwoTreePropPage* page, int code, const char* text) {
        ASSERT_NE(nullptr, page);
        CTreeCtrl& tree = page->PropertyTree();
        HTREEITEM item = page->FindItemByCode(code);
        ASSERT_NE(nullptr, item) << "code " << code;
        tree.SelectItem(item);
        CEdit* edit = tree.EditLabel(item);
        ASSERT_NE(nullptr, edit) << "code " << code;
        edit->SetWindowText(text);
        tree.EndEditLabelNow(FALSE);
        Pump();
    }
};

TEST_F(SurfaceCommandsTest, PropertiesShowsTheSheetWhenHiddenHidesItWhenShownAndIsCheckedWhileShown) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Add(zvkind::Checkbox, {120, 20, 80, 17}, "VIP");
    });
    ASSERT_NE(nullptr, editor);
    ASSERT_FALSE(SheetShown());
    const struct {
        const char* how;
        bool fromMenu;
        bool shownAfter;
    } steps[] = {
        {"the context menu shows it", true, true},   {"the context menu hides it", true, false},
        {"the command shows it", false, true},       {"the command hides it", false, false},
        {"the command shows it again", false, true}, {"and the context menu hides it", true, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.how);
        const bool shownBefore = SheetShown();
        if (step.fromMenu) {
            designertest::PopupMenuScript script(ID_PROPERTIES);
            RightClick(editor, script);
            ASSERT_NE(nullptr, script.Entry(ID_PROPERTIES));
            EXPECT_TRUE(script.Entry(ID_PROPERTIES)->enabled);
            EXPECT_EQ(shownBefore, script.Entry(ID_PROPERTIES)->checked) << "checked while the sheet shows";
            EXPECT_TRUE(script.Chosen());
            Pump();
        } else {
            Command(ID_PROPERTIES);
        }
        EXPECT_EQ(step.shownAfter, SheetShown());
    }
}

TEST_F(SurfaceCommandsTest, APressOnTheSurfaceClosesTheStripsOpenPopupAndLeavesNoEntrySelected) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        stobject* menu = zvtest::FormMenu(customer);
        stobject* file = zvtest::AddMenuEntry(menu, "&File", MF_POPUP);
        zvtest::AddMenuEntry(file, "&Open");
        zvtest::AddMenuEntry(file, "", CDataItem::kPlaceholder);
        zvtest::AddMenuEntry(menu, "", CDataItem::kPlaceholder);
    });
    ASSERT_NE(nullptr, editor);
    ASSERT_NE(nullptr, editor->GetMenuBar());
    CPopUpItem* bar = editor->GetMenuBar()->GetBarPopup();
    CEntryItem* file = bar->GetEntryCount() > 0 ? bar->GetEntry(0) : nullptr;
    ASSERT_NE(nullptr, file);
    Click(file, CPoint(3, 3));
    Pump();
    ASSERT_NE(nullptr, bar->GetChild()) << "the entry's popup is open";
    ASSERT_NE(nullptr, editor->GetMenuBar()->GetSelectedItem());

    Click(editor->GetSurface(), CPoint(300, 200));
    Pump();

    EXPECT_EQ(nullptr, bar->GetChild()) << "the popup is closed";
    EXPECT_EQ(nullptr, editor->GetMenuBar()->GetSelectedItem()) << "no entry is left for the Menu page";
}

constexpr int kBasicPage = 1;
constexpr int kFormPage = 2;
constexpr int kXCode = 43;
constexpr int kWidthCode = 45;
constexpr int kFontCode = 47;
constexpr int kNumberCode = 66;
constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The font dialog answered as the user works it: the colour of that value chosen from its list of
// colours, then OK.
void ChooseFontColour(HWND dialog, COLORREF colour) {
    HWND colours = ::GetDlgItem(dialog, cmb4);
    const int count = static_cast<int>(::SendMessageA(colours, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<COLORREF>(::SendMessageA(colours, CB_GETITEMDATA, i, 0)) == colour) {
            ::SendMessageA(colours, CB_SETCURSEL, i, 0);
            ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(colours));
        }
    ::SendDlgItemMessageA(dialog, IDOK, BM_CLICK, 0, 0);
}

// The widget's text is drawn in the font colour chosen on the Basic page whether or not the widget
// has a background colour of its own.
TEST_F(SurfaceCommandsTest, AFontColourChosenOnTheSheetColoursTheTextOnEveryBackground) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Add(zvkind::Label, {20, 20, 150, 30}, "Plain background");
        customer.Add(zvkind::Label, {20, 70, 150, 30}, "Own background")
            .SetInt({Properties, Window, Color}, kYellow);
    });
    ASSERT_NE(nullptr, editor);
    Command(ID_EDIT_SELECT_ALL);
    CTwoTreePropPage* basic = ShowPage(editor, kBasicPage);
    ASSERT_NE(nullptr, basic);
    basic->PropertyTree().SelectItem(basic->FindItemByCode(kFontCode));
    {
        pagestest::PickerScript script(cmb1, cmb4, [](HWND dialog) { ChooseFontColour(dialog, kMaroon); });
        basic->PropertyTree().SendMessage(WM_KEYDOWN, VK_SPACE, 1);
        Pump();
        ASSERT_TRUE(script.Ran()) << "Space on Font opens the font dialog";
    }
    // A click beside the widgets takes the selection's frames off them.
    Click(editor->GetSurface(), CPoint(300, 200));
    Pump();
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.ReadInFront(editor->GetSafeHwnd()));
    EXPECT_TRUE(zvtest::SaveWindowPicture(editor->GetSafeHwnd(),
                                          zvtest::PictureFolder("builder") + "\\surface-font-colour.png"));
    const struct {
        const char* caption;
        COLORREF background;
    } labels[] = {{"Plain background", ::GetSysColor(COLOR_BTNFACE)}, {"Own background", kYellow}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.caption);
        CZVUsedWidget* widget = Captioned(label.caption);
        ASSERT_NE(nullptr, widget);
        EXPECT_EQ(static_cast<int>(kMaroon), widget->GetPropInt4(Properties, Window, Font, Color))
            << "the file holds it";
        const RECT shown = zvtest::ScreenRect(widget->GetWindow());
        EXPECT_GT(picture.Count(shown, kMaroon), 0) << "the text is drawn in the font colour";
        EXPECT_EQ(0, picture.Count(shown, RGB(0, 0, 0))) << "and not in black";
        EXPECT_GT(picture.Count(shown, label.background), 0) << "over the widget's background";
    }
}

// The four panes of the status bar after the user's change: name, kind, position and size.
using Panes = std::vector<std::string>;

Panes StatusPanes(CMainFrame* frame) {
    auto* status = static_cast<CStatusBar*>(frame->GetMessageBar());
    Panes panes;
    for (int pane = 1; pane <= 4; ++pane)
        panes.push_back(status ? static_cast<const char*>(status->GetPaneText(pane)) : "?");
    return panes;
}

std::string PositionText(const CRect& rect) {
    return std::to_string(rect.left) + ", " + std::to_string(rect.top);
}

std::string SizeText(const CRect& rect) {
    return std::to_string(rect.Width()) + " x " + std::to_string(rect.Height());
}

TEST_F(SurfaceCommandsTest, TheStatusPanesShowTheSelectionAsItStandsAndNothingOnceTheFormIsClosed) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Add(zvkind::Label, {20, 30, 80, 20}, "Name");
        customer.Add(zvkind::Checkbox, {120, 20, 80, 17}, "VIP");
    });
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* name = Captioned("Name");
    ASSERT_NE(nullptr, name);
    const std::string label = static_cast<const char*>(name->GetDefinition()->GetName());
    const std::string place = PositionText(form->GetRect());
    const std::string size = SizeText(form->GetRect());
    const struct {
        const char* what;
        std::function<void()> act;
        Panes shown;
    } steps[] = {
        {"a click selects the label",
         [&] { ClickWindow(name->GetWindow(), CPoint(3, 3)); },
         {"", label, "20, 30", "80 x 20"}},
        {"Right moves it", [&] { PressKey(editor, VK_RIGHT); }, {"", label, "21, 30", "80 x 20"}},
        {"Down moves it", [&] { PressKey(editor, VK_DOWN); }, {"", label, "21, 31", "80 x 20"}},
        {"keypad + grows it", [&] { PressKey(editor, VK_ADD); }, {"", label, "20, 30", "82 x 22"}},
        {"X typed on the Basic page",
         [&] { TypeOnPage(ShowPage(editor, kBasicPage), kXCode, "50"); },
         {"", label, "50, 30", "82 x 22"}},
        {"Width typed on the Basic page",
         [&] { TypeOnPage(ShowPage(editor, kBasicPage), kWidthCode, "120"); },
         {"", label, "50, 30", "120 x 22"}},
        {"a click beside the widgets selects nothing",
         [&] { Click(editor->GetSurface(), CPoint(300, 200)); },
         {"Form 1", "CUSTOMER", place, size}},
        {"Number typed on the Form page",
         [&] { TypeOnPage(ShowPage(editor, kFormPage), kNumberCode, "7"); },
         {"Form 7", "CUSTOMER", place, size}},
        {"the form closed", [&] { Command(ID_CLOSE_FORM); }, {"", "", "", ""}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Pump();
        EXPECT_EQ(step.shown, StatusPanes(Frame()));
    }
    ASSERT_EQ(nullptr, form->FindFormWindow());
}

} // namespace
