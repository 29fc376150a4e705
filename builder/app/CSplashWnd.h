// The splash window of the builder's start: bitmap 412 over the main frame for three seconds,
// then the tip of the day unless the user switched it off.
#pragma once

#include "Framework.h"

class CSplashWnd : public CWnd {
public:
    ~CSplashWnd() override;

    // Set once at start-up from the command line.
    static void EnableSplashScreen(BOOL bEnable = TRUE);
    // Nothing when splash windows are disabled or one is up.
    static void ShowSplashScreen(CWnd* pParentWnd);
    // The application passes every message here first; the splash window keeps to its timer.
    static BOOL PreTranslateAppMessage(MSG* pMsg);
    // The window being shown, or null.
    static CSplashWnd* Current() { return c_pSplashWnd; }

    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kShowMilliseconds = 3000;

protected:
    CSplashWnd() = default;
    BOOL Create(CWnd* pParentWnd);
    // The device-dependent bitmap of resource 412 and, for 8 bits or fewer, its palette.
    BOOL LoadSplashBitmap();
    BOOL MakePalette(const BITMAPINFO* pInfo);
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    HBITMAP m_hBitmap = nullptr;
    HPALETTE m_hPalette = nullptr;
    SIZE m_size{};

    static BOOL c_bShowSplashWnd;
    static CSplashWnd* c_pSplashWnd;

    DECLARE_MESSAGE_MAP()
};
