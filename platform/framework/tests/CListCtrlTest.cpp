// The list control: rows with data, state and sub-item texts, their rectangles and hit testing,
// label editing and drag images.
#include "Framework.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a real report-mode list control inside a visible host window and reads the results back
// through the wrapper. The fixture builds the host first, because the list is created as its
// child, and then adds three columns, so a test starts with headings and no rows. The tests insert
// their own rows and check stored values, geometry, the label editor or drag images.
class ListCtrl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                                      nullptr, nullptr));
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS,
                                  CRect(0, 0, 380, 260), &m_parent, 1013));
        m_list.InsertColumn(0, "Form title", LVCFMT_LEFT, 128);
        m_list.InsertColumn(1, "Class name", LVCFMT_LEFT, 128);
        m_list.InsertColumn(2, "Form #", LVCFMT_LEFT, 48);
    }
    CWnd m_parent;
    CListCtrl m_list;
};

TEST_F(ListCtrl, RowsKeepDataStateAndSubItemTexts) {
    // The mask names which of the later arguments count: text, item data 0x55 and the selected
    // state. Without LVIF_PARAM the 0x55 would be ignored.
    ASSERT_EQ(0, m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_STATE, 0, "Main", LVIS_SELECTED,
                                   LVIS_SELECTED, 0, 0x55));
    ASSERT_EQ(1, m_list.InsertItem(1, "Other"));
    // Arguments are row, then column, so this fills "Class name" of the row "Other".
    ASSERT_TRUE(m_list.SetItem(1, 1, LVIF_TEXT, "ACCOUNT", 0, 0, 0, 0));
    EXPECT_EQ(0x55u, m_list.GetItemData(0));
    EXPECT_STREQ("ACCOUNT", m_list.GetItemText(1, 1));
    EXPECT_EQ(1u, m_list.GetSelectedCount());
    EXPECT_EQ(0, m_list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(128, m_list.GetColumnWidth(1));
    ASSERT_TRUE(m_list.SetColumnWidth(2, 60));
    EXPECT_EQ(60, m_list.GetColumnWidth(2));
    LVCOLUMNA column{};
    char heading[32] = "";
    // The control fills just what the mask names, and copies the heading into the caller's buffer,
    // so pointer and size must be set before the call.
    column.mask = LVCF_TEXT;
    column.pszText = heading;
    column.cchTextMax = sizeof(heading);
    ASSERT_TRUE(m_list.GetColumn(2, &column));
    EXPECT_STREQ("Form #", heading);
    EXPECT_NE(nullptr, m_list.GetHeaderCtrl());
}

TEST_F(ListCtrl, ItemRectanglesOfEachPartLeadBackToTheItem) {
    m_list.InsertItem(0, "Main");
    m_list.InsertItem(1, "Other");
    CRect bounds, label;
    ASSERT_TRUE(m_list.GetItemRect(1, &bounds, LVIR_BOUNDS));
    ASSERT_TRUE(m_list.GetItemRect(1, &label, LVIR_LABEL));
    EXPECT_FALSE(label.IsRectEmpty());
    EXPECT_LE(label.Width(), bounds.Width()) << "the label is a part of the bounds";
    UINT flags = 0;
    EXPECT_EQ(1, m_list.HitTest(label.CenterPoint(), &flags));
    EXPECT_TRUE(flags & LVHT_ONITEM);
    // Two rows end well above y = 250, which is still inside the 260 high control, so the point
    // meets empty space and gives -1.
    EXPECT_EQ(-1, m_list.HitTest(CPoint(label.left, 250)));
}

TEST_F(ListCtrl, LabelEditBoxExistsWhileALabelIsEdited) {
    m_list.InsertItem(0, "Main");
    m_list.SetFocus();
    EXPECT_EQ(nullptr, m_list.GetEditControl());
    CEdit* edit = m_list.EditLabel(0);
    ASSERT_NE(nullptr, edit);
    CString text;
    edit->GetWindowText(text);
    EXPECT_STREQ("Main", text);
    // Handles are compared, not CEdit pointers, so the check holds even if the two calls return
    // different wrapper objects.
    EXPECT_EQ(edit->GetSafeHwnd(), m_list.GetEditControl()->GetSafeHwnd());
}

TEST_F(ListCtrl, DragImageOfARowIsANewListWithItsCorner) {
    CImageList images;
    ASSERT_TRUE(images.Create(20, 16, ILC_COLOR24 | ILC_MASK, 1, 4));
    images.Add(::LoadIconA(nullptr, IDI_APPLICATION));
    m_list.SetImageList(&images, LVSIL_SMALL);
    EXPECT_EQ(images.m_hImageList, m_list.GetImageList(LVSIL_SMALL)->m_hImageList);
    m_list.InsertItem(0, "Main", 0);
    // (-1, -1) is a marker: the last check proves that the call wrote a corner.
    CPoint corner(-1, -1);
    // The caller owns the returned list, so the unique_ptr deletes it.
    std::unique_ptr<CImageList> image(m_list.CreateDragImage(0, &corner));
    ASSERT_NE(nullptr, image);
    EXPECT_NE(images.m_hImageList, image->m_hImageList);
    EXPECT_NE(CPoint(-1, -1), corner);
}

} // namespace
