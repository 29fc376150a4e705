// The run time's entries that the designer's tests call to show a saved form for a fake
// program's object, as an Eiffel program calls them and as a Java program's native methods.
#pragma once

#include "FakeHost.h"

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
