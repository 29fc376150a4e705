// Run-time classes: the chain of linked classes, kind tests and creation by name.
#include "CObject.h"

#include <cstring>

namespace {
// Constant-initialised, so registrars of any translation unit may run first.
CRuntimeClass* g_firstClass = nullptr;
} // namespace

// Keeps a linked list of class records and answers kind tests and creation by name from it.
// Registrars add records during static initialisation; FromName searches that list, while
// IsDerivedFrom follows the base-class functions instead. This record is the root: its null base
// function ends every such walk.
CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), nullptr, nullptr, nullptr};
static zvfw::ClassRegistrar zvRegistrarCObject(&CObject::classCObject);

zvfw::ClassRegistrar::ClassRegistrar(CRuntimeClass* cls) {
    // Pushed at the head, so of two classes with one name FromName finds the one registered last.
    cls->m_pNextClass = g_firstClass;
    g_firstClass = cls;
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* cls = this; cls;
         cls = cls->m_pfnGetBaseClass ? cls->m_pfnGetBaseClass() : nullptr) {
        if (cls == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (!lpszClassName)
        return nullptr;
    for (CRuntimeClass* cls = g_firstClass; cls; cls = cls->m_pNextClass) {
        if (std::strcmp(cls->m_lpszClassName, lpszClassName) == 0)
            return cls;
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
    CRuntimeClass* cls = FromName(lpszClassName);
    return cls ? cls->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
