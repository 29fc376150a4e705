// The anchor dialogs answered the way a user answers them, from a timer inside the dialog's own
// loop once it is up: Set reference with the anchor chosen in its list and OK (or Cancel when the
// list does not offer it), Set anchor with the name typed and OK.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace designertest {

class AnchorDialogAnswer {
public:
    enum class Dialog { SetReference, SetAnchor };

    AnchorDialogAnswer(Dialog dialog, const char* name) {
        Which() = dialog;
        Name() = name;
        m_timer = ::SetTimer(nullptr, 0, 50, &AnchorDialogAnswer::Tick);
    }
    ~AnchorDialogAnswer() { ::KillTimer(nullptr, m_timer); }
    AnchorDialogAnswer(const AnchorDialogAnswer&) = delete;
    AnchorDialogAnswer& operator=(const AnchorDialogAnswer&) = delete;

private:
    static Dialog& Which() {
        static Dialog which = Dialog::SetReference;
        return which;
    }
    static std::string& Name() {
        static std::string name;
        return name;
    }
    // The dialog's caption, its field and the field's window class.
    struct Shape {
        const char* caption;
        int field;
        const char* fieldClass;
    };
    static Shape ShapeOf(Dialog dialog) {
        return dialog == Dialog::SetReference ? Shape{"Dialog", 1000, "ListBox"}
                                              : Shape{"Set anchor", 1174, "Edit"};
    }
    // The thread's shown dialog of that shape.
    static BOOL CALLBACK Find(HWND window, LPARAM found) {
        const Shape shape = ShapeOf(Which());
        char caption[32] = "";
        char fieldClass[32] = "";
        ::GetWindowTextA(window, caption, sizeof caption);
        if (HWND field = ::GetDlgItem(window, shape.field))
            ::GetClassNameA(field, fieldClass, sizeof fieldClass);
        if (!::IsWindowVisible(window) || std::strcmp(caption, shape.caption) != 0 ||
            _stricmp(fieldClass, shape.fieldClass) != 0)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &AnchorDialogAnswer::Find,
                            reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            return;
        int button = IDOK;
        const int field = ShapeOf(Which()).field;
        if (Which() == Dialog::SetAnchor) {
            ::SetDlgItemTextA(dialog, field, Name().c_str());
        } else if (::SendDlgItemMessageA(dialog, field, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(Name().c_str())) == LB_ERR) {
            // An anchor the list does not offer cannot be chosen: the user cancels.
            button = IDCANCEL;
        }
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    }

    UINT_PTR m_timer;
};

} // namespace designertest
