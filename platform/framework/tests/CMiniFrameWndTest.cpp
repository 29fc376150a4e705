// Mini frames: a tool window's caption, and a child property sheet that the frame fits around.
#include "SampleAppFixture.h"

using MiniFrames = SampleAppTest;

TEST_F(MiniFrames, APropertySheetFrameFitsTheChildSheetWhichKeepsNoRoomForButtons) {
    auto* frame = new CSamplePropertyFrame; // deletes itself with its window
    ASSERT_TRUE(frame->CreateEx(0, nullptr, "Properties", WS_POPUPWINDOW | WS_DLGFRAME, CRect(0, 0, 0, 0),
                                MainFrame()));
    EXPECT_TRUE(frame->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_EQ(MainFrame()->m_hWnd, GetWindow(frame->m_hWnd, GW_OWNER));
    CPropertySheet* sheet = frame->m_pSheet;
    ASSERT_NE(nullptr, sheet);
    CRect client, sheetRect;
    frame->GetClientRect(&client);
    sheet->GetWindowRect(&sheetRect);
    frame->ScreenToClient(&sheetRect);
    EXPECT_EQ(client, sheetRect);

    // Below the tabs the sheet keeps only the margin it has on their left.
    CRect tabs, sheetClient, ok;
    GetWindowRect(reinterpret_cast<HWND>(sheet->SendMessage(PSM_GETTABCONTROL)), &tabs);
    sheet->ScreenToClient(&tabs);
    sheet->GetClientRect(&sheetClient);
    EXPECT_EQ(tabs.bottom + tabs.left, sheetClient.bottom);
    GetWindowRect(GetDlgItem(sheet->m_hWnd, IDOK), &ok);
    sheet->ScreenToClient(&ok);
    EXPECT_GE(ok.top, sheetClient.bottom);
    frame->DestroyWindow();
}
