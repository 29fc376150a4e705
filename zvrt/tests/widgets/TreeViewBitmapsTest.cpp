// The bitmaps of a tree view's nodes, which a program gives in 32 bits or whole.
#include "CZVRT_TreeViewControl.h"

#include "GaugeModel.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "UserInput.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using zvhost::HostKind;

// Nodes whose bitmap_handle and bitmap_selected_handle are "()I" and nodes whose are "()J" both
// fill the tree with their captions and images, without a box.
TEST(TreeViewBitmaps, NodesGiveTheirBitmapsInThirtyTwoBitsOrWhole) {
    // Four runs, each with a gauge of its own, because the class PICTURED is defined anew with the
    // signature under test.
    for (HostKind kind : {HostKind::Eiffel, HostKind::Java})
        for (const char* signature : {"()I", "()J"}) {
            SCOPED_TRACE(std::string(KindName(kind)) + ", " + signature);
            Gauge gauge(kind);
            gauge.DefineNodes("PICTURED", signature);
            jobject root = gauge.AddNode(nullptr, "root", "PICTURED");
            jobject a = gauge.AddNode(root, "a", "PICTURED");
            gauge.AddNode(root, "b", "PICTURED");
            // A Windows handle has 32 significant bits even in a 64-bit process, so a method
            // returning an int can give it without loss.
            HBITMAP shown = CreateBitmap(16, 15, 1, 32, nullptr);
            HBITMAP selected = CreateBitmap(16, 15, 1, 32, nullptr);
            gauge.nodes[a].bitmap = reinterpret_cast<INT_PTR>(shown);
            gauge.nodes[a].selectedBitmap = reinterpret_cast<INT_PTR>(selected);
            gauge.SetObject("root", root);
            gauge.Add(zvkind::TreeView, {10, 10, 200, 150}).Bind(Gauge::Reference("root"));
            // Set before Show, so that a box about a mismatched signature would be caught here and
            // listed in the comparison below.
            zvtest::MessageBoxHook hook;
            gauge.Show();
            EXPECT_EQ(std::vector<std::string>{}, hook.Texts());
            HWND tree = gauge.Window(0);
            EXPECT_EQ(2, SendMessageA(tree, TVM_GETCOUNT, 0, 0));
            auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
            // Node a gives two bitmaps and b none, so the list holds two images.
            EXPECT_EQ(2, ImageList_GetImageCount(images)) << "the bitmap and the selected one";
            TVITEMA item = {};
            item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
            // The first item at the top level is a, since the root itself gets no item; the count
            // of 2 above is a and b.
            item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
            SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(0, item.iImage);
            EXPECT_EQ(1, item.iSelectedImage);
            EXPECT_FALSE(gauge.host.ExceptionPending());
            // The form is closed while the bitmaps still exist, and the test then deletes them as
            // their owner.
            gauge.shown.reset();
            DeleteObject(shown);
            DeleteObject(selected);
        }
}

namespace {

HTREEITEM Next(HWND tree, HTREEITEM node, UINT relation) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

// Gives the normal image first and the selected one second, as indices into the tree's image list.
std::pair<int, int> ImagesOf(HWND tree, HTREEITEM node) {
    TVITEMA item = {};
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = node;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return {item.iImage, item.iSelectedImage};
}

} // namespace

// Nodes that give the same bitmaps share their images: each bitmap is added to the tree's list once,
// however many nodes give it and however often the user expands a node, and a node with a bitmap of
// its own gets an image of its own.
TEST(TreeViewBitmaps, EachBitmapIsAddedOnceAndItsImageReused) {
    Gauge gauge;
    // Three bitmaps of one size with no bits supplied, so the test tells them apart by their
    // handles and not by a picture.
    HBITMAP shown = CreateBitmap(16, 15, 1, 32, nullptr);
    HBITMAP selected = CreateBitmap(16, 15, 1, 32, nullptr);
    HBITMAP own = CreateBitmap(16, 15, 1, 32, nullptr);
    jobject root = gauge.AddNode(nullptr, "root");
    jobject a = gauge.AddNode(root, "a");
    jobject b = gauge.AddNode(root, "b");
    jobject c = gauge.AddNode(root, "c");
    jobject d = gauge.AddNode(c, "d");
    jobject e = gauge.AddNode(c, "e");
    for (jobject node : {a, b, c, d, e}) {
        gauge.nodes[node].bitmap = reinterpret_cast<INT_PTR>(shown);
        gauge.nodes[node].selectedBitmap = reinterpret_cast<INT_PTR>(selected);
    }
    // Replaces the normal bitmap of b alone; its selected one is still shared with the other
    // nodes.
    gauge.nodes[b].bitmap = reinterpret_cast<INT_PTR>(own);
    gauge.SetObject("root", root);
    gauge.Add(zvkind::TreeView, {10, 10, 200, 150}).Bind(Gauge::Reference("root"));
    gauge.Show();
    HWND tree = gauge.Window(0);
    auto images = [tree] {
        return ImageList_GetImageCount(
            reinterpret_cast<HIMAGELIST>(SendMessageA(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0)));
    };
    // Filling a adds shown as image 0 and selected as image 1. Node b adds own as image 2 and
    // reuses 1, and c reuses 0 and 1, which makes three images for six uses.
    EXPECT_EQ(3, images());
    HTREEITEM first = Next(tree, nullptr, TVGN_ROOT);
    HTREEITEM second = Next(tree, first, TVGN_NEXT);
    HTREEITEM third = Next(tree, second, TVGN_NEXT);
    EXPECT_EQ(std::make_pair(0, 1), ImagesOf(tree, first));
    EXPECT_EQ(std::make_pair(2, 1), ImagesOf(tree, second));
    EXPECT_EQ(std::make_pair(0, 1), ImagesOf(tree, third));
    RECT caption = {};
    std::memcpy(&caption, &third, sizeof third); // the message takes the node in the rectangle's place
    // TRUE asks for the rectangle of the caption alone and not of the whole line, so the middle of
    // it is a point on the text, where a double click expands the item.
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&caption));
    zvinput::DoubleClick(tree,
                         MAKELPARAM((caption.left + caption.right) / 2, (caption.top + caption.bottom) / 2));
    WidgetTestForm::Pump();
    HTREEITEM child = Next(tree, third, TVGN_CHILD);
    // Without a child item the image checks below would have no node to ask about, so the test
    // ends here.
    ASSERT_NE(nullptr, child) << "the user expanded the last node";
    // The children d and e give the bitmaps already listed, so expanding c leaves the count at 3
    // and both get the pair 0 and 1.
    EXPECT_EQ(3, images());
    EXPECT_EQ(std::make_pair(0, 1), ImagesOf(tree, child));
    EXPECT_EQ(std::make_pair(0, 1), ImagesOf(tree, Next(tree, child, TVGN_NEXT)));
    // Closes the form first, so that no bitmap is deleted while the tree that was given it is
    // still open.
    gauge.shown.reset();
    for (HBITMAP bitmap : {shown, selected, own})
        DeleteObject(bitmap);
}
