// The property sheet over a form of an open file in the running builder: widgets looked at on the
// sheet leave the file as it was, through auto-save and closing, and the Tabs page's Subwindow box
// shows the widget on the surface as its kind now is.
#include "EditorAppFixture.h"

#include "CControlPropSheet.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CTabsPropPage.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zvid;

constexpr int kTabsPage = 24;

class SheetOverFileTest : public EditorAppTest {
protected:
    // A press and release of the left button on the widget's middle, as the surface gets them.
    void ClickWidget(CFormEditWnd* editor, CZVUsedWidget* widget) {
        const CPoint middle = widget->GetRect().CenterPoint();
        const LPARAM at = MAKELPARAM(middle.x, middle.y);
        HWND surface = editor->GetSurface()->GetSafeHwnd();
        ::PostMessageA(surface, WM_LBUTTONUP, 0, at);
        ::SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, at);
        Pump();
    }
    CControlPropSheet* Sheet() const {
        return Frame()->GetPropSheetFrame() ? Frame()->GetPropSheetFrame()->GetSheet() : nullptr;
    }
    std::string Path() const { return static_cast<const char*>(document->GetPathName()); }
};

TEST_F(SheetOverFileTest, WidgetsLookedAtOnTheSheetLeaveTheFileAsItWas) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Add(zvkind::Button, {20, 20, 80, 24}, "OK");
        customer.Add(zvkind::EditStr, {20, 70, 120, 21}, "");
        customer.Add(zvkind::Checkbox, {20, 110, 100, 17}, "VIP");
    });
    ASSERT_NE(nullptr, editor);
    const std::string path = Path();
    const std::vector<unsigned char> bytes = zvtest::ReadBytes(path);
    Command(ID_PROPERTIES);
    ASSERT_TRUE(SheetShown());
    for (CZVUsedWidget* widget : form->GetChildren()) {
        SCOPED_TRACE(static_cast<const char*>(widget->GetCaptionText()));
        ClickWidget(editor, widget);
        ASSERT_EQ(widget, editor->GetSurface()->GetSelection()->GetFirstWidget());
        for (int page = 0; page < Sheet()->GetPageCount(); ++page) {
            Sheet()->SetActivePage(page);
            Pump();
        }
        EXPECT_FALSE(document->IsModified()) << "looking is no change";
    }

    Frame()->SendMessage(WM_TIMER, CMainFrame::kAutoSaveTimer);
    Pump();
    EXPECT_EQ(bytes, zvtest::ReadBytes(path)) << "auto-save left the file alone";

    Command(ID_FILE_CLOSE);
    EXPECT_EQ(0, BoxesSaying("Save changes to " + path + "?"));
    EXPECT_TRUE(Frame()->Documents().empty());
    EXPECT_EQ(bytes, zvtest::ReadBytes(path));
}

// The designer's tab control shows the form's tab pages as tabs; as a sub-window it shows the
// box alone, and back as tabs it shows them again.
TEST_F(SheetOverFileTest, TheSubwindowBoxShowsTheWidgetOnTheSurfaceAsItsKindNowIs) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        stobject* node = customer.Add(zvkind::Tabs, {20, 20, 200, 120}, "Pages").Item();
        stobject* pages = PropertyServer::GetProp3(node, Properties, TabsGroup, Children);
        ASSERT_NE(nullptr, pages);
        stobject* entry = zvf_add_property(pages, OrderedTag, Entry, nullptr);
        zvf_set_prop_int(zvf_add_property(entry, IntegerTag, FormGroup, nullptr), 1);
    });
    ASSERT_NE(nullptr, editor);
    ASSERT_EQ(1u, form->GetChildren().size());
    CZVUsedWidget* widget = form->GetChildren()[0];
    ClickWidget(editor, widget);
    Command(ID_PROPERTIES);
    ASSERT_NE(nullptr, Sheet());
    auto* page = dynamic_cast<CTabsPropPage*>(Sheet()->PageAt(kTabsPage));
    ASSERT_NE(nullptr, page);
    Sheet()->SetActivePage(Sheet()->GetPageIndex(page));
    Pump();
    ASSERT_EQ(1, TabCtrl_GetItemCount(widget->GetWindow()));
    const struct {
        int kind;
        int tabs;
    } steps[] = {{zvkind::SubWindow, 0}, {zvkind::Tabs, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.kind);
        ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_TABS_SUBWINDOW, BM_CLICK, 0, 0);
        Pump();
        ASSERT_EQ(step.kind, zvf_get_item_sign(widget->GetNode()));
        EXPECT_EQ(step.kind, widget->GetKindSign());
        HWND shown = widget->GetWindow();
        ASSERT_NE(nullptr, shown);
        EXPECT_TRUE(::IsWindowVisible(shown));
        EXPECT_EQ(widget, form->FindChildByWindow(shown));
        EXPECT_EQ(step.tabs, TabCtrl_GetItemCount(shown)) << "the surface shows the kind it is";
    }
}

} // namespace
