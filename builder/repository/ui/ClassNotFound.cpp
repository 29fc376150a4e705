/*
 * Shows a modal dialog with the missing class name and writes the name typed into the node. The
 * two strings pass between members and controls in DoDataExchange, so the new name is read only
 * after DoModal returns IDOK.
 */
#include "ClassNotFound.h"

#include "CDataExchange.h"
#include "ClassTreesResource.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

ClassNotFound::ClassNotFound() : CDialog(IDD_CLASS_NOT_FOUND) {}

void ClassNotFound::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MISSING_CLASS_NAME, m_missingName);
    DDX_Text(pDX, IDC_NEW_CLASS_NAME, m_newName);
}

bool ClassNotFound::RenameClassOf(stobject* node) {
    stobject* className = zvf_get_prop(node, zvid::ClassName);
    const char* missing = className ? zvf_get_prop_str(className) : nullptr;
    ClassNotFound dialog;
    dialog.SetClassName(missing ? missing : "");
    if (dialog.DoModal() != IDOK)
        return false;
    // The property is added only after OK, so Cancel leaves a nameless node without one.
    if (!className)
        className = zvf_add_property(node, zvid::StringTag, zvid::ClassName, nullptr);
    zvf_set_prop_str(className, dialog.GetNewName());
    return true;
}
