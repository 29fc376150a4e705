// The design surface in the running builder: Properties from the surface's context menu and from
// the frame's command route shows and hides the property sheet and is checked while it shows, and
// a press on the surface closes the menu strip's open popup.
#include "EditorAppFixture.h"

#include "CDataItem.h"
#include "CEntryItem.h"
#include "CFormPanelWnd.h"
#include "CMenuBar.h"
#include "CPopUpItem.h"
#include "FormEditorIds.h"
#include "PopupMenuFixture.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

namespace {

class SurfaceCommandsTest : public EditorAppTest {
protected:
    // A right click on the surface's empty corner, answered with the choice.
    void RightClick(CFormEditWnd* editor, designertest::PopupMenuScript& script) {
        CPoint corner(4, 4);
        editor->GetSurface()->ClientToScreen(&corner);
        editor->GetSurface()->SendMessage(WM_CONTEXTMENU,
                                          reinterpret_cast<WPARAM>(editor->GetSurface()->GetSafeHwnd()),
                                          MAKELPARAM(corner.x, corner.y));
        Pump();
        EXPECT_EQ(1, script.Shown());
    }
    // A left button press and release, the release queued for the loop that tracks the press.
    static void Click(CWnd* window, CPoint point) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        window->PostMessage(WM_LBUTTONUP, 0, at);
        window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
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

} // namespace
