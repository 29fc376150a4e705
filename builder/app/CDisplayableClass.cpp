// A displayable class: its forms come from the file's class table, or from the widget library's
// for the static controls.
#include "CDisplayableClass.h"

#include "CResourceProject.h"
#include "CZVException.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

CDisplayableClass::CDisplayableClass(class_forms* classItem, CResourceProject* project, const char* name,
                                     ClassEntry* cls, BOOL fromLibrary)
    : CZVPropItem(nullptr), m_pClassItem(classItem), m_strName(name), m_pRepositoryClass(cls),
      m_pProject(project), m_bFromLibrary(fromLibrary) {}

CDisplayableClass::~CDisplayableClass() = default;

int CDisplayableClass::GetChildCount() {
    return m_pClassItem ? zvf_get_class_forms_count(m_pClassItem) : 0;
}

void CDisplayableClass::Expand() {
    if (m_bLoaded)
        return;
    m_bLoaded = TRUE;
}

void CDisplayableClass::Delete() {
    const int answer = ShowMessageFmt("Are you sure to delete displayable class \"%s\"\n\nIf you delete this "
                                      "class you will also delete all its forms!",
                                      m_strName, "Delete", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return;
    CResourceProject* project = m_pProject;
    const CString name = m_strName;
    RemoveFromTree(FALSE);
    project->RemoveClass(name);
    zvf_remove_class(project->GetBase(), name);
    delete this;
}

void CDisplayableClass::AddFormToList(CZVDefaultWidget* form) {
    m_forms.push_back(form);
}

void CDisplayableClass::RemoveFormFromList(CZVDefaultWidget* form) {
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

void CDisplayableClass::SelfCheck() {
    if (m_strName == StaticControlsName)
        return;
    if (!m_pProject->FindRepositoryClass(m_strName))
        ThrowZVException("Class\n\"%s\"\nnot found.", m_strName);
}
