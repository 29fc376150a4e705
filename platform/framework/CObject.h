// The root of the framework's objects: run-time classes for kind tests and for creating objects
// by class or by the name a class was declared with.
#pragma once

#include <windows.h>

// Gives classes a run-time record with a name, a size, an optional factory and a link to the base
// class. The DECLARE macros go inside a class and the matching IMPLEMENT macros into one source
// file, where they define the record and a static registrar that chains it. IsKindOf starts from
// the virtual GetRuntimeClass, so it tests the object's real class and not the pointer's type.
class CObject;

// An aggregate, so the macros can fill it with a brace list: the order of the fields must match
// the one in ZV_IMPLEMENT_RUNTIMECLASS.
struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();
    // A function instead of a record pointer; null only for the root, CObject.
    CRuntimeClass* (*m_pfnGetBaseClass)();
    CRuntimeClass* m_pNextClass; // chain of every class linked into the program

    // Null for a class that is not dynamically creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // Compares names exactly, with case; null for a null or unknown name.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    static CObject* CreateObject(LPCSTR lpszClassName);
};

namespace zvfw {
// Puts a class into the chain at static initialisation.
struct ClassRegistrar {
    // Keeps the pointer, so the record must live as long as the program; the macros pass static
    // ones.
    explicit ClassRegistrar(CRuntimeClass* cls);
};
} // namespace zvfw

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access at public, so the class has to state its own access after it.
#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass class##class_name;                                                                  \
    static CRuntimeClass* GetThisClass();                                                                    \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

// IMPLEMENT_DYNAMIC(CMenu, CObject), for example, defines CMenu::classCMenu named "CMenu" with no
// factory, and a registrar zvRegistrarCMenu that chains it before main runs.
#define ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                                       \
    CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), pfnNew,                  \
                                                   &base_class_name::GetThisClass, nullptr};                 \
    CRuntimeClass* class_name::GetThisClass() {                                                              \
        return &class_name::class##class_name;                                                               \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                     \
        return &class_name::class##class_name;                                                               \
    }                                                                                                        \
    static zvfw::ClassRegistrar zvRegistrar##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// The factory uses plain new, so the class needs a default constructor and the caller owns the
// object.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    ZV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)

class CObject {
public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    // Protected, so only derived classes can be constructed or copied.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// A checked downcast: null when the object is not of that class.
#define DYNAMIC_DOWNCAST(class_name, object)                                                                 \
    ((object) != nullptr && (object)->IsKindOf(RUNTIME_CLASS(class_name)) ? static_cast<class_name*>(object) \
                                                                          : nullptr)
