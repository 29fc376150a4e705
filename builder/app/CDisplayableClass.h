// One displayable class of a resource file (a class of the program that has forms) and its
// forms, as an item of the project tree under its project.
#pragma once

#include "CZVPropItem.h"

#include <vector>

class CResourceProject;
class CZVDefaultWidget;
class ClassEntry;
class IdSign;
class class_forms;
class stobject;

class CDisplayableClass : public CZVPropItem {
public:
    enum { Image = 13 };

    // classItem is the class's entry in the file's class table; the repository class may be null.
    CDisplayableClass(class_forms* classItem, CResourceProject* project, const char* name, ClassEntry* cls,
                      BOOL fromLibrary);
    // Deletes the forms.
    ~CDisplayableClass() override;

    void Expand() override;
    CString GetText() override { return m_strName; }
    int GetImage() override { return Image; }
    int GetChildCount() override;
    void Delete() override;
    void Open() override {}

    void AddFormToList(CZVDefaultWidget* form);
    void RemoveFormFromList(CZVDefaultWidget* form);
    CZVDefaultWidget* FindFormById(int number);
    // Throws CZVException* when the repository does not know the class.
    void SelfCheck();

    const CString& GetName() const { return m_strName; }
    class_forms* GetClassItem() const { return m_pClassItem; }
    ClassEntry* GetRepositoryClass() const { return m_pRepositoryClass; }
    CResourceProject* GetProject() const { return m_pProject; }
    BOOL IsFromLibrary() const { return m_bFromLibrary; }
    const std::vector<CZVDefaultWidget*>& GetForms() const { return m_forms; }

    static constexpr const char* StaticControlsName = "Static controls";
    // Signs below this one are the predefined widgets of the library.
    static constexpr int FirstFormSign = 10001;

private:
    stobject* FindFormNode(int sign) const;
    void LoadForm(IdSign* entry);

    class_forms* m_pClassItem;
    CString m_strName;
    ClassEntry* m_pRepositoryClass;
    CResourceProject* m_pProject;
    BOOL m_bFromLibrary;
    std::vector<CZVDefaultWidget*> m_forms; // owned
};
