// The bitmaps of a tree view's nodes, which a program gives in 32 bits or whole.
#include "CZVRT_TreeViewControl.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"

#include <commctrl.h>

#include <string>
#include <vector>

using zvhost::HostKind;

// Nodes whose bitmap_handle and bitmap_selected_handle are "()I" and nodes whose are "()J" both
// fill the tree with their captions and images, without a box.
TEST(TreeViewBitmaps, NodesGiveTheirBitmapsInThirtyTwoBitsOrWhole) {
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java})
        for (const char* signature : {"()I", "()J"}) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + signature);
            Gauge gauge(kind);
            gauge.DefineNodes("PICTURED", signature);
            jobject root = gauge.AddNode(nullptr, "root", "PICTURED");
            jobject a = gauge.AddNode(root, "a", "PICTURED");
            gauge.AddNode(root, "b", "PICTURED");
            HBITMAP shown = CreateBitmap(16, 15, 1, 32, nullptr);
            HBITMAP selected = CreateBitmap(16, 15, 1, 32, nullptr);
            gauge.nodes[a].bitmap = reinterpret_cast<INT_PTR>(shown);
            gauge.nodes[a].selectedBitmap = reinterpret_cast<INT_PTR>(selected);
            gauge.SetObject("root", root);
            gauge.Add(zvkind::TreeView, {10, 10, 200, 150}).Bind(Gauge::Reference("root"));
            zvtest::MessageBoxHook hook;
            gauge.Show();
            EXPECT_EQ(std::vector<std::string>{}, hook.Texts());
            HWND tree = gauge.Window(0);
            EXPECT_EQ(2, SendMessageA(tree, TVM_GETCOUNT, 0, 0));
            auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
            EXPECT_EQ(2, ImageList_GetImageCount(images)) << "the bitmap and the selected one";
            TVITEMA item = {};
            item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
            item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
            SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(0, item.iImage);
            EXPECT_EQ(1, item.iSelectedImage);
            EXPECT_FALSE(gauge.host.ExceptionPending());
            gauge.shown.reset();
            DeleteObject(shown);
            DeleteObject(selected);
        }
}
