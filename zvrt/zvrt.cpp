// The library's entry routine and the two ways a program registers its native-interface table.
#include "CTracer.h"
#include "NativeInterface.h"
#include "ZvrtModule.h"
#include "zvrt30.h"

// At the end of the process the system reclaims everything; only a library that is unloaded while
// the process goes on deletes its trace window object.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    zvrt_set_module(module);
    if (reason == DLL_PROCESS_DETACH && !reserved)
        zvrt_delete_tracer();
    return TRUE;
}

// Eiffel programs call this first.
ZVRT_EXPORT JNIEnv* set_ni_table(JNIEnv* env) {
    zvrt_set_ni_table(env);
    return env;
}

// Java programs call this first; every later call into the program goes through this environment.
ZVRT_EXPORT JNIEnv* JNICALL Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass) {
    zvrt_set_ni_table(env);
    return env;
}
