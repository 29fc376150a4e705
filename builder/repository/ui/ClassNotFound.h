// The dialog that asks for the right name of a class that a resource file names but the class
// repository does not hold.
#pragma once

#include "CDialog.h"
#include "CString.h"

class stobject;

class ClassNotFound : public CDialog {
public:
    ClassNotFound();

    void SetClassName(const char* name) { m_missingName = name; }
    // The name typed, once the dialog closed with OK.
    const CString& GetNewName() const { return m_newName; }

    // Asks for another name of the class that the node's item 98 names; on OK the name is written
    // there and true returned; on Cancel the node stays as it was.
    static bool RenameClassOf(stobject* node);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_missingName;
    CString m_newName;
};
