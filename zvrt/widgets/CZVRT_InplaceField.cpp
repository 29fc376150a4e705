// Opening and closing of the in-place editors.
#include "CZVRT_InplaceField.h"

#include "CZVRT_ButtonControl.h"
#include "CZVRT_ListViewControl.h"
#include "ErrorBoxes.h"
#include "WindowHelpers.h"

CZVRT_InplaceField::CZVRT_InplaceField(const Placement& place, const char* className, DWORD style,
                                       int heightFactor, std::string format)
    : className_(className), style_(style), exStyle_(WS_EX_NOPARENTNOTIFY), x_(place.cell.left),
      y_(place.cell.top - 1), height_((place.cell.bottom - place.cell.top + 1) * heightFactor),
      width_(place.cell.right - place.cell.left + 1), owner_(place.owner), format_(std::move(format)),
      row_(place.row), column_(place.column), columnItem_(place.columnItem), element_(place.element) {}

// An editor that was never closed (its list view went first) writes nothing.
CZVRT_InplaceField::~CZVRT_InplaceField() {
    if (!window_)
        return;
    Unhook();
    if (IsWindow(window_))
        DestroyWindow(window_);
}

CZVRT_InplaceField* CZVRT_InplaceField::FromWindow(HWND window) {
    return window ? static_cast<CZVRT_InplaceField*>(GetPropA(window, kZvrtInplaceRespProp)) : nullptr;
}

bool CZVRT_InplaceField::Open() {
    window_ = zvrt_create_window(exStyle_, className_, "", style_, {x_, y_, x_ + width_, y_ + height_},
                                 owner_->WindowHandle(), nullptr, nullptr);
    if (!window_) {
        zvrt_assert_msg("Error opening form (Cannot create inplace widget)", ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
    SetPropA(window_, kZvrtInplaceRespProp, this);
    if (HFONT font = owner_->FontHandle())
        SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    previousProc_ = zvrt_subclass_window(window_, &CZVRT_InplaceField::EditorProc);
    ShowWindow(window_, SW_SHOW);
    Load();
    SetFocus(window_);
    return true;
}

void CZVRT_InplaceField::Unhook() {
    RemovePropA(window_, kZvrtInplaceRespProp);
    if (previousProc_)
        zvrt_subclass_window(window_, previousProc_);
    previousProc_ = nullptr;
}

bool CZVRT_InplaceField::Close(bool write) {
    if (!window_)
        return false;
    Unhook();
    bool wrote = write && IsWindow(window_) && Store();
    if (IsWindow(window_))
        DestroyWindow(window_);
    window_ = nullptr;
    return wrote;
}

namespace {

// The key of a key press that the form's dialog handling asks about, or 0.
WPARAM AskedKey(LPARAM lparam) {
    const auto* msg = reinterpret_cast<const MSG*>(lparam);
    return msg && msg->message == WM_KEYDOWN ? msg->wParam : 0;
}

} // namespace

// Closing on the focus loss runs in the editor's own window procedure: nothing of the editor is
// touched after the list view has closed it. A key that ends the edit hands the focus back to the
// list view, whose taking it closes the editor as any focus loss does: Enter with the write,
// Escape without.
LRESULT CALLBACK CZVRT_InplaceField::EditorProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CZVRT_InplaceField* editor = FromWindow(window);
    if (!editor)
        return 1;
    WNDPROC previous = editor->previousProc_;
    switch (message) {
    case WM_KILLFOCUS:
        editor->owner_->CloseEditor(!editor->Abandons(reinterpret_cast<HWND>(wparam)));
        return 1;
    case WM_GETDLGCODE: {
        LRESULT code = zvrt_call_previous(previous, window, message, wparam, lparam);
        return editor->EndsEdit(AskedKey(lparam)) ? code | DLGC_WANTALLKEYS : code;
    }
    case WM_KEYDOWN:
        if (!editor->EndsEdit(wparam))
            break;
        editor->escaped_ = wparam == VK_ESCAPE;
        SetFocus(editor->owner_->WindowHandle());
        return 0;
    case WM_CHAR:
        if (!editor->AcceptChar(zvrt_typed_char(wparam)))
            return 0;
        break;
    default:
        break;
    }
    return zvrt_call_previous(previous, window, message, wparam, lparam);
}

bool CZVRT_InplaceField::AcceptChar(char) {
    return true;
}

bool CZVRT_InplaceField::EndsEdit(WPARAM key) {
    return key == VK_RETURN || key == VK_ESCAPE;
}

bool CZVRT_InplaceField::Abandons(HWND target) const {
    return escaped_ || CZVRT_ButtonControl::IsCancelButton(CZVRT_AbstractWidget::FromWindow(target));
}

std::string CZVRT_InplaceField::Text() const {
    return zvrt_window_text(window_);
}

void CZVRT_InplaceField::SelectAll() {
    SendMessageA(window_, EM_SETSEL, 0, -1);
}

void CZVRT_InplaceField::Show(const std::string& text) {
    zvrt_set_window_text(window_, text);
    shown_ = Text();
    SelectAll();
}

bool CZVRT_InplaceField::Untouched() const {
    return Text() == shown_;
}

CZVRT_InplaceEditField::CZVRT_InplaceEditField(const Placement& place, std::string format)
    : CZVRT_InplaceField(place, "Edit", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 1, std::move(format)) {
    exStyle_ = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;
}
