// The dialogs that the main frame's commands open modally (Preferences, the new-resource wizard,
// Save As) open centred over the frame and leave its menu bar, tool bar and class view in sight
// and drawn while they are up.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CProjBar.h"
#include "IBAppResource.h"
#include "WindowPicture.h"
#include "WindowScript.h"

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

struct FrameDialog {
    const char* name;
    UINT command;
    const char* caption;
};

// GoogleTest allows only letters, digits and underscores in a test name and no duplicates, so each
// name here is one unspaced word.
const FrameDialog kFrameDialogs[] = {
    {"Preferences", ID_PREFERENCES, "Preferences"},
    {"NewResourceWizard", ID_FILE_NEW_RESOURCE, "New resource file - Step 1"},
    {"SaveAs", ID_FILE_SAVE_AS_RESOURCE, "Save ZV Resource file As"},
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const FrameDialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND ToolBarOf(HWND frame) {
    return ::FindWindowExA(::GetDlgItem(frame, AFX_IDW_DOCKBAR_TOP), nullptr, "ToolbarWindow32", nullptr);
}

// What the user sees of the frame while the dialog is up, taken from inside its modal loop.
struct FrameWhileShown {
    // The rectangles are in screen coordinates, so they can be compared with one another; one that
    // Look cannot fill stays empty.
    RECT dialog{};
    RECT frame{};
    RECT menuItem{};
    RECT toolButton{};
    RECT treeItem{};
    zvtest::WindowPixels pixels;
    bool read = false;
};

class FrameDialogsPlacementTest : public BuilderAppTest, public ::testing::WithParamInterface<FrameDialog> {
protected:
    void SetUp() override {
        BuilderAppTest::SetUp();
        ASSERT_TRUE(started_);
        ASSERT_NE(nullptr,
                  app_->OpenDocumentFile(WriteResourceFile("shop", {{"CUSTOMER", 1, "Customer"}}).c_str()));
        // Asks for a frame from (40, 40) to (900, 680), whose centre is (470, 360), with room
        // around a dialog.
        Frame()->MoveWindow(40, 40, 860, 640);
        Pump();
    }

    void Look(HWND dialog, FrameWhileShown& seen) const {
        HWND frame = Frame()->GetSafeHwnd();
        ::GetWindowRect(dialog, &seen.dialog);
        ::GetWindowRect(frame, &seen.frame);
        MENUBARINFO bar{sizeof(bar)};
        // Item 1 is the first entry of the menu bar; 0 would give the whole bar.
        if (::GetMenuBarInfo(frame, OBJID_MENU, 1, &bar))
            seen.menuItem = bar.rcBar;
        HWND tools = ToolBarOf(frame);
        RECT button{};
        if (tools && ::SendMessageA(tools, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button)))
            seen.toolButton = zvtest::ScreenRect(tools, button);
        RECT item{};
        // TRUE asks for the rectangle of the item's text alone, in the tree's client coordinates,
        // hence the conversion to the screen.
        if (HTREEITEM root = g_pClassView->GetRootItem())
            if (g_pClassView->GetItemRect(root, &item, TRUE))
                seen.treeItem = zvtest::ScreenRect(g_pClassView->GetSafeHwnd(), item);
        seen.read = seen.pixels.Read(frame);
    }
};

TEST_P(FrameDialogsPlacementTest, OpensCentredOverTheFrameWhichStaysDrawn) {
    ASSERT_NE(nullptr, g_pClassView);
    FrameWhileShown seen;
    // The script must be set up before the command is sent, because SendMessage does not return
    // until the modal dialog has closed. Its Cancel is posted, so the script can return before the
    // dialog handles it.
    WindowScript look(GetParam().caption, [&](HWND dialog) {
        Look(dialog, seen);
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });

    Frame()->SendMessage(WM_COMMAND, GetParam().command);

    // Had the script not run, both rectangles would be zero, their centres would agree and the two
    // centring checks would pass.
    ASSERT_TRUE(look.Ran());
    const POINT dialogCentre = Centre(seen.dialog);
    const POINT frameCentre = Centre(seen.frame);
    // Halving whole pixels already loses some: a dialog from 269 to 670 has its centre at 469, one
    // off a frame centred at 470.
    EXPECT_LE(std::abs(dialogCentre.x - frameCentre.x), 3) << "dialog left " << seen.dialog.left;
    EXPECT_LE(std::abs(dialogCentre.y - frameCentre.y), 3) << "dialog top " << seen.dialog.top;
    ASSERT_TRUE(seen.read);
    const struct {
        const char* part;
        RECT rect;
    } parts[] = {{"menu bar", seen.menuItem}, {"tool bar", seen.toolButton}, {"class view", seen.treeItem}};
    for (const auto& part : parts) {
        RECT covered{};
        EXPECT_FALSE(::IsRectEmpty(&part.rect)) << part.part;
        // IntersectRect also returns FALSE for an empty rectangle, so this means something only
        // together with the check above it.
        EXPECT_FALSE(::IntersectRect(&covered, &part.rect, &seen.dialog)) << part.part << " under the dialog";
        // An area that was erased but not painted again has a single colour.
        EXPECT_GT(seen.pixels.Colours(part.rect), 1) << part.part << " blank";
    }
}

INSTANTIATE_TEST_SUITE_P(FrameCommands, FrameDialogsPlacementTest, ::testing::ValuesIn(kFrameDialogs),
                         [](const ::testing::TestParamInfo<FrameDialog>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
