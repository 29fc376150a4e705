// The program's arrays through the native-interface table.
#include "HostArrays.h"

#include "CZVException.h"
#include "HostText.h"
#include "NativeInterface.h"

#include <cstdint>

namespace {

// Belongs directly after a call into the program: it clears the program's exception before
// throwing its own, so that the next native call does not run with one pending.
void CheckRaised(JNIEnv* env, const char* failure) {
    if (zvrt_host_raised(env))
        throw new CDescriptionException(failure);
}

} // namespace

jsize zvrt_array_length(jobject array) {
    JNIEnv* env = zvrt_host();
    jsize length = (*env)->GetArrayLength(env, static_cast<jarray>(array));
    CheckRaised(env, "Can't get array length");
    // Callers use the length as a copy bound, as zvrt_array_ints does, so a negative one must not
    // get past here.
    if (length < 0)
        throw new CDescriptionException("Bad array length");
    return length;
}

int zvrt_array_lower(jobject array) {
    // A Java array is answered without being touched, so even a null one gives 0 here.
    if (!zvrt_is_eiffel_host())
        return 0;
    JNIEnv* env = zvrt_host();
    jclass cls = (*env)->GetObjectClass(env, array);
    CheckRaised(env, "Can't get array class");
    jfieldID lower = cls ? (*env)->GetFieldID(env, cls, "lower", "I") : nullptr;
    CheckRaised(env, "Can't find array lower");
    // A lookup can also answer null without raising; both ways end in the same failure.
    if (!lower)
        throw new CDescriptionException("Can't find array lower");
    jint value = (*env)->GetIntField(env, array, lower);
    CheckRaised(env, "Can't get array lower");
    return value;
}

jobject zvrt_array_object(jobject array, jsize index) {
    JNIEnv* env = zvrt_host();
    jobject element = (*env)->GetObjectArrayElement(env, static_cast<jobjectArray>(array), index);
    CheckRaised(env, "Can't get array element");
    return element;
}

std::vector<jint> zvrt_array_ints(jobject array) {
    jsize length = zvrt_array_length(array);
    JNIEnv* env = zvrt_host();
    auto ints = static_cast<jintArray>(array);
    jint* elements = (*env)->GetIntArrayElements(env, ints, nullptr);
    CheckRaised(env, "Can't get array elements");
    if (!elements)
        throw new CDescriptionException("Can't get array elements");
    // Copied before the release, after which the elements pointer is no longer valid. JNI_ABORT
    // frees the buffer without writing it back to the array.
    std::vector<jint> values(elements, elements + length);
    (*env)->ReleaseIntArrayElements(env, ints, elements, JNI_ABORT);
    return values;
}

jint zvrt_array_int(jobject array, jsize index) {
    JNIEnv* env = zvrt_host();
    jint value = 0;
    (*env)->GetIntArrayRegion(env, static_cast<jintArray>(array), index, 1, &value);
    CheckRaised(env, "Can't get array element");
    return value;
}

std::string zvrt_element_text(jobject element, const char* nullText) {
    // Answered first because zvrt_host_string_text returns false for a null string, which would
    // turn an absent element into a failure.
    if (!element)
        return nullText;
    std::string text;
    if (!zvrt_host_string_text(static_cast<jstring>(element), text))
        throw new CDescriptionException("Can't get string");
    return text;
}

void zvrt_array_from_c(jobject array, const std::vector<jint>& indices) {
    JNIEnv* env = zvrt_host();
    jclass cls = (*env)->GetObjectClass(env, array);
    // If getting the class raised, that exception is cleared here and the method stays null, so
    // the test below still throws.
    jmethodID method =
        cls && !zvrt_host_raised(env) ? (*env)->GetMethodID(env, cls, "from_c", "()V") : nullptr;
    if (zvrt_host_raised(env) || !method)
        throw new CRoutineCallException("ARRAY", "from_c");
    // "from_c" returns nothing: it is called through the slot of procedures, given the address of
    // the indices and their count.
    jvalue args[2];
    // The program receives the bare address of the caller's vector, which holds only while that
    // vector lives and is not resized.
    args[0].j = static_cast<jlong>(reinterpret_cast<std::intptr_t>(indices.data()));
    // Clears the whole cell before its int half is set, so three indices read as 3 through the
    // long member too.
    args[1].j = 0;
    args[1].i = static_cast<jint>(indices.size());
    (*env)->CallVoidMethodA(env, array, method, args);
    if (zvrt_host_raised(env))
        throw new CRoutineCallException("ARRAY", "from_c");
}

jobject zvrt_new_int_array(const std::vector<jint>& values) {
    JNIEnv* env = zvrt_host();
    auto length = static_cast<jsize>(values.size());
    jintArray array = (*env)->NewIntArray(env, length);
    CheckRaised(env, "Can't make array");
    if (!array)
        throw new CDescriptionException("Can't make array");
    (*env)->SetIntArrayRegion(env, array, 0, length, values.data());
    // No values give a valid array of length 0, not null.
    CheckRaised(env, "Can't set array elements");
    return array;
}
