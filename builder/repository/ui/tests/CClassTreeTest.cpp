// The class view and the widgets' class trees over the shop repositories: the sort by kind, the
// package pictures, the class of the selection and the feature filters.
#include "CClassTree.h"

#include "CJavaAttribute.h"
#include "ClassEntry.h"
#include "CurrentRepository.h"
#include "MessageBoxHook.h"
#include "PackageEntry.h"
#include "ShopRepositories.h"
#include "TreeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using shoptest::ChildNamed;
using shoptest::ChildTexts;
using shoptest::ClassNamed;
using shoptest::FeatureNamed;
using Texts = std::vector<std::string>;

namespace {

// The window is not made in a SetUp: each test first opens its shop repository, then calls Create.
class ClassTree : public ::testing::Test {
protected:
    void Create() {
        // A failed ASSERT here returns from Create only; the calling test goes on.
        ASSERT_TRUE(tree.Create(shoptest::kTreeStyle, CRect(0, 0, 380, 460), parent.Window(), 1011));
    }
    // Asks the items themselves for their pictures, top level only and in the order shown.
    std::vector<int> TopImages() {
        std::vector<int> images;
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            images.push_back(CClassTree::ItemOf(tree, item)->GetImage());
        return images;
    }
    // Declared before the tree, so it is destroyed after it and the parent outlives its child
    // window.
    shoptest::TreeParent parent;
    CClassTree tree;
};

TEST_F(ClassTree, SortingByTypePutsEveryKindInItsPlaceAndByNameSortsTheTexts) {
    shoptest::OpenEiffelShop();
    Create();
    CString text;
    tree.GetWindowText(text);
    EXPECT_STREQ("ClassesTree", text);
    ClassEntry* customer = ClassNamed("CUSTOMER");
    PackageEntry* app = CurrentRepository->FindPackage("app");
    ASSERT_NE(nullptr, app);
    // One item of every kind, in no order.
    CJavaItem* items[] = {
        new CJavaMethod(FeatureNamed(customer, "reset"), 0),    new CJavaPackage(app, 0),
        new CJavaField(FeatureNamed(customer, "greeting"), 0),  new CJavaClass(customer, AncestorIndex, 0),
        new CJavaMethod(FeatureNamed(customer, "discount"), 0), new CJavaCurrent(customer, "CUSTOMER"),
        new CJavaField(FeatureNamed(customer, "name"), 0),
    };
    for (CJavaItem* item : items)
        ASSERT_NE(nullptr, item->InsertIntoTree(&tree, TVI_ROOT));
    // Mode 1 sorts by kind. The expected pictures are the image positions in falling order: 14,
    // 12, 10, 8, 6, 4, 2.
    CClassTree::SortTopLevel(tree, 1);
    EXPECT_EQ((std::vector<int>{ClassImage, CurrentImage, AttributeImage, ConstantImage, FunctionImage,
                                ProcedureImage, PackageImage}),
              TopImages());
    // Mode 0 sorts by text with case counted: CUSTOMER precedes Current because 'U' sorts before
    // 'u', and app follows both because capitals come before small letters.
    CClassTree::SortTopLevel(tree, 0);
    EXPECT_EQ(
        (Texts{"CUSTOMER", "Current: CUSTOMER", "app", "discount(percent: INTEGER,code: STRING): DOUBLE",
               "greeting: STRING", "name: STRING", "reset"}),
        ChildTexts(tree));
}

TEST_F(ClassTree, ThePictureOfAPackageFollowsItsExpansion) {
    shoptest::OpenJavaShop();
    Create();
    auto* package = new CJavaPackage(CurrentRepository->FindPackage("shop"), 0);
    HTREEITEM handle = package->InsertIntoTree(&tree, TVI_ROOT);
    // The second expansion checks that the open picture returns on a package that has been
    // expanded and collapsed before.
    const struct {
        UINT action;
        int image;
    } steps[] = {
        {TVE_EXPAND, OpenPackageImage}, {TVE_COLLAPSE, PackageImage}, {TVE_EXPAND, OpenPackageImage}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.action);
        shoptest::UserExpand(tree, handle, step.action == TVE_EXPAND);
        // Neither start value is an image position, so a call that fills nothing in fails the
        // comparisons. A package is expected to show the same picture selected or not.
        int image = -1, selected = -1;
        tree.GetItemImage(handle, image, selected);
        EXPECT_EQ(step.image, image);
        EXPECT_EQ(step.image, selected);
    }
    EXPECT_EQ((Texts{"Counter"}), ChildTexts(tree, handle)) << "a class that is not public is not shown";
}

TEST_F(ClassTree, TheSelectedClassIsTheClassAboveTheSelectionAndNoneIsReported) {
    shoptest::OpenJavaShop();
    Create();
    auto* package = new CJavaPackage(CurrentRepository->FindPackage("shop"), 0);
    HTREEITEM packageHandle = package->InsertIntoTree(&tree, TVI_ROOT);
    shoptest::UserExpand(tree, packageHandle);
    HTREEITEM counter = ChildNamed(tree, packageHandle, "Counter");
    // Children are inserted on demand, so the class must be expanded before it has a feature to
    // select.
    shoptest::UserExpand(tree, counter);
    HTREEITEM feature = tree.GetChildItem(counter);
    ASSERT_NE(nullptr, feature);
    // Installed before the first query so that it records each box; the checks below rely on its
    // count.
    zvtest::MessageBoxHook boxes;
    tree.SelectItem(feature);
    // With a feature selected, the search climbs to the class item above it, while
    // GetSelectedJavaItem gives the feature itself.
    EXPECT_EQ(CClassTree::ItemOf(tree, counter), tree.GetSelectedClass(TRUE));
    EXPECT_EQ(CClassTree::ItemOf(tree, feature), tree.GetSelectedJavaItem());
    tree.SelectItem(packageHandle);
    // A package has no class above it, so the result is null; FALSE keeps that quiet, whereas TRUE
    // below reports it in a box.
    EXPECT_EQ(nullptr, tree.GetSelectedClass(FALSE));
    EXPECT_TRUE(boxes.Boxes().empty());
    tree.SelectItem(nullptr);
    EXPECT_EQ(nullptr, tree.GetSelectedClass(TRUE));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Sorry", boxes.Boxes()[0].caption);
    EXPECT_EQ("You should select some class in the ClassView.", boxes.Boxes()[0].text);
}

TEST_F(ClassTree, ARepositoryThatCannotBeOpenedIsReportedAndLeavesTheViewEmpty) {
    shoptest::OpenEiffelShop();
    Create();
    // An unknown Eiffel project still leaves a repository published, while an unknown project type
    // leaves none. The second case starts with the first one's repository in place, so its null
    // shows that the old pointer was cleared.
    const struct {
        const char* project;
        int type;
        const char* box;
        bool repository;
    } cases[] = {
        {"nowhere", EiffelProjectType, "Eiffel project nowhere not found.", true},
        {"shop", 0x1234, "Invalid Resource file format.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // A new hook for each case starts the count at zero, so exactly one box must come from
        // creating and expanding together.
        zvtest::MessageBoxHook boxes;
        tree.CreateRepository(c.project, c.type);
        tree.ExpandRepository();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Error", boxes.Boxes()[0].caption);
        EXPECT_EQ(c.box, boxes.Boxes()[0].text);
        EXPECT_EQ(0u, tree.GetCount());
        EXPECT_EQ(c.repository, CurrentRepository != nullptr);
    }
}

TEST_F(ClassTree, EachFilterHidesItsKindOfFeatureInLaterExpansions) {
    // Filter 1 hides the procedure reset, 2 the function add, and 3 all three fields, COUNT and
    // DEFAULT included. Filter 4, for constants, therefore changes nothing in this Java class.
    const struct {
        int filter;
        Texts shown;
    } cases[] = {
        {1, {"COUNT", "DEFAULT", "ratio", "add"}},
        {2, {"COUNT", "DEFAULT", "ratio", "reset"}},
        {3, {"add", "reset"}},
        {4, {"COUNT", "DEFAULT", "ratio", "add", "reset"}},
    };
    shoptest::OpenJavaShop();
    Create();
    tree.CreateRepository(shoptest::JavaShopProject(), JavaProjectType);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        // All four filters are set in each round, so the kind hidden by the round before is shown
        // again.
        for (int which = 1; which <= 4; ++which)
            tree.SetFilter(which, which == c.filter ? 0 : 1);
        EXPECT_EQ(0u, tree.GetCount()) << "a filter change empties the class view";
        // Emptying the view removes the tree items, but a set expanded flag would still say that
        // the repository's children are inserted, so it is cleared before expanding again.
        tree.GetRepositoryItem()->ClearExpanded();
        tree.ExpandRepository();
        // Handles are looked up afresh in each round because the earlier ones went with the
        // emptied tree.
        HTREEITEM shop = ChildNamed(tree, TVI_ROOT, "shop");
        shoptest::UserExpand(tree, shop);
        HTREEITEM counter = ChildNamed(tree, shop, "Counter");
        shoptest::UserExpand(tree, counter);
        Texts names;
        // Names are collected rather than texts, since a function's text also carries its
        // arguments and result type. The vector comparison checks their order too.
        for (HTREEITEM item = tree.GetChildItem(counter); item; item = tree.GetNextSiblingItem(item))
            names.push_back(static_cast<CJavaAttribute*>(CClassTree::ItemOf(tree, item))->GetName());
        EXPECT_EQ(c.shown, names);
        EXPECT_EQ(0, tree.GetFilter(c.filter));
    }
}

} // namespace
