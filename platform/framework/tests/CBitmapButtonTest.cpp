// Bitmap buttons: the bitmaps named after the caption, the one drawn for each state, and the
// button's size. The bitmaps live in a resource module the test writes for itself.
#include "Framework.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A copy of a small module of the system with solid-coloured bitmaps added under the given names,
// loaded as data and made the framework's resource module while it lives.
class BitmapModule {
public:
    struct Bitmap {
        const char* name;
        COLORREF colour;
    };
    static const int kWidth = 12;
    static const int kHeight = 10;

    // A failing copy, update or load leaves m_module null, which the fixture's SetUp reports
    // through Loaded(). The update has to be ended before the load, because only then are the new
    // bitmaps written to the file.
    explicit BitmapModule(const std::vector<Bitmap>& bitmaps) {
        char system[MAX_PATH] = "";
        ::GetSystemDirectoryA(system, sizeof(system));
        const std::string path = m_scratch.File("bitmaps.dll");
        if (!::CopyFileA((std::string(system) + "\\version.dll").c_str(), path.c_str(), FALSE))
            return;
        HANDLE update = ::BeginUpdateResourceA(path.c_str(), FALSE);
        if (!update)
            return;
        for (const Bitmap& bitmap : bitmaps) {
            std::vector<BYTE> data = Packed(bitmap.colour);
            ::UpdateResourceA(update, RT_BITMAP, bitmap.name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                              data.data(), static_cast<DWORD>(data.size()));
        }
        if (!::EndUpdateResourceA(update, FALSE))
            return;
        m_module = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (m_module)
            AfxSetResourceHandle(m_module);
    }
    ~BitmapModule() {
        if (!m_module)
            return;
        // The former module becomes current again before the library is freed, so the framework is
        // not left with the handle of an unloaded module.
        AfxSetResourceHandle(m_saved);
        ::FreeLibrary(m_module);
    }
    BitmapModule(const BitmapModule&) = delete;
    BitmapModule& operator=(const BitmapModule&) = delete;
    bool Loaded() const { return m_module != nullptr; }

private:
    // A bitmap resource: the header and 24-bit rows, each padded to 4 bytes, bottom-up.
    static std::vector<BYTE> Packed(COLORREF colour) {
        // Rounds the bytes of a row up to a multiple of 4: 12 * 3 = 36 stays 36, while a width of
        // 11 would give 33 and also become 36.
        const int stride = (kWidth * 3 + 3) & ~3;
        BITMAPINFOHEADER header{sizeof(header), kWidth, kHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        // An RT_BITMAP resource begins with the info header; the file header of a .bmp file is
        // left out.
        std::vector<BYTE> data(sizeof(header) + static_cast<size_t>(stride * kHeight), 0);
        memcpy(data.data(), &header, sizeof(header));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                BYTE* pixel = &data[sizeof(header) + static_cast<size_t>(y * stride + x * 3)];
                // Pixels are stored blue, green, red, the reverse of the order in RGB().
                pixel[0] = GetBValue(colour), pixel[1] = GetGValue(colour), pixel[2] = GetRValue(colour);
            }
        return data;
    }

    zvtest::ScratchFolder m_scratch;
    // Initialised before the constructor's body runs, so it holds the module that was current
    // before the switch.
    HINSTANCE m_saved = AfxGetResourceHandle();
    HMODULE m_module = nullptr;
};

// The four colours differ, so one drawn pixel tells which bitmap was used.
const COLORREF kUp = RGB(200, 0, 0), kDown = RGB(0, 200, 0), kFocus = RGB(0, 0, 200),
               kDisabled = RGB(90, 90, 90);

class BitmapButton : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_module.Loaded());
        ASSERT_TRUE(
            m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    }
    // A plain push button as a dialog template would make it.
    HWND PushButton(LPCSTR caption, int id) {
        // At 60 by 20 the button differs from the 12 by 10 bitmaps, so the size check after
        // AutoLoad passes only if the button was resized.
        return ::CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 60, 20,
                                 m_parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                                 nullptr);
    }
    // The colour the button draws in the given state.
    static COLORREF Drawn(CBitmapButton& button, UINT state) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CClientDC screen(nullptr);
        CBitmap target;
        // Made to match the screen: a new memory DC holds a monochrome bitmap, and a target made
        // to match that would lose the colours.
        target.CreateCompatibleBitmap(&screen, BitmapModule::kWidth, BitmapModule::kHeight);
        dc.SelectObject(&target);
        // Filled in by hand so that DrawItem can be called directly with any state, without
        // waiting for the parent to receive WM_DRAWITEM.
        DRAWITEMSTRUCT item{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, state, button, dc, {0, 0, 12, 10}, 0};
        button.DrawItem(&item);
        return dc.GetPixel(5, 5);
    }
    // Each name is a caption followed by U, D, F or X. UP has all four, S has only the U bitmap,
    // and UN has none, which the fallback and failure tests depend on.
    BitmapModule m_module{{{"UPU", kUp}, {"UPD", kDown}, {"UPF", kFocus}, {"UPX", kDisabled}, {"SU", kUp}}};
    CWnd m_parent;
};

TEST_F(BitmapButton, AutoLoadTakesTheCaptionsFourBitmapsAndDrawsOnePerState) {
    PushButton("UP", 1006);
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(1006, &m_parent));
    // The button object must now be the permanent wrapper of the existing window, which AutoLoad
    // attached to it by its id.
    EXPECT_EQ(&button, CWnd::FromHandlePermanent(::GetDlgItem(m_parent, 1006)));
    EXPECT_EQ(static_cast<UINT>(BS_OWNERDRAW), button.GetButtonStyle());
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(CSize(BitmapModule::kWidth, BitmapModule::kHeight), rect.Size());
    // The second case sets two state bits at once: a button both pressed and focused has to show
    // the down bitmap, not the focus one.
    const struct {
        UINT state;
        COLORREF colour;
    } cases[] = {{0, kUp}, {ODS_SELECTED | ODS_FOCUS, kDown}, {ODS_FOCUS, kFocus}, {ODS_DISABLED, kDisabled}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(c.colour, Drawn(button, c.state));
    }
}

TEST_F(BitmapButton, MissingStateBitmapsFallBackToTheUpOne) {
    PushButton("S", 1002);
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(1002, &m_parent));
    // Only SU exists for this caption, so the three other states have no bitmap of their own.
    for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED), static_cast<UINT>(ODS_FOCUS),
                       static_cast<UINT>(ODS_DISABLED)}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(kUp, Drawn(button, state));
    }
}

TEST_F(BitmapButton, AutoLoadFailsWithoutTheUpBitmapOrTheButton) {
    // This button exists but has no UNU bitmap; the second half asks for id 1999, which no window
    // in the parent has.
    PushButton("UN", 1003);
    CBitmapButton noBitmap;
    EXPECT_FALSE(noBitmap.AutoLoad(1003, &m_parent));
    CBitmapButton noButton;
    EXPECT_FALSE(noButton.AutoLoad(1999, &m_parent));
}

} // namespace
