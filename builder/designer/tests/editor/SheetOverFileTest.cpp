// The property sheet over a form of an open file in the running builder: the Tabs page's Subwindow
// box shows the widget on the surface as its kind now is.
#include "EditorAppFixture.h"

#include "CControlPropSheet.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CTabsPropPage.h"
#include "CWidgetSelection.h"
#include "FormEditorIds.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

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
};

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
