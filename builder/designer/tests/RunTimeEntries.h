// The run time's entries that the designer's tests call to show a saved form for a fake
// program's object, as an Eiffel program calls them and as a Java program's native methods.
#pragma once

#include "FakeHost.h"
#include "ThreadWindows.h"

#include <windows.h>

extern "C" {
__declspec(dllimport) JNIEnv* set_ni_table(JNIEnv* env);
__declspec(dllimport) unsigned char zvrt_display_form(jobject object, char* className, int formNumber);
__declspec(dllimport) int zvrt_close_form(jobject object, unsigned char accept);
__declspec(dllimport) void zvrt_add_res_file(const char* name);
__declspec(dllimport) JNIEnv* JNICALL Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass cls);
__declspec(dllimport) jboolean JNICALL
    Java_bk_zvlocal_DisplayManager_display(JNIEnv* env, jclass cls, jobject object, jstring className,
                                           jint formNumber);
__declspec(dllimport) void JNICALL
    Java_bk_zvlocal_DisplayManager_addResourceFile(JNIEnv* env, jclass cls, jstring name);
}

namespace designertest {

// The window of the form that the run time shows on this thread: the shown top-level window that
// holds its first widget, whose control id is 100. Not the active window: another test's program
// may take the activation at any moment and keep it, and this thread then has no active window
// until it takes one itself.
inline HWND ShownForm() {
    return zvtest::FindThreadWindow(
        [](HWND window) { return ::IsWindowVisible(window) && ::GetDlgItem(window, 100); });
}

} // namespace designertest
