/*
 * Opens the view of one action node in a real tree control and reads back both what the tree shows
 * and what the file holds. The root view is given its tree and TVI_ROOT before it expands, so that
 * its children land at the top level. Labels reads the tree's texts and Signs the stored items.
 */
#include "EventTreeFixture.h"

#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

namespace eventtest {

EventTree::EventTree(stobject* node) {
    EXPECT_TRUE(
        tree_.Create(shoptest::kTreeStyle | TVS_EDITLABELS, CRect(0, 0, 380, 460), parent_.Window(), 1090));
    root_ = std::make_unique<CEvent>(node);
    root_->SetTree(&tree_);
    root_->SetTreeItem(TVI_ROOT);
    root_->Expand();
}

EventTree::~EventTree() {
    // The root view goes first, while the tree window it was given still exists.
    root_.reset();
    tree_.DestroyWindow();
}

std::vector<std::string> EventTree::Labels(CEventItem* holder) {
    return shoptest::ChildTexts(tree_, holder == root_.get() ? TVI_ROOT : holder->GetTreeItem());
}

std::string EventTree::SelectedLabel() {
    HTREEITEM selected = tree_.GetSelectedItem();
    return selected ? static_cast<LPCSTR>(tree_.GetItemText(selected)) : "<none>";
}

CEventItem* ChildAt(CEventItem* holder, int index) {
    POSITION pos = holder->GetChildren().FindIndex(index);
    EXPECT_NE(nullptr, pos) << "no child " << index;
    return pos ? holder->GetChildren().GetAt(pos) : nullptr;
}

std::vector<int> Signs(stobject* list) {
    std::vector<int> signs;
    for (int pos = zvf_get_first_prop_position(list); pos; pos = zvf_get_next_prop_position(list, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(list, pos)));
    return signs;
}

} // namespace eventtest
