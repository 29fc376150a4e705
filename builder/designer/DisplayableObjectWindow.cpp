/*
 * Paints a window from the placed widget linked to it, taking brush, font and text colour from
 * that widget and the caption from the window itself. The window procedure looks the widget up for
 * each message and hands it to the erase or paint helper; both also work without one, using system
 * colours. The class has to be registered before such a window can be created.
 */
#include "DisplayableObjectWindow.h"

#include "CZVWidget.h"
#include "FormLayout.h"
#include "PropertyIds.h"
#include "WidgetColours.h"

using namespace zvid;

namespace {

constexpr const char* kClassName = "DisplayableObject";

void EraseBackground(HWND window, HDC dc, CZVUsedWidget* widget) {
    RECT client;
    ::GetClientRect(window, &client);
    // Null covers both a missing widget and one with the default colour.
    HBRUSH brush = widget ? widget->GetBackgroundBrush() : nullptr;
    ::FillRect(dc, &client, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
}

void Paint(HWND window, CZVUsedWidget* widget) {
    // BeginPaint has a pending background erase done first, so the text lands on the fresh fill.
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    const int colour = widget
                           ? PropertyServer::GetPropIntDef(
                                 PropertyServer::GetProp4(widget->GetNode(), Properties, Window, Font, Color),
                                 itemlayout::kDefaultColour)
                           : itemlayout::kDefaultColour;
    ::SetTextColor(dc, ToColorRef(colour, COLOR_WINDOWTEXT));
    ::SetBkMode(dc, TRANSPARENT);
    HFONT font = widget ? widget->GetWidgetFont() : nullptr;
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;
    char text[256] = "";
    // An empty caption also returns 0 and shows the class name; a long one is cut to 255 bytes.
    if (::GetWindowTextA(window, text, sizeof text) == 0)
        lstrcpynA(text, kClassName, sizeof text);
    RECT client;
    ::GetClientRect(window, &client);
    ::DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_NOCLIP | DT_SINGLELINE);
    if (oldFont)
        ::SelectObject(dc, oldFont);
    ::EndPaint(window, &paint);
}

LRESULT CALLBACK DisplayableObjectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* widget = CZVUsedWidget::FromWindow(window);
    switch (message) {
    case WM_ERASEBKGND:
        EraseBackground(window, reinterpret_cast<HDC>(wParam), widget);
        // Nonzero tells Windows the erasing is done.
        return 1;
    case WM_PAINT:
        Paint(window, widget);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterDisplayableObjectClass(HINSTANCE module) {
    WNDCLASSA windowClass{};
    if (::GetClassInfoA(module, kClassName, &windowClass))
        return;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DisplayableObjectProc;
    windowClass.hInstance = module;
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassA(&windowClass);
}
