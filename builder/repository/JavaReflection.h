// The reflection of the Java repository: the classes and method identifiers of java.lang.Class
// and java.lang.reflect, fetched once through the native interface of the builder's machine,
// and small calls that clear a Java exception left pending and answer null or 0 instead.
#pragma once

#include "MyString.h"
#include "zvjni.h"

class JavaReflection {
public:
    // The process's reflection state, with the machine started when needed; null when no machine
    // runs or it lacks one of the classes or methods.
    static JavaReflection* Get();

    jclass FindClass(const char* name) const;
    // The same; a class the machine refuses leaves the machine's reason in *reason
    // ("java.lang.NoClassDefFoundError: java/lang/Enum").
    jclass FindClass(const char* name, MyString* reason) const;
    // The class of a class file's bytes, defined anew so that it is read as it now is; null with
    // the machine's reason in *reason when it refuses them.
    jclass DefineClass(const char* name, const unsigned char* bytes, int size, MyString* reason) const;
    jobject CallObject(jobject object, jmethodID method) const;
    int CallInt(jobject object, jmethodID method) const;
    bool CallBoolean(jobject object, jmethodID method) const;
    bool IsPublic(int modifiers) const;
    int Length(jobject array) const;
    jobject Element(jobject array, int index) const;
    // Takes the string's bytes and drops the local reference; empty for null.
    MyString Text(jobject string) const;
    // The getName of a class object.
    MyString Name(jobject klass) const { return Text(CallObject(klass, classGetName)); }
    void Drop(jobject object) const;

    jclass classClass = nullptr, arrayClass = nullptr, fieldClass = nullptr, methodClass = nullptr,
           modifierClass = nullptr;
    jmethodID classGetName = nullptr, classGetModifiers = nullptr, classIsPrimitive = nullptr,
              classGetSuperclass = nullptr, arrayGetLength = nullptr, arrayGet = nullptr,
              classGetInterfaces = nullptr, classGetDeclaredFields = nullptr, fieldGetName = nullptr,
              fieldGetType = nullptr, fieldGetModifiers = nullptr, fieldToString = nullptr,
              classGetDeclaredMethods = nullptr, methodGetName = nullptr, methodGetReturnType = nullptr,
              methodGetModifiers = nullptr, methodGetParameterTypes = nullptr, methodToString = nullptr,
              modifierIsPublic = nullptr;

private:
    bool Fetch(JNIEnv* env);
    // True (and the exception cleared) when the last call left one pending.
    bool Failed() const;
    // The pending exception's class and message; the exception is cleared.
    MyString PendingReason() const;

    JNIEnv* env_ = nullptr;
};
