// Push buttons.
#include "CZVRT_ButtonControl.h"

#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "GuardedEntries.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"
#include "HostText.h"

using namespace zvid;

// Draws and runs push buttons. GetProperties settles whether the button answers Escape, whether it
// is the default and whether the widget paints it, and ApplyStyleBindings later lets bound
// expressions change the style bits without undoing that last choice. A click reaches OnCommand,
// which runs the program's action; OnKeyDown sends Enter along the same route through the parent
// window. For an owner-drawn button OnDrawItem paints the border and background, then DrawTitle
// the text, laid out by TextFormat from the same style bits.
ZVRT_REGISTER_WIDGET(zvkind::Button, CZVRT_ButtonControl);

namespace {

// The low four bits hold one type code, not separate flags. BS_OWNERDRAW is 0xB, which contains
// both the 0x8 bit and BS_DEFPUSHBUTTON (0x1).
constexpr DWORD kButtonTypeMask = 0xF;
constexpr DWORD kColouredBit = 0x8;
constexpr DWORD kVerticalMask = 0xC00;
constexpr DWORD kHorizontalMask = 0x300;
constexpr DWORD kVerticalBits[3] = {BS_TOP, BS_VCENTER, BS_BOTTOM};
constexpr DWORD kHorizontalBits[3] = {BS_LEFT, BS_CENTER, BS_RIGHT};

// The alignments are compared as whole masked values because the centre styles are both bits
// together: BS_VCENTER is 0xC00, BS_TOP 0x400 and BS_BOTTOM 0x800. With neither bit set the text
// is centred in that direction.
UINT TextFormat(DWORD style) {
    UINT format = DT_NOCLIP;
    if (!(style & BS_MULTILINE))
        format |= DT_SINGLELINE;
    DWORD vertical = style & kVerticalMask;
    format |= vertical == BS_TOP ? DT_TOP : vertical == BS_BOTTOM ? DT_BOTTOM : DT_VCENTER;
    DWORD horizontal = style & kHorizontalMask;
    format |= horizontal == BS_LEFT ? DT_LEFT : horizontal == BS_RIGHT ? DT_RIGHT : DT_CENTER;
    return format;
}

// The right and bottom of a RECT lie just outside it, hence the -1: a rectangle from 0 to 100 has
// its last column at 99. The fifth point closes the outline.
void DrawFrame(HDC dc, const RECT& rect) {
    POINT edges[] = {{rect.left, rect.top},
                     {rect.right - 1, rect.top},
                     {rect.right - 1, rect.bottom - 1},
                     {rect.left, rect.bottom - 1},
                     {rect.left, rect.top}};
    Polyline(dc, edges, 5);
}

} // namespace

CZVRT_AbstractWidget* CZVRT_ButtonControl::Clone() {
    auto* button = new CZVRT_ButtonControl;
    button->className_ = "Button";
    return button;
}

bool CZVRT_ButtonControl::IsCancelButton(CZVRT_AbstractWidget* widget) {
    auto* button = dynamic_cast<CZVRT_ButtonControl*>(widget);
    return button && button->InvokesOnEscape();
}

bool CZVRT_ButtonControl::GetProperties() {
    if (!CZVRT_StaticControl::GetProperties())
        return false;
    invokeOnEscape_ = GetBool({Properties, ButtonGroup, InvokeOnEscape});
    // A bound expression takes precedence over the fixed property read above.
    if (stobject* bound = Binding(bindings_, binding::EnvokeOnEscape)) {
        invokeOnEscape_ = zvrt_get_boolean(object_, bound);
        if (zvrt_exception_pending())
            ReportException("Set Invoke On Escape Exception");
    }
    // Must be read before the type code is replaced: BS_OWNERDRAW contains the BS_DEFPUSHBUTTON
    // bit, so afterwards every coloured button would look like the default one.
    default_ = (style_ & BS_DEFPUSHBUTTON) != 0;
    if (style_ & kColouredBit) {
        style_ = (style_ & ~kButtonTypeMask) | BS_OWNERDRAW;
        ownerDrawn_ = true;
        if (!brush_)
            brush_ = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    }
    return true;
}

// Claims only the press of Enter, not its release; OnKeyDown turns it into the click.
bool CZVRT_ButtonControl::TakesKey(const MSG& key) {
    return key.message == WM_KEYDOWN && key.wParam == VK_RETURN;
}

// Pressed as by the space bar: the container gets the button's click.
void CZVRT_ButtonControl::OnKeyDown(WPARAM key, LPARAM) {
    if (key == VK_RETURN)
        SendMessageA(::GetParent(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window_), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window_));
}

// An owner-drawn button stays one: its type code is not a set of flags to refresh.
void CZVRT_ButtonControl::ApplyStyleBindings(stobject* bindings) {
    CZVRT_StaticControl::ApplyStyleBindings(bindings);
    const char* failure = "Set Style Exception";
    BindStyleBit(bindings, binding::MultiLine, style_, BS_MULTILINE, failure);
    BindStyleBit(bindings, binding::Colored, style_, kColouredBit, failure);
    BindStyleBit(bindings, binding::EnvokeOnEnter, style_, BS_DEFPUSHBUTTON, failure);
    BindAlignment(bindings, binding::VAlignment, kVerticalMask, kVerticalBits,
                  "Set Vertical alignment Exception");
    BindAlignment(bindings, binding::TextAlignment, kHorizontalMask, kHorizontalBits,
                  "Set Horizontal alignment Exception");
    // The bindings above work on single bits of the type code. Taking 0x8 out of 0xB, for
    // instance, would leave 0x3, the code of an automatic check box, so the whole code is put
    // back.
    if (ownerDrawn_)
        style_ = (style_ & ~kButtonTypeMask) | BS_OWNERDRAW;
}

// 1, 2 and 3 pick the first, second and third alignment; any other value leaves the bits clear.
void CZVRT_ButtonControl::BindAlignment(stobject* bindings, int bindingId, DWORD mask, const DWORD (&bits)[3],
                                        const char* failure) {
    int value = 0;
    // Without a value the alignment already in the style stays.
    if (!BindInt(bindings, bindingId, value, failure))
        return;
    style_ &= ~mask;
    // Value 2 for the text alignment picks kHorizontalBits[1], BS_CENTER. With 0 the bits stay
    // clear, which TextFormat draws centred.
    if (value >= 1 && value <= 3)
        style_ |= bits[value - 1];
}

LRESULT CZVRT_ButtonControl::OnCommand(WPARAM, HWND) {
    stobject* action = ItemAt({Action});
    if (!action)
        return 0;
    RunAction(action);
    AfterValueStored();
    return 0;
}

// Works inwards, shrinking one rectangle from step to step. An unfocused button of 100 by 30 loses
// 2, 1 and 2 pixels a side, so its title gets (5, 5) to (95, 25); the focus frame takes one more
// pixel a side.
void CZVRT_ButtonControl::OnDrawItem(int, DRAWITEMSTRUCT* data) {
    HDC dc = data->hDC;
    RECT rect = data->rcItem;
    bool focused = (data->itemState & ODS_FOCUS) != 0;
    bool pressed = (data->itemState & ODS_SELECTED) != 0;
    if (focused) {
        DrawFrame(dc, rect);
        InflateRect(&rect, -1, -1);
    }
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, pressed ? BF_RECT | BF_FLAT : BF_RECT);
    InflateRect(&rect, -2, -2);
    if (brush_)
        FillRect(dc, &rect, brush_);
    InflateRect(&rect, -1, -1);
    if (focused)
        DrawFocusRect(dc, &rect);
    InflateRect(&rect, -2, -2);
    // Only the left and top move, so a left-aligned title shifts by 2 pixels and a centred one by
    // 1.
    if (pressed) {
        rect.left += 2;
        rect.top += 2;
    }
    GetTitle();
    DrawTitle(dc, rect, TextFormat(style_), (data->itemState & ODS_DISABLED) != 0);
}

// A disabled title is engraved: a white copy two pixels off, the grey text over it.
void CZVRT_ButtonControl::DrawTitle(HDC dc, RECT rect, UINT format, bool disabled) {
    const std::wstring title = zvrt_wide_of_host(title_);
    if (!disabled) {
        DrawTextW(dc, title.c_str(), -1, &rect, format);
        return;
    }
    RECT engraved = rect;
    engraved.left += 2;
    engraved.top += 2;
    COLORREF previous = SetTextColor(dc, RGB(255, 255, 255));
    DrawTextW(dc, title.c_str(), -1, &engraved, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, title.c_str(), -1, &rect, format);
    // The device context belongs to the caller of the drawing and gets its text colour back.
    SetTextColor(dc, previous);
}
