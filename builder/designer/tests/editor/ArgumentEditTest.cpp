// An argument of a call on a button's Action page in the running builder's property sheet, edited
// in place as a person does: a click selects it, a double click opens its edit, and Enter ends it.
#include "EditorAppFixture.h"

#include "CActionsPropPage.h"
#include "CArgument.h"
#include "CControlPropSheet.h"
#include "CEventItem.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kActionPage = 7;

// The first argument below the parent, depth first, the lists opened on the way.
HTREEITEM FirstArgument(CEventTreeCtrl& tree, HTREEITEM parent) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        CEventItem* view = CEventTreeCtrl::ViewOf(tree, item);
        if (dynamic_cast<CArgument*>(view))
            return item;
        view->Expand();
        tree.Expand(item, TVE_EXPAND);
        if (HTREEITEM found = FirstArgument(tree, item))
            return found;
    }
    return nullptr;
}

class ArgumentEditTest : public EditorAppTest {
protected:
    // The Action page of the button "Accept", whose call of add_order has its argument as given.
    void OpenActionPage(const zvtest::Arg& amount) {
        CFormEditWnd* editor = OpenCustomerForm([&](zvtest::Widget customer) {
            customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept")
                .Bound()
                .Call({zvtest::Procedure("CUSTOMER", "add_order", "(I)V", {amount})});
        });
        ASSERT_NE(nullptr, editor);
        button = Captioned("Accept");
        ASSERT_NE(nullptr, button);
        editor->GetSurface()->GetSelection()->Add(button, true, true);
        Command(ID_PROPERTIES);
        CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
        page = static_cast<CActionsPropPage*>(sheet->PageAt(kActionPage));
        sheet->SetActivePage(page);
        Pump();
        ASSERT_TRUE(page->GetSafeHwnd());
    }
    // Where a click on the item's label lands.
    LPARAM PointOf(HTREEITEM item) {
        CEventTreeCtrl& tree = page->m_tree;
        tree.EnsureVisible(item);
        RECT rect;
        tree.GetItemRect(item, &rect, TRUE);
        return MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
    }
    // A press and release of the left button there: the press's own wait for the release takes
    // the release from the queue.
    void Press(LPARAM at) {
        ::PostMessageA(page->m_tree.GetSafeHwnd(), WM_LBUTTONUP, 0, at);
        page->m_tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    }
    // A click on the item, and what follows from it.
    void ClickItem(HTREEITEM item) {
        Press(PointOf(item));
        Pump();
    }
    // A double click on the item, its second press and release handed on as the program's loop
    // hands them on without reading the queue: the edit it opened, or null. The test reads the
    // queue again only after Enter, since an activation that another program's window brings
    // meanwhile would end the edit with the label's old text, as it would a person's.
    HWND DoubleClickItem(HTREEITEM item) {
        CEventTreeCtrl& tree = page->m_tree;
        const LPARAM at = PointOf(item);
        Press(at);
        for (UINT message : {WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
            MSG press{tree.GetSafeHwnd(), message, message == WM_LBUTTONUP ? 0u : MK_LBUTTON, at};
            HandOn(press);
        }
        return reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL));
    }
    // The argument's value reference as the file holds it: empty without one.
    std::string StoredValue() const {
        stobject* call = PropertyServer::GetProp2(button->GetNode(), zvid::Action, zvid::Callback);
        stobject* argument = call ? zvf_get_prop(call, zvid::Argument) : nullptr;
        stobject* value =
            argument ? PropertyServer::GetProp2(argument, zvid::Callback, zvid::Value) : nullptr;
        return value ? zvf_get_simple_item_value(value) : "";
    }

    CZVUsedWidget* button = nullptr;
    CActionsPropPage* page = nullptr;
};

// An edit left as it opened, or emptied, gives no literal: nothing is refused, written or marked,
// whether the argument had a value or not.
TEST_F(ArgumentEditTest, AnArgumentsEditEndedEmptyLeavesItAsItWas) {
    const struct {
        const char* what;
        zvtest::Arg amount;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"no value, nothing typed", {"amount", "INTEGER", {}}, nullptr, ""},
        {"a value, its text deleted", {"amount", "INTEGER", zvtest::Literal{zvid::IntegerTag, "5"}}, "", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenActionPage(c.amount));
        document->SetModifiedFlag(FALSE);
        boxes_->Clear();
        HTREEITEM argument = FirstArgument(page->m_tree, TVI_ROOT);
        ASSERT_NE(nullptr, argument);
        ClickItem(argument);
        HWND edit = DoubleClickItem(argument);
        ASSERT_NE(nullptr, edit) << "the double click opens the argument's edit";
        if (c.typed)
            ::SetWindowTextA(edit, c.typed);
        MSG enter{edit, WM_KEYDOWN, VK_RETURN, 1};
        HandOn(enter);
        Pump();
        // The edit that the double click's first press set to begin later stays closed.
        ::Sleep(::GetDoubleClickTime() + 100);
        Pump();
        EXPECT_EQ(nullptr, reinterpret_cast<HWND>(page->m_tree.SendMessage(TVM_GETEDITCONTROL)));
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
        EXPECT_EQ(c.stored, StoredValue());
        EXPECT_FALSE(document->IsModified());
        document->SetModifiedFlag(FALSE);
        document->OnCloseDocument();
        Pump();
        document = nullptr;
    }
}

// A double click on the call above the argument opens no edit and leaves the call open.
TEST_F(ArgumentEditTest, ADoubleClickOnACallNeitherEditsNorClosesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenActionPage({"amount", "INTEGER", zvtest::Literal{zvid::IntegerTag, "5"}}));
    CEventTreeCtrl& tree = page->m_tree;
    HTREEITEM argument = FirstArgument(tree, TVI_ROOT);
    ASSERT_NE(nullptr, argument);
    HTREEITEM call = tree.GetParentItem(argument);
    ClickItem(call);
    EXPECT_EQ(nullptr, DoubleClickItem(call));
    ::Sleep(::GetDoubleClickTime() + 100);
    Pump();
    EXPECT_EQ(nullptr, reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL)));
    EXPECT_TRUE(tree.GetItemState(call, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ("5", StoredValue());
}

} // namespace
