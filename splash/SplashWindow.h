// The logo window of class "VurLogoClass": it shows the logo, the version and a status line that
// other programs set with WM_SETTEXT, and it ends the message loop on the workbench's
// "KillLogoMessage" or after its time-out.
#pragma once

#include <windows.h>

#include <string>

constexpr const char* kSplashClassName = "VurLogoClass";
constexpr const char* kKillLogoMessageName = "KillLogoMessage";
constexpr UINT_PTR kCloseTimerId = 1;
constexpr UINT kCloseTimeoutMs = 15000;

bool RegisterSplashClass(HINSTANCE instance);
LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The hidden splash window, logo loaded, centred and timed; null when it cannot be created.
HWND CreateSplashWindow(HINSTANCE instance);
// The status text that the window keeps; null for a window of another class.
const char* SplashStatusText(HWND window);
// The status line as the window draws it, cut to the window; empty for a window of another class.
std::string SplashStatusLine(HWND window);
