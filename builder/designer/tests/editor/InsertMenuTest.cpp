// The insert menu that a rubber band drawn on the empty surface opens: each of its six entries
// places its widget of the widget library at the band's rectangle, as drawn, and the saved file
// keeps it there.
#include "EditorAppFixture.h"

#include "AfxIds.h"
#include "CFormPanelWnd.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "PopupMenuFixture.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class InsertMenuTest : public EditorAppTest {
protected:
    // A press on the surface at the band's top-left corner, a move to its bottom-right corner and
    // the release there, queued for the loop that tracks the band; the menu it opens is answered
    // by the script.
    void DrawBand(const CRect& band, designertest::PopupMenuScript& script) {
        HWND surface = form->FindFormWindow()->GetSurface()->GetSafeHwnd();
        const LPARAM end = MAKELPARAM(band.right, band.bottom);
        script.OpenBy([&] {
            ::PostMessageA(surface, WM_MOUSEMOVE, MK_LBUTTON, end);
            ::PostMessageA(surface, WM_LBUTTONUP, 0, end);
            ::SendMessageA(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(band.left, band.top));
            Pump();
        });
    }
};

// Left, top, right and bottom of an item's rectangle.
CRect StoredRect(stobject* item) {
    auto side = [item](int sign) {
        return PropertyServer::GetPropIntDef(PropertyServer::GetProp2(item, zvid::Size, sign), -1);
    };
    return CRect(side(zvid::X), side(zvid::Y), side(zvid::X) + side(zvid::Width),
                 side(zvid::Y) + side(zvid::Height));
}

TEST_F(InsertMenuTest, EveryEntryPlacesItsWidgetAtTheRubberBandsRectangle) {
    struct Case {
        const char* entry;
        UINT command;
        int libraryNumber;
        CRect band;
    } cases[] = {
        {"Label", ID_ADD_LABEL, 2, {10, 10, 130, 50}},
        {"Groupbox", ID_ADD_GROUPBOX, 3, {150, 10, 234, 36}},
        {"Panel", ID_ADD_PANEL, 4, {250, 10, 400, 90}},
        {"Tabs", ID_ADD_TABS, 5, {10, 100, 210, 220}},
        {"Date Time", ID_ADD_DATE_TIME, 6, {230, 100, 350, 126}},
        {"Splitted window", ID_ADD_SPLITTED_WINDOW, 8, {380, 100, 540, 200}},
    };
    ASSERT_NE(nullptr, OpenCustomerFile([](zvtest::Widget) {}, {0, 0, 600, 400}));
    form->Open();
    Pump();
    ASSERT_NE(nullptr, form->FindFormWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        designertest::PopupMenuScript script(c.command);
        DrawBand(c.band, script);
        ASSERT_TRUE(script.Chosen());
        ASSERT_FALSE(form->GetChildren().empty());
        CZVUsedWidget* placed = form->GetChildren().back();
        EXPECT_EQ(c.libraryNumber, placed->GetDefinition()->GetNumber());
        EXPECT_EQ(c.band, placed->GetRect());
        RECT window;
        ::GetWindowRect(placed->GetWindow(), &window);
        EXPECT_EQ(c.band.Size(), CRect(window).Size()) << "its window shows it so";
    }

    Command(ID_FILE_SAVE);
    zvbase* saved = zvf_open_base(document->GetPathName());
    stobject* savedForm = saved ? zvf_get_form(saved, "CUSTOMER", 1) : nullptr;
    stobject* children = savedForm ? PropertyServer::GetProp(savedForm, zvid::Children) : nullptr;
    ASSERT_NE(nullptr, children);
    std::vector<CRect> rects;
    for (int i = 1; i <= zvf_get_children_count(children); ++i)
        rects.push_back(StoredRect(zvf_item_by_position(children, i)));
    zvf_close_base(saved);
    std::vector<CRect> bands;
    for (const Case& c : cases)
        bands.push_back(c.band);
    EXPECT_EQ(bands, rects);
}

} // namespace
