// The display, close, update and resource-file functions of the library.
#include "zvrt30.h"

#include "CResourceLibrary.h"
#include "CTracer.h"
#include "CZVRT_Form.h"
#include "EntryChecks.h"
#include "ErrorBoxes.h"
#include "NativeInterface.h"
#include "TextHelpers.h"
#include "WaitCursor.h"
#include "ZvrtModule.h"

#include <commctrl.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

bool firstDisplay = true;

void SetUpOnce() {
    if (!firstDisplay)
        return;
    firstDisplay = false;
    if (!zvrt_tracer())
        zvrt_create_tracer(zvrt_module());
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);
    zvrt_resource_library();
    zvrt_wait_cursor();
}

// The form, ready to be shown; the process ends when there is none. The resources name a class
// with "/" where the program may write "."; the program's own text is left as it is, since it may
// be a literal in read-only memory.
CZVRT_Form* MakeForm(jobject object, const char* className, int formNumber) {
    std::string slashed = className ? className : "";
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    const char* name = slashed.c_str();
    SetUpOnce();
    CResourceLibrary& library = zvrt_resource_library();
    if (library.IsEmpty())
        zvrt_fatal_error("Resource files list is empty!\n\nHint: Use \"-=\" option or "
                         "\"DISPLAYABLE.add_resource_file\" feature to specify working resource file.");
    CResourceLibraryEntry* entry = nullptr;
    stobject* item = library.FindForm(name, formNumber, &entry);
    if (!item)
        zvrt_fatal_error(
            zvrt_format("Form# %d of the class \"%.32s\" is not found.", formNumber, name).c_str());
    return new CZVRT_Form(item, object, name, formNumber, entry);
}

bool SameClass(jobject a, jobject b) {
    JNIEnv* env = zvrt_ni();
    if (!env || !a || !b)
        return false;
    jclass first = (*env)->GetObjectClass(env, a);
    if (zvrt_host_raised(env) || !first)
        return false;
    jclass second = (*env)->GetObjectClass(env, b);
    if (zvrt_host_raised(env) || !second)
        return false;
    return (*env)->IsSameObject(env, first, second);
}

// The form that the program's move to the object is meant for, among those no other form holds:
// one that shows an object of the same class, the top form first, then the one shown last; the top
// form when none does. So with forms of two classes up, a record is never bound to the other's.
CZVRT_Form* MovedForm(jobject object) {
    CZVRT_Form* top = CZVRT_Form::TopForm();
    if (!top || SameClass(top->HostObject(), object))
        return top;
    std::vector<CZVRT_Form*> roots = CZVRT_Form::RootForms();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if (SameClass((*root)->HostObject(), object))
            return *root;
    return top;
}

bool NoForm(CZVRT_Form* form, const char* text) {
    if (form)
        return false;
    zvrt_assert_msg(text, ZVRT_SOURCE_FILE, __LINE__);
    return true;
}

} // namespace

unsigned char zvrt_display_form(jobject object, const char* className, int formNumber) {
    if (!zvrt_entry_has_object("zvrt_display_form", object))
        return 0;
    return MakeForm(object, className, formNumber)->DisplayModal();
}

unsigned char zvrt_independed_display_form(jobject object, const char* className, int formNumber) {
    if (!zvrt_entry_has_object("zvrt_independed_display_form", object))
        return 0;
    return MakeForm(object, className, formNumber)->DisplayIndependent();
}

// The form of the object may be under any form that no other form holds, active or not: the
// program's timer may close a form the user is not in.
int zvrt_close_form(jobject object, unsigned char accept) {
    CZVRT_Form* active = CZVRT_Form::ActiveForm();
    JNIEnv* env = zvrt_ni();
    if (active && env && (*env)->IsSameObject(env, active->HostObject(), object))
        return active->Close(accept != 0);
    if (CZVRT_Form::AnyRootForm([&](CZVRT_Form* root) { return root->CloseFor(object, accept != 0) != 0; }))
        return 1;
    zvrt_assert_msg("Nothing to close.", ZVRT_SOURCE_FILE, __LINE__);
    return 0;
}

void zvrt_update_widget(jobject identity, int flag) {
    if (!NoForm(CZVRT_Form::TopForm(), "No form active"))
        CZVRT_Form::UpdateFromProgram(identity, flag);
}

void zvrt_reattach(jobject object) {
    if (CZVRT_Form* moved = MovedForm(object); !NoForm(moved, "No form active"))
        moved->ReattachFromProgram(object);
}

int zvrt_validate_widget(jobject identity, int all, int silent) {
    CZVRT_Form* active = CZVRT_Form::ActiveForm();
    if (NoForm(active, "No form active"))
        return 1;
    return active->ValidateWidget(identity, all != 0, silent != 0) ? 1 : 0;
}

// A window that paints without validating would be handed its paint message for ever: the second
// time it comes, its update region is dropped.
int zvrt_peek_messages() {
    std::set<HWND> painted;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        if (!msg.hwnd)
            break;
        if (!painted.insert(msg.hwnd).second) {
            ValidateRect(msg.hwnd, nullptr);
            continue;
        }
        DispatchMessageA(&msg);
    }
    return 0;
}

void zvrt_add_res_file(const char* name) {
    zvrt_resource_library().Add(name, false);
}

int zvrt_remove_res_file(const char* name) {
    return zvrt_resource_library().Remove(name) ? 1 : 0;
}

int zvrt_set_icon(HINSTANCE module, int iconId) {
    CZVRT_Form::SetIcon(module, iconId);
    return iconId;
}
