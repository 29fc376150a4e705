// The exception-file viewer.
#include "XcpViewer.h"

#include "WindowHelpers.h"
#include "ZvrtModule.h"
#include "resource.h"
#include "zvrt30.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

namespace {

INT_PTR CALLBACK ViewerProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        char filter[] = "Exception files (*.xcp)|*.xcp|";
        const char* path =
            zvrt_get_open_fname(filter, "Open xcp file", "xcp", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
        if (path)
            zvrt_xcp_add_lines(GetDlgItem(dialog, IDC_XCP_LINES), path);
        zvrt_center_window(dialog, GetWindow(dialog, GW_OWNER));
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wparam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

void zvrt_show_xcp_viewer() {
    DialogBoxParamA(zvrt_module(), MAKEINTRESOURCEA(IDD_XCP_VIEWER), nullptr, ViewerProc, 0);
}

// Lines are read in pieces of at most 255 characters; only a line break is cut off a piece, so a
// long line or a last line without a break keeps all its characters.
bool zvrt_xcp_add_lines(HWND listBox, const char* path) {
    FILE* file = std::fopen(path, "rt");
    if (!file)
        return false;
    SendMessageA(listBox, WM_SETREDRAW, FALSE, 0);
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        size_t length = std::strlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[--length] = '\0';
        if (length > 0)
            SendMessageA(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    std::fclose(file);
    SendMessageA(listBox, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(listBox, nullptr, TRUE);
    return true;
}
