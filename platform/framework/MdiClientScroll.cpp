/*
 * Subclasses an MDI client window so that its scroll bar styles are put back when it recalculates
 * its children's reach. KeepMdiClientScrollBars stores the wanted bars and the previous window
 * procedure as window properties, then installs ScrollKeepingProc, which looks both up and
 * forwards messages to the stored procedure. While a scroll message is being forwarded a third
 * property is set, which IsMdiClientScrolling reads. WM_NCDESTROY puts the old procedure back and
 * removes the two stored values.
 */
#include "MdiClientScroll.h"

namespace {

// The message with which the client works out how far its children reach.
constexpr UINT kCalcChildScroll = 0x003F;
constexpr DWORD kScrollStyles = WS_HSCROLL | WS_VSCROLL;
const char kClientProcedure[] = "ZvMdiClientProc";
const char kClientBars[] = "ZvMdiClientBars";
const char kClientScrolling[] = "ZvMdiClientScrolling";

bool ScrollsChildren(UINT message) {
    return message == WM_HSCROLL || message == WM_VSCROLL || message == WM_MOUSEWHEEL ||
           message == WM_MOUSEHWHEEL;
}

LRESULT CALLBACK ScrollKeepingProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    auto original = reinterpret_cast<WNDPROC>(::GetPropA(client, kClientProcedure));
    if (!original)
        return ::DefWindowProcA(client, message, wParam, lParam);
    if (message == kCalcChildScroll) {
        const auto bars = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(::GetPropA(client, kClientBars)));
        const DWORD style = static_cast<DWORD>(::GetWindowLongA(client, GWL_STYLE));
        // Nothing needs restoring while all wanted bits are present. If both bars are wanted and
        // only WS_VSCROLL is left, the test fails and both are set before the client calculates.
        if ((style & bars) == bars)
            return ::CallWindowProcA(original, client, message, wParam, lParam);
        ::SetWindowLongA(client, GWL_STYLE, static_cast<LONG>(style | bars));
        const LRESULT result = ::CallWindowProcA(original, client, message, wParam, lParam);
        // A bar given back here and kept by the client takes its room from the children's area.
        ::SetWindowPos(client, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return result;
    } else if (ScrollsChildren(message)) {
        ::SetPropA(client, kClientScrolling, reinterpret_cast<HANDLE>(1));
        // Code that runs inside this call, such as a child's move handling, sees the mark through
        // IsMdiClientScrolling.
        const LRESULT result = ::CallWindowProcA(original, client, message, wParam, lParam);
        ::RemovePropA(client, kClientScrolling);
        return result;
    } else if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        ::RemovePropA(client, kClientProcedure);
        ::RemovePropA(client, kClientBars);
    }
    return ::CallWindowProcA(original, client, message, wParam, lParam);
}

} // namespace

void KeepMdiClientScrollBars(HWND client, DWORD style) {
    const DWORD bars = style & kScrollStyles;
    // A second call for the same client must do nothing: it would store ScrollKeepingProc as its
    // own original, which would then call itself without end.
    if (!client || !bars || ::GetPropA(client, kClientProcedure))
        return;
    ::SetPropA(client, kClientBars, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(bars)));
    ::SetPropA(client, kClientProcedure, reinterpret_cast<HANDLE>(::GetWindowLongPtrA(client, GWLP_WNDPROC)));
    ::SetWindowLongPtrA(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ScrollKeepingProc));
    // Worked out once now, so that children made before the first change of the client are reached.
    ::PostMessageA(client, kCalcChildScroll, 0, 0);
}

bool IsMdiClientScrolling(HWND client) {
    return client && ::GetPropA(client, kClientScrolling) != nullptr;
}
