// An event tree over one action node, in a tree control of the test's own thread, as a page
// shows it: the root view stands for the tree's root and is opened at once.
#pragma once

#include "CEvent.h"
#include "CTreeCtrl.h"
#include "TreeFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace eventtest {

class EventTree {
public:
    explicit EventTree(stobject* node);
    ~EventTree();

    CEvent* Root() const { return root_.get(); }
    CTreeCtrl& Tree() { return tree_; }
    // The texts of the tree items under the view's tree item (the tree's top level for the root).
    std::vector<std::string> Labels(CEventItem* holder);
    std::string SelectedLabel();

private:
    shoptest::TreeParent parent_;
    CTreeCtrl tree_;
    std::unique_ptr<CEvent> root_;
};

// The view at that index among the holder's children.
CEventItem* ChildAt(CEventItem* holder, int index);
// The signs of the list's items, in stored order.
std::vector<int> Signs(stobject* list);

} // namespace eventtest
