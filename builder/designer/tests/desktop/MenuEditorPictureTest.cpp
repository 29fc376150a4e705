// The menu strip in a form editor window of an MDI frame: the design surface below it, whatever
// rows it takes, its text in the system's menu font, and build/pictures/builder/menu-editor.png, the
// editor with a submenu open, for a person to look at.
#include "MenuEditorFixture.h"

#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CrossProcessLock.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

#include <vector>

using designertest::EntryCaptioned;
using designertest::Pump;

namespace {

void PumpAWhile() {
    for (int round = 0; round < 20; ++round) {
        Pump();
        ::Sleep(25);
    }
}

// A frame of the framework's own holding one form editor window; both delete themselves.
class EditorFrame {
public:
    explicit EditorFrame(CZVDefaultWidget& form) {
        frame = new CMDIFrameWnd;
        frame->Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1)),
                      "Zorvel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 760, 520));
        // Other tests' windows that cover the frame keep it from being painted there and would
        // show in its picture.
        ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        editor = new CFormEditWnd(nullptr, &form);
        editor->Create(AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                       "Customer", WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                       CRect(10, 10, 560, 380), frame);
        form.CreateChildWindows(form.GetWindow());
        editor->ShowWindow(SW_SHOW);
        editor->MDIActivate();
        PumpAWhile();
    }
    ~EditorFrame() { frame->DestroyWindow(); }

    // The surface's rectangle in the editor's client area.
    CRect SurfaceRect() const {
        CRect surface;
        editor->GetSurface()->GetWindowRect(&surface);
        editor->ScreenToClient(&surface);
        return surface;
    }

    CMDIFrameWnd* frame;
    CFormEditWnd* editor;
};

// File (Open, Save, a separator, Close checked, Print greyed) and nine more, which take more room
// than the form's widgets leave the window at its narrowest.
void WriteMenu(stobject* menu) {
    CDataItem root(menu);
    CDataItem* file = root.AddItem(CDataItem::kPopup, "&File");
    file->AddItem(0, "&Open");
    file->AddItem(0, "&Save");
    file->AddItem(CDataItem::kSeparator, "");
    file->AddItem(CDataItem::kChecked, "&Close");
    file->AddItem(CDataItem::kGreyed | CDataItem::kPopup, "&Print");
    file->AddSeparator();
    for (const char* caption :
         {"&Edit", "&View", "&Insert", "F&ormat", "&Tools", "&Accounts", "&Reports", "&Window", "&Help"})
        root.AddItem(0, caption);
    root.AddSeparator();
}

// The desktop's menu font stored as the system stores it, its record as it lies in memory; the
// user's own value is put back afterwards.
class StoredMenuFont {
public:
    explicit StoredMenuFont(const LOGFONTW& font) {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                          nullptr);
        DWORD size = 0;
        if (::RegQueryValueExA(key_, "MenuFont", nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            saved_.resize(size);
            had_ =
                ::RegQueryValueExA(key_, "MenuFont", nullptr, &type_, saved_.data(), &size) == ERROR_SUCCESS;
        }
        ::RegSetValueExA(key_, "MenuFont", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&font), sizeof font);
    }
    ~StoredMenuFont() {
        if (had_)
            ::RegSetValueExA(key_, "MenuFont", 0, type_, saved_.data(), static_cast<DWORD>(saved_.size()));
        else
            ::RegDeleteValueA(key_, "MenuFont");
        ::RegCloseKey(key_);
    }

private:
    static constexpr const char* kMetricsKey = "Control Panel\\Desktop\\WindowMetrics";
    zvtest::CrossProcessLock lock_{"MenuFont"};
    HKEY key_ = nullptr;
    bool had_ = false;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> saved_;
};

// The rows of the area that hold a pixel of the colour.
int InkRows(HDC dc, const CRect& area, COLORREF ink) {
    int rows = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (::GetPixel(dc, x, y) == ink) {
                ++rows;
                break;
            }
    return rows;
}

// The height of the text's ink when drawn in the font on the background.
int InkHeight(HFONT font, const char* text, COLORREF ink, COLORREF background) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 200, 80);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    CRect area(0, 0, 200, 80);
    HBRUSH brush = ::CreateSolidBrush(background);
    ::FillRect(dc, &area, brush);
    ::DeleteObject(brush);
    ::SetTextColor(dc, ink);
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutA(dc, 4, 4, text, lstrlenA(text));
    const int rows = InkRows(dc, area, ink);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return rows;
}

} // namespace

// The strip's entries are written in the font the desktop keeps for menus, as the system's own
// menus are, read from the record the system stores.
TEST(MenuEditorPicture, TheStripWritesItsEntriesInTheDesktopsMenuFont) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW menuFont = metrics.lfMenuFont;
    // Larger than any fallback, so that a strip in another font cannot match it by chance.
    menuFont.lfHeight = -20;
    StoredMenuFont stored(menuFont);
    designertest::MenuEditorForm menus;
    CDataItem root(menus.menu);
    root.AddItem(0, "Wide");
    root.AddSeparator();
    EditorFrame window(menus.form.Form());
    CMenuBar* strip = window.editor->GetMenuBar();
    ASSERT_NE(nullptr, strip);

    HFONT expected = ::CreateFontIndirectW(&menuFont);
    const MenuMetrics& shown = CMenuBar::Metrics();
    const int expectedRows = InkHeight(expected, "Wide", shown.menuTextColour, shown.menuColour);
    ::DeleteObject(expected);
    // Read from the window's own picture inside the entry.
    CEntryItem* entry = EntryCaptioned(strip->GetBarPopup(), "Wide");
    ASSERT_NE(nullptr, entry);
    CRect area(CPoint(0, 0), entry->GetSize());
    entry->ClientToScreen(&area);
    area.DeflateRect(1, 1);
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(window.frame->GetSafeHwnd()));
    int stripRows = 0;
    for (int y = area.top; y < area.bottom; ++y)
        stripRows += picture.Count(CRect(area.left, y, area.right, y + 1), shown.menuTextColour) > 0;
    EXPECT_GT(expectedRows, 10);
    EXPECT_EQ(expectedRows, stripRows) << "the strip's text is as high as the menu font's";
}

TEST(MenuEditorPicture, TheEditorWindowKeepsItsSurfaceBelowTheStripAndIsPhotographed) {
    designertest::MenuEditorForm menus;
    WriteMenu(menus.menu);
    designertest::DesignerForm& form = menus.form;
    form.Place(zvkind::Label, {110, 20, 60, 20}, "Name:");
    form.Place(zvkind::EditStr, {170, 16, 110, 24}, "Ada Lovelace");
    form.Place(zvkind::Checkbox, {170, 52, 110, 22}, "VIP");
    form.Place(zvkind::Button, {170, 90, 90, 26}, "&Save");
    EditorFrame window(form.Form());
    CMenuBar* strip = window.editor->GetMenuBar();
    ASSERT_NE(nullptr, strip) << "a form with a menu gets its strip";
    const int oneRow = strip->GetBarHeight();
    EXPECT_EQ(oneRow, window.SurfaceRect().top);

    CRect frame;
    window.editor->GetWindowRect(&frame);
    window.editor->GetParent()->ScreenToClient(&frame);
    window.editor->MoveWindow(frame.left, frame.top, 70, frame.Height());
    PumpAWhile();
    EXPECT_GT(strip->GetBarHeight(), oneRow) << "a window at its narrowest wraps the bar";
    EXPECT_EQ(strip->GetBarHeight(), window.SurfaceRect().top);
    window.editor->MoveWindow(frame.left, frame.top, frame.Width(), frame.Height());
    PumpAWhile();
    EXPECT_EQ(oneRow, strip->GetBarHeight());

    // A caption that no longer fits makes a second row: the window grows by it and the surface
    // keeps its height.
    const int surfaceHeight = window.SurfaceRect().Height();
    CPopUpItem* bar = strip->GetBarPopup();
    bar->Select(EntryCaptioned(bar, "&Reports"), false);
    strip->GetSelectedItem()->SetCaption(
        "&Reports of every account of every customer, month by month and year by year");
    strip->UpdateSelectedEntry();
    PumpAWhile();
    const int grown = strip->GetBarHeight() - oneRow;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(strip->GetBarHeight(), window.SurfaceRect().top);
    EXPECT_EQ(surfaceHeight, window.SurfaceRect().Height());
    CRect taller;
    window.editor->GetWindowRect(&taller);
    EXPECT_EQ(frame.Height() + grown, taller.Height());
    strip->GetSelectedItem()->SetCaption("&Reports");
    strip->UpdateSelectedEntry();
    PumpAWhile();
    EXPECT_EQ(oneRow, strip->GetBarHeight());
    EXPECT_EQ(surfaceHeight, window.SurfaceRect().Height());

    bar->Select(EntryCaptioned(bar, "&File"), true);
    ASSERT_NE(nullptr, bar->GetChild());
    bar->GetChild()->Select(EntryCaptioned(bar->GetChild(), "&Save"), true);
    EXPECT_STREQ("&Save", strip->GetSelectedItem()->GetCaption());
    EXPECT_EQ(bar->GetChild()->GetRect().top, 4 + CMenuBar::Metrics().textHeight + 1)
        << "the submenu hangs below its entry";
    // On a busy desktop the strip and the widgets repaint only after the submenu has opened.
    PumpAWhile();
    EXPECT_TRUE(designertest::PhotographWindow(window.frame->GetSafeHwnd(), "menu-editor.png"));
}
