// The Set reference dialog answered the way a user answers it: once it is up, the anchor is chosen
// in its list and OK is pressed, from a timer inside the dialog's own loop; without that anchor in
// the list, Cancel.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace designertest {

class ReferenceAnswer {
public:
    explicit ReferenceAnswer(const char* anchor) {
        Name() = anchor;
        m_timer = ::SetTimer(nullptr, 0, 50, &ReferenceAnswer::Tick);
    }
    ~ReferenceAnswer() { ::KillTimer(nullptr, m_timer); }
    ReferenceAnswer(const ReferenceAnswer&) = delete;
    ReferenceAnswer& operator=(const ReferenceAnswer&) = delete;

private:
    static std::string& Name() {
        static std::string name;
        return name;
    }
    // The thread's shown Set reference dialog: its caption and its list of anchors.
    static BOOL CALLBACK FindList(HWND window, LPARAM found) {
        char caption[32] = "";
        char listClass[32] = "";
        ::GetWindowTextA(window, caption, sizeof caption);
        if (HWND list = ::GetDlgItem(window, 1000))
            ::GetClassNameA(list, listClass, sizeof listClass);
        if (!::IsWindowVisible(window) || std::strcmp(caption, "Dialog") != 0 ||
            _stricmp(listClass, "ListBox") != 0)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &ReferenceAnswer::FindList,
                            reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            return;
        // An anchor the list does not offer cannot be chosen: the user cancels.
        const LRESULT found = ::SendDlgItemMessageA(dialog, 1000, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                                    reinterpret_cast<LPARAM>(Name().c_str()));
        const int button = found == LB_ERR ? IDCANCEL : IDOK;
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }

    UINT_PTR m_timer;
};

} // namespace designertest
