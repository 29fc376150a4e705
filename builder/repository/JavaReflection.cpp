/*
 * Fills one process-wide object with reflection classes and method identifiers, then wraps calls
 * through the native interface so that a Java exception they raise is cleared and answered with
 * null, 0 or false. Get starts the machine and runs Fetch, which resolves the class table before
 * the method table that depends on it; the call wrappers rely on that having succeeded. Objects
 * they hand back are local references, which the caller gives to Text or Drop, while the classes
 * kept in fields are global ones. Methods that report a reason read the exception through
 * PendingReason instead of Failed.
 */
#include "JavaReflection.h"

#include "JavaMachine.h"

namespace {

// One identifier to fetch; the member pointers say which field holds its class and which field
// receives the result, so Fetch needs no code per method.
struct MethodRow {
    jclass JavaReflection::*klass;
    const char* name;
    const char* signature;
    bool isStatic;
    jmethodID JavaReflection::*id;
};

using R = JavaReflection;

// In the order the identifiers are asked for; the classes are looked up in the order of their
// first row.
const MethodRow kMethods[] = {
    {&R::classClass, "getName", "()Ljava/lang/String;", false, &R::classGetName},
    {&R::classClass, "getModifiers", "()I", false, &R::classGetModifiers},
    {&R::classClass, "isPrimitive", "()Z", false, &R::classIsPrimitive},
    {&R::classClass, "getSuperclass", "()Ljava/lang/Class;", false, &R::classGetSuperclass},
    {&R::arrayClass, "getLength", "(Ljava/lang/Object;)I", true, &R::arrayGetLength},
    {&R::arrayClass, "get", "(Ljava/lang/Object;I)Ljava/lang/Object;", true, &R::arrayGet},
    {&R::classClass, "getInterfaces", "()[Ljava/lang/Class;", false, &R::classGetInterfaces},
    {&R::classClass, "getDeclaredFields", "()[Ljava/lang/reflect/Field;", false, &R::classGetDeclaredFields},
    {&R::fieldClass, "getName", "()Ljava/lang/String;", false, &R::fieldGetName},
    {&R::fieldClass, "getType", "()Ljava/lang/Class;", false, &R::fieldGetType},
    {&R::fieldClass, "getModifiers", "()I", false, &R::fieldGetModifiers},
    {&R::fieldClass, "toString", "()Ljava/lang/String;", false, &R::fieldToString},
    {&R::classClass, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;", false,
     &R::classGetDeclaredMethods},
    {&R::methodClass, "getName", "()Ljava/lang/String;", false, &R::methodGetName},
    {&R::methodClass, "getReturnType", "()Ljava/lang/Class;", false, &R::methodGetReturnType},
    {&R::methodClass, "getModifiers", "()I", false, &R::methodGetModifiers},
    {&R::methodClass, "getParameterTypes", "()[Ljava/lang/Class;", false, &R::methodGetParameterTypes},
    {&R::methodClass, "toString", "()Ljava/lang/String;", false, &R::methodToString},
    {&R::modifierClass, "isPublic", "(I)Z", true, &R::modifierIsPublic},
};

struct ClassRow {
    jclass JavaReflection::*klass;
    const char* name;
};

// Each class used in kMethods needs a row here, because Fetch reads the class field before asking
// for the method.
const ClassRow kClasses[] = {
    {&R::classClass, "java/lang/Class"},
    {&R::arrayClass, "java/lang/reflect/Array"},
    {&R::fieldClass, "java/lang/reflect/Field"},
    {&R::methodClass, "java/lang/reflect/Method"},
    {&R::modifierClass, "java/lang/reflect/Modifier"},
};

} // namespace

JavaReflection* JavaReflection::Get() {
    static JavaReflection reflection;
    static bool fetched = false;
    // A failure leaves fetched false, so the next call tries again.
    if (!fetched && JavaMachine::EnsureRunning(nullptr) == JavaMachine::Running)
        fetched = reflection.Fetch(JavaMachine::Env());
    return fetched ? &reflection : nullptr;
}

bool JavaReflection::Fetch(JNIEnv* env) {
    env_ = env;
    for (const ClassRow& row : kClasses) {
        jclass local = FindClass(row.name);
        // FindClass gives a local reference, which is not valid beyond the current native frame;
        // the global one lets the class stay in the field.
        this->*row.klass = local ? static_cast<jclass>((*env_)->NewGlobalRef(env_, local)) : nullptr;
        Drop(local);
        if (this->*row.klass == nullptr)
            return false;
    }
    for (const MethodRow& row : kMethods) {
        jclass klass = this->*row.klass;
        this->*row.id = row.isStatic ? (*env_)->GetStaticMethodID(env_, klass, row.name, row.signature)
                                     : (*env_)->GetMethodID(env_, klass, row.name, row.signature);
        if (Failed() || this->*row.id == nullptr)
            return false;
    }
    return true;
}

// Must follow a call that can throw, before the next one: most native interface functions may not
// be called with an exception pending.
bool JavaReflection::Failed() const {
    if (!(*env_)->ExceptionCheck(env_))
        return false;
    (*env_)->ExceptionClear(env_);
    return true;
}

jclass JavaReflection::FindClass(const char* name) const {
    jclass klass = (*env_)->FindClass(env_, name);
    return Failed() ? nullptr : klass;
}

jclass JavaReflection::FindClass(const char* name, MyString* reason) const {
    jclass klass = (*env_)->FindClass(env_, name);
    // Failed would clear the exception before its reason could be read, so only the check is made
    // here.
    if (!(*env_)->ExceptionCheck(env_))
        return klass;
    *reason = PendingReason();
    return nullptr;
}

jclass JavaReflection::DefineClass(const char* name, const unsigned char* bytes, int size,
                                   MyString* reason) const {
    // The null argument is the class loader and stands for the bootstrap loader.
    jclass klass = (*env_)->DefineClass(env_, name, nullptr, reinterpret_cast<const jbyte*>(bytes), size);
    if (!(*env_)->ExceptionCheck(env_))
        return klass;
    *reason = PendingReason();
    return nullptr;
}

MyString JavaReflection::PendingReason() const {
    // Takes hold of the exception before clearing it; the calls below, which run Java methods,
    // need none pending.
    jthrowable pending = (*env_)->ExceptionOccurred(env_);
    (*env_)->ExceptionClear(env_);
    if (pending == nullptr)
        return MyString();
    jclass kind = (*env_)->GetObjectClass(env_, pending);
    MyString reason = kind ? Name(kind) : MyString();
    Drop(kind);
    jmethodID getMessage =
        kind ? (*env_)->GetMethodID(env_, kind, "getMessage", "()Ljava/lang/String;") : nullptr;
    if (!Failed() && getMessage != nullptr) {
        MyString message = Text(CallObject(pending, getMessage));
        // An exception without a message gives an empty text here, and the reason is then the
        // class name alone.
        if (message.GetLength() > 0) {
            reason += ": ";
            reason += message.c_str();
        }
    }
    Drop(pending);
    return reason;
}

jobject JavaReflection::CallObject(jobject object, jmethodID method) const {
    if (object == nullptr)
        return nullptr;
    jobject result = (*env_)->CallObjectMethod(env_, object, method);
    // After an exception the result means nothing, so it is dropped; null may also be the method's
    // true answer.
    return Failed() ? nullptr : result;
}

int JavaReflection::CallInt(jobject object, jmethodID method) const {
    if (object == nullptr)
        return 0;
    jint result = (*env_)->CallIntMethod(env_, object, method);
    return Failed() ? 0 : result;
}

bool JavaReflection::CallBoolean(jobject object, jmethodID method) const {
    if (object == nullptr)
        return false;
    jboolean result = (*env_)->CallBooleanMethod(env_, object, method);
    // Failed comes first so that a pending exception is cleared whatever the result holds.
    return !Failed() && result != JNI_FALSE;
}

bool JavaReflection::IsPublic(int modifiers) const {
    jboolean result = (*env_)->CallStaticBooleanMethod(env_, modifierClass, modifierIsPublic, modifiers);
    return !Failed() && result != JNI_FALSE;
}

int JavaReflection::Length(jobject array) const {
    if (array == nullptr)
        return 0;
    jint result = (*env_)->CallStaticIntMethod(env_, arrayClass, arrayGetLength, array);
    return Failed() ? 0 : result;
}

// A null array or an index out of range makes the Java method throw, which ends as null here;
// elements of a primitive array come back boxed.
jobject JavaReflection::Element(jobject array, int index) const {
    jobject result =
        (*env_)->CallStaticObjectMethod(env_, arrayClass, arrayGet, array, static_cast<jint>(index));
    return Failed() ? nullptr : result;
}

MyString JavaReflection::Text(jobject string) const {
    if (string == nullptr)
        return MyString();
    auto text = static_cast<jstring>(string);
    const char* chars = (*env_)->GetStringUTFChars(env_, text, nullptr);
    // The bytes are copied before the release, after which chars may no longer be read.
    MyString copy(Failed() ? "" : chars);
    if (chars != nullptr)
        (*env_)->ReleaseStringUTFChars(env_, text, chars);
    Drop(string);
    return copy;
}

void JavaReflection::Drop(jobject object) const {
    if (object != nullptr)
        (*env_)->DeleteLocalRef(env_, object);
}
