// The action pages in the property sheet over the fixture form: that opening them makes nothing, the
// controls of the Check and Rescue pages, and the context menu's commands (the action clipboard,
// anchors and references) on the Events page.
#include "ActionPagesIds.h"
#include "ActionTreeMenu.h"
#include "CArgument.h"
#include "CDragData.h"
#include "CEvent.h"
#include "CEventItem.h"
#include "CEventPropPage.h"
#include "CurrentRepository.h"
#include "CRescuePropPage.h"
#include "CValidatorsPropPage.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertiesBuffer.h"
#include "PropertyIds.h"
#include "SheetFixture.h"
#include "ShopRepositories.h"
#include "TreeFixture.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvid;
using SignList = std::vector<int>;

namespace {

// The numbers by which the sheet fixture activates a page and hands it out.
constexpr int kEventsPage = 0;
constexpr int kCheckPage = 4;
constexpr int kRescuePage = 23;

SignList Signs(stobject* list) {
    SignList signs;
    // Position 0 ends the walk, so an empty list gives an empty result.
    for (int pos = zvf_get_first_prop_position(list); pos; pos = zvf_get_next_prop_position(list, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(list, pos)));
    return signs;
}

class ActionPagesTest : public pagestest::SheetTest {
protected:
    ActionPagesTest() {
        // OnClick gets a call and a rescue clause, OnDoubleClick a clause alone and IsVisible one
        // condition. With a clause already in both Mouse lists, the tests can see whether a new
        // item goes in front of it.
        onClick.Call({zvtest::Procedure("CUSTOMER", "save", "()V")});
        onClick.Rescue().Comment("failed");
        onDoubleClick.Rescue();
        isVisible.Call({zvtest::Function("CUSTOMER", "vip", "Z")});
        // The two preferences are set before Select, so that they are in force when the sheet is
        // filled. Selecting no widget leaves the form itself as the object whose settings the
        // pages show.
        preferences.m_bShowEventsPage = 1;
        preferences.m_bShowRescuePage = 1;
        Select({});
    }
    // The cast is unchecked, so the page class named by the caller has to match the page number.
    template <class Page> Page* Open(int bit) {
        Activate(bit);
        return static_cast<Page*>(Sheet().PageAt(bit));
    }
    bool Checked(CWnd* page, int id) { return ::IsDlgButtonChecked(page->GetSafeHwnd(), id) == BST_CHECKED; }
    void Click(CWnd* page, int id) {
        ::SendDlgItemMessageA(page->GetSafeHwnd(), id, BM_CLICK, 0, 0);
        // BM_CLICK is sent and has been handled by now; pumping also lets messages run that the
        // handler has posted.
        Pump();
    }
    // Selects the item of the Events page's tree reached by the labels.
    HTREEITEM SelectInEvents(CEventPropPage* page, const std::vector<std::string>& path) {
        HTREEITEM item = TVI_ROOT;
        for (const std::string& label : path) {
            // As in a user's hands, a parent must be open before the next label can be found below
            // it. TVI_ROOT itself is no item to open.
            if (item != TVI_ROOT) {
                CEventTreeCtrl::ViewOf(page->m_tree, item)->Expand();
                page->m_tree.Expand(item, TVE_EXPAND);
            }
            item = shoptest::ChildNamed(page->m_tree, item, label);
        }
        EXPECT_NE(nullptr, item);
        // The page's commands are called without a click, so this selection is what tells them
        // which item to work on.
        page->m_tree.SelectItem(item);
        return item;
    }
    // The first item below the parent, depth first, whose view is of that class; its lists opened.
    template <class View> HTREEITEM FirstBelow(CEventTreeCtrl& tree, HTREEITEM parent) {
        // Opening is a lasting effect: every item the search passes through stays expanded
        // afterwards.
        CEventTreeCtrl::ViewOf(tree, parent)->Expand();
        tree.Expand(parent, TVE_EXPAND);
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
            // An item is tested before its own children are searched, so of two matches on one
            // branch the outer one is returned.
            if (dynamic_cast<View*>(CEventTreeCtrl::ViewOf(tree, item)))
                return item;
            if (HTREEITEM found = FirstBelow<View>(tree, item))
                return found;
        }
        return nullptr;
    }
    // The user dragging the toolbar's instruction onto the item and letting go there.
    bool DropInstruction(CTreeCtrl& tree, HTREEITEM item, int instruction) {
        // The result says that the drag was carried out, not that the instruction was accepted:
        // the tests get true for refused drops too and tell them by the message and the modified
        // flag.
        return DragAndDrop(OnItem(tree, item), std::make_unique<CLogicalInstructionDragData>(instruction));
    }
    POINT OnItem(CTreeCtrl& tree, HTREEITEM item) {
        RECT rect;
        tree.GetItemRect(item, &rect, TRUE);
        // Just inside the label's left edge and halfway down: a label from x 40 to 100 and y 32 to
        // 48 gives (42, 40). The next line turns this into screen coordinates, which both the drag
        // and the menu expect.
        POINT point{rect.left + 2, (rect.top + rect.bottom) / 2};
        ::ClientToScreen(tree.GetSafeHwnd(), &point);
        return point;
    }

    // These initializers run after the base class has made the form and before the constructor's
    // body, which fills the three lists.
    zvtest::ActionList onClick = form.FormItem().Event(Mouse, OnClick);
    zvtest::ActionList onDoubleClick = form.FormItem().Event(Mouse, OnDoubleClick);
    zvtest::ActionList isVisible = form.FormItem().Event(State, IsVisible);
    zvtest::MessageBoxHook boxes;
};

TEST_F(ActionPagesTest, TheCheckPageMakesTheFormsCheckSettingsOnlyWhenTheUserSetsThem) {
    // Takes away what the form may already have, so that a setting found later can only have been
    // made by the page.
    for (stobject* made : {PropertyServer::GetProp3(form.FormItem().Item(), Actions, State, IsValid),
                           PropertyServer::GetProp2(form.FormItem().Item(), Properties, Validate)})
        if (made)
            zvf_delete_property(made);
    auto* page = Open<CValidatorsPropPage>(kCheckPage);
    // Looking makes neither the check list nor the settings; the switches show their defaults.
    EXPECT_EQ(nullptr, PropertyServer::GetProp3(form.FormItem().Item(), Actions, State, IsValid));
    EXPECT_EQ(nullptr, PropertyServer::GetProp2(form.FormItem().Item(), Properties, Validate));
    // Both switches show as on although nothing is stored, so a missing setting means on.
    EXPECT_TRUE(Checked(page, IDC_BEEP));
    EXPECT_TRUE(Checked(page, IDC_MESSAGE_ON));
    char label[128] = "";
    ::GetDlgItemTextA(page->GetSafeHwnd(), IDC_CHECK_LABEL, label, sizeof label);
    EXPECT_STREQ("When form is about to close data these features will be checked:", label);

    // The switch was on, so this click turns it off. It is the first change by the user, and it
    // creates the Validate item.
    Click(page, IDC_MESSAGE_ON);
    stobject* validation = PropertyServer::GetProp2(form.FormItem().Item(), Properties, Validate);
    ASSERT_NE(nullptr, validation);
    EXPECT_EQ(OrderedTag, zvf_get_item_tag(validation));
    EXPECT_FALSE(PropertyServer::GetPropBool(zvf_get_prop(validation, MessageOn)));
    // With the message switched off, the field for its text is hidden too.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(page->GetSafeHwnd(), IDC_VALIDATION_MESSAGE)));
    Click(page, IDC_BEEP);
    // Qualified because Windows has a global function of the same name, which would make the plain
    // name ambiguous.
    EXPECT_FALSE(PropertyServer::GetPropBool(zvf_get_prop(validation, zvid::Beep)));
}

TEST_F(ActionPagesTest, TheRescuePageMakesTheClauseWhenTheUserSwitchesItOn) {
    auto* page = Open<CRescuePropPage>(kRescuePage);
    // Looking makes no clause: the page shows it off.
    EXPECT_EQ(nullptr, zvf_get_prop(form.FormItem().Item(), OnException));
    EXPECT_FALSE(Checked(page, IDC_MESSAGE_ON));
    // Without a clause the page still shows terminate as the chosen ending, while the tree and the
    // choice itself are disabled.
    EXPECT_TRUE(Checked(page, IDC_FINALLY_TERMINATE));
    EXPECT_FALSE(page->m_tree.IsWindowEnabled());
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page->GetSafeHwnd(), IDC_FINALLY_IGNORE)));

    Click(page, IDC_MESSAGE_ON);
    stobject* clause = zvf_get_prop(form.FormItem().Item(), OnException);
    ASSERT_NE(nullptr, clause);
    // Switching on creates all three parts of the clause at once, in this order, with the flag set
    // to true.
    EXPECT_EQ((SignList{Finally, Flag, Actions}), Signs(clause));
    EXPECT_TRUE(PropertyServer::GetPropBool(zvf_get_prop(clause, Flag)));
    EXPECT_TRUE(page->m_tree.IsWindowEnabled());
    Click(page, IDC_FINALLY_IGNORE);
    // The ignore button is stored as the number 3.
    EXPECT_EQ(3, PropertyServer::GetPropInt(zvf_get_prop(clause, Finally)));
}

TEST_F(ActionPagesTest, PastedCallsGoBeforeTheRescueClauseAndOutliveTheirOriginal) {
    auto* page = Open<CEventPropPage>(kEventsPage);
    HTREEITEM call = SelectInEvents(page, {"Mouse", "OnClick", "save"});
    // The command is called directly and not from the context menu, so the test names the tree it
    // is to work on.
    page->SetCurrentTree(&page->m_tree);
    page->OnCopyAction();
    ASSERT_NE(nullptr, PropertiesBuffer::Get());
    // 'P' marks a copied procedure call; a copied BOOLEAN function gives 'B', as the menu test
    // below shows.
    EXPECT_EQ('P', PropertiesBuffer::Get()->GetKind());

    // The original goes before the paste: the clipboard holds a copy of its own.
    page->m_tree.SelectItem(call);
    PressKey(page->m_tree, VK_DELETE);
    // Only the clause is left, so the call pasted next cannot come from the original.
    EXPECT_EQ((SignList{Rescue}), Signs(onClick.Item()));
    SelectInEvents(page, {"Mouse", "OnDoubleClick"});
    page->OnPasteAction();
    // OnDoubleClick held nothing but its clause, and the pasted call has gone in front of it.
    EXPECT_EQ((SignList{Callback, Rescue}), Signs(onDoubleClick.Item()));

    // A procedure call is no condition: the State category's events take none.
    SelectInEvents(page, {"State", "IsVisible"});
    page->OnPasteAction();
    // Still the one vip call: the paste did nothing, and the next check shows that it said nothing
    // either.
    EXPECT_EQ((SignList{Callback}), Signs(isVisible.Item()));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ActionPagesTest, TheMenuOffersPasteOnlyWhereTheCopiedKindBelongs) {
    auto* page = Open<CEventPropPage>(kEventsPage);
    SelectInEvents(page, {"State", "IsVisible", "vip"});
    page->OnCopyAction();
    ASSERT_EQ('B', PropertiesBuffer::Get()->GetKind());
    // With a condition on the clipboard, paste belongs to the State event alone, not to OnClick or
    // its call. Copy needs a call under the pointer, and an anchor can be set anywhere but on the
    // category.
    const struct {
        std::vector<std::string> path;
        bool paste, copy, anchor;
    } items[] = {
        {{"Mouse", "OnClick"}, false, false, true},
        {{"State", "IsVisible"}, true, false, true},
        {{"Mouse", "OnClick", "save"}, false, true, true},
        {{"Mouse"}, false, false, false},
    };
    for (const auto& entry : items) {
        SCOPED_TRACE(entry.path.back());
        HTREEITEM item = SelectInEvents(page, entry.path);
        // Finding the item has also selected it. The selection is cleared so that the check below
        // proves that the menu itself selects the item under the point.
        page->m_tree.SelectItem(nullptr);
        const ActionMenuState state =
            ActionTreeMenuState(OnItem(page->m_tree, item), page->m_tree, 'P', true, true);
        EXPECT_EQ(item, page->m_tree.GetSelectedItem()) << "the menu selects the item under it";
        EXPECT_EQ(entry.paste, state.paste);
        EXPECT_EQ(entry.copy, state.copy);
        EXPECT_EQ(entry.anchor, state.setAnchor);
    }
}

TEST_F(ActionPagesTest, ReferencesRefuseCyclesAndAnchorsOfTheOtherKind) {
    onDoubleClick.Anchor("doubles");
    isVisible.Anchor("shown");
    // The first row points a list at its own anchor. The other two cross the kinds: a condition
    // list is given the anchor of a procedure list, and the other way round.
    const struct {
        stobject* list;
        const char* anchor;
        const char* kind;
        const char* message;
    } refusals[] = {
        {onDoubleClick.Item(), "doubles", "P", "You can not set sycle references."},
        {isVisible.Item(), "doubles", "B", "An anchor describing boolean functions is required."},
        {onClick.Item(), "shown", "P", "An anchor describing procedures is required."},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        boxes.Clear();
        // Read after the anchors have been set, as these are stored in the list and count among
        // its signs.
        const SignList before = Signs(refusal.list);
        EXPECT_FALSE(InsertAnchorReference(refusal.list, refusal.anchor, 0, refusal.kind));
        EXPECT_EQ((std::vector<std::string>{refusal.message}), boxes.Texts());
        EXPECT_EQ(before, Signs(refusal.list));
    }
    // Behind the selected rescue clause is no place: the reference goes before it.
    EXPECT_TRUE(InsertAnchorReference(onClick.Item(), "doubles", 2, "P"));
    // The list held the call and the clause, so position 2 would be behind both; the reference
    // ends up between them.
    EXPECT_EQ((SignList{Callback, zvid::Reference, Rescue}), Signs(onClick.Item()));
}

TEST_F(ActionPagesTest, SetAnchorNamesAListOnceWithAFreeName) {
    auto* page = Open<CEventPropPage>(kEventsPage);
    SelectInEvents(page, {"Mouse", "OnClick"});
    // The answer is arranged beforehand, because OnSetAnchor returns only after its dialog has
    // been closed.
    shoptest::AnswerDialog("Set anchor", 1174, "clicks", IDOK);
    page->OnSetAnchor();
    // The anchor and its kind are stored in the same list as the actions, ahead of them.
    EXPECT_EQ((SignList{Anchor, AnchorKind, Callback, Rescue}), Signs(onClick.Item()));
    EXPECT_STREQ("P", zvf_get_prop_str(zvf_get_prop(onClick.Item(), AnchorKind)));
    EXPECT_NE(nullptr, zvf_find_anchor_by_name("clicks"));

    SelectInEvents(page, {"Mouse", "OnClick"});
    // No answer is prepared this time: a list that has an anchor is refused before the dialog
    // would open.
    page->OnSetAnchor();
    SelectInEvents(page, {"Mouse", "OnDoubleClick"});
    // Here the dialog does open, and the name typed into it is the one OnClick already has.
    shoptest::AnswerDialog("Set anchor", 1174, "clicks", IDOK);
    page->OnSetAnchor();
    EXPECT_EQ((std::vector<std::string>{"This item already has an anchor.",
                                        "Anchor name you selected is already assigned to another item."}),
              boxes.Texts());
    // No anchor was stored, not even one without a name.
    EXPECT_EQ((SignList{Rescue}), Signs(onDoubleClick.Item()));
}

// Only a change marks the file: closing after a refusal asks nothing.
TEST_F(ActionPagesTest, RefusedDropsLabelEditsAndDeletesLeaveTheFileUnmodified) {
    // The double click list gets an IF, for its THEN part, and a call with the literal 5, whose
    // argument is edited further down.
    onDoubleClick.If();
    onDoubleClick.Call({zvtest::Procedure("CUSTOMER", "add_order", "(I)V",
                                          {{"amount", "INTEGER", zvtest::Literal{IntegerTag, "5"}}})});
    auto* page = Open<CEventPropPage>(kEventsPage);
    using Drag = CLogicalInstructionDragData;
    const char* const kBoolean = "A BOOLEAN feature type is expected.";
    const struct {
        const char* what;
        std::vector<std::string> path;
        int instruction;
        const char* message;
    } drops[] = {
        {"an IF in a State event", {"State", "IsVisible"}, Drag::If, kBoolean},
        {"a LOOP in a State event", {"State", "IsVisible"}, Drag::Loop, kBoolean},
        {"a Retry outside a rescue clause",
         {"Mouse", "OnClick"},
         Drag::Retry,
         "You can add a Retry instruction only into a Rescue clause."},
        {"a rescue clause in a rescue clause",
         {"Mouse", "OnClick", "Rescue"},
         Drag::Rescue,
         "Rescue clauses can not be recursive."},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        // Reset before the target is looked up, so that opening the items on the way is covered by
        // the check as well.
        document.SetModifiedFlag(FALSE);
        boxes.Clear();
        EXPECT_TRUE(DropInstruction(page->m_tree, SelectInEvents(page, drop.path), drop.instruction));
        EXPECT_EQ((std::vector<std::string>{drop.message}), boxes.Texts());
        EXPECT_FALSE(document.IsModified());
    }
    HTREEITEM doubleClick = SelectInEvents(page, {"Mouse", "OnDoubleClick"});
    document.SetModifiedFlag(FALSE);
    boxes.Clear();
    // The THEN part is found by its view class and not by its label.
    EXPECT_TRUE(DropInstruction(page->m_tree, FirstBelow<CIfThen>(page->m_tree, doubleClick), Drag::Rescue));
    EXPECT_EQ((std::vector<std::string>{"Rescue clauses can not be added into IF or LOOP instructions."}),
              boxes.Texts());
    EXPECT_FALSE(document.IsModified()) << "a rescue clause in a THEN part";

    SelectInEvents(page, {"Mouse", "OnClick"});
    PressKey(page->m_tree, VK_DELETE);
    EXPECT_FALSE(document.IsModified()) << "Delete on an event only beeps";
    EXPECT_EQ((SignList{Callback, Rescue}), Signs(onClick.Item()));

    // The shop is opened for the label edits below and is current until the last line of the test.
    shoptest::OpenEiffelShop();
    boxes.Clear();
    HTREEITEM amount = FirstBelow<CArgument>(page->m_tree, SelectInEvents(page, {"Mouse", "OnDoubleClick"}));
    ASSERT_NE(nullptr, amount);
    // The argument is an INTEGER, so a word is refused and the literal stays as it was.
    EditLabel(page->m_tree, amount, "many");
    EXPECT_EQ((std::vector<std::string>{
                  "Invalid value or incorrect type\nUse Del key if you want to delete parameter."}),
              boxes.Texts());
    EXPECT_FALSE(document.IsModified()) << "after a refused literal";

    // The same ways to the file, when they change it, do mark it.
    EditLabel(page->m_tree,
              FirstBelow<CArgument>(page->m_tree, SelectInEvents(page, {"Mouse", "OnDoubleClick"})), "7");
    EXPECT_TRUE(document.IsModified()) << "an accepted literal";
    // Cleared again, so that the accepted literal cannot stand in for the comment dropped next.
    document.SetModifiedFlag(FALSE);
    EXPECT_TRUE(DropInstruction(page->m_tree, SelectInEvents(page, {"Mouse", "OnClick"}), Drag::Comment));
    EXPECT_TRUE(document.IsModified()) << "a comment dropped";
    // Leaves no current repository behind for the tests that follow.
    SetCurrentRepository(nullptr);
}

} // namespace
