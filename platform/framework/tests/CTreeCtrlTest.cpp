// The tree control: items with images, state images, data and announced children, sorting, hit
// testing, label editing answered by the parent, and drag images of items.
#include "Framework.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises a tree control inside a parent window that answers its label edits. The fixture
// creates both windows anew for each test, and the control id ties the tree to the parent's
// notification handler. Tests read results back through the control, in one case by a raw wide
// message so that no code page conversion hides a loss. Where Wine's tree behaves differently, the
// expectations branch on UnderWine.
const UINT kTreeId = 40;

// The parent takes or refuses each edited label.
class CTreeParent : public CWnd {
public:
    // Records each notification and hands m_accept back as the result, by which the tree decides
    // whether to keep the new text. The text pointer is null when the edit was cancelled, so a
    // marker is stored instead.
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* pResult) {
        const auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
        m_edited.push_back(info->item.pszText ? info->item.pszText : "(cancelled)");
        *pResult = m_accept;
    }
    std::vector<std::string> m_edited;
    // Set before an edit starts: TRUE lets the tree take the new text, FALSE leaves the old one.
    BOOL m_accept = TRUE;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeParent, CWnd)
ON_NOTIFY(TVN_ENDLABELEDITA, kTreeId, &CTreeParent::OnEndLabelEdit)
END_MESSAGE_MAP()

bool UnderWine() {
    // Wine's ntdll exports this function and the one of Windows does not, so finding it is enough
    // and it need not be called.
    return ::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// The parent is declared before the tree, so the tree object is destroyed first.
class TreeCtrl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                      nullptr, nullptr));
        // TVS_EDITLABELS is needed for EditLabel, and the id must be kTreeId or the parent's
        // message map would not see the edits.
        ASSERT_TRUE(
            m_tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS,
                          CRect(0, 0, 280, 260), &m_parent, kTreeId));
    }
    // Walks the direct children in their present order, so it shows the effect of a sort;
    // grandchildren are left out.
    std::vector<std::string> ChildTexts(HTREEITEM parent) const {
        std::vector<std::string> texts;
        for (HTREEITEM item = m_tree.GetChildItem(parent); item; item = m_tree.GetNextSiblingItem(item))
            texts.push_back(static_cast<LPCSTR>(m_tree.GetItemText(item)));
        return texts;
    }
    CTreeParent m_parent;
    CTreeCtrl m_tree;
};

TEST_F(TreeCtrl, ItemsKeepTheirImagesStateImageDataAndAnnouncedChildren) {
    // Long enough to show that GetItemText returns a text of 700 characters uncut.
    const std::string longName(700, 'n');
    HTREEITEM root =
        m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN,
                          longName.c_str(), 3, 4, 0, 0, 0x1234, TVI_ROOT, TVI_LAST);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(longName, static_cast<LPCSTR>(m_tree.GetItemText(root)));
    // Start values that no expected result uses, so a call that wrote nothing would be noticed.
    int image = -1, selected = -1;
    ASSERT_TRUE(m_tree.GetItemImage(root, image, selected));
    EXPECT_EQ(3, image);
    EXPECT_EQ(4, selected);
    EXPECT_EQ(0x1234u, m_tree.GetItemData(root));

    EXPECT_FALSE(m_tree.ItemHasChildren(root));
    // Sets only the flag for the expand button; no child is inserted.
    ASSERT_TRUE(m_tree.SetItemChildren(root, 1));
    EXPECT_TRUE(m_tree.ItemHasChildren(root)) << "children announced before they are inserted";

    // Zero means that the item has no state image.
    EXPECT_EQ(0, m_tree.GetItemStateImage(root));
    ASSERT_TRUE(m_tree.SetItemStateImage(root, 2));
    EXPECT_EQ(2, m_tree.GetItemStateImage(root));
    EXPECT_EQ(0x1234u, m_tree.GetItemData(root)) << "state change leaves the data";

    // All three are set before anything is read back, so a setter that disturbed another's value
    // would show.
    ASSERT_TRUE(m_tree.SetItemImage(root, 7, 8));
    ASSERT_TRUE(m_tree.SetItemData(root, 99));
    ASSERT_TRUE(m_tree.SetItemText(root, "Classes"));
    m_tree.GetItemImage(root, image, selected);
    EXPECT_EQ(7, image);
    EXPECT_EQ(8, selected);
    EXPECT_EQ(99u, m_tree.GetItemData(root));
    EXPECT_STREQ("Classes", m_tree.GetItemText(root));
}

// The control keeps the texts in UTF-16: letters the code page lacks (Cyrillic, CJK) stay whole
// for the screen.
TEST_F(TreeCtrl, TextsGivenInUtf16KeepLettersTheCodePageLacks) {
    // Asks the control in UTF-16 directly, past the ANSI text functions. The buffer holds 63
    // characters and the terminator, enough for the short texts used here.
    const auto wideText = [this](HTREEITEM item) {
        wchar_t text[64] = L"";
        TVITEMW query{};
        query.hItem = item;
        query.mask = TVIF_TEXT;
        query.pszText = text;
        query.cchTextMax = 64;
        ::SendMessageW(m_tree.GetSafeHwnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
        return std::wstring(text);
    };
    std::wstring cyrillic = L"\u041a\u043b\u0438\u0435\u043d\u0442";
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    // The structure wants a writable pointer, so the text lives in a string object and not in a
    // literal.
    insert.item.pszText = &cyrillic[0];
    insert.item.lParam = 7;
    HTREEITEM item = m_tree.InsertItem(&insert);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(cyrillic, wideText(item));
    EXPECT_EQ(7u, m_tree.GetItemData(item));

    ASSERT_TRUE(m_tree.SetItemText(item, L"\u9867\u5ba2"));
    EXPECT_EQ(L"\u9867\u5ba2", wideText(item));
    // The narrow literal picks the ANSI overload, and the control must still give the text back in
    // UTF-16.
    ASSERT_TRUE(m_tree.SetItemText(item, "Order"));
    EXPECT_EQ(L"Order", wideText(item)) << "an ANSI text after a wide one";
}

TEST_F(TreeCtrl, ChildrenSortByTextOrByTheirData) {
    HTREEITEM root = m_tree.InsertItem("root");
    const struct {
        const char* text;
        LPARAM data;
    } children[] = {{"beta", 1}, {"alpha", 3}, {"gamma", 2}};
    for (const auto& child : children)
        m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, child.text, 0, 0, 0, 0, child.data, root, TVI_LAST);
    // Goes under "beta", which is the first child until the sort.
    HTREEITEM nested = m_tree.InsertItem("zeta", m_tree.GetChildItem(root));
    // Also goes under "beta". Had the insertion of "zeta" failed, "eta" would land under the root
    // and the next check would fail.
    m_tree.InsertItem("eta", nested ? m_tree.GetChildItem(root) : root);
    EXPECT_EQ((std::vector<std::string>{"beta", "alpha", "gamma"}), ChildTexts(root));

    ASSERT_TRUE(m_tree.SortChildren(root));
    EXPECT_EQ((std::vector<std::string>{"alpha", "beta", "gamma"}), ChildTexts(root));
    // "beta" is now the second child. Its own children keep the order of insertion; sorted, "eta"
    // would come before "zeta".
    EXPECT_EQ((std::vector<std::string>{"zeta", "eta"}),
              ChildTexts(m_tree.GetNextSiblingItem(m_tree.GetChildItem(root))))
        << "not recursive";

    // The callback captures nothing, so it converts to the plain function pointer the structure
    // needs. TRUE reaches it as its third argument and selects b - a, which puts the data in the
    // order 3, 2, 1: alpha, gamma, beta.
    TVSORTCB byData{root,
                    [](LPARAM a, LPARAM b, LPARAM descending) -> int {
                        return static_cast<int>(descending ? b - a : a - b);
                    },
                    TRUE};
    ASSERT_TRUE(m_tree.SortChildrenCB(&byData));
    EXPECT_EQ((std::vector<std::string>{"alpha", "gamma", "beta"}), ChildTexts(root));
    EXPECT_EQ(root, m_tree.GetParentItem(m_tree.GetChildItem(root)));
    EXPECT_EQ(root, m_tree.GetRootItem());
    // The root, its three children and the two below "beta".
    EXPECT_EQ(6u, m_tree.GetCount());
}

TEST_F(TreeCtrl, HitTestFindsTheItemUnderALabelAndNothingBelowTheItems) {
    m_tree.InsertItem("first");
    HTREEITEM second = m_tree.InsertItem("second");
    CRect label;
    // TRUE asks for the rectangle of the text alone, so its centre must hit the label.
    ASSERT_TRUE(m_tree.GetItemRect(second, &label, TRUE));
    EXPECT_FALSE(label.IsRectEmpty());
    UINT flags = 0;
    EXPECT_EQ(second, m_tree.HitTest(label.CenterPoint(), &flags));
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
    // Height 250 is below both items but still inside the tree, which is 260 high; outside it the
    // flags would name a side instead.
    EXPECT_EQ(nullptr, m_tree.HitTest(CPoint(label.left, 250), &flags));
    EXPECT_TRUE(flags & TVHT_NOWHERE);
}

TEST_F(TreeCtrl, EditedLabelIsTakenOrKeptAsTheParentAnswers) {
    const struct {
        BOOL accept;
        const char* kept;
    } cases[] = {{TRUE, "renamed"}, {FALSE, "original"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accept);
        // Each pass edits an item of its own, so the second one starts again from "original".
        HTREEITEM item = m_tree.InsertItem("original");
        m_parent.m_accept = c.accept;
        m_parent.m_edited.clear();
        // The tree needs the focus before it will start a label edit.
        m_tree.SetFocus();
        CEdit* edit = m_tree.EditLabel(item);
        ASSERT_NE(nullptr, edit);
        EXPECT_EQ(edit->GetSafeHwnd(), m_tree.GetEditControl()->GetSafeHwnd());
        edit->SetWindowText("renamed");
        // FALSE ends the edit by saving, not by cancelling, so the parent is asked about the text.
        m_tree.EndEditLabelNow(FALSE);
        // Wine's tree tells the parent once more as the edit box, which has the focus, goes away.
        const size_t told = UnderWine() ? 2 : 1;
        EXPECT_EQ(std::vector<std::string>(told, "renamed"), m_parent.m_edited);
        EXPECT_STREQ(c.kept, m_tree.GetItemText(item));
        EXPECT_EQ(nullptr, m_tree.GetEditControl());
    }
}

TEST_F(TreeCtrl, DragImageOfAnItemIsANewListOfItsOwn) {
    // A tree makes drag images only from an image list of its own.
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1));
    // The icon becomes image 0, the one an item inserted without an image shows.
    ASSERT_EQ(0, images.Add(::LoadIconA(nullptr, IDI_APPLICATION)));
    m_tree.SetImageList(&images, TVSIL_NORMAL);
    EXPECT_EQ(images.m_hImageList, m_tree.GetImageList(TVSIL_NORMAL)->m_hImageList);
    // The caller owns the list that CreateDragImage returns, hence the unique_ptr.
    std::unique_ptr<CImageList> image(m_tree.CreateDragImage(m_tree.InsertItem("dragged")));
    ASSERT_NE(nullptr, image);
    EXPECT_NE(images.m_hImageList, image->m_hImageList);
    // Wine's tree makes the list but does not manage to add the item's picture to it.
    if (!UnderWine())
        EXPECT_EQ(1, image->GetImageCount());
}

} // namespace
