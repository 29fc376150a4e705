/*
 * Builds a form with placed widgets over a fixture resource file and gives it a real top-level
 * window to live on. The constructor registers the window classes, makes the form's definition and
 * then its surface; Place adds widgets without windows, and CreateWindows makes the windows on the
 * surface. The surface's procedure records mouse messages and passes owner-draw requests back to
 * the widgets.
 */
#include "DesignerFixture.h"

#include "GTKWindow.h"
#include "WindowPicture.h"

#include <commctrl.h>

namespace designertest {
namespace {

// Shared by every DesignerForm of the process, because the window procedure has no form to ask.
std::vector<SurfaceMessage> g_messages;

LRESULT CALLBACK SurfaceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The coordinates are taken as signed shorts, since a point left of or above the window is
    // negative.
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        g_messages.push_back(
            {message, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    if (message == WM_DRAWITEM) {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The widget is found through the "Resp" property of the control's window; a control
        // without it is left undrawn.
        if (auto* widget = static_cast<CZVUsedWidget*>(::GetPropA(draw->hwndItem, "Resp")))
            widget->DrawButton(draw);
        return TRUE;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateSurface() {
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    WNDCLASSA surfaceClass{};
    // The class stays registered after the first form, so later forms find it here and skip the
    // registration.
    if (!::GetClassInfoA(module, "ZvTestSurface", &surfaceClass)) {
        surfaceClass.lpfnWndProc = SurfaceProc;
        surfaceClass.hInstance = module;
        surfaceClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        surfaceClass.lpszClassName = "ZvTestSurface";
        ::RegisterClassA(&surfaceClass);
    }
    return ::CreateWindowExA(WS_EX_TOOLWINDOW, "ZvTestSurface", "Widgets",
                             WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 20, 20, 760, 560, nullptr, nullptr,
                             module, nullptr);
}

} // namespace

DesignerForm::DesignerForm() : m_formItem(m_file.AddForm("CUSTOMER", 1, "Widgets", {0, 0, 760, 560})) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&controls);
    GTKRegisterWindowClass(::GetModuleHandleA(nullptr));
    m_form = std::make_unique<CZVDefaultWidget>(m_formItem.Item(), nullptr, nullptr, m_kinds.Lookup(0),
                                                "Widgets", 1);
    m_surface = CreateSurface();
    m_form->SetWindow(m_surface);
    // Drops what an earlier form or the new surface's creation left in the shared list.
    g_messages.clear();
}

DesignerForm::~DesignerForm() {
    // The widgets' windows go with their objects, before the surface.
    m_form.reset();
    ::DestroyWindow(m_surface);
}

CZVUsedWidget* DesignerForm::Place(int kind, const itemlayout::Rect& rect, const char* caption) {
    stobject* item = m_formItem.Add(kind, rect, caption).Item();
    // Each widget gets its own definition, held by pointer so that its address stays valid when
    // the vector grows.
    m_definitions.push_back(
        std::make_unique<CZVDefaultWidget>(item, nullptr, nullptr, m_kinds.Lookup(kind), caption, kind));
    auto* widget = new CZVUsedWidget(item, m_definitions.back().get(), m_form.get(), m_form.get());
    m_form->AddChild(widget);
    return widget;
}

void DesignerForm::CreateWindows() {
    m_form->CreateChildWindows(m_surface);
}

const std::vector<SurfaceMessage>& DesignerForm::SurfaceMessages() const {
    return g_messages;
}

bool PhotographWindow(HWND window, const std::string& name) {
    ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MSG message;
    // Twenty rounds of 25 ms make the half second; messages posted during one round are dispatched
    // in the next.
    for (int round = 0; round < 20; ++round) {
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
        ::Sleep(25);
    }
    return zvtest::SaveWindowPicture(window, zvtest::PictureFolder("builder") + "\\" + name);
}

} // namespace designertest
