// Forms: construction, settings, the two displays, the modal loop, the tree of child forms and
// the process-wide form state.
#include "CZVRT_Form.h"

#include "CResourceLibrary.h"
#include "CWidgetServer.h"
#include "CZVAccelerators.h"
#include "CZVMenu.h"
#include "CZVRT_ButtonControl.h"
#include "CZVRT_TabsControl.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "ZvrtModule.h"
#include "zvfileio/zvfileio.h"
#include "HostText.h"

#include <algorithm>

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::FirstFormSign, CZVRT_Form);

namespace {

constexpr DWORD kCentredStyle = 0x800;
constexpr UINT kDisposeMessage = WM_APP + 0x466;

CZVRT_Form* activeForm = nullptr;
CZVRT_Form* topForm = nullptr;
CZVRT_Form* mdiFrameForm = nullptr;
// The forms that no other form holds: the first one shown, each one shown while no form was active
// (the independent display's), and those whose parent form went first. After a change each of
// them is read again with the forms it holds; the top form is one of them.
std::vector<CZVRT_Form*> rootForms;
// The run time's own form loops running on the thread; while one runs, it takes the forms' keys.
int runningLoops = 0;
HHOOK programLoopKeys = nullptr;
bool takingProgramLoopKey = false;

bool InMenu() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) &&
           (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
}

// A form that outlives its display is driven by whatever loop the program runs, which need not
// know of dialog keys: the keys for a form's windows are given the form's own handling as the
// program's loop takes them from the queue, and what that handling took reaches the program's loop
// as a message that does nothing. A menu's loop and the run time's own loops handle their keys
// themselves.
LRESULT CALLBACK ProgramLoopKeyProc(int code, WPARAM removed, LPARAM lparam) {
    auto* msg = reinterpret_cast<MSG*>(lparam);
    if (code == HC_ACTION && removed == PM_REMOVE && runningLoops == 0 && !takingProgramLoopKey && msg &&
        msg->hwnd && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && !InMenu()) {
        if (auto* form = dynamic_cast<CZVRT_Form*>(
                CZVRT_AbstractWidget::FromWindow(GetAncestor(msg->hwnd, GA_ROOT)))) {
            takingProgramLoopKey = true;
            if (form->TakeKey(*msg))
                msg->message = WM_NULL;
            takingProgramLoopKey = false;
        }
    }
    return CallNextHookEx(programLoopKeys, code, removed, lparam);
}

// Forms that outlive their display are deleted once their window has gone, from a message of
// their own: by then no handler of the form or of its widgets is still running.
LRESULT CALLBACK DisposalProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kDisposeMessage) {
        delete reinterpret_cast<CZVRT_Form*>(wparam);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

HWND DisposalWindow() {
    static HWND window = [] {
        WNDCLASSA cls = {};
        cls.lpfnWndProc = DisposalProc;
        cls.hInstance = zvrt_module();
        cls.lpszClassName = "ZVFormDisposal";
        RegisterClassA(&cls);
        return CreateWindowExA(0, cls.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, zvrt_module(),
                               nullptr);
    }();
    return window;
}

} // namespace

void zvrt_dispose_form(CZVRT_Form* form) {
    HWND window = DisposalWindow();
    if (!window || !PostMessageA(window, kDisposeMessage, reinterpret_cast<WPARAM>(form), 0))
        zvrt_assert_msg("A closed form cannot be released", ZVRT_SOURCE_FILE, __LINE__);
}

CZVRT_Form* CZVRT_Form::ActiveForm() {
    return activeForm;
}

CZVRT_Form* CZVRT_Form::TopForm() {
    return topForm;
}

std::vector<CZVRT_Form*> CZVRT_Form::RootForms() {
    return rootForms;
}

bool CZVRT_Form::AnyRootForm(const std::function<bool(CZVRT_Form*)>& answers) {
    for (CZVRT_Form* root : RootForms())
        if (std::find(rootForms.begin(), rootForms.end(), root) != rootForms.end() && answers(root))
            return true;
    return false;
}

void CZVRT_Form::EachRootForm(const std::function<void(CZVRT_Form*)>& visit) {
    AnyRootForm([&](CZVRT_Form* root) {
        visit(root);
        return false;
    });
}

CZVRT_Form* CZVRT_Form::MdiFrame() {
    return mdiFrameForm;
}

HWND CZVRT_Form::ActiveWindow() {
    return activeForm ? activeForm->WindowHandle() : nullptr;
}

void CZVRT_Form::Activate() {
    activeForm = this;
}

void CZVRT_Form::BecomeMdiFrame() {
    mdiFrameForm = this;
}

void CZVRT_Form::ClearActiveForm() {
    activeForm = nullptr;
}

CZVRT_Form::CZVRT_Form() = default;

CZVRT_Form::CZVRT_Form(stobject* form, jobject object, const char* className, int formNumber,
                       CResourceLibraryEntry* entry)
    : CZVRT_AbstractForm(form, object, className), formNumber_(formNumber), entry_(entry) {
    className_ = "Form";
    childForms_.reserve(5);
}

CZVRT_AbstractWidget* CZVRT_Form::Clone() {
    return new CZVRT_Form;
}

// A form leaves no pointer to itself behind: not in its parent, not in its child forms, not in
// the form state, and not in a window that outlived its loop.
CZVRT_Form::~CZVRT_Form() {
    if (parentForm_)
        parentForm_->RemoveChild(this);
    for (CZVRT_Form* child : childForms_) {
        child->parentForm_ = nullptr;
        child->parent_ = nullptr;
        rootForms.push_back(child);
    }
    rootForms.erase(std::remove(rootForms.begin(), rootForms.end(), this), rootForms.end());
    if (activeForm == this)
        activeForm = nullptr;
    if (topForm == this)
        topForm = rootForms.empty() ? nullptr : rootForms.back();
    if (mdiFrameForm == this)
        mdiFrameForm = nullptr;
    if (window_ && IsWindow(window_)) {
        UnmarkWindow(window_);
        DestroyWindow(window_);
    }
    window_ = nullptr;
    menu_.reset();
    accelerators_.reset();
    if (globalRef_ && zvrt_ni())
        (*zvrt_ni())->DeleteGlobalRef(zvrt_ni(), globalRef_);
    if (entry_ && zvrt_has_resource_library())
        zvrt_resource_library().Release(entry_);
}

// Settings.

bool CZVRT_Form::GetProperties() {
    if (!CZVRT_AbstractForm::GetProperties())
        return false;
    ReadFormSettings();
    return true;
}

void CZVRT_Form::ReadFormSettings() {
    centred_ = (style_ & kCentredStyle) != 0;
    formType_ = BoundInt(binding::FormTypeBinding, Type);
    modal_ = BoundBool(binding::ModalBinding, Modal, true);
    separate_ = BoundBool(binding::SeparateBinding, Separate, false);
    displayOnce_ = BoundBool(binding::DisplayOnceBinding, DisplayOnce, false);
}

int CZVRT_Form::BoundInt(int bindingId, int stored) {
    if (stobject* bound = Binding(bindings_, bindingId)) {
        int value = zvrt_get_integer(object_, bound);
        if (zvrt_exception_pending())
            ReportException("Get Dynamic Integer Value Exception");
        return value;
    }
    stobject* item = ItemAt({Properties, FormGroup, stored});
    return item ? GetPropInt(item) : 0;
}

bool CZVRT_Form::BoundBool(int bindingId, int stored, bool absent) {
    if (stobject* bound = Binding(bindings_, bindingId)) {
        bool value = zvrt_get_boolean(object_, bound);
        if (zvrt_exception_pending())
            ReportException("Get Dynamic Boolean Value Exception");
        return value;
    }
    stobject* item = ItemAt({Properties, FormGroup, stored});
    return item ? GetPropBool(item) != 0 : absent;
}

// Displays.

CZVRT_Form::Shown CZVRT_Form::Prepare() {
    if (!GetProperties()) {
        zvrt_assert_msg("Error getting form properties", ZVRT_SOURCE_FILE, __LINE__);
        return Shown::Failed;
    }
    // The object's window may be under any form no other form holds, the other independent
    // forms' too. A first form that a modal form over it keeps disabled stays where it is: the
    // user, who may have asked for it from that modal form, goes on there.
    CZVRT_Form* same = nullptr;
    if (displayOnce_)
        AnyRootForm([&](CZVRT_Form* root) { return (same = root->FindSame(this)) != nullptr; });
    if (same) {
        HWND first = same->WindowHandle();
        if (first && IsWindowEnabled(first)) {
            SetForegroundWindow(first);
            BringWindowToTop(first);
        }
        return Shown::Once;
    }
    AttachToActive();
    if (!Create(CreationParent(), 0))
        return Shown::Failed;
    ShowWindow(window_, (style_ & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // The user may close the form from a box that its showing brought up.
    if (closed_)
        return Shown::Failed;
    PostMessageA(window_, WM_ZVRT_ENTER, 0, 0);
    return Shown::Open;
}

void CZVRT_Form::AttachToActive() {
    if (!activeForm) {
        topForm = this;
        rootForms.push_back(this);
        return;
    }
    if (formType_ != kMdiChildForm) {
        activeForm->AddChild(this);
        return;
    }
    if (mdiFrameForm)
        mdiFrameForm->AddChild(this);
    else
        zvrt_assert_msg("You should display MDI Frame window before use MDI child", ZVRT_SOURCE_FILE,
                        __LINE__);
}

HWND CZVRT_Form::CreationParent() {
    return parentForm_ ? parentForm_->WindowHandle() : nullptr;
}

unsigned char CZVRT_Form::DisplayModal() {
    Shown shown = Prepare();
    unsigned char result = shown == Shown::Failed ? 0 : 1;
    bool staysOpen = false;
    if (shown == Shown::Open) {
        if (formType_ == kMdiChildForm) {
            staysOpen = true;
        } else if (separate_) {
            if (!parentForm_)
                zvrt_assert_msg("Top-Level form cannot be a Separate!", ZVRT_SOURCE_FILE, __LINE__);
            staysOpen = true;
        } else {
            result = RunLoop() ? 1 : 0;
        }
    }
    if (staysOpen)
        KeepOpen();
    else
        delete this;
    return result;
}

unsigned char CZVRT_Form::DisplayIndependent() {
    CZVRT_Form* previous = activeForm;
    Shown shown = Prepare();
    activeForm = previous;
    if (shown != Shown::Open) {
        delete this;
        return shown == Shown::Once ? 1 : 0;
    }
    unsigned char result = 1;
    if (formType_ != kMdiChildForm && !separate_) {
        if (modal_ && parentWindow_) {
            EnableWindow(parentWindow_, FALSE);
            EnableWindow(parentWindow_, TRUE);
            SetForegroundWindow(parentWindow_);
            BringWindowToTop(parentWindow_);
        }
        if (!CZVAccelerators::Current())
            CZVAccelerators::MakeCurrent(CZVAccelerators::LibraryTable());
        result = result_ ? 1 : 0;
    }
    KeepOpen();
    return result;
}

// A display without a loop of its own gives the activity back to the form that had it, for the rest
// of the caller's handling; once the loop that drives the windows takes over, the form whose
// window the user works in is the active one, so that its own actions close and validate it.
void CZVRT_Form::Entered() {
    if (active_ && formType_ != kChildForm && formType_ != kBorderlessChildForm)
        Activate();
    OnEnter();
}

void CZVRT_Form::KeepOpen() {
    ownedByWindow_ = true;
    if (!programLoopKeys)
        programLoopKeys = SetWindowsHookExA(WH_GETMESSAGE, ProgramLoopKeyProc, nullptr, GetCurrentThreadId());
    JNIEnv* env = zvrt_ni();
    if (!env || zvrt_is_eiffel_host() || globalRef_ || !object_)
        return;
    globalRef_ = (*env)->NewGlobalRef(env, object_);
    if (globalRef_)
        Reattach(globalRef_);
}

// A form inside its parent's window would be disabled with it, so only a form of a window of its
// own disables its parent.
bool CZVRT_Form::RunLoop() {
    HWND parent = parentWindow_;
    bool disabled = false;
    if (modal_ && parent && IsWindowEnabled(parent) && !(GetWindowLongA(window_, GWL_STYLE) & WS_CHILD)) {
        EnableWindow(parent, FALSE);
        disabled = true;
    }
    if (!CZVAccelerators::Current())
        CZVAccelerators::MakeCurrent(CZVAccelerators::LibraryTable());
    // A Unicode window's typed characters reach it whole only through the loop of that form.
    const bool wide = zvrt_host_texts_wide();
    ++runningLoops;
    MSG msg;
    while (!closed_) {
        BOOL got = wide ? GetMessageW(&msg, nullptr, 0, 0) : GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The loops around this one and the program's own end on it as well.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1)
            break;
        if (TakeKey(msg))
            continue;
        TranslateMessage(&msg);
        if (wide)
            DispatchMessageW(&msg);
        else
            DispatchMessageA(&msg);
    }
    --runningLoops;
    if (disabled) {
        EnableWindow(parent, TRUE);
        SetForegroundWindow(parent);
        BringWindowToTop(parent);
    }
    return result_;
}

bool CZVRT_Form::TakeKey(MSG& msg) {
    const bool wide = zvrt_host_texts_wide();
    if (formType_ == kMdiFrameForm && MdiClient() && TranslateMDISysAccel(MdiClient(), &msg))
        return true;
    HACCEL table = CZVAccelerators::Current();
    if (table && window_ &&
        (wide ? TranslateAcceleratorW(window_, table, &msg) : TranslateAcceleratorA(window_, table, &msg)))
        return true;
    if (CZVRT_TabsControl::TakePageKey(msg, ActiveForm()))
        return true;
    HWND active = ActiveWindow();
    return active && (wide ? IsDialogMessageW(active, &msg) : IsDialogMessageA(active, &msg));
}

// Child forms.

void CZVRT_Form::AddChild(CZVRT_Form* form) {
    if (form->parentForm_) {
        ZVRT_ASSERT(!form->parentForm_);
        return;
    }
    childForms_.push_back(form);
    form->parentForm_ = this;
    form->parent_ = this;
}

void CZVRT_Form::RemoveChild(CZVRT_Form* form) {
    auto position = std::find(childForms_.begin(), childForms_.end(), form);
    ZVRT_ASSERT(form->parentForm_ == this && position != childForms_.end());
    if (position == childForms_.end())
        return;
    childForms_.erase(position);
    form->parentForm_ = nullptr;
    form->parent_ = nullptr;
}

CZVRT_Form* CZVRT_Form::FindSame(CZVRT_Form* form) {
    if (form != this && form->item_ == item_ && zvrt_ni() &&
        (*zvrt_ni())->IsSameObject(zvrt_ni(), form->object_, object_))
        return this;
    for (CZVRT_Form* child : childForms_)
        if (CZVRT_Form* same = child->FindSame(form))
            return same;
    return nullptr;
}

namespace {

template <class Test> CZVRT_ButtonControl* FirstButton(CZVRT_AbstractContainer& form, Test test) {
    for (int i = 0; i < form.ChildCount(); ++i)
        if (auto* button = dynamic_cast<CZVRT_ButtonControl*>(form.Child(i)); button && test(*button))
            return button;
    return nullptr;
}

// The field that has the focus stores and checks its value as the focus moves to the button; a
// value it refuses keeps the button's action from running, as for a click, and so stays in the
// field under its box instead of giving way to the refresh after the action.
bool Press(CZVRT_ButtonControl* button) {
    if (!button)
        return false;
    ::SetFocus(button->WindowHandle());
    if (CZVRT_AbstractContainer::RefusalPending())
        return true;
    button->OnCommand(0, nullptr);
    return true;
}

} // namespace

bool CZVRT_Form::ClickDefaultButton() {
    return Press(FirstButton(*this, [](CZVRT_ButtonControl& b) { return b.IsDefault(); }));
}

bool CZVRT_Form::ClickEscapeButton() {
    return Press(FirstButton(*this, [](CZVRT_ButtonControl& b) { return b.InvokesOnEscape(); }));
}
