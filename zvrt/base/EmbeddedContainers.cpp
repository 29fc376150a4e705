// Message handling, refreshing and identity updates of the containers inside a form.
#include "EmbeddedContainers.h"

#include "CTracer.h"
#include "CZVRT_Form.h"
#include "NativeInterface.h"
#include "WaitCursor.h"
#include "WindowHelpers.h"

namespace {

void Trace(const char* text) {
    if (CTracer* tracer = zvrt_tracer())
        tracer->Trace(text);
}

void PaintNow(HWND window) {
    // Without RDW_INVALIDATE this paints only what is already marked invalid, at once instead of
    // when the message loop next gets to it.
    if (window)
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace

LRESULT zvrt_embedded_message(CZVRT_AbstractContainer& container, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam, WNDPROC previous) {
    // The shown message still goes on to the previous procedure after OnEnter, while WM_NCDESTROY
    // skips the container's routing altogether.
    if (message == WM_ZVRT_ENTER) {
        container.OnEnter();
    } else if (message != WM_NCDESTROY) {
        // A zero result counts as not handled, so a message the container acted on but answered
        // with 0 reaches the previous procedure too.
        if (LRESULT result = container.HandleMessage(message, wparam, lparam))
            return result;
    }
    return zvrt_call_previous(previous, window, message, wparam, lparam);
}

void zvrt_embedded_window_gone(HWND window, WNDPROC previous) {
    CZVRT_AbstractWidget::UnmarkWindow(window);
    zvrt_subclass_window(window, previous);
}

bool zvrt_embedded_refresh(CZVRT_AbstractContainer& container, CZVRT_AbstractWidget* changed,
                           const char* started, const char* finished) {
    HWND window = container.WindowHandle();
    // The stored handle may outlive its window, so it is tested before the wait cursor and the
    // trace lines begin.
    if (!window || !IsWindow(window))
        return false;
    WaitCursor wait;
    Trace(started);
    container.Refresh(changed, false);
    Trace(finished);
    return true;
}

bool zvrt_same_object(jobject a, jobject b) {
    JNIEnv* env = zvrt_ni();
    // Two JNI references to one object can differ as pointers, so the VM compares them.
    // IsSameObject takes two nulls as equal; the tests before it keep a null identity, such as a
    // static control's, from matching anything.
    return a && b && env && (*env)->IsSameObject(env, a, b);
}

void zvrt_embedded_update_widget(CZVRT_AbstractContainer& container, jobject identity, int flag) {
    bool matched = false;
    for (int i = 0; i < container.ChildCount(); ++i) {
        CZVRT_AbstractWidget* child = container.Child(i);
        if (child->WindowHandle() && zvrt_same_object(child->GetIdentity(), identity)) {
            child->UpdateView(nullptr);
            matched = true;
        }
        // Called for a matched child and for one without a window as well, since a container among
        // the children has to search its own.
        child->UpdateWidget(identity, flag);
    }
    if (matched)
        PaintNow(container.WindowHandle());
}
