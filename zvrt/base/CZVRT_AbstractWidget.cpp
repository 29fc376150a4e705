// Settings, bindings, refresh, validation and action running shared by every widget.
#include "CZVRT_AbstractWidget.h"

#include "CZVRT_AbstractContainer.h"
#include "CZVRT_AbstractForm.h"
#include "ErrorBoxes.h"
#include "ExceptionBox.h"
#include "FormLayout.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WindowHelpers.h"
#include "zvfileio/zvfileio.h"

#include <cctype>
#include <mutex>
#include <unordered_map>

using namespace zvid;

namespace {

// The numbers are those stored in an exception block's Finally setting; a block without one counts
// as kIgnore.
enum FinallyMode { kTerminate = 1, kCloseForm = 2, kIgnore = 3 };

// A colour setting carries its kind in the two top bits: default, or system colour index. With
// neither bit set it is a plain colour value.
constexpr DWORD kDefaultColourBit = 0x40000000;
constexpr DWORD kSystemColourBit = 0x80000000;

struct StyleBinding {
    int id;
    DWORD bit;
};

// Each row ties a boolean binding to the style bit it switches. A new bit needs only a new row,
// because the Apply methods and RefreshStyles go through these tables.
constexpr StyleBinding kStyleBindings[] = {{binding::Group, WS_GROUP}, {binding::TabStop, WS_TABSTOP}};
constexpr StyleBinding kExStyleBindings[] = {{binding::ClientEdge, WS_EX_CLIENTEDGE},
                                             {binding::StaticEdge, WS_EX_STATICEDGE},
                                             {binding::ModalFrame, WS_EX_DLGMODALFRAME},
                                             {binding::Transparent, WS_EX_TRANSPARENT}};

// Reading a window property is a round trip to the window server under Wine (tens of
// microseconds), and every message of a form's windows needs its widget, some two. So the widgets
// of marked windows are also kept here, set and cleared together with "Resp", which stays what
// other code sees.
class MarkedWindows {
public:
    void Add(HWND window, CZVRT_AbstractWidget* widget) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Assignment replaces an older entry, which matters when the system gives a destroyed
        // window's handle to a new one.
        widgets_[window] = widget;
    }
    void Remove(HWND window) {
        std::lock_guard<std::mutex> lock(mutex_);
        widgets_.erase(window);
    }
    void Forget(HWND window, const CZVRT_AbstractWidget* widget) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = widgets_.find(window);
        // The handle may by now belong to another widget's window, whose entry must stay, so only
        // this widget's own entry is erased.
        if (found != widgets_.end() && found->second == widget)
            widgets_.erase(found);
    }
    CZVRT_AbstractWidget* Find(HWND window) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = widgets_.find(window);
        return found == widgets_.end() ? nullptr : found->second;
    }

private:
    std::mutex mutex_;
    std::unordered_map<HWND, CZVRT_AbstractWidget*> widgets_;
};

MarkedWindows& Marked() {
    static MarkedWindows* marked = new MarkedWindows; // outlives the forms deleted at process exit
    return *marked;
}

} // namespace

CZVRT_AbstractWidget::CZVRT_AbstractWidget() = default;

CZVRT_AbstractWidget::~CZVRT_AbstractWidget() {
    // The handle remembered at marking is used because window_ may have been set to null before
    // this, as the embedded window procedure does. Without this step the map would hand out a
    // deleted widget.
    if (markedWindow_)
        Marked().Forget(markedWindow_, this);
    if (brush_)
        DeleteObject(brush_);
    if (font_)
        DeleteObject(font_);
}

// A window destroyed without being unmarked loses its property; the widget then no longer holds
// that handle, so a handle given to a new window is not taken for the old widget's.
CZVRT_AbstractWidget* CZVRT_AbstractWidget::FromWindow(HWND window) {
    if (!window)
        return nullptr;
    // The map's answer counts only while the widget still holds this very handle. Otherwise the
    // window property decides, which is null for an unmarked window.
    if (CZVRT_AbstractWidget* widget = Marked().Find(window); widget && widget->window_ == window)
        return widget;
    return static_cast<CZVRT_AbstractWidget*>(GetPropA(window, kZvrtRespProp));
}

void CZVRT_AbstractWidget::MarkWindow() {
    // The property holds an untyped pointer that FromWindow casts straight back to this base
    // class, so it must be stored as exactly that type. Callers that need a derived class use
    // dynamic_cast.
    SetPropA(window_, kZvrtRespProp, static_cast<CZVRT_AbstractWidget*>(this));
    Marked().Add(window_, this);
    markedWindow_ = window_;
}

bool CZVRT_AbstractWidget::CreateMarkedWindow(HWND parentWindow, int controlId, DWORD exStyle,
                                              const char* title, DWORD style) {
    parentWindow_ = parentWindow;
    // The window takes a rectangle of edges, not a size: position 10, 20 with width 100 and height
    // 30 gives 10, 20, 110, 50.
    window_ =
        zvrt_create_window(exStyle, className_, title, style, {x_, y_, x_ + width_, y_ + height_},
                           parentWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), nullptr);
    if (!window_) {
        zvrt_assert_msg("Error opening form (Cannot create widget)", ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
    // Marking needs the handle, so messages the control sends while it is being created arrive
    // before FromWindow can find its widget.
    MarkWindow();
    return true;
}

void CZVRT_AbstractWidget::UnmarkWindow(HWND window) {
    RemovePropA(window, kZvrtRespProp);
    // markedWindow_ keeps its value, which does no harm: Forget later finds no entry, or one of
    // another widget, and leaves it alone.
    Marked().Remove(window);
}

void CZVRT_AbstractWidget::Attach(CZVRT_AbstractContainer* parent, stobject* item, jobject object) {
    // Only the pointers are stored, and the destructor releases none of them, so the parent and
    // the item must outlive the widget's use of them.
    parent_ = parent;
    item_ = item;
    object_ = object;
}

stobject* CZVRT_AbstractWidget::ItemAt(std::initializer_list<int> path) const {
    stobject* item = item_;
    for (int id : path)
        item = item ? zvf_get_prop(item, id) : nullptr;
    return item;
}

// A strict item that a damaged file lacks reads as zero rather than stopping the program.
int CZVRT_AbstractWidget::GetInt(std::initializer_list<int> path) {
    stobject* item = ItemAt(path);
    return item ? GetPropInt(item) : 0;
}

int CZVRT_AbstractWidget::TestFlag(int mask, std::initializer_list<int> path) {
    // One matching bit is enough: with mask 6, a stored 4 gives 1 and a stored 8 gives 0.
    return (GetInt(path) & mask) != 0 ? 1 : 0;
}

const char* CZVRT_AbstractWidget::GetString(std::initializer_list<int> path) {
    stobject* item = ItemAt(path);
    const char* text = item ? GetPropStr(item) : nullptr;
    // A missing item and a null string both become the empty string, so callers need no null test.
    return text ? text : "";
}

bool CZVRT_AbstractWidget::GetBool(std::initializer_list<int> path) {
    stobject* item = ItemAt(path);
    return item && GetPropBool(item) != 0;
}

stobject* CZVRT_AbstractWidget::Binding(stobject* bindings, int bindingId) {
    stobject* binding = bindings ? zvf_get_prop(bindings, bindingId) : nullptr;
    // A binding counts only when its DefinedChange entry is present; the entry's value is not
    // looked at. Null therefore means that the fixed setting applies.
    if (!binding || !zvf_get_prop(binding, DefinedChange))
        return nullptr;
    return zvf_get_prop(binding, Callback);
}

bool CZVRT_AbstractWidget::ReadWindowSettings() {
    stobject* window = ItemAt({Properties, Window});
    stobject* size = ItemAt({Size});
    stobject* style = window ? zvf_get_prop(window, Style) : nullptr;
    stobject* exStyle = window ? zvf_get_prop(window, ExStyle) : nullptr;
    stobject* colour = window ? zvf_get_prop(window, Color) : nullptr;
    // Everything required is checked before the first field is written, so a failed read leaves
    // the widget's earlier settings whole.
    if (!style || !exStyle || !colour || !size)
        return false;
    for (int id : {X, Y, Width, Height})
        if (!zvf_get_prop(size, id))
            return false;
    // The bindings must be in place before GetTitle, which looks for a bound title first.
    bindings_ = zvf_get_prop(window, zvid::Bindings);
    style_ = static_cast<DWORD>(GetPropInt(style));
    exStyle_ = static_cast<DWORD>(GetPropInt(exStyle));
    GetTitle();
    x_ = GetInt({Size, X});
    y_ = GetInt({Size, Y});
    width_ = GetInt({Size, Width});
    height_ = GetInt({Size, Height});
    // This setting is optional; without it autoUpdate_ keeps the value it has.
    if (stobject* autoUpdate = zvf_get_prop(window, AutoUpdate))
        autoUpdate_ = GetPropBool(autoUpdate) != 0;
    return true;
}

bool CZVRT_AbstractWidget::GetProperties() {
    if (!ReadWindowSettings())
        return false;
    // The fixed settings have been read by now, and the bindings then override them. In the other
    // order the bound values would be lost.
    ApplyStyleBindings(bindings_);
    ApplyExStyleBindings(bindings_);
    ApplyPositionBindings();
    bool isDefault = false;
    colour_ = ResolveColour(GetSysColor(COLOR_BTNFACE), &isDefault);
    if (!isDefault)
        MakeBrush();
    return true;
}

COLORREF CZVRT_AbstractWidget::ResolveColour(COLORREF defaultColour, bool* isDefault) {
    DWORD value = static_cast<DWORD>(GetInt({Properties, Window, Color}));
    int bound = static_cast<int>(value);
    // A failed expression has been reported by the time BindInt returns true, and whatever number
    // it gave is used.
    if (BindInt(bindings_, binding::Color, bound, "Set Color Exception"))
        value = static_cast<DWORD>(bound);
    *isDefault = (value & kDefaultColourBit) != 0;
    // The default bit is tested first and so wins over the system bit. For the others, 0x8000000F
    // gives GetSysColor(15), and 0x000000FF is returned as it stands, which is red.
    if (*isDefault)
        return defaultColour;
    if (value & kSystemColourBit)
        return GetSysColor(static_cast<int>(value - kSystemColourBit));
    return value;
}

void CZVRT_AbstractWidget::MakeBrush() {
    // The widget owns its brush, so the old one is deleted before the pointer is replaced;
    // otherwise each new colour would leak a GDI object.
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(colour_);
}

bool CZVRT_AbstractWidget::BindInt(stobject* bindings, int bindingId, int& value, const char* failure) {
    stobject* expression = Binding(bindings, bindingId);
    // False means that no binding exists and value is untouched. True means that the expression
    // ran, even if it failed.
    if (!expression)
        return false;
    value = zvrt_get_integer(object_, expression);
    // Reporting also clears the pending exception. Left pending, it would be taken for a failure
    // of the next expression.
    if (zvrt_exception_pending())
        ReportException(failure);
    return true;
}

void CZVRT_AbstractWidget::BindStyleBit(stobject* bindings, int bindingId, DWORD& style, DWORD bit,
                                        const char* failure) {
    stobject* expression = Binding(bindings, bindingId);
    if (!expression)
        return;
    bool on = zvrt_get_boolean(object_, expression);
    if (zvrt_exception_pending())
        ReportException(failure);
    // The binding decides the bit both ways. Style 0x50010000 with TabStop bound to false loses
    // WS_TABSTOP and becomes 0x50000000; the other bits stay.
    style = on ? style | bit : style & ~bit;
}

void CZVRT_AbstractWidget::ApplyStyleBindings(stobject* bindings) {
    for (const auto& entry : kStyleBindings)
        BindStyleBit(bindings, entry.id, style_, entry.bit, "Set Style Exception");
}

void CZVRT_AbstractWidget::ApplyExStyleBindings(stobject* bindings) {
    for (const auto& entry : kExStyleBindings)
        BindStyleBit(bindings, entry.id, exStyle_, entry.bit, "Set StyleEx Exception");
}

// A bound value that no window takes is refused, and the widget keeps the side it has: otherwise
// the window would stand elsewhere than the widget holds it, at every refresh again.
void CZVRT_AbstractWidget::BindWindowSide(int bindingId, int& side, int least, const char* failure) {
    // The bound number goes into a copy, so a refused one leaves side alone. A width of 50 bound
    // to -5 stays 50, since the least width is 0.
    int value = side;
    if (BindInt(bindings_, bindingId, value, failure) && value >= least &&
        value <= itemlayout::kLargestWindowCoordinate)
        side = value;
}

void CZVRT_AbstractWidget::ApplyPositionBindings() {
    BindWindowSide(binding::X, x_, itemlayout::kLeastWindowCoordinate,
                   "Control Position Exception (X value)");
    BindWindowSide(binding::Y, y_, itemlayout::kLeastWindowCoordinate,
                   "Control Position Exception (Y value)");
    // Positions may be negative down to the coordinate limit, but sizes start at 0.
    BindWindowSide(binding::Width, width_, 0, "Control Position Exception (width)");
    BindWindowSide(binding::Height, height_, 0, "Control Position Exception (height)");
}

void CZVRT_AbstractWidget::GetTitle() {
    ZVRT_ASSERT(object_ != nullptr);
    // A bound title outranks the fixed one. The expression found is kept, because UpdateTitle
    // evaluates it again at each refresh.
    titleExpression_ = Binding(bindings_, binding::Title);
    if (!titleExpression_)
        titleExpression_ = ItemAt({Properties, Window, zvid::Title, Callback});
    // The old title is cleared first, so a missing expression or a null result leaves an empty
    // title.
    title_.clear();
    if (!titleExpression_)
        return;
    const char* text = zvrt_get_string(object_, titleExpression_);
    if (zvrt_exception_pending())
        ReportException("Exception (get title - Title)");
    if (text)
        title_ = text;
}

void CZVRT_AbstractWidget::UpdateTitle() {
    if (!titleExpression_)
        return;
    bool literal = zvrt_is_literal(titleExpression_);
    if (zvrt_exception_pending())
        ReportException("Exception (update title - literal)");
    // A literal gives the same text each time, so the title read by GetTitle stands and the window
    // is not written.
    if (literal)
        return;
    const char* text = zvrt_get_string(object_, titleExpression_);
    if (zvrt_exception_pending())
        ReportException("Exception (update title - Title)");
    title_ = text ? text : "";
    zvrt_set_window_text(window_, title_);
}

int CZVRT_AbstractWidget::UpdateView(CZVRT_AbstractWidget* changed) {
    bool visible = TestState(IsVisible);
    // The window's own style bit is read because IsWindowVisible also depends on the parents:
    // inside a hidden parent, a shown widget would look hidden and be shown again at each refresh.
    bool shown = (GetWindowLongA(window_, GWL_STYLE) & WS_VISIBLE) != 0;
    if (visible != shown)
        ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
    // A hidden widget skips the rest, so its title, styles, position and value wait for the first
    // refresh in which it is visible.
    if (!visible)
        return 1;
    UpdateTitle();
    RefreshStyles();
    RefreshPosition();
    // The tests stop at the first false one. Update therefore runs at each visible refresh, while
    // the IsEnabled condition is evaluated only if the rest allow editing. Kind letter L, in
    // either case, keeps the widget disabled.
    bool enabled = Update(changed) && std::toupper(static_cast<unsigned char>(kindLetter_)) != 'L' &&
                   IsEditEnabled() && TestState(IsEnabled);
    // The window is touched only when its state differs, which spares needless messages and
    // redrawing.
    if (enabled != (IsWindowEnabled(window_) != 0))
        EnableWindow(window_, enabled);
    return 1;
}

// Bits that no binding names stay as the window has them.
void CZVRT_AbstractWidget::RefreshStyles() {
    if (!bindings_)
        return;
    const struct {
        int index;
        // The reference lets the apply method work on style_ or exStyle_ itself, so that the field
        // and the window agree after the loop.
        DWORD& field;
        void (CZVRT_AbstractWidget::*apply)(stobject*);
    } styles[] = {{GWL_STYLE, style_, &CZVRT_AbstractWidget::ApplyStyleBindings},
                  {GWL_EXSTYLE, exStyle_, &CZVRT_AbstractWidget::ApplyExStyleBindings}};
    for (const auto& style : styles) {
        DWORD live = static_cast<DWORD>(GetWindowLongA(window_, style.index));
        // The field starts from the window's live bits, not from the saved setting, so changes
        // made to the window since creation are kept.
        style.field = live;
        (this->*style.apply)(bindings_);
        if (style.field != live)
            SetWindowLongA(window_, style.index, static_cast<LONG>(style.field));
    }
}

void CZVRT_AbstractWidget::RefreshPosition() {
    if (!bindings_)
        return;
    const RECT before = Rect();
    ApplyPositionBindings();
    const RECT after = Rect();
    // The window moves only if a side has changed, and the flags keep its place in the stacking
    // order and leave activation alone.
    if (!EqualRect(&before, &after))
        SetWindowPos(window_, nullptr, x_, y_, width_, height_, SWP_NOACTIVATE | SWP_NOZORDER);
}

bool CZVRT_AbstractWidget::IsActive() {
    // The question climbs from parent to parent until a form answers with its own override. A
    // widget without a parent is not active.
    return parent_ && parent_->IsActive();
}

CZVRT_AbstractForm* CZVRT_AbstractWidget::GetForm() {
    return parent_ ? parent_->GetForm() : nullptr;
}

void CZVRT_AbstractWidget::AfterValueStored() {
    if (CZVRT_AbstractForm* form = GetForm())
        form->ValueStored(this);
}

CZVRT_AbstractContainer* CZVRT_AbstractWidget::GetParent() {
    return parent_;
}

LRESULT CZVRT_AbstractWidget::OnNotify(int, NMHDR*) {
    return 0;
}

LRESULT CZVRT_AbstractWidget::OnCommand(WPARAM, HWND) {
    return 0;
}

LRESULT CZVRT_AbstractWidget::OnScroll(WPARAM, HWND) {
    return 0;
}

bool CZVRT_AbstractWidget::Update(CZVRT_AbstractWidget*) {
    return true;
}

void CZVRT_AbstractWidget::WriteValue() {}

HWND CZVRT_AbstractWidget::FormWindow() {
    return window_ ? ::GetParent(window_) : nullptr;
}

void CZVRT_AbstractWidget::UpdateWidget(jobject, int) {}

void CZVRT_AbstractWidget::Reattach(jobject object) {
    // Only the object changes; the item, parent and bindings stay, and values read from the old
    // object remain until the next refresh.
    object_ = object;
}

void CZVRT_AbstractWidget::ReleaseExtra() {}

const char* CZVRT_AbstractWidget::GetExtraText() {
    return "";
}

int CZVRT_AbstractWidget::OnCreate() {
    return RunEvent(General, zvid::OnCreate);
}

void CZVRT_AbstractWidget::OnClose() {
    RunEvent(General, zvid::OnClose);
}

// A report box activates the forms again as it closes, before its answer is known: an activation's
// action that ran then would come before the answer, and one that failed would bring a box of its
// own from inside this one, and so on for ever.
void CZVRT_AbstractWidget::OnActivate() {
    if (!zvrt_report_box_up())
        RunEvent(General, zvid::OnActivate);
}

void CZVRT_AbstractWidget::OnKeyDown(WPARAM, LPARAM) {}

LRESULT CZVRT_AbstractWidget::OnChar(WPARAM character, LPARAM flags) {
    return previousProc_ ? zvrt_call_previous(previousProc_, window_, WM_CHAR, character, flags) : 0;
}

void CZVRT_AbstractWidget::OnEnter() {
    RunEvent(General, zvid::OnEnter);
}

void CZVRT_AbstractWidget::OnDeactivate() {
    RunEvent(General, zvid::OnDeactivate);
}

void CZVRT_AbstractWidget::OnDrawItem(int, DRAWITEMSTRUCT*) {}

LRESULT CZVRT_AbstractWidget::OnMeasureItem(int, MEASUREITEMSTRUCT*) {
    return 0;
}

int CZVRT_AbstractWidget::HandleDoubleClick(int, int) {
    return 0;
}

bool CZVRT_AbstractWidget::IsEditEnabled() {
    return true;
}

bool CZVRT_AbstractWidget::Validate() {
    if (TestState(IsValid))
        return true;
    stobject* validation = ItemAt({Properties, zvid::Validate});
    if (!validation) {
        zvrt_assert_msg("ZV_Validate not set", ZVRT_SOURCE_FILE, __LINE__);
        // Without a validation block there is no message to evaluate, but the value is still
        // refused with the general text.
        MarkInvalid("Invalid value", true);
        return false;
    }
    ReportInvalid(validation);
    return false;
}

bool CZVRT_AbstractWidget::WriteChecked() {
    // The value is written first because the IsValid condition judges what is stored. A false
    // result therefore means that the refused value has already been written.
    WriteValue();
    return Validate();
}

bool CZVRT_AbstractWidget::Edited() {
    return false;
}

void CZVRT_AbstractWidget::ReportInvalid(stobject* validation) {
    stobject* beep = zvf_get_prop(validation, zvid::Beep);
    stobject* show = zvf_get_prop(validation, MessageOn);
    // A missing MessageOn setting counts as on. When it is off, null text is passed, so the
    // refusal is marked without words of its own.
    if (show && !GetPropBool(show)) {
        MarkInvalid(nullptr, !beep || GetPropBool(beep));
        return;
    }
    const char* text = nullptr;
    stobject* message = zvf_get_prop(validation, RescueMessage);
    if (stobject* expression = message ? zvf_get_prop(message, Callback) : nullptr) {
        text = zvrt_get_string(object_, expression);
        if (zvrt_exception_pending())
            ReportException("Exception (validate - Error Message)");
    }
    // A null or empty message falls back to the general text, and a missing beep setting means
    // that it beeps.
    MarkInvalid(text && *text ? text : "Invalid value", !beep || GetPropBool(beep));
}

// Actions.

void CZVRT_AbstractWidget::RunMouseEvents(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
        RunEvent(Mouse, OnMouseMove);
        break;
    case WM_LBUTTONDOWN:
        RunEvent(Mouse, OnMouseDown);
        break;
    case WM_LBUTTONUP:
        RunEvent(Mouse, OnMouseUp);
        // A click is simply the release of the left button, and its action runs after the mouse-up
        // action.
        RunEvent(Mouse, OnClick);
        break;
    case WM_LBUTTONDBLCLK:
        RunEvent(Mouse, OnDoubleClick);
        break;
    default:
        break;
    }
}

int CZVRT_AbstractWidget::RunEvent(int category, int event) {
    // An event without actions gives a null list, which goes to the interpreter as it is.
    return RunAction(ItemAt({Actions, category, event}));
}

int CZVRT_AbstractWidget::RunAction(stobject* list) {
    return CActionInterpreter(*this).RunAction(list);
}

bool CZVRT_AbstractWidget::TestState(int stateEvent) {
    return EvaluateCondition(ItemAt({Actions, State, stateEvent}));
}

bool CZVRT_AbstractWidget::EvaluateCondition(stobject* list) {
    return CActionInterpreter(*this).EvaluateCondition(list);
}

void CZVRT_AbstractWidget::ReportException(const char* message) {
    zvrt_report_widget_exception(this, className_, message);
}

// A form's own actions count the form's children.
void CZVRT_AbstractWidget::FocusChild(unsigned number) {
    CZVRT_AbstractContainer* container = GetParent();
    // Numbers count from 1, so 3 means Child(2). The range is checked while the number is still
    // unsigned, before the cast and the unchecked vector access.
    if (!container || number < 1 || number > static_cast<unsigned>(container->ChildCount()))
        return;
    if (HWND child = container->Child(static_cast<int>(number) - 1)->WindowHandle())
        ::SetFocus(child);
}

bool CZVRT_AbstractWidget::HasExceptionHandler() {
    stobject* flag = ItemAt({zvid::OnException, Flag});
    return flag && GetPropBool(flag);
}

// A failure inside the block while it runs counts as handled: it shows nothing.
int CZVRT_AbstractWidget::OnException() {
    if (handlerBusy_)
        return 1;
    handlerBusy_ = true;
    int mode = kIgnore;
    bool handled = false;
    if (stobject* block = ItemAt({zvid::OnException})) {
        handled = ShowRescueMessage(block);
        if (stobject* actions = zvf_get_prop(block, Actions))
            handled = RunAction(actions) != 0 || handled;
        if (stobject* finally = zvf_get_prop(block, Finally))
            mode = GetPropInt(finally);
    }
    // The flag drops before Finish, so it covers only the message and the actions of the block.
    handlerBusy_ = false;
    // With neither a message shown nor a successful action, Finally is not applied, and the caller
    // shows the exception box instead.
    if (!handled)
        return 0;
    Finish(mode);
    return 1;
}

bool CZVRT_AbstractWidget::ShowRescueMessage(stobject* block) {
    stobject* message = zvf_get_prop(block, RescueMessage);
    stobject* expression = message ? zvf_get_prop(message, Callback) : nullptr;
    if (!expression)
        return false;
    const char* text = zvrt_get_string(object_, expression);
    if (zvrt_exception_pending())
        ReportException("Control Exception (OnException - Message Value)");
    // Null text shows nothing and does not count as handled, whereas an empty string still brings
    // up the box.
    if (!text)
        return false;
    CZVRT_AbstractContainer* container = GetParent();
    std::string caption = container ? container->TitleText() : std::string();
    zvrt_report_box(window_, text, caption.c_str(), MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR);
    return true;
}

void CZVRT_AbstractWidget::Finish(int mode) {
    if (mode == kIgnore)
        return;
    if (mode == kCloseForm) {
        // Destroying the form's window may take this widget with it, so OnException does nothing
        // after Finish but return.
        if (HWND form = FormWindow())
            DestroyWindow(form);
        return;
    }
    ExitProcess(static_cast<UINT>(-1));
}

void zvrt_report_widget_exception(CZVRT_AbstractWidget* widget, const char* name, const char* message) {
    // Callers may report without checking first: with nothing pending, this does nothing.
    if (!zvrt_exception_pending())
        return;
    bool handled = false;
    if (widget && zvrt_call_failure_pending() && widget->HasExceptionHandler()) {
        // The exception is cleared before the handler runs, because the handler evaluates
        // expressions and checks for a pending exception after them; the old one would look like
        // theirs.
        zvrt_clear_exception();
        handled = widget->OnException() != 0;
    }
    // The box appears when there is no widget, no handler, a failure of another kind, or a handler
    // that did nothing.
    if (!handled)
        zvrt_show_exception_box(widget ? widget->WindowHandle() : nullptr,
                                widget ? widget->FormWindow() : nullptr, name, message);
    // Whichever way it was reported, nothing stays pending, so the next check does not report the
    // same failure again.
    zvrt_clear_exception();
}
