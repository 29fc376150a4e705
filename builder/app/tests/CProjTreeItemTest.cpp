/*
 * Checks how a project tree item enters and leaves the tree control that g_pProjTree points at. A
 * minimal concrete item supplies a fixed text, image 7 and a chosen child count, so what the
 * control reports can be compared with what the item answers. The fixture has to publish a real
 * tree before an item is inserted; the last test does without the fixture and expects insertion to
 * yield null.
 */
#include "CProjTreeItem.h"

#include "CTreeCtrl.h"

#include <gtest/gtest.h>

namespace {

class Item : public CProjTreeItem {
public:
    explicit Item(const char* text, int children = 0) : text_(text), children_(children) {}
    void Expand() override {}
    CString GetText() override { return text_; }
    int GetImage() override { return 7; }
    int GetChildCount() override { return children_; }
    void Open() override {}

private:
    CString text_;
    int children_;
};

class CProjTreeItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "projects", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(tree.Create(TVS_HASBUTTONS, CRect(0, 0, 280, 260), &parent, 1010));
        g_pProjTree = &tree;
    }
    void TearDown() override { g_pProjTree = nullptr; }
    CWnd parent;
    CTreeCtrl tree;
};

TEST_F(CProjTreeItemTest, InsertingUnderAnEmptyParentMarksItAndRemovingCanClearTheMark) {
    Item project("project"), cls("CUSTOMER", 3);
    HTREEITEM top = project.InsertIntoTree(TVI_ROOT);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(0, tree.GetItemChildren(top));

    HTREEITEM child = cls.InsertIntoTree(top);

    ASSERT_EQ(child, cls.GetTreeItem());
    // The item project still answers 0 from GetChildCount, so this 1 can only come from inserting
    // cls below it.
    EXPECT_EQ(1, tree.GetItemChildren(top));
    EXPECT_EQ(1, tree.GetItemChildren(child)) << "an item with children shows it has some";
    EXPECT_EQ(reinterpret_cast<DWORD_PTR>(&cls), tree.GetItemData(child));
    EXPECT_STREQ("CUSTOMER", tree.GetItemText(child));
    int image = 0, selected = 0;
    tree.GetItemImage(child, image, selected);
    EXPECT_EQ(7, image);
    EXPECT_EQ(7, selected);

    // With its only child gone, the parent's mark has to fall back from 1 to 0.
    cls.RemoveFromTree(TRUE);

    EXPECT_EQ(nullptr, cls.GetTreeItem());
    EXPECT_EQ(nullptr, tree.GetChildItem(top));
    EXPECT_EQ(0, tree.GetItemChildren(top));
    cls.RemoveFromTree(TRUE); // no item: nothing happens
}

TEST(CProjTreeItemWithoutTree, ItemsStayOutOfAnyTree) {
    Item item("alone");
    EXPECT_EQ(nullptr, item.InsertIntoTree(TVI_ROOT));
    item.RemoveFromTree(TRUE);
    item.RefreshInTree();
    EXPECT_EQ(nullptr, item.GetTreeItem());
}

} // namespace
