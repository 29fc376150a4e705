// Children, message routing, colours and invalid-widget reports of containers.
#include "CZVRT_AbstractContainer.h"

#include "CWidgetServer.h"
#include "CZVRT_ButtonControl.h"
#include "CZVRT_CommonControl.h"
#include "EmbeddedContainers.h"
#include "ErrorBoxes.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "TextHelpers.h"
#include "ValidationMessages.h"
#include "WindowHelpers.h"
#include "zvfileio/zvfileio.h"

#include <set>

using namespace zvid;

namespace {

// The containers whose refused widget waits for its report, on the thread that shows the forms.
std::set<const CZVRT_AbstractContainer*>& Refusing() {
    // The set is made at the first call, and every caller shares it through the reference. It
    // holds no ownership: containers enter in PostInvalid and leave when their report is done,
    // their children are cleared or they are destroyed.
    static std::set<const CZVRT_AbstractContainer*> containers;
    return containers;
}

} // namespace

CZVRT_AbstractContainer::CZVRT_AbstractContainer() = default;

CZVRT_AbstractContainer::~CZVRT_AbstractContainer() {
    // A container that stayed in the set after its death would keep RefusalPending true for all
    // others and leave RefusedWidget reading a dangling pointer.
    Refusing().erase(this);
}

bool CZVRT_AbstractContainer::RefusalPending() {
    return !Refusing().empty();
}

CZVRT_AbstractWidget* CZVRT_AbstractContainer::RefusedWidget() {
    // PostInvalid adds a container only while the set is empty, so the first entry is also the
    // sole one.
    return Refusing().empty() ? nullptr : (*Refusing().begin())->invalidWidget_;
}

void CZVRT_AbstractContainer::ClearChildren() {
    // The children die here, and invalidWidget_ may point at one of them, so the pointer and the
    // pending mark go with them. A report still in the message queue then finds null and does
    // nothing.
    children_.clear();
    invalidWidget_ = nullptr;
    Refusing().erase(this);
}

void CZVRT_AbstractContainer::BuildChildren(stobject* children) {
    ClearChildren();
    if (!children)
        return;
    children_.reserve(static_cast<size_t>(zvf_get_children_count(children)));
    // Position 0 ends the walk, so an empty list gives no children.
    for (int pos = zvf_get_first_prop_position(children); pos;
         pos = zvf_get_next_prop_position(children, pos)) {
        stobject* item = zvf_item_by_position(children, pos);
        CZVRT_AbstractWidget* prototype = zvrt_widget_server().LookupItem(item);
        if (!prototype) {
            std::string text = zvrt_format("OpenForm: Unknown child control %d", zvf_get_item_sign(item));
            zvrt_assert_msg(text.c_str(), ZVRT_SOURCE_FILE, __LINE__);
            // A skipped item takes no index. Of three items with an unknown second one, the third
            // becomes child 1 with control id 101, not 102.
            continue;
        }
        // The prototype belongs to the server and serves every container, so each item gets its
        // own clone, which starts with this container's object.
        std::unique_ptr<CZVRT_AbstractWidget> child(prototype->Clone());
        child->Attach(this, item, object_);
        children_.push_back(std::move(child));
    }
}

bool CZVRT_AbstractContainer::CreateChildren(HWND parentWindow) {
    bool all = true;
    for (int i = 0; i < ChildCount(); ++i)
        all = Child(i)->Create(parentWindow, kZvrtFirstControlId + i) && all;
    return all;
}

CZVRT_AbstractWidget* CZVRT_AbstractContainer::ChildById(int controlId) const {
    int index = controlId - kZvrtFirstControlId;
    // With 100 as the first id, 102 gives index 2. Ids below 100 or past the last child give null
    // instead of reading outside the vector.
    return index >= 0 && index < ChildCount() ? Child(index) : nullptr;
}

bool CZVRT_AbstractContainer::GetProperties() {
    if (!CZVRT_AbstractWidget::GetProperties())
        return false;
    // This style lets the dialog manager's Tab key handling step into the container's children. It
    // is added after the base call, because that call overwrites exStyle_ with the item's setting.
    exStyle_ |= WS_EX_CONTROLPARENT;
    return true;
}

LRESULT CZVRT_AbstractContainer::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    try {
        // A C++ exception must not travel out through a window procedure into the system. It is
        // turned into a pending exception, which ReportException needs in order to show anything,
        // and the message is answered with 0.
        return RouteMessage(message, wparam, lparam);
    } catch (...) {
        zvrt_set_unknown_exception("HandleMessage");
        ReportException("Exception (window message)");
    }
    return 0;
}

LRESULT CZVRT_AbstractContainer::RouteMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_ERASEBKGND:
        PaintBackground(reinterpret_cast<HDC>(wparam));
        // A nonzero answer tells the system that the background is done, so it does not erase it
        // again.
        return 1;
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wparam), reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
        return 0;
    case WM_MEASUREITEM:
        return OnMeasureItem(static_cast<int>(wparam), reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
    case WM_NOTIFY:
        return OnNotify(static_cast<int>(wparam), reinterpret_cast<NMHDR*>(lparam));
    case WM_COMMAND:
        return OnCommand(wparam, reinterpret_cast<HWND>(lparam));
    case WM_HSCROLL:
    case WM_VSCROLL:
        return OnScroll(wparam, reinterpret_cast<HWND>(lparam));
    case WM_ZVRT_INVALID:
        ReportInvalidWidget(lparam != 0);
        return 0;
    default:
        break;
    }
    // The seven WM_CTLCOLOR messages have consecutive numbers, so one range test covers them.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return ControlColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    RunMouseEvents(message);
    return 0;
}

void CZVRT_AbstractContainer::PaintBackground(HDC dc) {
    RECT client;
    if (!GetClientRect(window_, &client))
        return;
    HDC memory = CreateCompatibleDC(dc);
    // The bitmap is made to match dc, not the memory DC: a new memory DC holds a monochrome
    // bitmap, and a bitmap matching that would lose the colour.
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, client.right, client.bottom) : nullptr;
    if (bitmap) {
        bool isDefault = false;
        // The colour is worked out at each erase, so a bound colour follows the object's present
        // state.
        colour_ = ResolveColour(GetSysColor(COLOR_BTNFACE), &isDefault);
        HGDIOBJ old = SelectObject(memory, bitmap);
        HBRUSH brush = CreateSolidBrush(colour_);
        FillRect(memory, &client, brush);
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        DeleteObject(brush);
        // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
        // first.
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    if (memory)
        DeleteDC(memory);
}

LRESULT CZVRT_AbstractContainer::ControlColour(HDC dc, HWND control) {
    CZVRT_AbstractWidget* widget = FromWindow(control);
    if (!widget)
        return 0;
    if (auto* common = dynamic_cast<CZVRT_CommonControl*>(widget)) {
        DWORD text = common->FontColour();
        // Bit 0x40000000 leaves the text colour as it is. Bit 0x80000000 marks a system colour
        // index: 0x80000008 gives GetSysColor(8). Other values are used as the colour itself.
        if (!(text & 0x40000000))
            SetTextColor(dc, (text & 0x80000000) ? GetSysColor(static_cast<int>(text - 0x80000000)) : text);
    }
    SetBkColor(dc, widget->Colour());
    return reinterpret_cast<LRESULT>(widget->Brush());
}

// One gesture may bring two refusals (a click on a widget that refuses its own new value, out of a
// field that refuses to be left): the first is told, and its widget keeps the focus.
void CZVRT_AbstractContainer::PostInvalid(CZVRT_AbstractWidget* widget, const char* text, bool beep) {
    if (RefusalPending())
        return;
    Refusing().insert(this);
    invalidWidget_ = widget;
    // A null text and an empty one are different answers, and the string alone could not tell them
    // apart.
    hasInvalidText_ = text != nullptr;
    invalidText_ = text ? text : "";
    PostMessageA(window_, WM_ZVRT_INVALID,
                 reinterpret_cast<WPARAM>(hasInvalidText_ ? invalidText_.c_str() : nullptr), beep ? 1 : 0);
}

// The text is the container's own copy: what was posted may be stale by now. A refusal whose widget
// has gone since (its page or cells were made anew) has no one left to tell.
void CZVRT_AbstractContainer::ReportInvalidWidget(bool beep) {
    if (!invalidWidget_)
        return;
    if (beep)
        MessageBeep(MB_OK);
    std::string text = invalidText_;
    if (zvrt_validation_messages_on())
        invalidWidget_->ShowValidationError(hasInvalidText_ ? text.c_str() : nullptr);
    // The pointer is tested again because ClearChildren may have run while the error was on show.
    if (invalidWidget_)
        ::SetFocus(invalidWidget_->WindowHandle());
    // The refusal ends only after the focus has moved. SetFocus makes the field that loses the
    // focus react at once, and a refusal from it is still dropped by PostInvalid.
    invalidWidget_ = nullptr;
    Refusing().erase(this);
}

CZVRT_AbstractWidget* CZVRT_AbstractContainer::WidgetOf(HWND control) const {
    if (!control)
        return nullptr;
    if (CZVRT_AbstractWidget* widget = FromWindow(control))
        return widget;
    // Control ids repeat between windows, so the id counts only for a direct child of this
    // container's window.
    return ::GetParent(control) == window_ ? ChildById(GetDlgCtrlID(control)) : nullptr;
}

// A command from a control that does not hold the focus first makes the focused widget store and
// validate its value; a cancel button needs no valid value.
bool CZVRT_AbstractContainer::CommandAllowed(CZVRT_AbstractWidget* target, HWND control) {
    HWND focus = GetFocus();
    if (control == focus)
        return true;
    if (CZVRT_ButtonControl::IsCancelButton(target))
        return true;
    CZVRT_AbstractWidget* focused = FromWindow(focus);
    if (!focused)
        return true;
    // WriteChecked stores the value before judging it. On false the command is dropped, and the
    // refusal has been handed to MarkInvalid.
    return focused->WriteChecked();
}

LRESULT CZVRT_AbstractContainer::OnCommand(WPARAM wparam, HWND control) {
    CZVRT_AbstractWidget* widget = WidgetOf(control);
    if (!widget)
        return 0;
    // Code 0 is a button click. Other notifications, such as a change of text, pass without making
    // the focused widget store its value.
    if (HIWORD(wparam) == 0 && !CommandAllowed(widget, control))
        return 0;
    return widget->OnCommand(wparam, control);
}

LRESULT CZVRT_AbstractContainer::OnNotify(int controlId, NMHDR* header) {
    CZVRT_AbstractWidget* widget = header ? WidgetOf(header->hwndFrom) : nullptr;
    return widget ? widget->OnNotify(controlId, header) : 0;
}

LRESULT CZVRT_AbstractContainer::OnScroll(WPARAM wparam, HWND control) {
    CZVRT_AbstractWidget* widget = WidgetOf(control);
    return widget ? widget->OnScroll(wparam, control) : 0;
}

// The widgets of a borderless child form share this window and its ids with this container's own:
// the sending window tells them apart.
void CZVRT_AbstractContainer::OnDrawItem(int controlId, DRAWITEMSTRUCT* data) {
    CZVRT_AbstractWidget* sender = data && data->hwndItem ? FromWindow(data->hwndItem) : nullptr;
    if (CZVRT_AbstractWidget* child = sender ? sender : ChildById(controlId))
        child->OnDrawItem(controlId, data);
}

LRESULT CZVRT_AbstractContainer::OnMeasureItem(int controlId, MEASUREITEMSTRUCT* data) {
    // WM_MEASUREITEM names no window, so unlike OnDrawItem this can go only by the id.
    CZVRT_AbstractWidget* child = ChildById(controlId);
    return child ? child->OnMeasureItem(controlId, data) : 0;
}

void CZVRT_AbstractContainer::OnEnter() {
    // The qualified name picks the event id, since the plain name would mean this method. The
    // container's own action runs before those of its children.
    RunEvent(General, zvid::OnEnter);
    for (auto& child : children_)
        child->OnEnter();
}

void CZVRT_AbstractContainer::OnClose() {
    RunEvent(General, zvid::OnClose);
    for (auto& child : children_)
        child->OnClose();
}

// A child whose window could not be made has nothing to show.
void CZVRT_AbstractContainer::Refresh(CZVRT_AbstractWidget* changed, bool force) {
    if (!window_)
        return;
    for (auto& child : children_)
        if ((force || child->IsAutoUpdate()) && child->WindowHandle())
            child->UpdateView(changed);
}

void CZVRT_AbstractContainer::SubclassEmbedded() {
    previousProc_ = zvrt_subclass_window(window_, &CZVRT_AbstractContainer::EmbeddedProc);
}

LRESULT CALLBACK CZVRT_AbstractContainer::EmbeddedProc(HWND window, UINT message, WPARAM wparam,
                                                       LPARAM lparam) {
    auto* container = dynamic_cast<CZVRT_AbstractContainer*>(FromWindow(window));
    if (!container)
        return 1;
    // The previous procedure is copied first because the message must still be passed on with it
    // after the window has been reported gone.
    WNDPROC previous = container->previousProc_;
    if (message == WM_NCDESTROY) {
        zvrt_embedded_window_gone(window, previous);
        // WM_NCDESTROY is the window's last message. With a null handle, Refresh returns early
        // instead of working on a dead window.
        container->window_ = nullptr;
    }
    return zvrt_embedded_message(*container, window, message, wparam, lparam, previous);
}
