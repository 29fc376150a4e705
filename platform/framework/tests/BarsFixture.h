// The sample application with its main frame's bars: a tool bar docked on top, the forms bar on
// the left, the palette floating at (400, 100) and a status bar.
#pragma once

#include "SampleAppFixture.h"

class BarsTest : public SampleAppTest {
protected:
    void Configure(CSampleApp& app) override { app.m_bWithBars = TRUE; }
    void SetUp() override {
        SampleAppTest::SetUp();
        MainFrame()->FloatControlBar(&Palette(), CPoint(400, 100));
    }
    // A window's rectangle in the main frame's client coordinates.
    CRect InFrame(HWND hWnd) const {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        MainFrame()->ScreenToClient(&rect);
        return rect;
    }
    CRect PaneRect() const { return InFrame(MainFrame()->m_hWndMDIClient); }
    CToolBar& ToolBar() const { return MainFrame()->m_wndToolBar; }
    CToolBar& Palette() const { return MainFrame()->m_wndPalette; }
    CStatusBar& StatusBar() const { return MainFrame()->m_wndStatusBar; }
    CDialogBar& FormsBar() const { return MainFrame()->m_wndFormsBar; }
    HWND DockBar(UINT nID) const { return MainFrame()->GetControlBar(nID)->m_hWnd; }
};
