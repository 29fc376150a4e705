// The event item model over a fixture form's action lists, shown in a real tree control: where
// the writers put new and moved instructions, how IF, LOOP, anchors and calls open, and what
// deleting takes out of the file, checked again after a save and a reopening.
#include "CAnchor.h"
#include "CCallback.h"
#include "CEvent.h"
#include "CIfInstruction.h"
#include "CJavaAttribute.h"
#include "CLineComment.h"
#include "EventTreeFixture.h"
#include "ExpressionReaders.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ScratchFolder.h"
#include "ShopRepositories.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zvid;
using eventtest::ChildAt;
using eventtest::EventTree;
using eventtest::Signs;
using Labels = std::vector<std::string>;
using SignList = std::vector<int>;

namespace {

zvtest::Chain Call(const char* name, std::vector<zvtest::Arg> arguments = {}) {
    return {zvtest::Procedure("CUSTOMER", name, "()V", std::move(arguments))};
}

// Members are built in the order written: the form needs the fixture and both event lists need the
// form, so this order has to stay.
class EventItems : public ::testing::Test {
protected:
    zvtest::ResourceFixture fixture;
    zvtest::Widget form = fixture.AddForm("CUSTOMER", 1, "Customer");
    zvtest::ActionList onClick = form.Event(Mouse, OnClick);
    zvtest::ActionList onDoubleClick = form.Event(Mouse, OnDoubleClick);
    zvtest::MessageBoxHook boxes;
};

// Each writer works on a list with an anchor, a call and a rescue clause. In the file the new
// instruction is the fourth entry, behind Anchor, AnchorKind and the call. In the tree it is the
// third item, index 2, because the anchor pair is shown as a single label.
TEST_F(EventItems, NewInstructionsGoBeforeTheRescueClauseBehindTheAnchorPair) {
    const struct {
        const char* writer;
        std::function<CEventItem*(CEventItem*)> add;
        int sign;
        const char* label;
    } writers[] = {
        {"IF", [](CEventItem* list) { return list->AddIf(); }, IfInstruction, ""},
        {"LOOP", [](CEventItem* list) { return list->AddLoop(); }, LoopInstruction, ""},
        {"comment", [](CEventItem* list) { return list->AddComment(); }, Comment, "Comment"},
        {"set focus", [](CEventItem* list) { return list->AddSetFocus(); }, zvid::SetFocus, "Set focus"},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.writer);
        // A new file for each writer, so the instruction added by the one before is not in the
        // list.
        zvtest::ResourceFixture file;
        zvtest::ActionList list = file.AddForm("CUSTOMER", 1, "Customer").Event(Mouse, OnClick);
        list.Anchor("clicks").Call(Call("save"));
        list.Rescue().Retry();
        EventTree tree(list.Item());

        CEventItem* added = writer.add(tree.Root());
        ASSERT_NE(nullptr, added);
        EXPECT_EQ((SignList{Anchor, AnchorKind, Callback, writer.sign, Rescue}), Signs(list.Item()));
        EXPECT_EQ((Labels{"clicks", "save", writer.label, "Rescue"}), tree.Labels(tree.Root()));
        EXPECT_EQ(added, ChildAt(tree.Root(), 2));
        // Adding an instruction also moves the selection to it.
        EXPECT_EQ(writer.label, tree.SelectedLabel());
        // The rescue clause put back opens again from its items.
        CEventItem* rescue = ChildAt(tree.Root(), 3);
        EXPECT_FALSE(rescue->IsExpanded());
        rescue->Expand();
        EXPECT_EQ((Labels{"Retry"}), tree.Labels(rescue));
    }
}

// The same field is dropped in both modes. A plain call stores class, feature, signature and kind;
// column mode adds a width, a type and a title to the same node. Either way the call lands in
// front of the rescue clause that was there first.
TEST_F(EventItems, ADroppedFeatureBecomesACallBeforeTheRescueClause) {
    shoptest::OpenEiffelShop();
    // Both lookups search the repository, so this has to follow the line that opens it.
    CJavaField total(shoptest::FeatureNamed(shoptest::ClassNamed("ORDER_FORM"), "total"), 0);
    const struct {
        bool columnMode;
        SignList call;
    } modes[] = {
        {false, SignList{ClassName, FeatureName, Signature, FeatureKind}},
        {true, SignList{ClassName, FeatureName, Signature, FeatureKind, Width, Type, Title}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.columnMode ? "column" : "call");
        zvtest::ResourceFixture file;
        zvtest::ActionList list = file.AddForm("ORDER_FORM", 1, "Order").Event(Mouse, OnClick);
        list.Rescue().Retry();
        EventTree tree(list.Item());
        CEventItem* call = tree.Root()->AddCallback(&total, mode.columnMode);
        ASSERT_NE(nullptr, call);
        EXPECT_EQ((SignList{Callback, Rescue}), Signs(list.Item()));
        EXPECT_EQ((Labels{"total", "Rescue"}), tree.Labels(tree.Root()));
        EXPECT_EQ(mode.call, Signs(call->GetNode()));
        if (mode.columnMode) {
            EXPECT_EQ(64, zvf_get_prop_int(zvf_get_prop(call->GetNode(), Width)));
            EXPECT_STREQ("INTEGER", zvf_get_prop_str(zvf_get_prop(call->GetNode(), Type)));
            stobject* title = zvf_get_prop(call->GetNode(), Title);
            // The title has a Callback of its own that is read as an expression, which is why the
            // expected text includes the quotes.
            EXPECT_STREQ("\"total\"", GetFeatureValueText(zvf_get_prop(title, Callback), false).get());
        }
    }
}

// An IF keeps its condition under the sign Until, though the tree labels it If. The parts have a
// fixed order, so child 1 is Then in an IF and Until in a LOOP. AddIf and AddLoop leave the new
// item open, so its parts are read here without a call of Expand.
TEST_F(EventItems, IfAndLoopOpenIntoTheirPartsInOrder) {
    EventTree tree(onClick.Item());
    CEventItem* instruction = tree.Root()->AddIf();
    EXPECT_EQ((Labels{"If", "Then", "Else"}), tree.Labels(instruction));
    EXPECT_EQ((SignList{Until, Then, Else}), Signs(instruction->GetNode()));
    CEventItem* loop = tree.Root()->AddLoop();
    EXPECT_EQ((Labels{"From", "Until", "Loop"}), tree.Labels(loop));
    EXPECT_EQ(12, instruction->GetImage());
    EXPECT_EQ(16, loop->GetImage());
    EXPECT_EQ(19, ChildAt(loop, 1)->GetImage());
    // A retry stands only in a rescue clause, also inside an IF there.
    CEventItem* rescue = tree.Root()->AddRescue();
    // Then sits two levels below the rescue clause, so IsInRescue has to look further than the
    // direct parent. The IF outside the clause gives the opposite answer.
    CEventItem* inRescue = rescue->AddIf();
    EXPECT_TRUE(ChildAt(inRescue, 1)->IsInRescue());
    EXPECT_FALSE(ChildAt(instruction, 1)->IsInRescue());
}

// NoOp is passed over silently, while the unknown sign 4711 is passed over with a warning; exactly
// one box covers both. The comment behind them still appears, so reading continues after an
// unknown entry.
TEST_F(EventItems, AnchoredListShowsTheAnchorFirstAndSkipsWhatNoTreeShows) {
    onClick.Anchor("clicks").Call(Call("save"));
    zvf_add_property(onClick.Item(), IntegerTag, NoOp, "0");
    zvf_add_property(onClick.Item(), IntegerTag, 4711, "0");
    onClick.Comment("after");
    EventTree tree(onClick.Item());
    EXPECT_EQ((Labels{"clicks", "save", "after"}), tree.Labels(tree.Root()));
    EXPECT_TRUE(tree.Root()->HasAnchor());
    EXPECT_EQ((std::vector<std::string>{"Unknown event signature"}), boxes.Texts());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Warning", boxes.Boxes()[0].caption);
}

// Links join into one label until a link with arguments interrupts them. In a, b, c(y) the
// argument hangs directly under the call. In a, b(x), c(y) the call opens into a.b, which holds x
// and the next link c, and c in turn holds y. In a, b, c there is nothing to open. While closed,
// the three calls read the same.
TEST_F(EventItems, CallsFoldTheLinksWithoutArguments) {
    const zvtest::Arg x{"x", "INTEGER", {}};
    const zvtest::Arg y{"y", "INTEGER", {}};
    zvtest::Link a = zvtest::Attribute("CUSTOMER", "a", "LA;");
    zvtest::Link b = zvtest::Attribute("A", "b", "LB;");
    zvtest::Link bWithX = zvtest::Function("A", "b", "(I)LB;", {x});
    zvtest::Link c = zvtest::Procedure("B", "c", "()V");
    zvtest::Link cWithY = zvtest::Procedure("B", "c", "(I)V", {y});
    onClick.Call({a, b, cWithY}).Call({a, bWithX, cWithY}).Call({a, b, c});
    EventTree tree(onClick.Item());
    EXPECT_EQ((Labels{"a.b.c", "a.b.c", "a.b.c"}), tree.Labels(tree.Root()));

    CEventItem* direct = ChildAt(tree.Root(), 0);
    direct->Expand();
    EXPECT_EQ((Labels{"y : INTEGER "}), tree.Labels(direct));

    CEventItem* chained = ChildAt(tree.Root(), 1);
    chained->Expand();
    EXPECT_EQ((Labels{"a.b"}), tree.Labels(chained));
    CEventItem* ab = ChildAt(chained, 0);
    EXPECT_EQ((Labels{"x : INTEGER ", "c"}), tree.Labels(ab));
    // The icon shows the place in the chain: a part directly under the call has another image than
    // a part under a part.
    EXPECT_EQ(ChainedUnderCallImage, ab->GetImage());
    CEventItem* cItem = ChildAt(ab, 1);
    EXPECT_EQ(ChainedInChainedImage, cItem->GetImage());
    cItem->Expand();
    EXPECT_EQ((Labels{"y : INTEGER "}), tree.Labels(cItem));
    EXPECT_EQ(ArgumentWithoutValueImage, ChildAt(cItem, 0)->GetImage());

    CEventItem* plain = ChildAt(tree.Root(), 2);
    EXPECT_EQ(0, plain->GetChildCount());
    // The tree control keeps its own flag for the expand button, so it is checked apart from the
    // item's child count.
    EXPECT_EQ(0, tree.Tree().GetItemChildren(plain->GetTreeItem()));
}

TEST_F(EventItems, ASecondRescueClauseIsRefused) {
    onClick.Call(Call("save"));
    EventTree tree(onClick.Item());
    ASSERT_NE(nullptr, tree.Root()->AddRescue());
    // Taken after the first clause went in, so the last comparison shows that the refused second
    // one left the list as it was.
    const SignList before = Signs(onClick.Item());
    EXPECT_EQ(nullptr, tree.Root()->AddRescue());
    EXPECT_EQ((std::vector<std::string>{"This item already has a rescue clause.\n"}), boxes.Texts());
    // The expectation above does not stop the test, so at() is used: it throws when no box was
    // shown instead of reading past the end.
    EXPECT_EQ("Sorry", boxes.Boxes().at(0).caption);
    EXPECT_EQ(before, Signs(onClick.Item()));
}

// MoveInto places an item at the front of the list but behind the anchor pair, and MoveAfter
// places it right behind the target. Both return the moved item itself, so the pointers one and
// two stay usable after the change of tree.
TEST_F(EventItems, MovedItemsGoBehindTheAnchorPairOrBehindTheTarget) {
    onClick.Comment("one").Comment("two");
    onDoubleClick.Anchor("double").Comment("three");
    EventTree clicks(onClick.Item());
    EventTree doubles(onDoubleClick.Item());
    CEventItem* one = ChildAt(clicks.Root(), 0);
    CEventItem* two = ChildAt(clicks.Root(), 1);

    EXPECT_EQ(one, doubles.Root()->MoveInto(one));
    EXPECT_EQ((Labels{"double", "one", "three"}), doubles.Labels(doubles.Root()));
    EXPECT_EQ((Labels{"two"}), clicks.Labels(clicks.Root()));
    // Positions in the file count from 1: Anchor is 1, AnchorKind is 2 and the moved comment is 3.
    EXPECT_EQ(3, zvf_find_item_position(onDoubleClick.Item(), one->GetNode()));

    // Found at index 2 only after the first move, which put one in front of it.
    CEventItem* three = ChildAt(doubles.Root(), 2);
    EXPECT_EQ(two, three->MoveAfter(two));
    EXPECT_EQ((Labels{"double", "one", "three", "two"}), doubles.Labels(doubles.Root()));
    EXPECT_EQ((SignList{Anchor, AnchorKind, Comment, Comment, Comment}), Signs(onDoubleClick.Item()));
    EXPECT_TRUE(clicks.Labels(clicks.Root()).empty());

    // Onto itself, or into its own parts, nothing moves.
    EXPECT_EQ(nullptr, two->MoveAfter(two));
    CEventItem* instruction = doubles.Root()->AddIf();
    // Child 1 is the IF's own Then part, so the move would put the IF inside itself. It returns
    // null, and the list stays as AddIf left it, with the IF at the end.
    EXPECT_EQ(nullptr, ChildAt(instruction, 1)->MoveInto(instruction));
    EXPECT_EQ((SignList{Anchor, AnchorKind, Comment, Comment, Comment, IfInstruction}),
              Signs(onDoubleClick.Item()));
}

// The signs of a list of the form in a file opened again, with its references collapsed.
struct Reopened {
    // The base is made current before the references are collapsed, since that call takes no base
    // as an argument. The base that was current is kept for the destructor.
    explicit Reopened(const std::string& path) : base(zvf_open_base(path.c_str())) {
        EXPECT_NE(nullptr, base);
        previous = zvf_set_current_base(base);
        zvf_collapse_anchors_references();
        form = zvf_get_form(base, "CUSTOMER", 1);
    }
    // The earlier base becomes current again before this one is closed, so the current base is not
    // left pointing at a closed one.
    ~Reopened() {
        zvf_set_current_base(previous);
        zvf_close_base(base);
    }
    SignList Of(std::initializer_list<int> path) {
        stobject* item = form;
        for (int id : path)
            item = item ? zvf_get_prop(item, id) : nullptr;
        // A path that leads nowhere gives -1, which tells it apart from a list that exists but is
        // empty.
        return item ? Signs(item) : SignList{-1};
    }
    zvbase* base;
    zvbase* previous;
    stobject* form;
};

// The two lists refer to each other: shared is anchored in OnDoubleClick and referred to inside
// the IF, while inner is anchored inside the IF and referred to in OnDoubleClick. Deleting an
// anchor, alone or along with its IF, also removes the reference to it in the other list. Deleting
// a reference leaves its anchor in place.
TEST_F(EventItems, DeletingTakesAnchorsAndReferencesOutThroughTheStore) {
    const struct {
        const char* deleted;
        std::function<CEventItem*(CEventItem* clicks, CEventItem* doubles)> pick;
        // The expected result of Delete: true in the cases where a reference in the other list
        // goes too, false for the plain reference.
        bool othersChanged;
        SignList clicks, then, doubles;
        bool sharedKept, innerKept;
    } cases[] = {
        {"an IF holding a reference and an anchor that is referred to elsewhere",
         [](CEventItem* clicks, CEventItem*) { return ChildAt(clicks, 1); }, true, SignList{Callback},
         SignList{-1}, SignList{Anchor, AnchorKind, Callback}, true, false},
        {"a reference", [](CEventItem*, CEventItem* doubles) { return ChildAt(doubles, 1); }, false,
         SignList{Callback, IfInstruction}, SignList{Anchor, AnchorKind, Reference, Callback},
         SignList{Anchor, AnchorKind, Callback}, true, true},
        {"an anchor that is referred to elsewhere",
         [](CEventItem*, CEventItem* doubles) { return ChildAt(doubles, 0); }, true,
         SignList{Callback, IfInstruction}, SignList{Anchor, AnchorKind, Callback},
         SignList{Reference, Callback}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        zvtest::ResourceFixture file;
        zvtest::Widget customer = file.AddForm("CUSTOMER", 1, "Customer");
        zvtest::ActionList clicks = customer.Event(Mouse, OnClick);
        zvtest::ActionList doubles = customer.Event(Mouse, OnDoubleClick);
        // Made first, so that the anchor exists by the time the IF refers to it by name; inner is
        // likewise made before OnDoubleClick refers to it.
        doubles.Anchor("shared");
        clicks.Call(Call("save"));
        clicks.If().then.Anchor("inner").Reference("shared").Call(Call("note"));
        doubles.Reference("inner").Call(Call("ping"));
        EventTree clickTree(clicks.Item());
        EventTree doubleTree(doubles.Item());
        CEventItem* instruction = ChildAt(clickTree.Root(), 1);
        instruction->Expand();

        CEventItem* victim = c.pick(clickTree.Root(), doubleTree.Root());
        // Counts the top items of both trees, and only the victim's own may go. When the IF is
        // deleted, the reference to inner leaves the file but its item stays in the other tree, so
        // a caller needs the true result to know that other trees are out of date.
        const int viewsBefore =
            clickTree.Root()->GetChildren().GetCount() + doubleTree.Root()->GetChildren().GetCount();
        EXPECT_EQ(c.othersChanged, victim->Delete());
        EXPECT_EQ(viewsBefore - 1,
                  clickTree.Root()->GetChildren().GetCount() + doubleTree.Root()->GetChildren().GetCount());

        // Declared before reopened and so destroyed after it, when the file in the folder has been
        // closed.
        zvtest::ScratchFolder folder;
        const std::string path = folder.File("deleted.zvf");
        file.SaveAs(path);
        Reopened reopened(path);
        EXPECT_EQ(c.clicks, reopened.Of({Actions, Mouse, OnClick}));
        // Once the IF is gone, its Then path gives -1. When the anchor shared is deleted instead,
        // Then loses just the reference and keeps the anchor inner and the call.
        EXPECT_EQ(c.then, reopened.Of({Actions, Mouse, OnClick, IfInstruction, Then}));
        EXPECT_EQ(c.doubles, reopened.Of({Actions, Mouse, OnDoubleClick}));
        // These lookups take no base, so they ask the reopened one, which stays current as long as
        // reopened exists.
        EXPECT_EQ(c.sharedKept, zvf_find_anchor_by_name("shared") != nullptr);
        EXPECT_EQ(c.innerKept, zvf_find_anchor_by_name("inner") != nullptr);
    }
}

} // namespace
