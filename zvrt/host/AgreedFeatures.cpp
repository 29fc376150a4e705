// Lookups and calls of the features the program offers under agreed names.
#include "AgreedFeatures.h"

#include "CZVException.h"
#include "NativeInterface.h"
#include "PendingException.h"

#include <cstring>

namespace {

// Finds methods on a host object by agreed name and signature, calls them and sets number fields,
// all through JNI. A caller first gets the method id, then passes it with the same CAgreedMethod
// to the call, and with that again to read a handle. The letter after the signature's closing
// bracket, J in "(I)J", picks both the call and the union member read.
char ResultLetter(const char* signature) {
    const char* close = std::strchr(signature, ')');
    return close ? close[1] : 0;
}

jclass ClassOf(JNIEnv* env, jobject object) {
    jclass cls = object ? (*env)->GetObjectClass(env, object) : nullptr;
    return zvrt_host_raised(env) ? nullptr : cls;
}

} // namespace

jmethodID zvrt_find_agreed(jobject object, const CAgreedMethod& method) {
    JNIEnv* env = zvrt_ni();
    jclass cls = env ? ClassOf(env, object) : nullptr;
    if (!cls)
        return nullptr;
    jmethodID id = (*env)->GetMethodID(env, cls, method.name, method.signature);
    return zvrt_host_raised(env) ? nullptr : id;
}

// The order of the list is the order of preference. If nothing matches, id ends as null; an empty
// list leaves it untouched.
const CAgreedMethod*
zvrt_find_first_agreed(jobject object, std::initializer_list<const CAgreedMethod*> methods, jmethodID& id) {
    for (const CAgreedMethod* method : methods)
        if ((id = zvrt_find_agreed(object, *method)) != nullptr)
            return method;
    return nullptr;
}

jvalue zvrt_call_agreed(jobject object, jmethodID id, const CAgreedMethod& method, const jvalue* args) {
    return zvrt_guarded("zvrt_call_agreed", zvrt_zero_cell(), [&] {
        JNIEnv* env = zvrt_host();
        jvalue result = zvrt_zero_cell();
        switch (ResultLetter(method.signature)) {
        case 'I':
            result.i = (*env)->CallIntMethodA(env, object, id, args);
            break;
        case 'J':
            result.j = (*env)->CallLongMethodA(env, object, id, args);
            break;
        // Any other letter is called as an object method, so the signature must return int, long
        // or a reference.
        default:
            result.l = (*env)->CallObjectMethodA(env, object, id, args);
            break;
        }
        // Checked before the result is used, since a JNI result means nothing once an exception is
        // pending.
        if (zvrt_host_raised(env))
            throw new CRoutineCallException(method.owner, method.name);
        return result;
    });
}

jlong zvrt_agreed_handle(const jvalue& answer, const CAgreedMethod& method) {
    // An int answer is widened with its sign, so -1 stays -1.
    return ResultLetter(method.signature) == 'I' ? static_cast<jlong>(answer.i) : answer.j;
}

void zvrt_set_agreed_field(jobject object, const char* name, jlong value) {
    JNIEnv* env = zvrt_ni();
    jclass cls = env ? ClassOf(env, object) : nullptr;
    if (!cls)
        return;
    // GetFieldID matches the type as well as the name, so an int field is tried first and then a
    // long one. The int field takes the value narrowed to 32 bits.
    if (jfieldID narrow = (*env)->GetFieldID(env, cls, name, "I"); !zvrt_host_raised(env) && narrow) {
        (*env)->SetIntField(env, object, narrow, static_cast<jint>(value));
    } else if (jfieldID wide = (*env)->GetFieldID(env, cls, name, "J"); !zvrt_host_raised(env) && wide) {
        (*env)->SetLongField(env, object, wide, value);
    }
    zvrt_host_raised(env);
}
