// A displayable class: its forms come from the file's class table, or from the widget library's
// for the static controls.
#include "CDisplayableClass.h"

#include "CFormList.h"
#include "CResourceProject.h"
#include "CWidgetKinds.h"
#include "CZVException.h"
#include "CZVWidget.h"
#include "ResourceProjectManager.h"
#include "Utilities.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>

// Builds the forms of one class of a resource file when its tree item is first expanded, and owns
// them from then on. Expand walks the class's form table and hands each entry to LoadForm, which
// looks up the widget kind by sign, finds the form's node and registers the form with the project.
// Delete has the project delete the forms, then takes the class out of the tree, the project and
// the file.
CDisplayableClass::CDisplayableClass(class_forms* classItem, CResourceProject* project, const char* name,
                                     ClassEntry* cls, BOOL fromLibrary)
    : CZVPropItem(nullptr), m_pClassItem(classItem), m_strName(name), m_pRepositoryClass(cls),
      m_pProject(project), m_bFromLibrary(fromLibrary) {}

CDisplayableClass::~CDisplayableClass() {
    for (CZVDefaultWidget* form : m_forms) {
        // CFormList is told while the form still exists, since the pointer dangles after the
        // delete.
        CFormList::Forget(form);
        delete form;
    }
}

int CDisplayableClass::GetChildCount() {
    // Counted in the file's table, because m_forms may still be empty before Expand has run.
    return m_pClassItem ? zvf_get_class_forms_count(m_pClassItem) : 0;
}

void CDisplayableClass::Expand() {
    if (m_bLoaded)
        return;
    // Set before loading, so a class without a table, or with entries LoadForm rejects, is not
    // tried again.
    m_bLoaded = TRUE;
    if (!m_pClassItem)
        return;
    for (int pos = zvf_get_first_class_form(m_pClassItem); pos;
         pos = zvf_get_next_class_form(m_pClassItem, pos))
        LoadForm(zvf_class_form_item(m_pClassItem, pos));
}

// A form's items are in the file; the library's classes find theirs in the library.
stobject* CDisplayableClass::FindFormNode(int sign) const {
    stobject* root = m_pProject->GetFormRoot();
    stobject* node = root ? zvf_get_prop(root, sign) : nullptr;
    zvbase* library = g_pResourceProjectManager ? g_pResourceProjectManager->GetWidgetLibrary() : nullptr;
    if (!node && library)
        node = zvf_get_prop(zvf_get_form_root(library), sign);
    return node;
}

void CDisplayableClass::LoadForm(IdSign* entry) {
    const int sign = zvf_class_form_item_sign(entry);
    CAbstractWidget* kind = g_pWidgetKinds ? g_pWidgetKinds->Lookup(sign) : nullptr;
    if (!kind) {
        ShowMessage("Unknown widget", "Error", MB_ICONERROR);
        return;
    }
    const char* title = zvf_class_form_item_alias(entry);
    auto* form = new CZVDefaultWidget(FindFormNode(sign), this, m_pProject, kind, title ? title : "",
                                      zvf_class_form_item_id(entry));
    // Sign 10000 is still predefined; 10001 is the first that is not.
    form->SetPredefined(sign < FirstFormSign);
    // A class that is not in the tree has no item to put the form under.
    if (m_hTreeItem)
        form->InsertIntoTree(m_hTreeItem);
    m_pProject->AddWidgetDefinition(sign, form);
    AddFormToList(form);
}

void CDisplayableClass::Delete() {
    const int answer = ShowMessageFmt("Are you sure to delete displayable class \"%s\"\n\nIf you delete this "
                                      "class you will also delete all its forms!",
                                      m_strName, "Delete", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return;
    // The loop ends only because a successful DeleteForm takes the form out of m_forms. When one
    // fails, the class stays with the forms that are left, but those already deleted are gone.
    while (!m_forms.empty())
        if (!m_pProject->DeleteForm(m_forms.front(), TRUE))
            return;
    CResourceProject* project = m_pProject;
    const CString name = m_strName;
    RemoveFromTree(FALSE);
    project->RemoveClass(name);
    zvf_remove_class(project->GetBase(), name);
    // This must come last: no member, and no pointer a caller holds to this class, may be used
    // afterwards.
    delete this;
}

void CDisplayableClass::AddFormToList(CZVDefaultWidget* form) {
    m_forms.push_back(form);
}

void CDisplayableClass::RemoveFormFromList(CZVDefaultWidget* form) {
    // Drops the pointer only; deleting the form is then up to the caller.
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
}

CZVDefaultWidget* CDisplayableClass::FindFormById(int number) {
    for (CZVDefaultWidget* form : m_forms)
        if (form->GetNumber() == number)
            return form;
    return nullptr;
}

void CDisplayableClass::SelfCheck() {
    if (m_strName == StaticControlsName)
        return;
    if (!m_pProject->FindRepositoryClass(m_strName))
        ThrowZVException("Class\n\"%s\"\nnot found.", m_strName);
}
