/*
 * Fills a tree view from the nodes of a fake Eiffel or Java program and checks when nodes are
 * asked for, what the items show and how long references to the nodes are held. Showing the form
 * asks for the root's children, expanding an item asks for that node's children, and an update
 * coming from another widget asks for the root's children anew. The gauge logs the requested
 * indices in asked, and the fake host counts live global references, so the tests compare these
 * before and after a step. Items are inspected by tree view messages to the real window.
 */
#include "CZVRT_TreeViewControl.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <commctrl.h>

#include <string>
#include <vector>

using namespace zvid;
using zvhost::HostKind;
using zvtest::MessageBoxHook;

namespace {

// The tree of root: a (with a1), an untitled node, c. The root is asked for its children when the
// form is shown.
struct Tree {
    // The order of adding fixes the indices used later: the tree is window 0 and the label is
    // child 1. The label is there to be the other widget from which an update can come.
    explicit Tree(HostKind kind, bool withSelection = true) : gauge(kind) {
        jobject root = gauge.AddNode(nullptr, "root");
        a = gauge.AddNode(root, "a");
        gauge.AddNode(a, "a1");
        // This node is counted and asked for but gets no item, which is why three indices are
        // asked while two captions appear.
        gauge.nodes[gauge.AddNode(root, "")].hasText = false;
        c = gauge.AddNode(root, "c");
        gauge.SetObject("root", root);
        zvtest::Widget tree = gauge.Add(zvkind::TreeView, {10, 10, 200, 150}).Bind(Gauge::Reference("root"));
        tree.Event(General, OnChange).Call(Gauge::Calling("tick"));
        if (withSelection)
            tree.SetValue({Properties, TreeViewGroup, SelectedItem}, Gauge::Reference("picked"));
        gauge.Add(zvkind::Label, {10, 170, 100, 20});
    }

    HWND Window() { return gauge.Window(0); }
    HTREEITEM Next(HTREEITEM item, UINT relation) {
        return reinterpret_cast<HTREEITEM>(
            SendMessageA(Window(), TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }
    // The text lies in a static buffer, so pszText stays valid after the return but shows the text
    // of the latest call. Copy it before asking for another item, as Captions does.
    TVITEMA Item(HTREEITEM item) {
        static char text[64];
        TVITEMA data = {};
        data.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_CHILDREN | TVIF_IMAGE | TVIF_STATE;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = sizeof text;
        data.stateMask = TVIS_EXPANDED;
        SendMessageA(Window(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
        return data;
    }
    std::vector<std::string> Captions(HTREEITEM parent) {
        std::vector<std::string> captions;
        // Follows the siblings of one level, so grandchildren are not listed; TVI_ROOT as the
        // parent gives the top level.
        for (HTREEITEM item = Next(parent, TVGN_CHILD); item; item = Next(item, TVGN_NEXT))
            captions.push_back(Item(item).pszText);
        return captions;
    }
    HTREEITEM First() { return Next(nullptr, TVGN_ROOT); }

    Gauge gauge;
    jobject a = nullptr;
    jobject c = nullptr;
};

} // namespace

TEST(TreeView, TheRootsChildrenAreAskedForByTheIndicesOfTheProgramsKind) {
    struct Case {
        // Eiffel indices run from 1 to the count and Java ones from 0 to the count less one, so
        // three children are 1, 2, 3 or 0, 1, 2. The child a1 is not asked for while a is
        // collapsed.
        HostKind kind;
        std::vector<jint> indices;
    } cases[] = {
        {HostKind::Eiffel, {1, 2, 3}},
        {HostKind::Java, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        Tree tree(c.kind);
        HBITMAP bitmap = CreateBitmap(16, 15, 1, 32, nullptr);
        tree.gauge.nodes[tree.c].bitmap = reinterpret_cast<INT_PTR>(bitmap);
        tree.gauge.Show();
        EXPECT_EQ(c.indices, tree.gauge.asked);
        EXPECT_EQ((std::vector<std::string>{"a", "c"}), tree.Captions(TVI_ROOT));
        HTREEITEM a = tree.First();
        // The item says it has children, so that the tree can offer to expand it, although no
        // child item exists until then.
        EXPECT_EQ(1, tree.Item(a).cChildren);
        EXPECT_EQ(0, tree.Item(tree.Next(a, TVGN_NEXT)).cChildren);
        EXPECT_EQ(nullptr, tree.Next(a, TVGN_CHILD));
        HIMAGELIST images =
            reinterpret_cast<HIMAGELIST>(SendMessageA(tree.Window(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
        EXPECT_EQ(1, ImageList_GetImageCount(images));
        // The form goes before the bitmap its tree was given; the bitmap stays the test's own to
        // delete.
        tree.gauge.shown.reset();
        DeleteObject(bitmap);
    }
}

TEST(TreeView, ExpandingListsTheChildrenOnceAndSelectsTheNode) {
    struct Case {
        bool withSelection;
        // The change action runs for a written selection, so without a selected-item expression
        // expanding a node gives no tick.
        int ticks;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withSelection);
        Tree tree(HostKind::Java, c.withSelection);
        tree.gauge.Show();
        HTREEITEM a = tree.First();
        SendMessageA(tree.Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a));
        EXPECT_EQ(std::vector<std::string>{"a1"}, tree.Captions(a));
        EXPECT_EQ(a, tree.Next(nullptr, TVGN_CARET));
        // The field may hold another kind of reference to the node than tree.a, so it is resolved
        // to the local one before comparing.
        EXPECT_EQ(c.withSelection ? tree.a : nullptr,
                  tree.gauge.host.LocalOf(tree.gauge.GetObject("picked")));
        EXPECT_EQ(c.ticks, tree.gauge.ticks);
        // The tree's own selection change keeps its nodes.
        EXPECT_EQ(a, tree.First());
        EXPECT_TRUE(tree.Item(a).state & TVIS_EXPANDED);
        std::size_t asked = tree.gauge.asked.size();
        SendMessageA(tree.Window(), TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(a));
        // The second expansion comes from the keyboard because a tree view sends no expanding
        // notification for a TVM_EXPAND of an item that was expanded once before. The key acts on
        // a, which is still the selected item.
        SendMessageA(tree.Window(), WM_KEYDOWN, VK_RIGHT, 0);
        EXPECT_TRUE(tree.Item(a).state & TVIS_EXPANDED);
        EXPECT_EQ(std::vector<std::string>{"a1"}, tree.Captions(a));
        EXPECT_EQ(asked, tree.gauge.asked.size());
    }
}

TEST(TreeView, AChangeOfAnotherWidgetRebuildsTheTreeCollapsed) {
    Tree tree(HostKind::Java);
    WidgetTestForm& form = tree.gauge.Show();
    SendMessageA(tree.Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(tree.First()));
    // Forgets the indices asked for by showing and expanding, so that what is logged next belongs
    // to the refill alone.
    tree.gauge.asked.clear();
    form.Update(form.Child(1));
    EXPECT_EQ((std::vector<jint>{0, 1, 2}), tree.gauge.asked);
    EXPECT_EQ((std::vector<std::string>{"a", "c"}), tree.Captions(TVI_ROOT));
    EXPECT_FALSE(tree.Item(tree.First()).state & TVIS_EXPANDED);
    EXPECT_EQ(nullptr, tree.Next(tree.First(), TVGN_CHILD));
}

// A Java program's local references die with display's frame while the form stays open.
TEST(TreeView, AJavaTreeHoldsItsNodesByGlobalReferencesUntilRefilledOrDestroyed) {
    struct Case {
        HostKind kind;
        int shown, expanded, refilled; // references held by then: a and c, then a1, then a and c anew
    } cases[] = {{HostKind::Eiffel, 0, 0, 0}, {HostKind::Java, 2, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        Tree tree(c.kind);
        zvhost::FakeHost& host = tree.gauge.host;
        // The host may hold global references of its own, so the cases count from this number.
        int before = host.LiveGlobalRefs();
        WidgetTestForm& form = tree.gauge.Show();
        EXPECT_EQ(before + c.shown, host.LiveGlobalRefs());
        SendMessageA(tree.Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(tree.First()));
        EXPECT_EQ(before + c.expanded, host.LiveGlobalRefs());
        EXPECT_EQ(tree.a, host.LocalOf(tree.gauge.GetObject("picked")));
        form.Update(form.Child(1));
        // For Java the refill gives back the three references held to a, c and a1 and takes two
        // new ones, so the count falls from 3 to 2; a refill that kept the old ones would show 5.
        EXPECT_EQ(before + c.refilled, host.LiveGlobalRefs());
        tree.gauge.shown.reset();
        EXPECT_EQ(before, host.LiveGlobalRefs());
    }
}

TEST(TreeView, ANodeWithoutAFeatureOfTheProtocolIsAnAssertionAndLeavesNothingPending) {
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java}) {
        SCOPED_TRACE(KindName(kind));
        Gauge gauge(kind);
        // The root can count its children and hand out this one, but the child's class has no text
        // feature, so the failure comes while the item is being made.
        jobject leaf = gauge.host.NewObject("GAUGE");
        gauge.host.DefineClass("BARE")
            .AddAgreedMethod("zv_count", "()I",
                             [](zvhost::FakeHost&, jobject, const jvalue*) { return zvhost::MakeInt(1); })
            .AddAgreedMethod(
                "zv_item", "(I)Ljava/lang/Object;",
                [leaf](zvhost::FakeHost&, jobject, const jvalue*) { return zvhost::MakeRef(leaf); });
        gauge.SetObject("root", gauge.host.NewObject("BARE"));
        gauge.Add(zvkind::TreeView, {10, 10, 200, 150}).Bind(Gauge::Reference("root"));
        // The hook has to be in place before Show, during which the box appears.
        MessageBoxHook hook;
        hook.Answer(IDNO);
        gauge.Show();
        ASSERT_EQ(1u, hook.Texts().size());
        EXPECT_EQ(0u, hook.Texts()[0].find("Function \"text\" not found in the TreeView class"));
        EXPECT_EQ(0, SendMessageA(gauge.Window(0), TVM_GETCOUNT, 0, 0));
        EXPECT_FALSE(gauge.host.ExceptionPending());
    }
}
