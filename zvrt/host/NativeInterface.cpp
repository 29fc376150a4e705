// The native-interface table and the host conventions that do not depend on an expression.
#include "NativeInterface.h"

#include "CZVException.h"
#include "PendingException.h"

namespace {

// Set only by zvrt_set_ni_table; zvrt_ni hands it out even when null, while zvrt_host throws
// instead.
JNIEnv* environment = nullptr;

void StoreCurrentObject(jobject object) {
    JNIEnv* env = zvrt_host();
    jclass cls = (*env)->FindClass(env, "bk/zvlocal/DisplayManager");
    if (cls) {
        jfieldID field = (*env)->GetStaticFieldID(env, cls, "curObject", "Ljava/lang/Object;");
        if (field)
            (*env)->SetStaticObjectField(env, cls, field, object);
    }
    // One clearing at the end covers all three calls, because a failed lookup gives null and skips
    // the steps after it. A missing class thus leaves neither a write nor a pending exception.
    zvrt_host_raised(env);
}

} // namespace

void zvrt_set_ni_table(JNIEnv* env) {
    environment = env;
}

JNIEnv* zvrt_ni() {
    return environment;
}

JNIEnv* zvrt_host() {
    if (!environment)
        throw new CDescriptionException("The program has registered no native-interface table");
    return environment;
}

bool zvrt_is_eiffel_host() {
    // Before a table is registered the answer is false, so false alone does not prove a Java
    // program.
    return environment && (*environment)->GetVersion(environment) == ZV_EIFFEL_HOST_VERSION;
}

bool zvrt_host_raised(JNIEnv* env) {
    if (!(*env)->ExceptionOccurred(env))
        return false;
    (*env)->ExceptionClear(env);
    return true;
}

void zvrt_set_current_object(jobject object) {
    zvrt_guarded("zvrt_set_current_object", [object] { StoreCurrentObject(object); });
}

void zvrt_clear_current_object() {
    zvrt_guarded("zvrt_clear_current_object", [] { StoreCurrentObject(nullptr); });
}
