/*
 * Presses, restyles and draws push buttons on a form built from an Account, and checks the results
 * in the live windows and in the account's recorded calls. A test adds its widgets and bindings
 * first and then calls Show, which makes the windows that the helpers work on. Clicks reach the
 * form as the WM_COMMAND a button would send, while drawing is asked of the widget directly and
 * measured in a bitmap. A checkbox bound to a field serves as the witness of whether a press made
 * the form read the account again.
 */
#include "CZVRT_ButtonControl.h"

#include "AccountModel.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

using namespace zvhost;
using zvtest::Literal;

namespace {

// Goes into the Style property. The tests expect a button with it to become BS_OWNERDRAW, whatever
// push button type it is combined with.
constexpr int kColoured = 0x8;

// Hands the form the click notice directly, so no mouse input or message loop is needed. Control
// ids count from 100 in the order the widgets were added, so index 1 is sent as id 101.
void Press(WidgetTestForm& form, int index) {
    HWND button = form.Child(index)->WindowHandle();
    form.HandleMessage(WM_COMMAND, MAKEWPARAM(100 + index, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// Reads the window rather than the item, so it shows the style that was really applied.
DWORD LiveStyle(CZVRT_AbstractWidget& widget) {
    return static_cast<DWORD>(GetWindowLongA(widget.WindowHandle(), GWL_STYLE));
}

// The box around what the button drew in other colours than its face: its title.
RECT DrawnTitle(CZVRT_AbstractWidget& button, UINT state) {
    // The same size as the button in the drawing test, so the title is placed as it would be in
    // the real window.
    const int width = 80, height = 30;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context: a new memory context holds a monochrome bitmap, and one
    // compatible with that would lose the colours compared below.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.hDC = dc;
    draw.rcItem = {0, 0, width, height};
    draw.itemState = state;
    // 100 is the id of the form's first widget.
    button.OnDrawItem(100, &draw);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Starts inside out, so the first differing pixel sets all four sides. If nothing was drawn,
    // left stays 80 and right stays -1, which the caller's check of left against right catches.
    RECT found = {width, height, -1, -1};
    // Three pixels are left out along each side, so that the button's edges do not count as part
    // of the title.
    for (int y = 3; y < height - 3; ++y)
        for (int x = 3; x < width - 3; ++x)
            if (GetPixel(dc, x, y) != face) {
                found.left = std::min<LONG>(found.left, x);
                found.top = std::min<LONG>(found.top, y);
                found.right = std::max<LONG>(found.right, x);
                found.bottom = std::max<LONG>(found.bottom, y);
            }
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

TEST(Button, PressingRunsTheActionAndThenTheChangeListWithARead) {
    Account account;
    zvtest::Widget button = account.Add(zvkind::Button, "Tick");
    button.Bound().Call(Account::Calling("tick"));
    button.Event(zvid::General, zvid::OnChange).Call(Account::Calling("click"));
    zvtest::Widget silent = account.Add(zvkind::Button, "Silent");
    silent.Event(zvid::General, zvid::OnChange).Call(Account::Calling("click"));
    // Without its Action property this button must do nothing when pressed, not even run the
    // change list it still has.
    zvf_delete_property(zvf_get_prop(silent.Item(), zvid::Action));
    account.Add(zvkind::Checkbox).Bind(Account::Field("active", "Z"));
    WidgetTestForm& form = account.Show();
    // Changed after Show, so the checkbox goes on showing the old state until something makes the
    // form read again.
    account.Set("active", MakeBoolean(true));
    // The silent button goes first: the checkbox still being unchecked afterwards proves that this
    // press caused no read.
    Press(form, 1);
    EXPECT_TRUE(account.calls.empty());
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(form.Child(2)->WindowHandle(), BM_GETCHECK, 0, 0));
    Press(form, 0);
    EXPECT_EQ(1, account.ticks);
    EXPECT_EQ(std::vector<std::string>{"click"}, account.calls);
    EXPECT_EQ(BST_CHECKED, SendMessageA(form.Child(2)->WindowHandle(), BM_GETCHECK, 0, 0));
}

TEST(Button, TheCancelAndDefaultSettingsComeFromTheItemAndTheEscapeBinding) {
    Account account;
    account.Set("wide", MakeBoolean(true));
    account.Add(zvkind::Button).SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, true);
    // The item says false and the bound field true. The binding is expected to win.
    account.Add(zvkind::Button)
        .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, false)
        .BindProperty(zvid::binding::EnvokeOnEscape, Account::Field("wide", "Z"))
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, BS_DEFPUSHBUTTON);
    account.Add(zvkind::Button);
    WidgetTestForm& form = account.Show();
    auto& cancel = dynamic_cast<CZVRT_ButtonControl&>(*form.Child(0));
    auto& bound = dynamic_cast<CZVRT_ButtonControl&>(*form.Child(1));
    auto& plain = dynamic_cast<CZVRT_ButtonControl&>(*form.Child(2));
    EXPECT_TRUE(cancel.InvokesOnEscape());
    EXPECT_FALSE(cancel.IsDefault());
    EXPECT_TRUE(bound.InvokesOnEscape());
    EXPECT_TRUE(bound.IsDefault());
    EXPECT_FALSE(plain.InvokesOnEscape());
}

TEST(Button, AlignmentBindingsSetTheirStyleBits) {
    struct Case {
        int vertical, horizontal;
        // The expected alignment bits, for example 1 and 3 give BS_TOP | BS_RIGHT, 0x400 | 0x200 =
        // 0x600.
        DWORD bits;
    } cases[] = {
        {1, 3, BS_TOP | BS_RIGHT},
        {2, 2, BS_VCENTER | BS_CENTER},
        {3, 1, BS_BOTTOM | BS_LEFT},
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertical);
        Account account;
        account.Set("choice", MakeInt(c.vertical));
        account.Set("colour", MakeInt(c.horizontal));
        // The item starts out centred both ways, which sets all four alignment bits. The case 5, 0
        // expects none of them, so a bound value that names no alignment must still clear what the
        // item set.
        account.Add(zvkind::Button)
            .SetInt({zvid::Properties, zvid::Window, zvid::Style}, BS_VCENTER | BS_CENTER)
            .BindProperty(zvid::binding::VAlignment, Account::Field("choice", "I"))
            .BindProperty(zvid::binding::TextAlignment, Account::Field("colour", "I"));
        WidgetTestForm& form = account.Show();
        EXPECT_EQ(c.bits, LiveStyle(*form.Child(0)) & 0xF00);
    }
}

TEST(Button, AColouredButtonIsDrawnByTheWidgetAndStaysSoWhenItsBitsAreRefreshed) {
    Account account;
    account.Set("wide", MakeBoolean(false));
    account.Add(zvkind::Button)
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, kColoured | BS_DEFPUSHBUTTON)
        .BindProperty(zvid::binding::EnvokeOnEnter, Account::Field("wide", "Z"));
    WidgetTestForm& form = account.Show();
    CZVRT_AbstractWidget& button = *form.Child(0);
    // The low four bits hold one button type, not separate flags, so they are compared as a whole:
    // BS_OWNERDRAW replaces BS_DEFPUSHBUTTON and cannot be joined with it.
    EXPECT_EQ(DWORD(BS_OWNERDRAW), LiveStyle(button) & 0xF);
    ASSERT_NE(nullptr, button.Brush());
    LOGBRUSH brush;
    GetObjectA(button.Brush(), sizeof brush, &brush);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), brush.lbColor);
    // The refresh reads the EnvokeOnEnter binding again. Its false must not turn the button back
    // into an ordinary push button, which would end the widget's own drawing.
    form.Refresh(nullptr, false);
    EXPECT_EQ(DWORD(BS_OWNERDRAW), LiveStyle(button) & 0xF);
}

TEST(Button, PressedTitlesMoveTowardsTheBottomRightAndDisabledOnesAreEngraved) {
    struct Case {
        const char* name;
        int alignment; // the same for both directions: 1 top and left, 2 centred
        // How many pixels a pressed title moves each way, and also how far the white copy of a
        // disabled title lies from the grey one.
        int shift;
    } cases[] = {{"top left", 1, 2}, {"centred", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account account;
        account.Set("choice", MakeInt(c.alignment));
        account.Add(zvkind::Button, "H", {10, 10, 80, 30})
            .SetInt({zvid::Properties, zvid::Window, zvid::Style}, kColoured)
            .BindProperty(zvid::binding::VAlignment, Account::Field("choice", "I"))
            .BindProperty(zvid::binding::TextAlignment, Account::Field("choice", "I"));
        CZVRT_AbstractWidget& button = *account.Show().Child(0);
        // One button is drawn in three states, each into a fresh bitmap, so the boxes differ only
        // by what the state changes.
        RECT up = DrawnTitle(button, 0);
        RECT down = DrawnTitle(button, ODS_SELECTED);
        RECT disabled = DrawnTitle(button, ODS_DISABLED);
        ASSERT_LT(up.left, up.right);
        EXPECT_EQ(up.left + c.shift, down.left);
        EXPECT_EQ(up.top + c.shift, down.top);
        // The white copy lies below and right of the grey text.
        EXPECT_EQ(up.left, disabled.left);
        // The box spans both copies, so its left side stays and its right side grows: with a shift
        // of 2, a title ending at 45 ends at 47 when disabled.
        EXPECT_EQ(up.right + c.shift, disabled.right);
    }
}
