// The save dialog of resource files: choosing the other file type changes the extension that the
// name will be given, so a binary file is not saved under the text file's extension or the other
// way round.
#pragma once

#include "Framework.h"

class CZVFileSaveAsDialog : public CFileDialog {
    DECLARE_DYNAMIC(CZVFileSaveAsDialog)
public:
    using CFileDialog::CFileDialog;

    // The name without a trailing ".zvf" or ".zvt" in any case; any other name as it is.
    static CString WithoutResourceExtension(const CString& name);

protected:
    void OnTypeChange() override;
};
