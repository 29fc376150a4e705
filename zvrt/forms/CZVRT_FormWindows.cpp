// The windows of forms: creation by form type, their window procedures, and the messages and
// commands a form handles itself.
#include "CZVRT_Form.h"

#include "CZVAccelerators.h"
#include "CZVMenu.h"
#include "ErrorBoxes.h"
#include "HostText.h"
#include "PropertyIds.h"
#include "TextHelpers.h"
#include "WindowHelpers.h"
#include "ZvrtModule.h"
#include "resource.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char* kDisposeProp = "ZvrtDispose";
constexpr DWORD kTopStyleBits = WS_POPUP | WS_CHILD;
constexpr DWORD kBorderlessMask = 0xDE00FFFF;
constexpr UINT kMdiClientId = 0xCAC;
constexpr UINT kFirstMdiChildId = 4000;
constexpr int kAbortCommand = 113;

// Where the caret and the selection of an edit stand; none for other controls.
struct TextSelection {
    bool edit = false;
    DWORD start = 0;
    DWORD end = 0;
};

TextSelection SelectionOf(HWND window) {
    TextSelection selection;
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    selection.edit = lstrcmpiA(name, "Edit") == 0;
    if (selection.edit)
        SendMessageA(window, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                     reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

// The focus never left the window that was told it lost it, so the system sends it no WM_SETFOCUS:
// the control itself is told it has the focus again (not the widget, whose focus events have no
// cause to run), or an edit would go on without a caret and take the next key at its text's
// start. An edit gets back the caret and the selection that the user left, which writing the
// value may have reset.
void GiveFocusBack(HWND window, const TextSelection& selection) {
    // A window that closed as it lost the focus (a list view's cell editor) has no focus to take.
    if (GetFocus() != window)
        return;
    auto control =
        reinterpret_cast<WNDPROC>(IsWindowUnicode(window) ? GetClassLongPtrW(window, GCLP_WNDPROC)
                                                          : GetClassLongPtrA(window, GCLP_WNDPROC));
    zvrt_call_previous(control, window, WM_SETFOCUS, 0, 0);
    if (selection.edit)
        SendMessageA(window, EM_SETSEL, selection.start, selection.end);
}

int classCounter = 0;
HWND mdiClient = nullptr;
WNDPROC previousClientProc = nullptr;
HINSTANCE iconModule = nullptr;
int iconId = 0;

void CannotCreate(const std::string& title) {
    zvrt_assert_msg2("Error opening form (Can't create window)", title.c_str(), ZVRT_SOURCE_FILE, __LINE__);
}

// A maximised window with a caption fills its monitor's work area with only its borders outside,
// as a program's main window does. The default maximised place may count a pop-up window's menu
// bar among its borders (Wine's does), which puts the caption of a dialog or pop-up form with a
// menu above the top of the screen.
void PlaceMaximised(HWND window, MINMAXINFO& info) {
    LONG style = GetWindowLongA(window, GWL_STYLE);
    if ((style & WS_CHILD) || (style & WS_CAPTION) != WS_CAPTION)
        return;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    // Without WS_BORDER the caption is no longer counted, only the frame around it.
    RECT borders = {0, 0, 0, 0};
    if (!AdjustWindowRectEx(&borders, static_cast<DWORD>(style & ~WS_BORDER), FALSE,
                            static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE))))
        return;
    const RECT& work = monitor.rcWork;
    info.ptMaxPosition = {work.left - monitor.rcMonitor.left + borders.left,
                          work.top - monitor.rcMonitor.top + borders.top};
    info.ptMaxSize = {work.right - work.left + borders.right - borders.left,
                      work.bottom - work.top + borders.bottom - borders.top};
}

} // namespace

HWND CZVRT_Form::MdiClient() {
    return mdiClient;
}

void CZVRT_Form::SetIcon(HINSTANCE module, int id) {
    iconModule = module;
    iconId = id;
}

bool CZVRT_Form::Create(HWND parentWindow, int) {
    parentWindow_ = parentWindow;
    switch (formType_) {
    case kDialogForm:
        return CreateDialogForm();
    case kChildForm:
    case kPopupForm:
    case kStoredStyleForm:
    case kBorderlessChildForm:
        return CreateFormWindow("ZVFormClass%d", FormProc);
    case kMdiFrameForm:
        if (MdiFrame())
            zvrt_fatal_error2("You cannot create two MDI Frame at the same time", title_.c_str());
        BecomeMdiFrame();
        return CreateFormWindow("ZV_MDIFrame%d", FrameProc);
    case kMdiChildForm:
        if (!MdiFrame())
            zvrt_fatal_error2("Use MDI Frame window as parent of MDI child", title_.c_str());
        return CreateMdiChild();
    default:
        zvrt_assert_msg("Sorry, Unsupported in this version form type.", ZVRT_SOURCE_FILE, __LINE__);
        return false;
    }
}

// The template carries no font, so a stored font flag would make the system read past its end.
bool CZVRT_Form::CreateDialogForm() {
    style_ = ((style_ | WS_POPUP | WS_SYSMENU | DS_NOFAILCREATE) & ~WS_VISIBLE) & ~(DS_SETFONT | DS_FIXEDSYS);
    const std::wstring caption = zvrt_wide_of_host(title_);
    std::vector<WORD> data(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3 + caption.size(), 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(data.data());
    dialog->style = style_;
    dialog->dwExtendedStyle = exStyle_;
    dialog->cdit = 0;
    dialog->x = static_cast<short>(zvrt_to_dialog_x(x_));
    dialog->y = static_cast<short>(zvrt_to_dialog_y(y_));
    dialog->cx = static_cast<short>(zvrt_to_dialog_x(width_));
    dialog->cy = static_cast<short>(zvrt_to_dialog_y(height_));
    WORD* title = data.data() + sizeof(DLGTEMPLATE) / sizeof(WORD) + 2; // after no menu and no class
    for (size_t i = 0; i < caption.size(); ++i)
        title[i] = static_cast<WORD>(caption[i]);
    auto parameter = reinterpret_cast<LPARAM>(this);
    HWND made = zvrt_host_texts_wide()
                    ? CreateDialogIndirectParamW(zvrt_module(), dialog, parentWindow_, DialogProc, parameter)
                    : CreateDialogIndirectParamA(zvrt_module(), dialog, parentWindow_, DialogProc, parameter);
    return made != nullptr;
}

std::string CZVRT_Form::RegisterFormClass(const char* pattern, WNDPROC proc) {
    std::string name = zvrt_format(pattern, ++classCounter);
    WNDCLASSA cls = {};
    cls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = proc;
    cls.hInstance = zvrt_module();
    cls.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.hbrBackground = brush_ ? brush_ : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = name.c_str();
    // The class's form decides the form of its windows' messages: a Unicode class for a program
    // whose texts are wide. The two structures differ only in the type of the names' pointers.
    std::wstring wideName = zvrt_wide_of_host(name);
    WNDCLASSW wide = {};
    std::memcpy(&wide, &cls, sizeof wide);
    wide.lpszClassName = wideName.c_str();
    if (!(zvrt_host_texts_wide() ? RegisterClassW(&wide) : RegisterClassA(&cls))) {
        zvrt_assert_msg("Error opening form (Can't register form class)", ZVRT_SOURCE_FILE, __LINE__);
        return {};
    }
    return name;
}

void CZVRT_Form::AdjustCreationStyle(RECT& rect) {
    if (formType_ == kMdiFrameForm) {
        style_ = (style_ | WS_OVERLAPPEDWINDOW) & ~WS_VISIBLE;
        return;
    }
    style_ &= ~kTopStyleBits;
    if (formType_ == kChildForm) {
        style_ |= WS_CHILD;
    } else if (formType_ == kPopupForm) {
        AdjustWindowRectEx(&rect, style_, FALSE, exStyle_);
        style_ |= WS_POPUP;
    } else if (formType_ == kBorderlessChildForm) {
        style_ = (style_ | WS_CHILD) & kBorderlessMask;
    }
}

bool CZVRT_Form::CreateFormWindow(const char* pattern, WNDPROC proc) {
    std::string cls = RegisterFormClass(pattern, proc);
    if (cls.empty())
        return false;
    RECT rect = {x_, y_, x_ + width_, y_ + height_};
    AdjustCreationStyle(rect);
    HWND made = zvrt_create_window(exStyle_, cls.c_str(), title_, style_, rect, parentWindow_, nullptr,
                                   static_cast<CZVRT_Form*>(this));
    if (!made) {
        CannotCreate(title_);
        return false;
    }
    if (formType_ == kMdiFrameForm && mdiClient) {
        ShowWindow(mdiClient, SW_SHOW);
        previousClientProc = zvrt_subclass_window(mdiClient, MdiClientProc);
    }
    return true;
}

bool CZVRT_Form::CreateMdiChild() {
    std::string cls = RegisterFormClass("ZV_MDIChild%d", MdiChildProc);
    if (cls.empty())
        return false;
    RECT size = {0, 0, width_, height_};
    AdjustWindowRectEx(&size, style_, FALSE, exStyle_);
    // The two forms of the structure differ only in the type of the names' pointers.
    const bool wide = IsWindowUnicode(mdiClient);
    std::wstring wideClass = zvrt_wide_of_host(cls);
    std::wstring wideTitle = zvrt_wide_of_host(title_);
    std::string title = zvrt_code_page_of_host(title_);
    MDICREATESTRUCTA create = {};
    create.szClass = wide ? reinterpret_cast<const char*>(wideClass.c_str()) : cls.c_str();
    create.szTitle = wide ? reinterpret_cast<const char*>(wideTitle.c_str()) : title.c_str();
    create.hOwner = zvrt_module();
    create.x = CW_USEDEFAULT;
    create.y = CW_USEDEFAULT;
    create.cx = size.right - size.left;
    create.cy = size.bottom - size.top;
    create.style = style_;
    create.lParam = reinterpret_cast<LPARAM>(static_cast<CZVRT_Form*>(this));
    auto created = reinterpret_cast<LPARAM>(&create);
    if (!(wide ? SendMessageW(mdiClient, WM_MDICREATE, 0, created)
               : SendMessageA(mdiClient, WM_MDICREATE, 0, created))) {
        CannotCreate(title_);
        return false;
    }
    return true;
}

bool CZVRT_Form::CreateMdiClient() {
    CLIENTCREATESTRUCT client = {};
    if (menu_ && menu_->Handle()) {
        client.hWindowMenu = GetSubMenu(menu_->Handle(), menu_->WindowMenuPosition());
        client.idFirstChild = kFirstMdiChildId;
    } else {
        zvrt_assert_msg("MDI Frame must contain menu", ZVRT_SOURCE_FILE, __LINE__);
    }
    mdiClient = zvrt_create_window(
        0, "MDICLIENT", "", WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES,
        {0, 0, 0, 0}, window_, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kMdiClientId)), &client);
    if (!mdiClient)
        zvrt_assert_msg2("Error opening form (Can't create MDI client window)", title_.c_str(),
                         ZVRT_SOURCE_FILE, __LINE__);
    return mdiClient != nullptr;
}

int CZVRT_Form::OnCreate() {
    MarkWindow();
    if (stobject* menuItem = ItemAt({zvid::Menu})) {
        menu_ = std::make_unique<CZVMenu>(menuItem, *this);
        if (menu_->Handle())
            SetMenu(window_, menu_->Handle());
    }
    if (stobject* acceleratorsItem = ItemAt({zvid::Accelerators}))
        accelerators_ = std::make_unique<CZVAccelerators>(acceleratorsItem, *this);
    else
        CZVAccelerators::MakeCurrent(CZVAccelerators::LibraryTable());
    if (formType_ == kMdiFrameForm && !CreateMdiClient())
        return 0;
    if (centred_)
        zvrt_center_window(window_, nullptr);
    bool inParent = formType_ == kBorderlessChildForm && parent_ && parent_->WindowHandle();
    CreateChildren(inParent ? parent_->WindowHandle() : window_);
    Refresh(nullptr, true);
    SetIcons();
    RunEvent(zvid::General, zvid::OnCreate);
    for (auto& child : children_)
        child->OnCreate();
    return 1;
}

void CZVRT_Form::SetIcons() {
    HINSTANCE module = iconModule && iconId ? iconModule : zvrt_module();
    HICON large = LoadIconA(module, MAKEINTRESOURCEA(iconModule && iconId ? iconId : IDI_FORM_LARGE));
    HICON small = LoadIconA(module, MAKEINTRESOURCEA(iconModule && iconId ? iconId : IDI_FORM_SMALL));
    PostMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large));
    PostMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// Window procedures.

bool CZVRT_Form::Created(HWND window, CZVRT_Form* form) {
    if (!form) {
        ZVRT_ASSERT(form);
        return false;
    }
    form->window_ = window;
    form->OnCreate();
    return true;
}

// The form of the window handles the message when it answers non-zero. A form that outlived its
// display goes after its window's last message.
LRESULT CZVRT_Form::Dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam, bool& handled) {
    handled = false;
    if (message == WM_NCDESTROY) {
        if (auto* form = static_cast<CZVRT_Form*>(RemovePropA(window, kDisposeProp)))
            zvrt_dispose_form(form);
        return 0;
    }
    auto* form = dynamic_cast<CZVRT_Form*>(FromWindow(window));
    if (!form)
        return 0;
    if (message == WM_ZVRT_ENTER) {
        form->Entered();
        handled = true;
        return 1;
    }
    LRESULT result = form->HandleMessage(message, wparam, lparam);
    handled = result != 0;
    return result;
}

INT_PTR CALLBACK CZVRT_Form::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG)
        return Created(window, reinterpret_cast<CZVRT_Form*>(lparam));
    bool handled = false;
    return Dispatch(window, message, wparam, lparam, handled);
}

namespace {

// A form window that the system leaves the focus with hands it on, as a dialog does, to its first
// widget that takes the focus (a form of types other than dialogs would otherwise hold the focus
// itself, where no key reaches a field). It is handed on once the activation that gave it has
// settled: an MDI child's default handling would take it back, and a click into a field of an
// inactive form passes the focus through the form's window on its way to that field.
void FocusFirstWidget(HWND window) {
    HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    if (first && IsChild(window, first) && (GetWindowLongA(first, GWL_STYLE) & WS_TABSTOP))
        SetFocus(first);
}

CZVRT_Form* CreationForm(LPARAM lparam) {
    return static_cast<CZVRT_Form*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
}

CZVRT_Form* MdiCreationForm(LPARAM lparam) {
    auto* create = static_cast<MDICREATESTRUCTA*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    return reinterpret_cast<CZVRT_Form*>(create->lParam);
}

// The default handling in the form of the window's messages.
LRESULT CALLBACK DefaultFormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return IsWindowUnicode(window) ? DefWindowProcW(window, message, wparam, lparam)
                                   : DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK DefaultFrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return IsWindowUnicode(window) ? DefFrameProcW(window, mdiClient, message, wparam, lparam)
                                   : DefFrameProcA(window, mdiClient, message, wparam, lparam);
}

LRESULT CALLBACK DefaultMdiChildProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return IsWindowUnicode(window) ? DefMDIChildProcW(window, message, wparam, lparam)
                                   : DefMDIChildProcA(window, message, wparam, lparam);
}

} // namespace

LRESULT CZVRT_Form::Route(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                          CZVRT_Form* (*creation)(LPARAM), WNDPROC fallback) {
    if (message == WM_CREATE) {
        Created(window, creation(lparam));
        return 0;
    }
    bool handled = false;
    LRESULT result = Dispatch(window, message, wparam, lparam, handled);
    if (!handled)
        result = fallback(window, message, wparam, lparam);
    if (message == WM_SETFOCUS)
        PostMessageA(window, WM_ZVRT_FOCUS_FIRST, 0, 0);
    if (message == WM_ZVRT_FOCUS_FIRST && GetFocus() == window)
        FocusFirstWidget(window);
    return result;
}

LRESULT CALLBACK CZVRT_Form::FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return Route(window, message, wparam, lparam, CreationForm, DefaultFormProc);
}

LRESULT CALLBACK CZVRT_Form::FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return Route(window, message, wparam, lparam, CreationForm, DefaultFrameProc);
}

LRESULT CALLBACK CZVRT_Form::MdiChildProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return Route(window, message, wparam, lparam, MdiCreationForm, DefaultMdiChildProc);
}

LRESULT CALLBACK CZVRT_Form::MdiClientProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_MDIDESTROY) {
        auto child = reinterpret_cast<HWND>(wparam);
        CZVRT_AbstractWidget* form = IsWindow(child) ? FromWindow(child) : nullptr;
        if (form && MdiFrame() && MdiFrame()->WindowHandle())
            PostMessageA(MdiFrame()->WindowHandle(), WM_ZVRT_MDI_CHILD_GONE, reinterpret_cast<WPARAM>(form),
                         0);
    }
    return zvrt_call_previous(previousClientProc, window, message, wparam, lparam);
}

// Messages.

LRESULT CZVRT_Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    if (accelerators_)
        CZVAccelerators::MakeCurrent(accelerators_->GetHandle());
    LRESULT result = CZVRT_AbstractContainer::HandleMessage(message, wparam, lparam);
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        return 1;
    case WM_ACTIVATE:
        OnActivateMessage(wparam);
        break;
    case WM_CHILDACTIVATE:
        if (formType_ != kChildForm && formType_ != kBorderlessChildForm)
            Activate();
        OnActivate();
        break;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lparam));
        return 0;
    case WM_NCACTIVATE:
        OnNcActivate(wparam);
        break;
    case WM_INITMENU:
        OnInitMenu();
        break;
    case WM_MDITILE:
    case WM_MDICASCADE:
    case WM_MDIICONARRANGE:
        PostMessageA(mdiClient, message, 0, 0);
        break;
    default:
        break;
    }
    return result;
}

void CZVRT_Form::OnGetMinMaxInfo(MINMAXINFO& info) {
    if (!(style_ & WS_THICKFRAME))
        info.ptMinTrackSize = info.ptMaxTrackSize = POINT{width_, height_};
    PlaceMaximised(window_, info);
}

void CZVRT_Form::OnDestroy() {
    closed_ = true;
    UnmarkWindow(window_);
    if (ownedByWindow_)
        SetPropA(window_, kDisposeProp, this);
    if (formType_ == kMdiFrameForm)
        mdiClient = nullptr;
    window_ = nullptr;
}

// The active flag follows the last activation message of either kind: a window may be activated
// without a WM_NCACTIVATE reaching its form.
void CZVRT_Form::OnActivateMessage(WPARAM wparam) {
    active_ = LOWORD(wparam) != WA_INACTIVE;
    if (!active_) {
        OnDeactivate();
        return;
    }
    Activate();
    OnActivate();
}

void CZVRT_Form::OnNcActivate(WPARAM wparam) {
    active_ = wparam != 0;
    if (active_ || ActiveForm() != this)
        return;
    CZVRT_Form* next = formType_ == kMdiChildForm ? MdiFrame() : dynamic_cast<CZVRT_Form*>(parent_);
    if (next)
        next->Activate();
    else
        ClearActiveForm();
}

// The focused widget stores and checks its value before the menu shows states that may hang on it.
void CZVRT_Form::OnInitMenu() {
    if (!CommitFocusedField()) {
        RefuseMenu();
        return;
    }
    if (menu_)
        menu_->RefreshStates();
}

bool CZVRT_Form::CommitFocusedField() {
    HWND focus = GetFocus();
    if (!focus)
        return true;
    const TextSelection selection = SelectionOf(focus);
    SendMessageA(focus, WM_KILLFOCUS, 0, 0);
    SetFocus(focus);
    if (RefusalPending())
        return false;
    GiveFocusBack(focus, selection);
    return true;
}

// Every form no other form holds is asked, with the forms it holds: the object may be shown in any
// of them, and a form is matched only by the objects it shows.
void CZVRT_Form::UpdateFromProgram(jobject identity, int flag) {
    auto updateAll = [identity, flag] {
        EachRootForm([&](CZVRT_Form* root) { root->UpdateWidget(identity, flag); });
    };
    HWND focus = GetFocus();
    const TextSelection selection = SelectionOf(focus);
    if (!selection.edit || !FromWindow(focus)) {
        updateAll();
        return;
    }
    const bool edited = FromWindow(focus)->Edited();
    const std::string typed = zvrt_window_text(focus);
    CommitFocusedField();
    updateAll();
    if (GetFocus() != focus)
        return;
    if (edited && zvrt_window_text(focus) != typed)
        zvrt_set_window_text(focus, typed);
    SendMessageA(focus, EM_SETSEL, selection.start, selection.end);
}

// Only the form's own widgets are bound anew, so only a field of its own window is written first.
// A value refused for the object the form showed gives way, as on a cancel, to the value of the
// object it shows now: the refusal is still told, but its text is never offered to the other.
void CZVRT_Form::ReattachFromProgram(jobject object) {
    if (HWND focus = GetFocus(); focus && window_ && IsChild(window_, focus))
        CommitFocusedField();
    Reattach(object);
    CZVRT_AbstractWidget* refused = CZVRT_AbstractContainer::RefusedWidget();
    if (refused && Rebinds(refused))
        refused->Update(nullptr);
}

bool CZVRT_Form::Rebinds(const CZVRT_AbstractWidget* widget) const {
    for (const CZVRT_AbstractWidget* at = widget; at; at = at->Container()) {
        if (at == this)
            return true;
        auto* form = dynamic_cast<const CZVRT_Form*>(at);
        if (form && form->parentForm_)
            return false;
    }
    return false;
}

// A value refused as the menu opens is reported in a box, which the user could not answer with the
// mouse while the menu holds it: the menu ends first. It ends on the message EndMenu posts, so the
// report posted before that message goes behind it, to be handled once the menu has gone.
void CZVRT_Form::RefuseMenu() {
    EndMenu();
    CZVRT_AbstractWidget* widget = FromWindow(GetFocus());
    CZVRT_AbstractContainer* container = widget ? widget->GetParent() : nullptr;
    HWND reported = container ? container->WindowHandle() : nullptr;
    MSG report;
    if (reported && PeekMessageA(&report, reported, WM_ZVRT_INVALID, WM_ZVRT_INVALID, PM_REMOVE))
        PostMessageA(reported, report.message, report.wParam, report.lParam);
}

// An accelerator's action works on the object as the user sees it: what is being typed is written
// and checked first, as for a click on a button, and a value refused keeps the action from running.
void CZVRT_Form::RunAccelerator(int command) {
    if (accelerators_ && CommitFocusedField())
        accelerators_->RunCommand(command);
}

LRESULT CZVRT_Form::OnCommand(WPARAM wparam, HWND control) {
    if (control)
        return CZVRT_AbstractContainer::OnCommand(wparam, control);
    int code = HIWORD(wparam);
    int command = LOWORD(wparam);
    if (code > 1) {
        zvrt_assert_msg("Notifications are not supported in this version.", ZVRT_SOURCE_FILE, __LINE__);
        return 0;
    }
    if (code == 1) {
        if (command == kAbortCommand)
            zvrt_assert_msg("Abort application hotkey was pressed.", ZVRT_SOURCE_FILE, __LINE__);
        else
            RunAccelerator(command);
        return 1;
    }
    if (command == IDOK) {
        ClickDefaultButton();
        return 1;
    }
    if (command == IDCANCEL) {
        if (formType_ != kMdiFrameForm && !ClickEscapeButton())
            Close(false);
        return 1;
    }
    return menu_ ? menu_->RunCommand(command) : 0;
}
