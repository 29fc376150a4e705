// The Action and Events pages of a button in the running builder's property sheet, reached by a
// right click on their trees: Set reference on a part of IF or LOOP places the reference at the top
// of that part, and a reference in a condition stands for boolean functions.
#include "EditorAppFixture.h"

#include "ActionTreeMenuIds.h"
#include "CActionsPropPage.h"
#include "CEventPropPage.h"
#include "CControlPropSheet.h"
#include "CEventItem.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "MessageBoxHook.h"
#include "PreferenceStore.h"
#include "PopupMenuFixture.h"
#include "PropertyIds.h"
#include "ReferenceAnswer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kEventsPage = 0;
constexpr int kActionPage = 7;

// The item of that label below the parent, depth first, the lists opened on the way.
HTREEITEM Labelled(CEventTreeCtrl& tree, HTREEITEM parent, const char* label) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        CEventTreeCtrl::ViewOf(tree, item)->Expand();
        tree.Expand(item, TVE_EXPAND);
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM found = Labelled(tree, item, label))
            return found;
    }
    return nullptr;
}

// Set reference chosen in the context menu of the tree's item, the dialog answered with the anchor
// while the builder's posted messages are let through.
void SetReferenceOn(CWnd& page, CEventTreeCtrl& tree, HTREEITEM item, const char* anchor,
                    const std::function<void()>& pump) {
    designertest::PopupMenuScript script(ID_SET_REFERENCE);
    designertest::ReferenceAnswer answer(anchor);
    RECT rect;
    tree.GetItemRect(item, &rect, TRUE);
    POINT point{rect.left + 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(tree.GetSafeHwnd(), &point);
    page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()),
                     MAKELPARAM(point.x, point.y));
    ASSERT_EQ(1, script.Shown());
    EXPECT_TRUE(script.Chosen()) << "Set reference is offered";
    pump();
}

TEST_F(EditorAppTest, SetReferenceOnAPartOfIfOrLoopPlacesItAtTheTopOfThatPart) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Event(zvid::Mouse, zvid::OnClick).Anchor("saved");
        customer.Event(zvid::State, zvid::IsVisible).Anchor("shown");
        zvtest::ActionList action = customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept").Bound();
        action.If();
        action.Loop();
    });
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* button = Captioned("Accept");
    ASSERT_NE(nullptr, button);
    editor->GetSurface()->GetSelection()->Add(button, true, true);
    Command(ID_PROPERTIES);
    CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
    auto* page = static_cast<CActionsPropPage*>(sheet->PageAt(kActionPage));
    sheet->SetActivePage(page);
    Pump();
    ASSERT_TRUE(page->GetSafeHwnd());
    // The lists are the file's as opened: found again by their place under the button's action.
    stobject* action = PropertyServer::GetProp(button->GetNode(), zvid::Action);
    stobject* ifItem = zvf_get_prop(action, zvid::IfInstruction);
    stobject* loopItem = zvf_get_prop(action, zvid::LoopInstruction);
    ASSERT_TRUE(ifItem && loopItem);
    const struct {
        const char* part;
        stobject* list;
        const char* anchor;
    } cases[] = {
        {"Then", zvf_get_prop(ifItem, zvid::Then), "saved"},
        {"Else", zvf_get_prop(ifItem, zvid::Else), "saved"},
        {"From", zvf_get_prop(loopItem, zvid::From), "saved"},
        {"Loop", zvf_get_prop(loopItem, zvid::Loop), "saved"},
        {"If", zvf_get_prop(ifItem, zvid::Until), "shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_NE(nullptr, c.list);
        document->SetModifiedFlag(FALSE);
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.part);
        ASSERT_NE(nullptr, item);
        const int before = zvf_get_children_count(c.list);
        SetReferenceOn(*page, page->m_tree, item, c.anchor, [this] { Pump(); });
        ASSERT_EQ(before + 1, zvf_get_children_count(c.list));
        stobject* reference = zvf_item_by_position(c.list, 1);
        EXPECT_EQ(zvid::Reference, zvf_get_item_sign(reference));
        EXPECT_STREQ(c.anchor, zvf_get_prop_str(reference));
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
    }
}

TEST_F(EditorAppTest, OnTheEventsPageAReferenceInAConditionStandsForBooleanFunctions) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        zvtest::Widget button = customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept");
        button.Event(zvid::Mouse, zvid::OnDoubleClick).Anchor("doubles");
        button.Event(zvid::State, zvid::IsVisible).Anchor("shown");
        zvtest::ActionList onClick = button.Event(zvid::Mouse, zvid::OnClick);
        onClick.If().condition.Call({zvtest::Function("CUSTOMER", "is_vip", "()Z")});
        onClick.Loop();
    });
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* button = Captioned("Accept");
    ASSERT_NE(nullptr, button);
    PreferenceStore::Get()->m_bShowEventsPage = 1;
    editor->GetSurface()->GetSelection()->Add(button, true, true);
    Command(ID_PROPERTIES);
    CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
    auto* page = static_cast<CEventPropPage*>(sheet->PageAt(kEventsPage));
    sheet->SetActivePage(page);
    Pump();
    ASSERT_TRUE(page->GetSafeHwnd());
    stobject* onClick =
        PropertyServer::GetProp3(button->GetNode(), zvid::Actions, zvid::Mouse, zvid::OnClick);
    ASSERT_NE(nullptr, onClick);
    stobject* ifItem = zvf_get_prop(onClick, zvid::IfInstruction);
    stobject* loopItem = zvf_get_prop(onClick, zvid::LoopInstruction);
    ASSERT_TRUE(ifItem && loopItem);
    stobject* condition = zvf_get_prop(ifItem, zvid::Until);
    const struct {
        const char* what;
        const char* label;
        const char* anchor;
        stobject* list;
        int position; // of the new reference; 0 when it is refused
        const char* refusal;
    } cases[] = {
        {"procedures in the If's condition", "If", "doubles", condition, 0,
         "An anchor describing boolean functions is required."},
        {"the If's condition", "If", "shown", condition, 1, nullptr},
        {"behind a call of the condition", "is_vip", "shown", condition, 3, nullptr},
        {"the loop's Until", "Until", "shown", zvf_get_prop(loopItem, zvid::Until), 1, nullptr},
        {"conditions in the If's Then", "Then", "shown", zvf_get_prop(ifItem, zvid::Then), 0,
         "An anchor describing procedures is required."},
        {"the If's Then", "Then", "doubles", zvf_get_prop(ifItem, zvid::Then), 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.list);
        boxes_->Clear();
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.label);
        ASSERT_NE(nullptr, item);
        const int before = zvf_get_children_count(c.list);
        SetReferenceOn(*page, page->m_tree, item, c.anchor, [this] { Pump(); });
        if (c.refusal) {
            ASSERT_EQ(1u, boxes_->Boxes().size());
            EXPECT_EQ(c.refusal, boxes_->Boxes()[0].text);
            EXPECT_EQ(before, zvf_get_children_count(c.list));
            continue;
        }
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
        ASSERT_EQ(before + 1, zvf_get_children_count(c.list));
        stobject* reference = zvf_item_by_position(c.list, c.position);
        EXPECT_EQ(zvid::Reference, zvf_get_item_sign(reference));
        EXPECT_STREQ(c.anchor, zvf_get_prop_str(reference));
    }
}

} // namespace
