// A folder chooser made of the file-open dialog: no file is listed and the boxes of file names and
// types are hidden, so the user can only walk to a folder and take it. The chosen path is the
// dialog's path name; the folder is what precedes its last backslash.
#pragma once

#include "CFileDialog.h"

class CBrowseDirectory : public CFileDialog {
public:
    explicit CBrowseDirectory(CWnd* pParentWnd = nullptr);

protected:
    void OnInitDone() override;
};
