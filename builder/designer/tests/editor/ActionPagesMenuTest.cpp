// The Action and Events pages of a button in the running builder's property sheet, reached by a
// right click on their trees: Set reference on a part of IF or LOOP places the reference at the top
// of that part, and on the Events page a reference or an anchor in a condition stands for boolean
// functions.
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
#include "AnchorDialogAnswer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The numbers by which PageAt finds a page. SetActivePage is then given the page itself, not the
// number.
constexpr int kEventsPage = 0;
constexpr int kActionPage = 7;

// The item of that label below the parent, depth first, the lists opened on the way.
HTREEITEM Labelled(CEventTreeCtrl& tree, HTREEITEM parent, const char* label) {
    // Each item is opened before its label is compared and before the search goes below it, so
    // entries that appear on opening are found too, and the item returned is itself left open.
    // With equal labels the first from the top wins.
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

// Set reference or Set anchor chosen in the context menu of the tree's item, its dialog answered
// with the name while the builder's posted messages are let through.
void ChooseOn(CWnd& page, CEventTreeCtrl& tree, HTREEITEM item, UINT command, const char* name,
              const std::function<void()>& pump) {
    using designertest::AnchorDialogAnswer;
    // Both helpers must exist before the message is sent, because the menu and the dialog run
    // while this function waits. They live to its end and so also cover a dialog that comes up
    // during pump().
    designertest::PopupMenuScript script(command);
    AnchorDialogAnswer answer(command == ID_SET_ANCHOR ? AnchorDialogAnswer::Dialog::SetAnchor
                                                       : AnchorDialogAnswer::Dialog::SetReference,
                              name);
    // Where the user sees the item: the lists opened above it may have pushed it out of view.
    tree.EnsureVisible(item);
    RECT rect;
    // TRUE asks for the label's rectangle instead of the whole row's. It is in the tree's client
    // coordinates, while WM_CONTEXTMENU carries screen coordinates, hence the conversion below.
    tree.GetItemRect(item, &rect, TRUE);
    POINT point{rect.left + 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(tree.GetSafeHwnd(), &point);
    // The page receives the message with the tree as the window clicked, as when a child passes
    // its right click up to its parent. A failed assertion leaves only ChooseOn; the callers then
    // notice that their list has not changed.
    ASSERT_EQ(1, script.OpenBy([&] {
        page.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree.GetSafeHwnd()),
                         MAKELPARAM(point.x, point.y));
    }));
    EXPECT_TRUE(script.Chosen()) << "the command is offered";
    pump();
}

TEST_F(EditorAppTest, SetReferenceOnAPartOfIfOrLoopPlacesItAtTheTopOfThatPart) {
    // "saved" sits on a mouse event and serves the parts that take procedures; "shown" sits on a
    // state and serves the condition. IF and LOOP are added with nothing in their parts.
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
    // The selection comes before the Properties command, so the sheet opens for this button.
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
    // Each row pairs a label in the tree with the stored list that must grow. The condition is
    // reached through the "If" item itself and is stored under Until, so it alone takes "shown".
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
        // Cleared for each case, so that IsModified below answers for this change and not for an
        // earlier one.
        document->SetModifiedFlag(FALSE);
        // Searched anew in each case, so no item handle is kept across a change to the tree.
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.part);
        ASSERT_NE(nullptr, item);
        const int before = zvf_get_children_count(c.list);
        ChooseOn(*page, page->m_tree, item, ID_SET_REFERENCE, c.anchor, [this] { Pump(); });
        ASSERT_EQ(before + 1, zvf_get_children_count(c.list));
        // Positions count from 1, so this is the top of the part.
        stobject* reference = zvf_item_by_position(c.list, 1);
        EXPECT_EQ(zvid::Reference, zvf_get_item_sign(reference));
        EXPECT_STREQ(c.anchor, zvf_get_prop_str(reference));
        EXPECT_TRUE(document->IsModified());
        // A refusal would come as a message box. The text after << is evaluated only when the
        // check fails, and then there is a first box to read.
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
    }
}

// The button "Accept" of the customer form, filled by the test, selected with its Events page shown.
class EventsPageMenuTest : public EditorAppTest {
protected:
    // The assertions in here end this function only, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop before they use a null button or page.
    void OpenEventsPage(const std::function<void(zvtest::Widget)>& fill) {
        CFormEditWnd* editor = OpenCustomerForm([&](zvtest::Widget customer) {
            fill(customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept"));
        });
        ASSERT_NE(nullptr, editor);
        button = Captioned("Accept");
        ASSERT_NE(nullptr, button);
        // Set before the Properties command, so the preference already holds when the sheet is
        // opened.
        PreferenceStore::Get()->m_bShowEventsPage = 1;
        editor->GetSurface()->GetSelection()->Add(button, true, true);
        Command(ID_PROPERTIES);
        CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
        page = static_cast<CEventPropPage*>(sheet->PageAt(kEventsPage));
        sheet->SetActivePage(page);
        Pump();
        ASSERT_TRUE(page->GetSafeHwnd());
    }

    // Both are filled by OpenEventsPage and belong to the form and the sheet, not to the fixture.
    CZVUsedWidget* button = nullptr;
    CEventPropPage* page = nullptr;
};

TEST_F(EventsPageMenuTest, AReferenceInAConditionStandsForBooleanFunctions) {
    // "doubles" is on a mouse event and so describes procedures; "shown" is on a state and
    // describes boolean functions. The If's condition starts with one call, is_vip, whose
    // signature ()Z returns a boolean.
    ASSERT_NO_FATAL_FAILURE(OpenEventsPage([](zvtest::Widget button) {
        button.Event(zvid::Mouse, zvid::OnDoubleClick).Anchor("doubles");
        button.Event(zvid::State, zvid::IsVisible).Anchor("shown");
        zvtest::ActionList onClick = button.Event(zvid::Mouse, zvid::OnClick);
        onClick.If().condition.Call({zvtest::Function("CUSTOMER", "is_vip", "()Z")});
        onClick.Loop();
    }));
    stobject* onClick =
        PropertyServer::GetProp3(button->GetNode(), zvid::Actions, zvid::Mouse, zvid::OnClick);
    ASSERT_NE(nullptr, onClick);
    stobject* ifItem = zvf_get_prop(onClick, zvid::IfInstruction);
    stobject* loopItem = zvf_get_prop(onClick, zvid::LoopInstruction);
    ASSERT_TRUE(ifItem && loopItem);
    stobject* condition = zvf_get_prop(ifItem, zvid::Until);
    // The rows run in order on one form and build on each other. The condition starts as [is_vip];
    // the refused row leaves it so; the next puts a reference on top, giving [shown, is_vip];
    // choosing on is_vip then adds one behind it, at position 3. Reordering the rows changes the
    // positions expected.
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
        // Drops the box of an earlier refusal, which would otherwise be counted in this case.
        boxes_->Clear();
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.label);
        ASSERT_NE(nullptr, item);
        const int before = zvf_get_children_count(c.list);
        ChooseOn(*page, page->m_tree, item, ID_SET_REFERENCE, c.anchor, [this] { Pump(); });
        // A refusal shows exactly one box, and the list keeps its length.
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

// Nothing in these lists tells what the anchor describes, so its kind must come from the place:
// "B" for a loop's Until and for a state, "P" for a mouse event.
TEST_F(EventsPageMenuTest, AnAnchorOnAnEmptyConditionOrStateDescribesBooleanFunctions) {
    ASSERT_NO_FATAL_FAILURE(OpenEventsPage([](zvtest::Widget button) {
        button.Event(zvid::Mouse, zvid::OnClick).Loop();
        button.Event(zvid::State, zvid::IsVisible);
        button.Event(zvid::Mouse, zvid::OnDoubleClick);
    }));
    stobject* actions = PropertyServer::GetProp(button->GetNode(), zvid::Actions);
    // The label finds the item and also serves as the anchor's name, which keeps the three names
    // distinct.
    const struct {
        const char* label;
        stobject* list;
        const char* kind;
    } cases[] = {
        {"Until",
         PropertyServer::GetProp4(actions, zvid::Mouse, zvid::OnClick, zvid::LoopInstruction, zvid::Until),
         "B"},
        {"IsVisible", PropertyServer::GetProp2(actions, zvid::State, zvid::IsVisible), "B"},
        {"OnDoubleClick", PropertyServer::GetProp2(actions, zvid::Mouse, zvid::OnDoubleClick), "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(nullptr, c.list);
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.label);
        ASSERT_NE(nullptr, item);
        ChooseOn(*page, page->m_tree, item, ID_SET_ANCHOR, c.label, [this] { Pump(); });
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
        // The two children are the anchor's name and its kind, so nothing else was written to the
        // list.
        ASSERT_EQ(2, zvf_get_children_count(c.list));
        EXPECT_STREQ(c.label, zvf_get_prop_str(zvf_get_prop(c.list, zvid::Anchor)));
        EXPECT_STREQ(c.kind, zvf_get_prop_str(zvf_get_prop(c.list, zvid::AnchorKind)));
    }
}

} // namespace
