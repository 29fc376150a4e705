// The event trees' drop rules over a fixture form's actions, with the shop's features dragged onto
// items as the drag operation hands them over (drag enter, drag over the item, drop): what each
// kind of tree refuses and with which words, where moved items may go, and the binding trees that
// take one INTEGER or STRING feature.
#include "CCallback.h"
#include "CColumnsTreeCtrl.h"
#include "CDragData.h"
#include "CEvent.h"
#include "CEventTreeCtrl.h"
#include "CExtEventTreeCtrl.h"
#include "CJavaAttribute.h"
#include "CLineComment.h"
#include "EventTreeFixture.h"
#include "FormFixture.h"
#include "ItemDump.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "TreeFixture.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvid;
using eventtest::Signs;
using Labels = std::vector<std::string>;
using SignList = std::vector<int>;

namespace {

// A tree of the test's own over a node, in a window that reflects its notifications.
class Tree {
public:
    // A plain CEventTreeCtrl unless the test hands in a derived control, such as CExtEventTreeCtrl
    // or CColumnsTreeCtrl, which this object then owns through the base type.
    explicit Tree(std::unique_ptr<CEventTreeCtrl> control = std::make_unique<CEventTreeCtrl>())
        : tree(std::move(control)) {
        // The height of 460 and the point that DropOn uses for empty space, y 440, belong
        // together: a lower control would put that point outside its client area.
        EXPECT_TRUE(tree->Create(shoptest::kTreeStyle | TVS_EDITLABELS, CRect(0, 0, 380, 460),
                                 parent.Window(), 1012));
    }
    // The node is unloaded while the window still exists, then the window goes; the members follow
    // only after this body.
    ~Tree() {
        tree->LoadFromNode(nullptr);
        tree->DestroyWindow();
    }
    CEventTreeCtrl* operator->() { return tree.get(); }
    CEventTreeCtrl& operator*() { return *tree; }

    // The item reached by the labels from the top, each opened on the way.
    HTREEITEM Find(const Labels& path) {
        // The walk starts at TVI_ROOT, so the first label is looked for among the top level items.
        HTREEITEM item = TVI_ROOT;
        for (const std::string& label : path) {
            // TVI_ROOT is no item that could be opened, so the first round skips this. For every
            // later label the parent's view is expanded first and its tree item second, as a tree
            // control can expand only an item that has children.
            if (item != TVI_ROOT) {
                CEventTreeCtrl::ViewOf(*tree, item)->Expand();
                tree->Expand(item, TVE_EXPAND);
            }
            // Kept because the search overwrites item, and a failure has to list the labels that
            // were there instead.
            HTREEITEM parentItem = item;
            item = shoptest::ChildNamed(*tree, item, label);
            // EXPECT_NE records the failure and carries on, so the return below is what ends the
            // walk. A caller that passes the resulting nullptr straight to DropOn would drop on
            // the empty space, which is why the refusal table asserts its target first.
            EXPECT_NE(nullptr, item) << label << " among "
                                     << ::testing::PrintToString(LabelsUnder(parentItem));
            if (!item)
                return nullptr;
        }
        return item;
    }
    // Drags the payload over the item (empty space below the items without one) and drops it.
    int DropOn(HTREEITEM item, CDragData& payload) {
        // Near the lower edge of the control. This is empty space only while the opened items end
        // above y 440, so a form with many more items would need another point.
        POINT at{200, 440};
        if (item) {
            RECT rect;
            // TRUE asks for the rectangle of the label text instead of the whole row, so that the
            // centre lies on the item itself. A label from x 40 to 100 and y 32 to 48 gives the
            // point (70, 40), in client coordinates.
            tree->GetItemRect(item, &rect, TRUE);
            at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        }
        // -1 is this helper's own answer for a payload the control does not take at all; no drag
        // call is made then. It stays apart from Drop's results, where the tests expect 1 for an
        // accepted drop and 0 for a refused one.
        if (!tree->CanAccept(&payload))
            return -1;
        tree->DragEnter(at.x, at.y, &payload);
        tree->DragOver(at.x, at.y, &payload);
        return tree->Drop(at.x, at.y, &payload);
    }
    Labels LabelsUnder(HTREEITEM item) { return shoptest::ChildTexts(*tree, item); }

private:
    shoptest::TreeParent parent;
    // Declared after the parent and therefore destroyed before it, so the control object never
    // outlives the window it was created in.
    std::unique_ptr<CEventTreeCtrl> tree;
};

class EventTrees : public ::testing::Test {
protected:
    void SetUp() override {
        // The shop comes first, as the lookups below find their classes and features in it.
        shoptest::OpenEiffelShop();
        ClassEntry* customerClass = shoptest::ClassNamed("CUSTOMER");
        // The five features cover the kinds that the drop rules tell apart: reset is a procedure,
        // vip a BOOLEAN, name a STRING, orders gives an INTEGER and customer is an object of
        // another class.
        reset = std::make_unique<CJavaMethod>(shoptest::FeatureNamed(customerClass, "reset"), 0);
        vip = std::make_unique<CJavaField>(shoptest::FeatureNamed(customerClass, "vip"), 0);
        name = std::make_unique<CJavaField>(shoptest::FeatureNamed(customerClass, "name"), 0);
        orders = std::make_unique<CJavaMethod>(shoptest::FeatureNamed(customerClass, "orders"), 0);
        customer = std::make_unique<CJavaField>(
            shoptest::FeatureNamed(shoptest::ClassNamed("ORDER_FORM"), "customer"), 0);
    }

    // The lists an Events page shows: a call with an argument and an IF under OnClick, a rescue
    // clause under OnDoubleClick and a condition under IsVisible.
    zvtest::Widget EventsForm(int number = 1) {
        zvtest::Widget form = file.AddForm("CUSTOMER", number, "Customer");
        zvtest::ActionList onClick = form.Event(Mouse, OnClick);
        // The argument gets a type but no value, so its item reads "percent : INTEGER " with a
        // blank at the end, and a path to it has to include that blank.
        onClick.Call(
            {zvtest::Procedure("CUSTOMER", "discount", "(I)D", {zvtest::Arg{"percent", "INTEGER"}})});
        zvtest::ActionList::IfParts parts = onClick.If();
        parts.then.Comment("then");
        // Gives the rescue clause a line of its own, behind which a dropped Retry can be seen to
        // land.
        form.Event(Mouse, OnDoubleClick).Rescue().Comment("rescued");
        form.Event(State, IsVisible).Call({zvtest::Function("CUSTOMER", "vip", "Z")});
        return form;
    }
    // The settings of a tree over the whole Actions item. The tests make them before LoadFromNode,
    // so that the tree is loaded with its rules already in place.
    void EventsSettings(Tree& tree) {
        tree->SetAcceptsActions(true);
        tree->SetBooleanOutsideEvents(true);
    }

public:
    // Public because the payload functions of the refusal table reach these members through an
    // EventTrees reference, which protected access would not allow from a test's derived class.
    zvtest::ResourceFixture file;
    // Collects the texts of the message boxes, so that a refusal can be compared word for word; a
    // table test clears it between its rows.
    zvtest::MessageBoxHook boxes;
    std::unique_ptr<CJavaAttribute> reset, vip, name, orders, customer;
};

TEST_F(EventTrees, RefusedDropsSayWhyAndLeaveTheFileAsItWas) {
    // A row sets up its own tree, names the drop target by labels, makes one payload and gives the
    // single message expected. A message of nullptr stands for a payload that CanAccept turns
    // away, so that DropOn returns -1 and no box appears.
    const struct {
        const char* what;
        std::function<void(Tree&)> settings;
        Labels target; // empty: below the items
        // A function and not a payload, since the rows use different CDragData types; the object
        // it makes lives for one pass of the loop.
        std::function<std::unique_ptr<CDragData>(EventTrees&)> payload;
        const char* message;
    } refusals[] = {
        {"a procedure in a State event",
         [this](Tree& t) { EventsSettings(t); },
         {"State", "IsVisible"},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.reset.get(), 0); },
         "A BOOLEAN feature type is expected."},
        {"a value in an OnClick event",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick"},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.name.get(), 0); },
         "A procedure is expected."},
        {"a procedure as an argument",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick", "discount", "percent : INTEGER "},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.reset.get(), 0); },
         "Procedure cannot be used as a parameter."},
        {"a procedure as a condition",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick", "", "If"},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.reset.get(), 0); },
         "Procedure cannot be used as a condition."},
        {"a STRING as a condition",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick", "", "If"},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.name.get(), 0); },
         "BOOLEAN feature type expected."},
        {"an IF as a condition",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick", "", "If"},
         [](EventTrees&) {
             // The text expected here ends in a line break, which the exact comparison includes.
             return std::make_unique<CLogicalInstructionDragData>(CLogicalInstructionDragData::If);
         },
         "A boolean expression is required here.\n"},
        {"a rescue clause in a THEN",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick", "", "Then"},
         [](EventTrees&) {
             // The list decides, not the payload: the same rescue clause is accepted directly
             // under OnClick in the next test.
             return std::make_unique<CLogicalInstructionDragData>(CLogicalInstructionDragData::Rescue);
         },
         "Rescue clauses can not be added into IF or LOOP instructions."},
        {"a rescue clause in a rescue clause",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnDoubleClick", "Rescue"},
         [](EventTrees&) {
             return std::make_unique<CLogicalInstructionDragData>(CLogicalInstructionDragData::Rescue);
         },
         "Rescue clauses can not be recursive."},
        {"a retry outside a rescue clause",
         [this](Tree& t) { EventsSettings(t); },
         {"Mouse", "OnClick"},
         [](EventTrees&) {
             // The target is the event's own list. The same payload is accepted when it is dropped
             // on the Rescue item under OnDoubleClick.
             return std::make_unique<CLogicalInstructionDragData>(CLogicalInstructionDragData::Retry);
         },
         "You can add a Retry instruction only into a Rescue clause."},
        {"a rescue clause in a State event",
         [this](Tree& t) { EventsSettings(t); },
         {"State", "IsVisible"},
         [](EventTrees&) {
             // The rule of the State category wins over those for rescue clauses: the message asks
             // for a BOOLEAN and says nothing of where a clause may stand.
             return std::make_unique<CLogicalInstructionDragData>(CLogicalInstructionDragData::Rescue);
         },
         "A BOOLEAN feature type is expected."},
        {"a STRING outside the events of a condition tree",
         [](Tree& t) {
             // A STRING gets past CanAccept in this tree and is refused only at the drop, with a
             // message. The procedure of the next row is stopped earlier and without words.
             t->SetNoProcedures(true);
             t->SetBooleanOutsideEvents(true);
         },
         {},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.name.get(), 0); },
         "A BOOLEAN feature type is expected."},
        {"a procedure in a tree without procedures",
         [](Tree& t) { t->SetNoProcedures(true); },
         {},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.reset.get(), 0); },
         nullptr},
        {"an object as a column",
         [](Tree& t) { t->SetColumnClassesOnly(true); },
         {},
         [](EventTrees& f) { return std::make_unique<CAttributeDragData>(f.customer.get(), 0); },
         "This feature type cannot be a column."},
    };
    // Each row works on a form with a number of its own (1, 2, 3 and so on), so no row sees what
    // an earlier one left behind.
    int formNumber = 0;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        zvtest::Widget form = EventsForm(++formNumber);
        stobject* actions = zvf_get_prop(form.Item(), Actions);
        // Taken before the tree exists, so the comparison at the end also catches a change made by
        // loading the tree or by opening items on the way to the target, not just one made by the
        // drop.
        const std::string before = zvtest::DumpItem(actions);
        Tree tree;
        refusal.settings(tree);
        tree->LoadFromNode(actions);
        HTREEITEM target = refusal.target.empty() ? nullptr : tree.Find(refusal.target);
        // An empty path means a drop below the items, so nullptr is right there. With a path it
        // means the target was not found, and going on would test the wrong place.
        if (!refusal.target.empty())
            ASSERT_NE(nullptr, target);
        std::unique_ptr<CDragData> payload = refusal.payload(*this);
        // Cleared after loading and finding, so that the texts compared below come from the drop
        // alone.
        boxes.Clear();
        const int dropped = tree.DropOn(target, *payload);
        if (refusal.message) {
            // Comparing the whole list also proves that exactly one box appeared, not a second one
            // after the first.
            EXPECT_EQ((std::vector<std::string>{refusal.message}), boxes.Texts());
        } else {
            EXPECT_EQ(-1, dropped) << "the tree does not even take it";
            EXPECT_TRUE(boxes.Texts().empty());
        }
        EXPECT_EQ(before, zvtest::DumpItem(actions));
    }
}

TEST_F(EventTrees, AcceptedDropsWriteWhereTheyLand) {
    zvtest::Widget form = EventsForm();
    Tree tree;
    EventsSettings(tree);
    tree->LoadFromNode(zvf_get_prop(form.Item(), Actions));
    CAttributeDragData procedure(reset.get(), 0);
    CAttributeDragData boolean(vip.get(), 0);
    CLogicalInstructionDragData retry(CLogicalInstructionDragData::Retry);
    CLogicalInstructionDragData rescue(CLogicalInstructionDragData::Rescue);

    // The form already has one vip call under IsVisible, so the drop makes it two: the same
    // condition may stand twice in an ordered event list. The target is looked up again for each
    // step, so no item handle is kept across a change of the tree.
    EXPECT_EQ(1, tree.DropOn(tree.Find({"State", "IsVisible"}), boolean));
    EXPECT_EQ((Labels{"vip", "vip"}), tree.LabelsUnder(tree.Find({"State", "IsVisible"})));
    // The clause goes in ahead of the procedure, so the next drop has to find its place in front
    // of it instead of simply at the end: discount, the IF, reset, Rescue.
    EXPECT_EQ(1, tree.DropOn(tree.Find({"Mouse", "OnClick"}), rescue));
    EXPECT_EQ(1, tree.DropOn(tree.Find({"Mouse", "OnClick"}), procedure));
    EXPECT_EQ((Labels{"discount", "", "reset", "Rescue"}), tree.LabelsUnder(tree.Find({"Mouse", "OnClick"})))
        << "the rescue clause stays last";
    // The clause already holds its comment, and the Retry is added behind it.
    EXPECT_EQ(1, tree.DropOn(tree.Find({"Mouse", "OnDoubleClick", "Rescue"}), retry));
    EXPECT_EQ((Labels{"rescued", "Retry"}),
              tree.LabelsUnder(tree.Find({"Mouse", "OnDoubleClick", "Rescue"})));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(EventTrees, MovedItemsKeepToTheListsThatMayHoldThem) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    zvtest::ActionList onClick = form.Event(Mouse, OnClick);
    // OnClick ends up with three items in this order: the call of reset, the comment and the
    // rescue clause. The clause holds an IF whose THEN part has the Retry.
    onClick.Call({zvtest::Procedure("CUSTOMER", "reset", "()V")}).Comment("note");
    zvtest::ActionList rescue = onClick.Rescue();
    rescue.If().then.Retry();
    form.Event(Mouse, OnDoubleClick).Comment("double");
    form.Event(State, IsVisible).Call({zvtest::Function("CUSTOMER", "vip", "Z")});
    Tree tree;
    EventsSettings(tree);
    tree->LoadFromNode(zvf_get_prop(form.Item(), Actions));
    // Makes the payload for an item already in the tree. A call carries the kind that CallDragKind
    // works out from its view; other items carry 0 for a comment and 1 for the rest, here the IF.
    const auto dragOf = [&](const Labels& path) -> std::unique_ptr<CDragData> {
        CEventItem* view = CEventTreeCtrl::ViewOf(*tree, tree.Find(path));
        if (dynamic_cast<CCallback*>(view))
            return std::make_unique<CCallbackDragData>(view, &*tree, CEventTreeCtrl::CallDragKind(view));
        return std::make_unique<CEventItemDragData>(view, dynamic_cast<CLineComment*>(view) ? 0 : 1);
    };
    // Reads the stored list and not the tree, so the checks show where the items really went.
    const auto signsOf = [&](int category, int event) {
        return Signs(PropertyServer::GetProp3(form.Item(), Actions, category, event));
    };

    // A function's call belongs to the State category, a procedure's outside it.
    EXPECT_EQ(0, tree.DropOn(tree.Find({"Mouse", "OnDoubleClick"}), *dragOf({"State", "IsVisible", "vip"})));
    // The answer is 0 and not -1: the tree takes its own calls as a payload and refuses them only
    // for this target. Find has opened both places before DropOn measures the target, so the order
    // in which the two arguments are evaluated makes no difference.
    EXPECT_EQ(0, tree.DropOn(tree.Find({"State", "IsVisible"}), *dragOf({"Mouse", "OnClick", "reset"})));
    // One call means that vip has not left and reset has not arrived.
    EXPECT_EQ((SignList{Callback}), signsOf(State, IsVisible));
    // The IF holding a retry stays inside the rescue clause.
    EXPECT_EQ(
        0, tree.DropOn(tree.Find({"Mouse", "OnDoubleClick"}), *dragOf({"Mouse", "OnClick", "Rescue", ""})));
    // A comment goes anywhere; a procedure call to another event.
    EXPECT_EQ(1, tree.DropOn(tree.Find({"State", "IsVisible"}), *dragOf({"Mouse", "OnClick", "note"})));
    // The target is an item within the list and not the event, and this decides the position:
    // reset goes right behind "double", while the note dropped on the event IsVisible went ahead
    // of vip.
    EXPECT_EQ(1, tree.DropOn(tree.Find({"Mouse", "OnDoubleClick", "double"}),
                             *dragOf({"Mouse", "OnClick", "reset"})));
    // A move takes the item out of its old list: the call and the comment have gone, and the
    // refused IF is still inside the clause.
    EXPECT_EQ((SignList{Rescue}), signsOf(Mouse, OnClick));
    EXPECT_EQ((SignList{Comment, Callback}), signsOf(Mouse, OnDoubleClick))
        << "behind the comment dropped on";
    EXPECT_EQ((SignList{Comment, Callback}), signsOf(State, IsVisible)) << "at the top of the list";
    // Refused moves stay silent, unlike the refused features and instructions of the first test,
    // which are explained in a box.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(EventTrees, AProcedureCannotBeMovedIntoAConditionTree) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    form.Event(Mouse, OnClick).Call({zvtest::Procedure("CUSTOMER", "reset", "()V")});
    // An empty list for the conditions, so the count at the end must still be 0.
    stobject* enabled = form.Event(State, IsEnabled).Item();
    Tree actions;
    actions->SetAcceptsActions(true);
    // The tree is loaded from the event's list and not from the whole Actions item, so its first
    // top level item is the call itself.
    actions->LoadFromNode(form.Event(Mouse, OnClick).Item());
    Tree conditions;
    conditions->SetNoProcedures(true);
    conditions->LoadFromNode(enabled);
    CEventItem* call = CEventTreeCtrl::ViewOf(*actions, actions->GetRootItem());
    // The payload is given the address of the source tree, which has to live until the drop is
    // done.
    CCallbackDragData moved(call, &*actions, CEventTreeCtrl::CallDragKind(call));
    // 0 and not -1: the same setting makes CanAccept turn away a procedure dragged as a feature,
    // but a call from another tree is taken and refused only at the drop.
    EXPECT_EQ(0, conditions.DropOn(nullptr, moved));
    EXPECT_EQ(0, zvf_get_children_count(enabled));
}

TEST_F(EventTrees, AnIntegerBindingTakesOneFeature) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    // The path goes in as a bare pointer without a length, with 0 as its end mark. The vector
    // behind it lives until this statement is done.
    stobject* binding = PropertyServer::GetOrAddPath(
        form.Item(), std::vector<int>{Properties, Window, Bindings, 207, 0}.data(), OrderedTag);
    Tree tree(std::make_unique<CExtEventTreeCtrl>());
    tree->SetFeatureType(CEventTreeCtrl::IntegerType);
    tree->LoadFromNode(binding);
    CAttributeDragData integer(orders.get(), 0);
    CAttributeDragData text(name.get(), 0);
    EXPECT_EQ(-1, tree.DropOn(nullptr, text)) << "a STRING is not even taken";
    EXPECT_EQ(1, tree.DropOn(nullptr, integer));
    // Still a payload of the right type, so CanAccept lets it through, but the binding has its one
    // call and the drop gives 0.
    EXPECT_EQ(0, tree.DropOn(nullptr, integer));
    EXPECT_EQ((SignList{Callback}), Signs(binding));
    EXPECT_TRUE(boxes.Texts().empty());
}

// A Java program's basic classes go by names of their own ("I", "java/lang/String"): its int and
// String features are what the INTEGER and STRING binding trees take.
TEST_F(EventTrees, TheTypedBindingTreesTakeAJavaProgramsBasicTypes) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    stobject* binding = PropertyServer::GetOrAddPath(
        form.Item(), std::vector<int>{Properties, Window, Bindings, 207, 0}.data(), OrderedTag);
    // Opened after the form and its binding have been made; from here on the class lookups find
    // the Java program's classes.
    shoptest::OpenJavaShop();
    ClassEntry* counter = shoptest::ClassNamed("shop.Counter");
    CJavaField value(shoptest::FeatureNamed(counter, "value"), 0);
    CJavaMethod label(shoptest::FeatureNamed(counter, "label"), 0);
    // The payloads are given the addresses of value and label, which are declared before them and
    // therefore outlive them.
    CAttributeDragData integer(&value, 0);
    CAttributeDragData text(&label, 0);
    // Nothing is dropped here, so both trees can be loaded from the same node, which stays empty.
    for (const auto type : {CEventTreeCtrl::IntegerType, CEventTreeCtrl::StringType}) {
        Tree tree(std::make_unique<CExtEventTreeCtrl>());
        tree->SetFeatureType(type);
        tree->LoadFromNode(binding);
        EXPECT_EQ(type == CEventTreeCtrl::IntegerType, tree->CanAccept(&integer));
        EXPECT_EQ(type == CEventTreeCtrl::StringType, tree->CanAccept(&text));
    }
}

TEST_F(EventTrees, ASortedBindingNodeOfAnOlderFileHoldsOneCall) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    // Made with SortedTag, where the other binding tests use OrderedTag; this is what separates
    // the case from them.
    stobject* binding = PropertyServer::GetOrAddPath(
        form.Item(), std::vector<int>{Properties, Window, Bindings, 218, 0}.data(), SortedTag);
    Tree tree(std::make_unique<CExtEventTreeCtrl>());
    tree->SetFeatureType(CEventTreeCtrl::BooleanType);
    tree->LoadFromNode(binding);
    CAttributeDragData boolean(vip.get(), 0);
    EXPECT_EQ(1, tree.DropOn(nullptr, boolean));
    // The result is left open on purpose of the check below: what counts is that the list does not
    // grow.
    tree.DropOn(nullptr, boolean);
    EXPECT_EQ((SignList{Callback}), Signs(binding)) << "a second call of the same sign has no room";
}

} // namespace

TEST_F(EventTrees, TheColumnsTreeTakesFeaturesOfTheFeaturesTreeAndMovesOnlyItsOwnColumns) {
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    stobject* columns = PropertyServer::GetOrAddPath(
        form.Item(), std::vector<int>{Properties, ListViewGroup, Columns, 0}.data(), OrderedTag);
    // Call hands back the list it was added to, so Item gives the OnClick list and the tree loaded
    // from it has the call at its top.
    stobject* onClick =
        form.Event(Mouse, OnClick).Call({zvtest::Procedure("CUSTOMER", "reset", "()V")}).Item();
    Tree columnsTree(std::make_unique<CColumnsTreeCtrl>());
    columnsTree->LoadFromNode(columns);
    Tree actions;
    actions->SetAcceptsActions(true);
    actions->LoadFromNode(onClick);
    Tree columnState(std::make_unique<CCheckColumnsTreeCtrl>());
    columnState->SetBooleanOutsideEvents(true);
    columnState->LoadFromNode(form.Event(State, IsEnabled).Item());

    // The same feature, name, is packed twice, here as a column and below as a class feature. Only
    // the type of the payload differs, so the different answers of the columns tree must come from
    // that.
    CColumnDragData column(name.get(), 0);
    CColumnDragData procedureColumn(reset.get(), 0);
    CAttributeDragData classFeature(name.get(), 0);
    CEventItem* call = CEventTreeCtrl::ViewOf(*actions, actions->GetRootItem());
    // A call that lives in another tree; the columns tree turns it away in CanAccept, before any
    // drop.
    CCallbackDragData foreignCall(call, &*actions, CEventTreeCtrl::CallDragKind(call));
    EXPECT_EQ(-1, columnsTree.DropOn(nullptr, procedureColumn));
    EXPECT_EQ(-1, columnsTree.DropOn(nullptr, classFeature)) << "only the features tree gives columns";
    EXPECT_EQ(-1, columnsTree.DropOn(nullptr, foreignCall));
    EXPECT_EQ(1, columnsTree.DropOn(nullptr, column));
    // ASSERT because the next line reads through the stored column, which must exist.
    ASSERT_EQ((SignList{Callback}), Signs(columns));
    // The test sets no width: a newly dropped column is stored as a Callback item with a Width of
    // 150.
    EXPECT_EQ(150, zvf_get_prop_int(zvf_get_prop(zvf_get_prop(columns, Callback), Width)));
    EXPECT_EQ(-1, columnState.DropOn(nullptr, column)) << "a column's own trees take no columns";
}
