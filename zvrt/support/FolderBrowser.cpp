// The folder browser and its new-folder box.
#include "zvrt30.h"

#include "ZvrtModule.h"
#include "resource.h"

#include <shlobj.h>

#include <string>

namespace {

// Shows the shell's folder browser with an added button that creates a folder under the selected
// one. BrowseCallback adds the button and keeps selection up to date; the button's procedure opens
// the name box, and on success puts the new path in folder, sets browseAgain and closes the
// browser. browse_folder_name then opens it again at the new folder. The state is static, so one
// browse at a time can use it, and the returned path lasts until the next call.
constexpr int kNewFolderButton = 152;

char folder[MAX_PATH];
char selection[MAX_PATH];
char newFolder[MAX_PATH];
bool browseAgain = false;
WNDPROC previousButtonProc = nullptr;

INT_PTR CALLBACK NewFolderProc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextA(dialog, IDC_NEW_FOLDER_NAME, "New Folder");
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    if (LOWORD(wparam) != IDOK)
        return FALSE;
    char name[MAX_PATH] = "";
    GetDlgItemTextA(dialog, IDC_NEW_FOLDER_NAME, name, sizeof name);
    // With C:\Work selected and the name Plans, the path is C:\Work\Plans.
    std::string path = std::string(selection) + "\\" + name;
    lstrcpynA(newFolder, path.c_str(), sizeof newFolder);
    // When the directory cannot be made, for instance because the name exists, the box stays open
    // for another name.
    if (CreateDirectoryA(newFolder, nullptr))
        EndDialog(dialog, IDOK);
    else
        MessageBeep(MB_OK);
    return TRUE;
}

LRESULT CALLBACK NewFolderButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = CallWindowProcA(previousButtonProc, button, message, wparam, lparam);
    // A nonzero wparam means the button is being pressed. The button acts on this itself, as its
    // parent is the shell's dialog, which does not know its id.
    if (message == BM_SETSTATE && wparam &&
        DialogBoxParamA(zvrt_module(), MAKEINTRESOURCEA(IDD_NEW_FOLDER), button, NewFolderProc, 0) == IDOK) {
        browseAgain = true;
        lstrcpynA(folder, newFolder, sizeof folder);
        EndDialog(GetParent(button), IDOK);
    }
    return result;
}

// Placed as far from the left edge as Cancel is from the right, at Cancel's height and size.
void AddNewFolderButton(HWND browser) {
    HWND cancel = GetDlgItem(browser, IDCANCEL);
    RECT client, place;
    if (!cancel || !GetClientRect(browser, &client) || !GetWindowRect(cancel, &place))
        return;
    MapWindowPoints(nullptr, browser, reinterpret_cast<POINT*>(&place), 2);
    // With a client width of 300 and Cancel from 215 to 290, the button starts at 10 and is 75
    // wide.
    HWND button = CreateWindowExA(
        0, "BUTTON", "&New Folder", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        client.right - place.right, place.top, place.right - place.left, place.bottom - place.top, browser,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kNewFolderButton)), zvrt_module(), nullptr);
    if (!button)
        return;
    SendMessageA(button, WM_SETFONT, SendMessageA(cancel, WM_GETFONT, 0, 0), TRUE);
    previousButtonProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NewFolderButtonProc)));
}

int CALLBACK BrowseCallback(HWND browser, UINT message, LPARAM lparam, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        // TRUE says that data is a path, not an item list. It points to folder, so a reopened
        // browser selects the folder just created.
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, data);
        SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, data);
        AddNewFolderButton(browser);
    } else if (message == BFFM_SELCHANGED) {
        if (!SHGetPathFromIDListA(reinterpret_cast<PCIDLIST_ABSOLUTE>(lparam), selection))
            selection[0] = '\0';
        SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(selection));
    }
    return 0;
}

} // namespace

const char* browse_folder_name(HWND owner, const char* title, const char* initialFolder, UINT flags) {
    lstrcpynA(folder, initialFolder ? initialFolder : "", sizeof folder);
    char displayName[MAX_PATH];
    BROWSEINFOA browse = {};
    browse.hwndOwner = owner;
    browse.pszDisplayName = displayName;
    browse.lpszTitle = title;
    browse.ulFlags = flags | BIF_STATUSTEXT;
    browse.lpfn = BrowseCallback;
    browse.lParam = reinterpret_cast<LPARAM>(folder);
    PIDLIST_ABSOLUTE item = nullptr;
    // The item of a round that ended through the new button is freed here; the last round's is
    // freed after its path is read.
    do {
        browseAgain = false;
        item = SHBrowseForFolderA(&browse);
        if (browseAgain && item)
            CoTaskMemFree(item);
    } while (browseAgain);
    // Cancelling, or choosing an item without a file system path, gives null.
    if (!item || !SHGetPathFromIDListA(item, folder))
        folder[0] = '\0';
    if (item)
        CoTaskMemFree(item);
    return folder[0] ? folder : nullptr;
}
