// Status bars: panes from indicator ids, their widths, texts and styles, read back from the bar
// and from the control; the message pane as the bar's text.
#include "BarsFixture.h"

#include <commctrl.h>

using StatusBars = BarsTest;

namespace {
// Compares what a status bar object remembers with what its control really shows. The helpers ask
// the control directly by message, for a pane's text in either character set and for the right
// edges of the panes, while the tests ask the bar object for the same things. The two can differ
// on purpose: a disabled pane keeps its text in the object but shows none. Enabled states are
// brought up to date by idle processing, so tests run OnIdle before reading them.
std::string ShownText(const CStatusBar& bar, int index) {
    char text[256] = "";
    // The message that fetches the text takes no buffer size, so the length is checked first. The
    // low word is the length: 255 characters still fit with the terminator, and a longer text
    // gives "".
    if (LOWORD(bar.SendMessage(SB_GETTEXTLENGTHA, static_cast<WPARAM>(index))) < sizeof(text))
        bar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring WideShownText(const CStatusBar& bar, int index) {
    wchar_t text[256] = L"";
    // Here the limit counts wide characters, not bytes, so sizeof would be wrong.
    if (LOWORD(::SendMessageW(bar.GetSafeHwnd(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0)) < 256)
        ::SendMessageW(bar.GetSafeHwnd(), SB_GETTEXTW, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<int> PaneEdges(const CStatusBar& bar) {
    // The vector is sized before the message, because the control writes one right edge for each
    // pane into it.
    std::vector<int> edges(static_cast<size_t>(bar.GetCount()));
    bar.SendMessage(SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    return edges;
}
} // namespace

TEST_F(StatusBars, IndicatorsTakeTheirStringsAndTheWidthsAndStylesGiven) {
    CStatusBar& bar = StatusBar();
    ASSERT_EQ(5, bar.GetCount());
    EXPECT_EQ(2, bar.CommandToIndex(ID_INDICATOR_KIND));
    EXPECT_EQ(-1, bar.CommandToIndex(ID_ROUTE_APP));
    EXPECT_EQ(static_cast<UINT>(ID_INDICATOR_POSITION), bar.GetItemID(3));
    // Index 7 is past the five panes, and the answer is the separator's id.
    EXPECT_EQ(static_cast<UINT>(ID_SEPARATOR), bar.GetItemID(7));
    EXPECT_STREQ("Customer", bar.GetPaneText(1));
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetPaneInfo(4, id, style, width);
    EXPECT_EQ(static_cast<UINT>(ID_INDICATOR_SIZE), id);
    EXPECT_EQ(static_cast<UINT>(SBPS_POPOUT), style);
    EXPECT_EQ(50, width);
    EXPECT_EQ(static_cast<UINT>(SBPS_STRETCH), bar.GetPaneStyle(0));

    // The indicators keep their widths; the message pane takes the rest of the bar.
    const std::vector<int> edges = PaneEdges(bar);
    // Differences of neighbouring edges are pane widths: panes 1 and 2 are equally wide, and so
    // are 3 and 4.
    EXPECT_EQ(edges[2] - edges[1], edges[1] - edges[0]);
    EXPECT_EQ(edges[4] - edges[3], edges[3] - edges[2]);
    // Subtracting two pane widths cancels whatever the control adds to each one, leaving the
    // difference of the widths asked for, 150 and 50.
    EXPECT_EQ(150 - 50, (edges[2] - edges[1]) - (edges[4] - edges[3]));
    CRect client;
    bar.GetClientRect(&client);
    // The last pane ends before the size grip, if the bar has one, so its width is taken off the
    // client area.
    const int grip = (bar.GetStyle() & SBARS_SIZEGRIP) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    EXPECT_EQ(client.right - grip, edges[4]);
}

TEST_F(StatusBars, PaneTextsReadBackAndADisabledPaneShowsNone) {
    CStatusBar& bar = StatusBar();
    EXPECT_TRUE(bar.SetPaneText(1, "Order"));
    EXPECT_STREQ("Order", bar.GetPaneText(1));
    EXPECT_EQ("Order", ShownText(bar, 1));
    EXPECT_FALSE(bar.SetPaneText(9, "nowhere"));

    // The indicators are disabled until the designer enables them; the position comes from its handler.
    app_->OnIdle(0);
    EXPECT_EQ("", ShownText(bar, 1));
    // Disabling empties the shown pane but keeps the stored text, which is how "Order" comes back
    // below without being set again.
    EXPECT_STREQ("Order", bar.GetPaneText(1));
    EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_DISABLED);
    MainFrame()->m_bIndicatorsEnabled = TRUE;
    // Setting the flag alone changes nothing on the bar; this idle pass applies it.
    app_->OnIdle(0);
    EXPECT_EQ("Order", ShownText(bar, 1));
    EXPECT_EQ("120, 48", ShownText(bar, 3));
    EXPECT_FALSE(bar.GetPaneStyle(3) & SBPS_DISABLED);
}

TEST_F(StatusBars, APaneGivenItsTextInUtf16KeepsLettersTheCodePageLacks) {
    CStatusBar& bar = StatusBar();
    // Accented Latin, Cyrillic and Chinese letters together do not fit one ANSI code page, so the
    // text survives only if it stays UTF-16 all the way to the control.
    const std::wstring name = L"caf\u00e9/\u041a\u043b\u0438\u0435\u043d\u0442 \u9867\u5ba2";
    EXPECT_TRUE(bar.SetPaneText(1, name.c_str()));
    EXPECT_EQ(name, WideShownText(bar, 1));
    EXPECT_FALSE(bar.SetPaneText(9, L"nowhere"));
    // A text in the code page after it replaces it.
    EXPECT_TRUE(bar.SetPaneText(1, "Order"));
    EXPECT_EQ(L"Order", WideShownText(bar, 1));
    EXPECT_STREQ("Order", bar.GetPaneText(1));
}

TEST_F(StatusBars, TheMessagePaneIsTheBarsText) {
    MainFrame()->SetMessageText("Auto Save ...");
    EXPECT_STREQ("Auto Save ...", StatusBar().GetPaneText(0));
    EXPECT_EQ("Auto Save ...", ShownText(StatusBar(), 0));
    char text[8] = "";
    // The 8 byte buffer holds 7 characters and the terminator. The length query below still
    // reports all 13.
    EXPECT_EQ(7, GetWindowTextA(StatusBar().m_hWnd, text, sizeof(text)));
    EXPECT_STREQ("Auto Sa", text) << "cut to the buffer";
    EXPECT_EQ(13, GetWindowTextLengthA(StatusBar().m_hWnd));
    MainFrame()->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_STREQ("Ready", StatusBar().GetPaneText(0));
}

TEST_F(StatusBars, AnIndicatorWithoutAStringIsReported) {
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_UNNAMED, ID_INDICATOR_KIND};
    EXPECT_FALSE(StatusBar().SetIndicators(indicators, 3));
    // The call reports failure and yet sets up all three panes: the one after the unnamed
    // indicator has its string too.
    EXPECT_EQ(3, StatusBar().GetCount());
    EXPECT_STREQ("Form", StatusBar().GetPaneText(2));
}
