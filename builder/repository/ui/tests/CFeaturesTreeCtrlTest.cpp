// The features tree of the Columns page over the Eiffel shop, and the dialog that asks for the
// right name of a class the repository does not hold.
#include "CFeaturesTreeCtrl.h"

#include "CClassTree.h"
#include "CJavaItem.h"
#include "ClassNotFound.h"
#include "ClassTreesResource.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "TreeFixture.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using shoptest::ChildNamed;
using shoptest::ChildTexts;
using Texts = std::vector<std::string>;

namespace {

// A node that names a class in its item 98, as a list view's column chain does.
struct ClassNode {
    explicit ClassNode(const char* name)
        : node(zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr)) {
        zvf_add_property(node, zvid::StringTag, zvid::ClassName, name);
    }
    ~ClassNode() { zvf_delete_property(node); }
    stobject* node;
};

// Opens the Eiffel shop anew for every test and puts an empty tree into a parent window. parent is
// declared before tree, so the tree object is destroyed first, while the window it lives in still
// exists.
class FeaturesTree : public ::testing::Test {
protected:
    void SetUp() override {
        shoptest::OpenEiffelShop();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a control
        // without a window.
        ASSERT_TRUE(tree.Create(shoptest::kTreeStyle, CRect(0, 0, 380, 460), parent.Window(), 1071));
        tree.Init();
    }
    shoptest::TreeParent parent;
    CFeaturesTreeCtrl tree;
};

// CUSTOMER is shown first so that the second call has something to replace: the comparison covers
// the whole top level and would fail on any leftover of CUSTOMER. Ancestors come first by bare
// name, then the features in the order of the shop's description, where submit, a procedure, has
// no type after its arguments.
TEST_F(FeaturesTree, ShowsTheAncestorsAndFeaturesOfTheNamedClassAndOnlyTheLastOne) {
    CString text;
    tree.GetWindowText(text);
    EXPECT_STREQ("FeaturesTreeCtrl", text);
    ClassNode customer("CUSTOMER"), orderForm("ORDER_FORM");
    tree.ShowClassOf(customer.node);
    tree.ShowClassOf(orderForm.node);
    EXPECT_EQ((Texts{"BASE_FORM", "customer: CUSTOMER", "total: INTEGER", "limit: INTEGER", "summary: STRING",
                     "submit(copies: INTEGER)"}),
              ChildTexts(tree));
    ASSERT_NE(nullptr, tree.GetRootItem());
    // On the derived type GetRootItem gives an item object, which stands for the shown class and
    // has no line in the tree. ChildTexts takes a CTreeCtrl and so gets the first visible
    // HTREEITEM from a method of the same name.
    EXPECT_EQ(RootClassIndex, tree.GetRootItem()->GetIndex());
    EXPECT_EQ(shoptest::ClassNamed("ORDER_FORM"), tree.GetClassEntry());
}

// HideProcedures is called once, before anything is shown, and must hold at three places: submit
// is absent from the top level, close from BASE_FORM and reset from CUSTOMER. Functions such as
// discount and orders remain.
TEST_F(FeaturesTree, HiddenProceduresStayHiddenInEveryLaterExpansion) {
    tree.HideProcedures();
    ClassNode orderForm("ORDER_FORM");
    tree.ShowClassOf(orderForm.node);
    EXPECT_EQ(
        (Texts{"BASE_FORM", "customer: CUSTOMER", "total: INTEGER", "limit: INTEGER", "summary: STRING"}),
        ChildTexts(tree));
    HTREEITEM base = ChildNamed(tree, TVI_ROOT, "BASE_FORM");
    shoptest::UserExpand(tree, base);
    EXPECT_EQ((Texts{"DISPLAYABLE", "title: STRING"}), ChildTexts(tree, base));
    HTREEITEM customer = ChildNamed(tree, TVI_ROOT, "customer: CUSTOMER");
    shoptest::UserExpand(tree, customer);
    // The shop declares big as INTEGER_64 but holds no class of that name, and the type shows as a
    // question mark.
    EXPECT_EQ((Texts{"DISPLAYABLE", "name: STRING", "balance: DOUBLE", "greeting: STRING", "rate: DOUBLE",
                     "vip: BOOLEAN", "big: ?", "discount(percent: INTEGER,code: STRING): DOUBLE",
                     "orders: INTEGER"}),
              ChildTexts(tree, customer));
}

// With CUSTOMER shown first, a count of zero proves that the old items were removed. The root item
// outlives the failed lookup but carries a null class entry, so a caller has to check the entry
// and not just the item.
TEST_F(FeaturesTree, AClassTheRepositoryLacksLeavesTheTreeEmpty) {
    ClassNode customer("CUSTOMER"), missing("LOST_CLASS");
    tree.ShowClassOf(customer.node);
    tree.ShowClassOf(missing.node);
    EXPECT_EQ(0u, tree.GetCount());
    ASSERT_NE(nullptr, tree.GetRootItem());
    EXPECT_EQ(nullptr, tree.GetRootItem()->GetClassEntry());
}

// Both projects of the shop's description have an ORDER_FORM with different contents. ClassNamed
// searches the current repository, so equal pointers mean that the tree dropped the entry of the
// earlier project and looked the name up again.
TEST_F(FeaturesTree, ReadingTheRepositoryForAnotherProjectFindsTheShownClassAgainByName) {
    CClassTree classView;
    ASSERT_TRUE(classView.Create(shoptest::kTreeStyle, CRect(0, 0, 10, 10), parent.Window(), 1011));
    classView.CreateRepository("shop", EiffelProjectType);
    ClassNode orderForm("ORDER_FORM");
    tree.ShowClassOf(orderForm.node);
    classView.CreateRepository("outlet", EiffelProjectType);
    EXPECT_EQ(shoptest::ClassNamed("ORDER_FORM"), tree.GetClassEntry());
    EXPECT_EQ((Texts{"DISPLAYABLE", "amount: INTEGER"}), ChildTexts(tree));
    classView.CreateRepository("shop", EiffelProjectType);
    // One ancestor and five features, as in the first test.
    EXPECT_EQ(6u, ChildTexts(tree).size());
}

TEST_F(FeaturesTree, FeaturesAreDraggedAndAncestorClassesAreNot) {
    ClassNode orderForm("ORDER_FORM");
    tree.ShowClassOf(orderForm.node);
    const struct {
        const char* item;
        bool drags;
    } cases[] = {{"BASE_FORM", false}, {"total: INTEGER", true}, {"submit(copies: INTEGER)", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        HTREEITEM item = ChildNamed(tree, TVI_ROOT, c.item);
        EXPECT_EQ(c.drags, shoptest::DragRuns(tree, item));
        // Expected for BASE_FORM too, although no drag runs for it.
        EXPECT_EQ(item, tree.GetSelectedItem()) << "the dragged item is selected";
    }
}

TEST(ClassNotFoundDialog, OkWritesTheNewNameAndCancelLeavesTheNode) {
    const struct {
        int button;
        bool renamed;
        const char* className;
    } cases[] = {{IDOK, true, "ORDER_FORM"}, {IDCANCEL, false, "ORDER_FROM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClassNode node("ORDER_FROM");
        // Armed before the call because the dialog keeps RenameClassOf busy until it closes; the
        // timer started here is served by the dialog's own message loop. Both rows type
        // ORDER_FORM, so the cancel row shows that typed text is dropped.
        shoptest::AnswerDialog("Class not found", IDC_NEW_CLASS_NAME, "ORDER_FORM", c.button);
        EXPECT_EQ(c.renamed, ClassNotFound::RenameClassOf(node.node));
        EXPECT_STREQ(c.className, zvf_get_prop_str(zvf_get_prop(node.node, zvid::ClassName)));
    }
}

TEST(ClassNotFoundDialog, ShowsTheMissingName) {
    ClassNotFound dialog;
    dialog.SetClassName("ORDER_FROM");
    ASSERT_TRUE(dialog.Create(IDD_CLASS_NOT_FOUND));
    // UpdateData(FALSE) carries values from the dialog object to its controls, which is where the
    // name is read back.
    dialog.UpdateData(FALSE);
    char shown[32] = "";
    GetDlgItemTextA(dialog.GetSafeHwnd(), IDC_MISSING_CLASS_NAME, shown, sizeof shown);
    EXPECT_STREQ("ORDER_FROM", shown);
    dialog.DestroyWindow();
}

} // namespace
