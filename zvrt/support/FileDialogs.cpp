// The open-file and save-file dialogs.
#include "zvrt30.h"

#include "CZVRT_Form.h"
#include "ZvrtModule.h"

#include <commdlg.h>

namespace {

// Both dialogs share one path: the entry point clears these buffers, the save variant puts in a
// suggested name, and RunDialog fills the structure and shows the dialog. The result points into
// fileName, or is null when nothing was chosen.
char fileName[MAX_PATH];
char fileTitle[MAX_PATH];

const char* RunDialog(char* filter, const char* title, const char* defaultExtension, DWORD flags, bool save) {
    // "Text|*.txt|" becomes two zero-ended strings, and the string's own terminator adds the
    // second zero that ends the list. The filter must therefore be writable and end in "|"; null
    // is skipped.
    for (char* c = filter; c && *c; ++c)
        if (*c == '|')
            *c = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = CZVRT_Form::ActiveWindow();
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName;
    dialog.nMaxFile = sizeof fileName;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = sizeof fileTitle;
    dialog.lpstrTitle = title;
    dialog.Flags = flags;
    dialog.lpstrDefExt = defaultExtension;
    BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    return chosen ? fileName : nullptr;
}

} // namespace

const char* zvrt_get_open_fname(char* filter, const char* title, const char* defaultExtension, DWORD flags) {
    fileName[0] = fileTitle[0] = '\0';
    return RunDialog(filter, title, defaultExtension, flags, false);
}

const char* zvrt_get_save_fname(char* filter, const char* title, const char* initialName,
                                const char* defaultExtension, DWORD flags) {
    fileName[0] = fileTitle[0] = '\0';
    // The dialog shows what fileName holds on entry as its initial name.
    if (initialName)
        lstrcpynA(fileName, initialName, sizeof fileName);
    return RunDialog(filter, title, defaultExtension, flags, true);
}
