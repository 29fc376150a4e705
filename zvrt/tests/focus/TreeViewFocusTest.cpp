// The selection of a tree view that is written: only the user's.
#include "CZVRT_TreeViewControl.h"

#include "GaugeModel.h"
#include "PropertyIds.h"
#include "UserInput.h"
#include "WidgetTestForm.h"

#include <commctrl.h>

#include <cstring>

using zvhost::HostKind;

namespace {

HTREEITEM NodeAfter(HWND tree, HTREEITEM node, UINT relation) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

// The middle of a node's caption, in the tree's client coordinates.
LPARAM NodePoint(HWND tree, HTREEITEM node) {
    RECT rect = {};
    std::memcpy(&rect, &node, sizeof node); // the message takes the node in the rectangle's place
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

} // namespace

// A tree that takes the focus without a selection gets one from the system, its first node, which
// nobody chose: nothing is written and no change action runs. A click on a node and an arrow key
// are the user's choices, each written with its change action.
TEST(TreeViewFocus, OnlyANodeTheUserChoseIsWritten) {
    Gauge gauge;
    jobject root = gauge.AddNode(nullptr, "root");
    jobject a = gauge.AddNode(root, "a");
    jobject c = gauge.AddNode(root, "c");
    gauge.SetObject("root", root);
    gauge.Add(zvkind::TreeView, {10, 10, 200, 150})
        .Bind(Gauge::Reference("root"))
        .SetValue({zvid::Properties, zvid::TreeViewGroup, zvid::SelectedItem}, Gauge::Reference("picked"))
        .Event(zvid::General, zvid::OnChange)
        .Call(Gauge::Calling("tick"));
    gauge.Show();
    HWND tree = gauge.Window(0);
    ::SetFocus(tree);
    WidgetTestForm::Pump();
    EXPECT_NE(nullptr, NodeAfter(tree, nullptr, TVGN_CARET)) << "the system selected a node";
    EXPECT_EQ(nullptr, gauge.GetObject("picked"));
    EXPECT_EQ(0, gauge.ticks);
    HTREEITEM second = NodeAfter(tree, NodeAfter(tree, nullptr, TVGN_ROOT), TVGN_NEXT);
    zvinput::Click(tree, NodePoint(tree, second));
    WidgetTestForm::Pump();
    EXPECT_EQ(c, gauge.host.LocalOf(gauge.GetObject("picked")));
    EXPECT_EQ(1, gauge.ticks);
    zvinput::Press(tree, VK_UP);
    WidgetTestForm::Pump();
    EXPECT_EQ(a, gauge.host.LocalOf(gauge.GetObject("picked")));
    EXPECT_EQ(2, gauge.ticks);
    ::SetFocus(nullptr);
}
