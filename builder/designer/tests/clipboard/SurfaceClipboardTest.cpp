// Copy, Paste and Duplicate of placed widgets through the clipboard's private format, within a
// resource file and across two, and blocks from outside that are malformed; last, a picture of a
// surface after a paste.
#include "SurfaceProject.h"

#include "CWidgetSelection.h"
#include "PropertyIds.h"
#include "WidgetClipboard.h"
#include "WidgetKind.h"
#include "DesignerFixture.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using namespace zvid;

// Drives copy, paste and duplicate on real form surfaces and checks the outcome in two places: the
// widgets a form holds and the item tree its file is stored from. Most tests open a form filled by
// AnchoredPair, select its widgets, run the command, and then count anchors, references and
// comments in the tree with CountSigned. The malformed cases take a good block as bytes, damage a
// copy and put it on the clipboard with PutBlock before pasting. The clipboard is shared with the
// whole desktop, so several tests also check that it is closed again. The printer for CRect makes
// failed comparisons readable.
void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

// Counts the item itself and everything below it, depth first; position 0 ends the list of an
// item's properties. A file with one AnchoredPair form gives 1 each for Anchor, Reference and
// Comment.
int CountSigned(stobject* item, int sign) {
    int count = zvf_get_item_sign(item) == sign ? 1 : 0;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        count += CountSigned(zvf_item_by_position(item, pos), sign);
    return count;
}

// "Save" holds the anchor X before a comment; "Total" refers to it.
void AnchoredPair(zvtest::Widget form) {
    // The braces hold left, top, width and height, so the check box below at {10, 50, 120, 22}
    // becomes the rectangle (10, 50, 130, 72) in the tests.
    zvtest::Widget save = form.Add(zvkind::Button, {10, 10, 80, 24}, "Save");
    // The anchor comes before another action on purpose: a paste that drops the anchor must still
    // keep the comment after it.
    save.Event(General, OnEnter).Anchor("X").Comment("shared");
    form.Add(zvkind::Checkbox, {10, 50, 120, 22}, "Total").Event(Mouse, OnClick).Reference("X");
}

void EmptyForm(zvtest::Widget) {}

// Puts the bytes on the clipboard as the private format, in a block of exactly their size.
void PutBlock(HWND owner, const std::vector<char>& bytes) {
    // Clipboard data has to be in movable global memory.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    ASSERT_NE(nullptr, block);
    // GlobalSize may report more than was asked for. The damaged blocks depend on their exact
    // length, so a rounded size would spoil the case.
    ASSERT_EQ(bytes.size(), ::GlobalSize(block));
    std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    // Once this succeeds the system owns the block, so it is not freed here.
    ASSERT_NE(nullptr, ::SetClipboardData(widgetclipboard::Format(), block));
    ::CloseClipboard();
}

// Copies the bytes out and leaves the block with the caller, who still has to free it. The size
// must not exceed that of the block.
std::vector<char> BlockBytes(HGLOBAL block, size_t size) {
    std::vector<char> bytes(size);
    std::memcpy(bytes.data(), ::GlobalLock(block), size);
    ::GlobalUnlock(block);
    return bytes;
}

// Copies byte by byte because the offset need not be a multiple of 4: the count of the test block
// stands at 17. The four bytes from the offset must lie within the vector.
void SetInt(std::vector<char>& bytes, size_t offset, int value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

class SurfaceClipboardTest : public SurfaceProjectTest {
protected:
    void SelectAll(CFormPanelWnd& surface) {
        surface.GetSelection()->RemoveAll(false);
        // Selects in the order of the children, which fixes the order of the copies: the last
        // child comes first in the block.
        for (CZVUsedWidget* child : surface.GetForm()->GetChildren())
            surface.GetSelection()->Add(child, false, false);
    }
    static int ItemCount(CZVDefaultWidget* form) {
        // Counts the children in the stored tree, as against GetChildren, which lists the widget
        // objects; a paste has to add to both.
        return zvf_get_children_count(form->GetProp(form->GetNode(), Children));
    }
    static stobject* Root(CZVDefaultWidget* form) { return form->GetProject()->GetFormRoot(); }
};

TEST_F(SurfaceClipboardTest, PastedWidgetsKeepTheirPlaceAndReferencesButNoAnchorWithinAFile) {
    CZVDefaultWidget* form = OpenOrderForm("a.zvf", AnchoredPair);
    CFormPanelWnd& surface = SurfaceOf(form);
    SelectAll(surface);

    surface.CopyToClipboard();
    // Cleared so that the selection found after the paste can only come from the paste.
    surface.GetSelection()->RemoveAll(false);
    surface.PasteFromClipboard();

    ASSERT_EQ(4u, form->GetChildren().size());
    EXPECT_EQ(4, ItemCount(form));
    // The block holds the widgets in selection order, the last selected first.
    for (int i = 0; i < 2; ++i) {
        CZVUsedWidget* original = form->GetChildren()[i];
        // With Save at 0 and Total at 1, the copies arrive as Total at 2 and Save at 3, so
        // original i matches child 3 - i.
        CZVUsedWidget* pasted = form->GetChildren()[3 - i];
        EXPECT_EQ(original->GetRect(), pasted->GetRect());
        EXPECT_EQ(std::string(original->GetCaptionText()), std::string(pasted->GetCaptionText()));
        EXPECT_TRUE(surface.GetSelection()->IsSelected(pasted));
        // The copy must also have a window on the open surface, not just an entry in the form.
        EXPECT_NE(nullptr, pasted->GetWindow());
    }
    EXPECT_EQ(2, surface.GetSelection()->GetCount());
    EXPECT_EQ(1, CountSigned(Root(form), Anchor)) << "the anchor's name stays unique";
    EXPECT_EQ(2, CountSigned(Root(form), Reference)) << "the copy still refers to X, which the file has";
    EXPECT_EQ(2, CountSigned(Root(form), Comment));
    EXPECT_TRUE(boxes.Boxes().empty());
    // A clipboard left open would block other programs and the tests that follow.
    EXPECT_EQ(nullptr, ::GetOpenClipboardWindow());
}

TEST_F(SurfaceClipboardTest, APasteIntoAnotherFileDropsTheReferencesItsAnchorsLack) {
    CZVDefaultWidget* source = OpenOrderForm("a.zvf", AnchoredPair);
    CZVDefaultWidget* target = OpenOrderForm("b.zvf", EmptyForm);
    CFormPanelWnd& from = SurfaceOf(source);
    CFormPanelWnd& to = SurfaceOf(target);
    SelectAll(from);

    from.CopyToClipboard();
    to.PasteFromClipboard();

    ASSERT_EQ(2u, target->GetChildren().size());
    // Total was selected last and so arrives first, at the place it had in the source form.
    EXPECT_EQ(CRect(10, 50, 130, 72), target->GetChildren()[0]->GetRect());
    // The anchor X is dropped from the pasted Save, so b.zvf has no X for Total to refer to, and
    // the reference has to go too.
    EXPECT_EQ(0, CountSigned(Root(target), Reference));
    EXPECT_EQ(0, CountSigned(Root(target), Anchor));
    EXPECT_EQ(1, CountSigned(Root(target), Comment)) << "the actions themselves come along";
    // One reference and one anchor: copying leaves the source file as it was.
    EXPECT_EQ(2, CountSigned(Root(source), Reference) + CountSigned(Root(source), Anchor));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SurfaceClipboardTest, DuplicatesAppearEightPixelsAcrossAndDownWithoutAnchors) {
    CZVDefaultWidget* form = OpenOrderForm("a.zvf", AnchoredPair);
    CFormPanelWnd& surface = SurfaceOf(form);
    SelectAll(surface);

    surface.Duplicate();

    ASSERT_EQ(4u, form->GetChildren().size());
    CRect moved = form->GetChildren()[0]->GetRect();
    moved.OffsetRect(8, 8);
    // Child 3 is the copy of child 0: (10, 10, 90, 34) moves to (18, 18, 98, 42).
    EXPECT_EQ(moved, form->GetChildren()[3]->GetRect()) << "selection order: the last selected first";
    EXPECT_EQ(1, CountSigned(Root(form), Anchor));
    // Within the same file X still exists, so the copied reference stays while the copied anchor
    // is dropped.
    EXPECT_EQ(2, CountSigned(Root(form), Reference));
    EXPECT_EQ(2, surface.GetSelection()->GetCount());
}

TEST_F(SurfaceClipboardTest, AMalformedBlockPastesNothingAndSaysSo) {
    CZVDefaultWidget* form = OpenOrderForm("a.zvf", AnchoredPair);
    CFormPanelWnd& surface = SurfaceOf(form);
    // A good block of both widgets: the path, the count 2 and two trees.
    const char* path = "C:\\shop\\a.zvf";
    HGLOBAL good = widgetclipboard::WriteBlock(
        path, {form->GetChildren()[0]->GetNode(), form->GetChildren()[1]->GetNode()});
    ASSERT_NE(nullptr, good);
    // The block starts with the path's length in 4 bytes, then the path without a closing zero.
    // The path here has 13 characters, so the count is at 17 and the trees begin at 21.
    const size_t countAt = 4 + std::strlen(path);
    std::vector<char> bytes = BlockBytes(good, ::GlobalSize(good));
    ::GlobalFree(good);
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
    };
    // The cut tree keeps 17 + 4 + 20 = 41 bytes, so the count still says 2 but the trees break
    // off. The last case leaves 3 bytes, too few even for the path's length.
    const Case cases[] = {
        {"a count of 2^31", [&](std::vector<char>& b) { SetInt(b, countAt, static_cast<int>(0x80000000u)); }},
        {"a count beyond what the block can hold",
         [&](std::vector<char>& b) { SetInt(b, countAt, 0x7fffffff); }},
        {"a path length of -2", [](std::vector<char>& b) { SetInt(b, 0, -2); }},
        {"a path longer than the block", [](std::vector<char>& b) { SetInt(b, 0, 1 << 20); }},
        {"a cut tree", [&](std::vector<char>& b) { b.resize(countAt + 4 + 20); }},
        // Past the second tree only the zeros of the block's spare room are left.
        {"three trees said, two there", [&](std::vector<char>& b) { SetInt(b, countAt, 3); }},
        {"a block too small for a count", [](std::vector<char>& b) { b.resize(3); }},
    };
    const size_t shownBefore = form->GetChildren().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so no case inherits the damage of the one before.
        std::vector<char> damaged = bytes;
        c.damage(damaged);
        PutBlock(surface.GetSafeHwnd(), damaged);
        // Drops the message of the case before, so the count of 1 below belongs to this paste
        // alone.
        boxes.Clear();

        surface.PasteFromClipboard();

        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("nothing is pasted"));
        EXPECT_EQ(shownBefore, form->GetChildren().size());
        // A block can go wrong after its first tree was read well, so the stored tree is checked
        // too: a half-finished paste would show up here or in the reference count.
        EXPECT_EQ(static_cast<int>(shownBefore), ItemCount(form));
        EXPECT_EQ(1, CountSigned(Root(form), Reference));
        EXPECT_EQ(nullptr, ::GetOpenClipboardWindow());
    }
}

TEST_F(SurfaceClipboardTest, WithoutTheFormatOnTheClipboardPasteSaysSo) {
    CZVDefaultWidget* form = OpenOrderForm("a.zvf", AnchoredPair);
    CFormPanelWnd& surface = SurfaceOf(form);
    // Emptying the clipboard removes whatever an earlier test or program left there, the private
    // format included.
    ASSERT_TRUE(::OpenClipboard(surface.GetSafeHwnd()));
    ::EmptyClipboard();
    ::CloseClipboard();

    surface.PasteFromClipboard();

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Failed to get Clipboard data!", boxes.Boxes()[0].text);
    EXPECT_EQ(2u, form->GetChildren().size());
    EXPECT_EQ(nullptr, ::GetOpenClipboardWindow());
}

TEST_F(SurfaceClipboardTest, ASurfaceAfterAPasteIsPhotographed) {
    CZVDefaultWidget* source = OpenOrderForm("a.zvf", AnchoredPair);
    CZVDefaultWidget* target = OpenOrderForm("b.zvf", [](zvtest::Widget form) {
        // Starts at 200 across, to the right of the pasted widgets, which reach no further than
        // 130, so the picture shows them side by side.
        form.Add(zvkind::Label, {200, 14, 150, 20}, "Pasted from a.zvf:");
    });
    CFormPanelWnd& from = SurfaceOf(source);
    SelectAll(from);
    from.CopyToClipboard();
    // The source surface is gone before the paste, so the widgets must come from the clipboard
    // block alone.
    from.DestroyWindow();
    ::ShowWindow(parents[0], SW_HIDE);
    CFormPanelWnd& to = SurfaceOf(target);

    to.PasteFromClipboard();

    // The label and the two pasted widgets.
    ASSERT_EQ(3u, target->GetChildren().size());
    EXPECT_TRUE(designertest::PhotographWindow(parents[1], "surface-paste.png"));
}

} // namespace
