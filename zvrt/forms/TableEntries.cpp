// The two ways a program registers its native-interface table.
#include "EntryChecks.h"
#include "NativeInterface.h"
#include "ZvrtModule.h"
#include "zvrt30.h"

// Eiffel programs call this first.
ZVRT_EXPORT JNIEnv* set_ni_table(JNIEnv* env) {
    zvrt_entry_check_version("set_ni_table", env);
    zvrt_set_ni_table(env);
    return env;
}

// Java programs call this first; every later call into the program goes through this environment.
ZVRT_EXPORT JNIEnv* JNICALL Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass) {
    zvrt_entry_check_version("Java_bk_zvlocal_DisplayManager_init", env);
    zvrt_set_ni_table(env);
    return env;
}
