// Controls: font, window creation and the widget window procedure.
#include "CZVRT_CommonControl.h"

#include "CZVRT_AbstractForm.h"
#include "CZVRT_ButtonControl.h"
#include "DrawingHelpers.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "HostText.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "ValidationMessages.h"
#include "WindowHelpers.h"
#include "ZvrtModule.h"
#include "zvfileio/zvfileio.h"

#include <utility>

using namespace zvid;

namespace {

// Gives a control its font and its subclassed window, and routes the window's messages to the
// widget's virtual handlers. Create reads the settings, makes the window and then puts
// WidgetWndProc in front of the window's own procedure, which previousProc_ keeps so that Dispatch
// can pass messages on to it. A write of user input holds the old values, writes, validates, and
// gives the old values back on a refusal. A refusal pending in the container class switches the
// focus handling off and also decides how a write ends.
constexpr int kChildFormType = 6;

} // namespace

bool CZVRT_CommonControl::GetProperties() {
    return CZVRT_AbstractWidget::GetProperties() && ReadFont();
}

bool CZVRT_CommonControl::ReadFont() {
    stobject* font = ItemAt({Properties, Window, Font});
    if (!font)
        return false;
    stobject* name = zvf_get_prop(font, FontName);
    stobject* style = zvf_get_prop(font, Style);
    stobject* size = zvf_get_prop(font, Size);
    stobject* colour = zvf_get_prop(font, Color);
    // All four font settings are required: one missing entry fails GetProperties, and with it
    // Create, before a window exists.
    if (!name || !style || !size || !colour)
        return false;
    const char* face = GetPropStr(name);
    fontName_ = face ? face : "";
    fontStyle_ = GetPropInt(style);
    fontSize_ = GetPropInt(size);
    fontColour_ = static_cast<DWORD>(GetPropInt(colour));
    if (stobject* bound = Binding(bindings_, binding::FontName)) {
        const char* text = zvrt_get_string(object_, bound);
        if (zvrt_exception_pending())
            ReportException("Set Font Exception (font name)");
        // fontName_ is a bare pointer, so the converted text is kept in ownedFontName_, which
        // lives as long as the widget. Changing that string later would leave fontName_ dangling
        // unless it is set again.
        ownedFontName_ = zvrt_code_page_of_host(text ? text : "");
        fontName_ = ownedFontName_.c_str();
    }
    BindInt(bindings_, binding::FontSize, fontSize_, "Set Font Exception (font size)");
    BindInt(bindings_, binding::FontStyle, fontStyle_, "Set Font Exception (font style)");
    return true;
}

bool CZVRT_CommonControl::Create(HWND parentWindow, int controlId) {
    parentWindow_ = parentWindow;
    if (!GetProperties()) {
        MessageBoxA(nullptr, className_, "Error getting properties", MB_ICONERROR);
        return false;
    }
    // The window is made hidden whatever the item says: a style of 0x10000000 (WS_VISIBLE) becomes
    // 0x40000000 (WS_CHILD).
    style_ = (style_ | WS_CHILD) & ~WS_VISIBLE;
    exStyle_ |= WS_EX_NOPARENTNOTIFY;
    if (!CreateMarkedWindow(parentWindow, controlId, exStyle_, title_.c_str(), style_))
        return false;
    font_ = zvrt_make_font(window_, fontName_, fontSize_, fontStyle_);
    // Subclassing comes after the window is marked, because WidgetWndProc finds the widget through
    // the mark and without one answers 1, never reaching the window's own procedure.
    previousProc_ = zvrt_subclass_window(window_, &CZVRT_CommonControl::WidgetWndProc);
    return true;
}

LRESULT CZVRT_CommonControl::HandleMessage(UINT, WPARAM, LPARAM) {
    return 0;
}

void CZVRT_CommonControl::ShowValidationError(const char* text) {
    CZVRT_AbstractContainer* container = GetParent();
    zvrt_show_validation_error(container ? container->WindowHandle() : nullptr, text);
}

void CZVRT_CommonControl::MarkInvalid(const char* text, bool beep) {
    if (CZVRT_AbstractContainer* container = GetParent())
        container->PostInvalid(this, text, beep);
}

bool CZVRT_CommonControl::CanLoseFocus(HWND) {
    return true;
}

bool CZVRT_CommonControl::ValidUnlessCancelling(HWND target) {
    // The cancel test comes first so that Validate, with whatever it reports, does not run at all
    // on the way to a cancel button.
    return CZVRT_ButtonControl::IsCancelButton(FromWindow(target)) || Validate();
}

// A target that cannot be read cannot be given back; its failure is reported, and the write's own
// report follows. A write that moved the focus out of a field that refused to be left gives way to
// that refusal unchecked, as a click on a button does.
bool CZVRT_CommonControl::WriteChecked(const std::function<bool()>& write) {
    std::vector<std::pair<stobject*, jvalue>> held;
    for (stobject* target : WrittenTargets()) {
        jvalue value = zvrt_get_eif_field_value(object_, target);
        if (zvrt_exception_pending())
            ReportException("Exception (validate - held value)");
        else
            held.emplace_back(target, value);
    }
    // Read before the write so that only a refusal raised by the write itself counts. False before
    // and true after gives the values back and returns false; true before and true after goes on
    // to the normal check.
    const bool refusedBefore = CZVRT_AbstractContainer::RefusalPending();
    bool wrote = write();
    if (!refusedBefore && CZVRT_AbstractContainer::RefusalPending()) {
        GiveBack(held, wrote);
        return false;
    }
    // Nothing was written, so there is nothing to give back: the check alone decides, and the
    // widget keeps showing what it shows.
    if (!wrote)
        return Validate();
    if (Validate())
        return true;
    GiveBack(held, true);
    return false;
}

void CZVRT_CommonControl::GiveBack(const std::vector<std::pair<stobject*, jvalue>>& held, bool wrote) {
    // Without a write the object is left alone, but Unwritten runs either way. A target that fails
    // to take its value back is reported and the loop goes on with the others.
    if (wrote)
        for (const auto& [target, value] : held) {
            zvrt_set_field_value(object_, target, value);
            if (zvrt_exception_pending())
                ReportException("Exception (validate - give back held value)");
        }
    Unwritten();
}

bool CZVRT_CommonControl::WriteChange(const std::function<bool()>& write) {
    if (!WriteChecked(write)) {
        ::SetFocus(window_);
        return false;
    }
    AfterValueStored();
    return true;
}

bool CZVRT_CommonControl::TakesKey(const MSG&) {
    return false;
}

bool CZVRT_CommonControl::FocusHandlingOn() {
    CZVRT_AbstractContainer* container = GetParent();
    if (!container || CZVRT_AbstractContainer::RefusalPending())
        return false;
    // A child form counts without asking IsActive. A container that is no form gives null here and
    // falls through to IsActive.
    auto* form = dynamic_cast<CZVRT_AbstractForm*>(container);
    return (form && form->FormType() == kChildFormType) || IsActive();
}

// The form is no longer active by the time the focus leaves when the user goes to another form's
// window; the field lets go as within its own form, so that the other form reads, or closes with,
// what the user typed.
bool CZVRT_CommonControl::LeavesForAnotherForm(HWND target) {
    if (!target || !window_ || !GetParent() || CZVRT_AbstractContainer::RefusalPending())
        return false;
    // Top-level windows are compared, so a move between controls under the same root gives false.
    // The other root must also be marked as a form; a window of another kind does not count.
    HWND root = GetAncestor(target, GA_ROOT);
    return root != GetAncestor(window_, GA_ROOT) && dynamic_cast<CZVRT_AbstractForm*>(FromWindow(root));
}

LRESULT CALLBACK CZVRT_CommonControl::WidgetWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* widget = dynamic_cast<CZVRT_CommonControl*>(FromWindow(window));
    if (!widget)
        return 1;
    try {
        return widget->Dispatch(message, wparam, lparam);
    } catch (...) {
        // No C++ exception may pass out of a window procedure into the system, so it is recorded
        // and reported here, and the message is answered with 0.
        zvrt_set_unknown_exception("WidgetWndProc");
        widget->ReportException("Exception (window message)");
    }
    return 0;
}

LRESULT CZVRT_CommonControl::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETFOCUS:
        if (FocusHandlingOn())
            OnActivate();
        break;
    case WM_KILLFOCUS:
        // The focus is already leaving and this message cannot stop it: a false CanLoseFocus only
        // skips OnDeactivate, and the window's own procedure still gets the message.
        if ((FocusHandlingOn() || LeavesForAnotherForm(reinterpret_cast<HWND>(wparam))) &&
            CanLoseFocus(reinterpret_cast<HWND>(wparam)))
            OnDeactivate();
        break;
    case WM_KEYDOWN:
        if (FocusHandlingOn())
            OnKeyDown(wparam, lparam);
        break;
    case WM_CHAR:
        if (FocusHandlingOn())
            return OnChar(wparam, lparam);
        break;
    case WM_GETDLGCODE:
        // A null lparam means the system is asking in general, not about a key. The flag is added
        // to the control's own answer, so the keys it already wants are kept.
        if (lparam && FocusHandlingOn() && TakesKey(*reinterpret_cast<const MSG*>(lparam)))
            return zvrt_call_previous(previousProc_, window_, message, wparam, lparam) | DLGC_WANTMESSAGE;
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        RunMouseEvents(message);
        break;
    case WM_LBUTTONDBLCLK:
        RunMouseEvents(message);
        if (HandleDoubleClick(LOWORD(lparam), HIWORD(lparam)))
            return 1;
        break;
    case WM_NCDESTROY:
        return OnWindowGone(wparam, lparam);
    }
    // An event's actions may have closed the form, and the window with it.
    if (!window_)
        return 0;
    return zvrt_call_previous(previousProc_, window_, message, wparam, lparam);
}

// The handle may be given to another window once this one is gone: the widget lets go of it.
LRESULT CZVRT_CommonControl::OnWindowGone(WPARAM wparam, LPARAM lparam) {
    // The handle is copied because window_ is cleared before the last call, which still needs it.
    // That call goes straight to the earlier procedure, as the mark is gone by then.
    HWND window = window_;
    UnmarkWindow(window);
    zvrt_subclass_window(window, previousProc_);
    window_ = nullptr;
    return zvrt_call_previous(previousProc_, window, WM_NCDESTROY, wparam, lparam);
}
