// The framework's global services.
#include "AfxGlobals.h"

#include "CString.h"
#include "CWinApp.h"
#include "CWnd.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace {
// Answers which application, main window and module the framework works with, and builds message
// boxes and window classes on that. Most lookups start at AfxGetApp and have a fallback for when
// there is no application object. This handle is the one override: while it is null, resources
// come from the instance module.
HINSTANCE g_resourceHandle = nullptr;
} // namespace

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    return app && app->m_hInstance ? app->m_hInstance : ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return g_resourceHandle ? g_resourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    g_resourceHandle = hInstResource;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    CWinApp* app = AfxGetApp();
    if (app)
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBoxA(nullptr, lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    text.LoadString(nIDPrompt);
    // A help id of -1 stands for none given, and the prompt's string id then serves as the help
    // id.
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    static std::mutex lock;
    static std::set<std::string> names; // the returned names live as long as the process
    HINSTANCE module = AfxGetInstanceHandle();
    char name[128];
    // The name spells out the module and all four attributes, so equal requests meet in one class
    // and different ones never share it.
    std::snprintf(name, sizeof(name), "Zv:%p:%x:%p:%p:%p", static_cast<void*>(module), nClassStyle,
                  static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    std::lock_guard<std::mutex> guard(lock);
    WNDCLASSA existing{};
    if (!::GetClassInfoA(module, name, &existing)) {
        WNDCLASSA windowClass{};
        windowClass.style = nClassStyle;
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = module;
        windowClass.hCursor = hCursor;
        windowClass.hbrBackground = hbrBackground;
        windowClass.hIcon = hIcon;
        windowClass.lpszClassName = name;
        if (!::RegisterClassA(&windowClass))
            return nullptr;
    }
    // A repeated name yields the element already stored. Set elements do not move on later
    // inserts, so pointers handed out earlier stay valid.
    return names.insert(name).first->c_str();
}
