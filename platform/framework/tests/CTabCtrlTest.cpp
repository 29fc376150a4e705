// Tab controls: tabs with texts, images and data, the current tab, the display area, and the tab
// control of a property sheet.
#include "DialogResource.h"
#include "Framework.h"

#include <gtest/gtest.h>

namespace {

// Drives tab controls inside a visible host window that the fixture creates anew for each test.
// One test fills a control directly and reads back its tabs, selection and geometry. The other
// reaches the control through a property sheet, which has one to give only after Create.
class TabCtrl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400,
                                      nullptr, nullptr));
    }
    CWnd m_parent;
};

TEST_F(TabCtrl, TabsKeepTheirTextsImagesAndDataAndTheDisplayAreaLiesInside) {
    CTabCtrl tabs;
    ASSERT_TRUE(
        tabs.Create(WS_VISIBLE | TCS_TOOLTIPS | TCS_FOCUSNEVER, CRect(0, 0, 300, 200), &m_parent, 1014));
    CImageList images;
    ASSERT_TRUE(images.Create(18, 16, ILC_COLOR24 | ILC_MASK, 2, 0));
    tabs.SetImageList(&images);
    // Handles are compared, as the two wrapper objects need not be the same.
    EXPECT_EQ(images.m_hImageList, tabs.GetImageList()->m_hImageList);
    EXPECT_EQ(0, tabs.InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, 0, "Classes", 0, 0));
    EXPECT_EQ(1, tabs.InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, 1, "Features", 1, 1));
    EXPECT_EQ(2, tabs.InsertItem(2, "Features"));
    EXPECT_EQ(3, tabs.GetItemCount());
    EXPECT_STREQ("Features", tabs.GetItemText(1));
    EXPECT_EQ(1, tabs.GetItemData(1));
    // An index past the three tabs gives an empty text.
    EXPECT_STREQ("", tabs.GetItemText(7));

    // SetCurSel returns the tab selected before, here the first one.
    EXPECT_EQ(0, tabs.SetCurSel(2));
    EXPECT_EQ(2, tabs.GetCurSel());

    CRect area(0, 0, 300, 200);
    // FALSE turns the control's rectangle into the display area; TRUE would go the other way.
    tabs.AdjustRect(FALSE, &area);
    CRect tab;
    ASSERT_TRUE(tabs.GetItemRect(0, &tab));
    EXPECT_GE(area.top, tab.bottom) << "the display area starts below the tabs";
    // PtInRect leaves out the right and bottom edges, hence the step back by one pixel.
    EXPECT_TRUE(CRect(0, 0, 300, 200).PtInRect(area.BottomRight() - CSize(1, 1)));
    TCHITTESTINFO hit{tab.CenterPoint(), 0};
    EXPECT_EQ(0, tabs.HitTest(&hit));
    EXPECT_NE(nullptr, tabs.GetToolTips());

    EXPECT_TRUE(tabs.DeleteItem(0));
    // The later tabs move down by one, so the former tab 1 is now tab 0.
    EXPECT_STREQ("Features", tabs.GetItemText(0));
}

TEST_F(TabCtrl, PropertySheetGivesItsTabControlWhileItIsUp) {
    CPropertyPage first(IDD_PAGE_ONE), second(IDD_PAGE_TWO);
    CPropertySheet sheet("Properties");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(nullptr, sheet.GetTabControl());
    // Set before Create, so that the tab control is made without TCS_MULTILINE.
    sheet.EnableStackedTabs(FALSE);
    ASSERT_TRUE(sheet.Create(&m_parent, WS_CHILD | WS_VISIBLE, 0));
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(nullptr, tabs);
    EXPECT_EQ(2, tabs->GetItemCount());
    EXPECT_STREQ("First", tabs->GetItemText(0));
    EXPECT_STREQ("Second", tabs->GetItemText(1));
    EXPECT_FALSE(tabs->GetStyle() & TCS_MULTILINE);
    sheet.SetActivePage(1);
    EXPECT_EQ(1, tabs->GetCurSel());
    sheet.DestroyWindow();
}

} // namespace
