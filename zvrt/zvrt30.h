// The exported functions of zvrt30.dll, the run time that shows a program's forms for its
// objects: the plain C functions that Eiffel programs call, and the native methods of the Java
// class bk.zvlocal.DisplayManager. Every call into the program goes through the native-interface
// table that it registers first (zvjni.h). Texts handed out live in buffers of the library until
// the next call that fills the same buffer.
#pragma once

#include "zvjni.h"

#include <windows.h>

#ifdef ZVRT30_BUILD
#define ZVRT30_API __declspec(dllexport)
#else
#define ZVRT30_API __declspec(dllimport)
#endif

extern "C" {

// Registers the program's table for the whole process: Eiffel programs call it first.
ZVRT30_API JNIEnv* set_ni_table(JNIEnv* env);

// Shows form number n of the class for the object and runs its loop until it closes: 1 accepted.
// The class name is rewritten in place, "." becoming "/".
ZVRT30_API unsigned char zvrt_display_form(jobject object, char* className, int formNumber);
// The same, for the program's own message loop to drive.
ZVRT30_API unsigned char zvrt_independed_display_form(jobject object, char* className, int formNumber);
// Closes the form that shows the object, accepting (1) or cancelling (0); 0 when its validation
// refused.
ZVRT30_API int zvrt_close_form(jobject object, unsigned char accept);
ZVRT30_API void zvrt_update_widget(jobject identity, int flag);
ZVRT30_API void zvrt_reattach(jobject object);
ZVRT30_API int zvrt_validate_widget(jobject identity, int all, int silent);
// Paints every window of the thread that waits for it, each once.
ZVRT30_API int zvrt_peek_messages();
// The resource files the forms are looked for in; they may be named before the first display.
ZVRT30_API void zvrt_add_res_file(const char* name);
ZVRT30_API void zvrt_remove_res_file(const char* name);
// Form windows take their icons from this module's icon when both are non-zero.
ZVRT30_API int zvrt_set_icon(HINSTANCE module, int iconId);

// The system's open-file and save-file dialogs: the filter's descriptions and patterns separated
// and ended by "|" (turned into zero characters in place); the chosen path, or null.
ZVRT30_API const char* zvrt_get_open_fname(char* filter, const char* title, const char* defaultExtension,
                                           DWORD flags);
ZVRT30_API const char* zvrt_get_save_fname(char* filter, const char* title, const char* initialName,
                                           const char* defaultExtension, DWORD flags);
// The system's folder browser with a "&New Folder" button; the chosen folder, or null.
ZVRT30_API const char* browse_folder_name(HWND owner, const char* title, const char* initialFolder,
                                          UINT flags);

// The native methods of bk.zvlocal.DisplayManager. Java programs call init first; every later
// call reaches the program through the environment given to init, not the one it is called with.
ZVRT30_API JNIEnv* JNICALL Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass cls);
// A program that named no resource file gets, at its first display, "<class name>.zvf".
ZVRT30_API jboolean JNICALL Java_bk_zvlocal_DisplayManager_display(JNIEnv* env, jclass cls, jobject object,
                                                                   jstring className, jint formNumber);
ZVRT30_API jint JNICALL Java_bk_zvlocal_DisplayManager_accept(JNIEnv* env, jclass cls, jobject object);
ZVRT30_API jint JNICALL Java_bk_zvlocal_DisplayManager_cancel(JNIEnv* env, jclass cls, jobject object);
ZVRT30_API void JNICALL Java_bk_zvlocal_DisplayManager_addResourceFile(JNIEnv* env, jclass cls, jstring name);
ZVRT30_API void JNICALL Java_bk_zvlocal_DisplayManager_removeResourceFile(JNIEnv* env, jclass cls,
                                                                          jstring name);
}
