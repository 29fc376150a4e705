// What the designer draws while something is dragged onto a form (the drag image on the desktop,
// the drop marker, the trackers' outlines, the rubber band) goes when the drag ends: each kind of
// drag, with the mouse, to each edge of a form whose window stands at the desktop's right edge,
// and over its right border into the frame's MDI area. After each drag the screen over the MDI
// area, outside the form's widgets, shows what a repaint of the whole frame shows there.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormList.h"
#include "CFormPanelWnd.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormFixture.h"
#include "SessionInput.h"
#include "SessionWindows.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <commctrl.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The feature whose forms the forms list shows, dragged from there and from the features tree.
const char kFeature[] = "rating";
// Where the widgets that are moved and resized stand at first.
constexpr itemlayout::Rect kFirstWidget{40, 40, 80, 20};
constexpr itemlayout::Rect kSecondWidget{40, 80, 80, 20};
// The forms list's rows dragged: the progress bar, and the up-down control, whose widget is taller
// than the row. Both lie below the first two, so that the drag's first step up still lies on the
// list, which starts the drag, and not on its header.
constexpr int kListRow = 3;
constexpr int kUpDownRow = 2;
// Room between the form's window and the right edge of the MDI area, which a drag crosses.
constexpr int kRoomOnTheRight = 80;
// Where a rubber band starts: empty surface, away from every edge and widget.
constexpr POINT kBandStart{150, 150};

// Where a drag ends, in the surface's client area: so many halves of its width and height, then
// so many pixels further.
struct Place {
    const char* name;
    int xHalves, xPixels, yHalves, yPixels;
    POINT In(SIZE surface) const {
        return {surface.cx * xHalves / 2 + xPixels, surface.cy * yHalves / 2 + yPixels};
    }
};

const Place kPlaces[] = {
    {"near the right edge", 2, -8, 1, 0},  {"over the right border into the MDI area", 2, 30, 1, 20},
    {"near the bottom edge", 1, 0, 2, -8}, {"near the left edge", 0, 8, 1, -20},
    {"near the top edge", 1, 40, 0, 8},
};

class DragFeedbackTest;

// A kind of drag, to a point of the surface's client area; true when the form shows what such a
// drag does there, so that a drag that never ran cannot pass.
struct DragKind {
    const char* name;
    bool (*drag)(DragFeedbackTest& test, POINT end);
};

void PrintTo(const DragKind& kind, std::ostream* out) {
    *out << kind.name;
}

class DragFeedbackTest : public BuilderAppTest, public ::testing::WithParamInterface<DragKind> {
public:
    HWND Surface() const { return editor_->GetSurface()->GetSafeHwnd(); }
    CZVDefaultWidget* Form() const { return form_; }

    // A rectangle of two pixels around a point of the surface, for the session's drags, which end
    // at the centre of a rectangle.
    static RECT Around(POINT point) { return {point.x - 1, point.y - 1, point.x + 1, point.y + 1}; }
    static CRect RectOf(const itemlayout::Rect& rect) {
        return CRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    }
    static RECT RectOf(CZVUsedWidget* widget) {
        const CRect rect = widget->GetRect();
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    CZVUsedWidget* Captioned(const char* caption) const {
        for (CZVUsedWidget* widget : form_->GetChildren())
            if (widget->GetCaptionText() == caption)
                return widget;
        return nullptr;
    }

    // The feature's item in the form's features tree, which the project bar shows.
    static CClassTree& FeaturesTree() { return *g_pProjBar->GetFeaturesTrees().front(); }
    static RECT FeatureRect() {
        CClassTree& tree = FeaturesTree();
        return session::ItemRect(tree, session::FeatureItem(tree, kFeature));
    }
    // A click on the feature fills the forms list with the widgets that can show it.
    static void ClickFeature() {
        session::ClickCentre(FeaturesTree().GetSafeHwnd(), FeatureRect());
        session::Settle(500);
    }

protected:
    void SetUp() override {
        path_ = scratch_.File("shop.zvf");
        zvtest::ResourceFixture file(0xEFFE, "shop");
        zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer", {0, 0, 360, 240});
        form.Add(zvkind::Checkbox, kFirstWidget, "A");
        form.Add(zvkind::Checkbox, kSecondWidget, "B");
        file.SaveAs(path_);
        BuilderAppTest::SetUp();
        ASSERT_NE(nullptr, OnlyDocument());
        session::PutInFront(Frame()->m_hWnd);
        form_ = OnlyDocument()->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form_->ShowFormWindow();
        session::Settle();
        editor_ = form_->FindFormWindow();
        ASSERT_NE(nullptr, editor_);
        PutAtTheDesktopsRightEdge();
    }
    void TearDown() override {
        if (Frame())
            session::LetGoOfFront(Frame()->m_hWnd);
        BuilderAppTest::TearDown();
    }
    std::vector<std::string> Arguments() const override { return {path_}; }

    // The frame's right edge at the desktop's, and the form's window near the right edge of the
    // frame's MDI area.
    void PutAtTheDesktopsRightEdge() {
        RECT desktop{}, frame{};
        ::GetWindowRect(::GetDesktopWindow(), &desktop);
        ::GetWindowRect(Frame()->m_hWnd, &frame);
        ::SetWindowPos(Frame()->m_hWnd, nullptr, desktop.right - (frame.right - frame.left), frame.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
        RECT client{}, window{};
        ::GetClientRect(Frame()->m_hWndMDIClient, &client);
        ::GetWindowRect(editor_->m_hWnd, &window);
        ::SetWindowPos(editor_->m_hWnd, nullptr,
                       client.right - kRoomOnTheRight - (window.right - window.left), 40, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
        session::Settle();
    }

    // Each drag starts from the form as it was written: the two widgets where they stood at
    // first, nothing selected, and no widget that an earlier drag placed.
    void PutTheFormBack() {
        CWidgetSelection& selection = *editor_->GetSurface()->GetSelection();
        selection.RemoveAll(true);
        CZVUsedWidget* first = Captioned("A");
        CZVUsedWidget* second = Captioned("B");
        const std::vector<CZVUsedWidget*> children = form_->GetChildren();
        for (CZVUsedWidget* child : children)
            if (child != first && child != second)
                selection.Add(child, false, false);
        if (selection.GetCount() > 0)
            selection.DeleteSelected();
        first->SetRect(RectOf(kFirstWidget));
        second->SetRect(RectOf(kSecondWidget));
        ::RedrawWindow(Surface(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        session::Settle();
    }

    // The pixels of the screen over the MDI area, outside the form's widget windows, that differ
    // from what the same place shows once the whole frame has painted itself again.
    int PixelsLeftOver(const std::string& picture) {
        session::Settle(300);
        session::PhotographScreen(picture, false);
        zvtest::WindowPixels shown;
        EXPECT_TRUE(shown.Read(::GetDesktopWindow()));
        ::RedrawWindow(Frame()->m_hWnd, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        session::Settle(300);
        zvtest::WindowPixels repainted;
        EXPECT_TRUE(repainted.Read(::GetDesktopWindow()));
        std::vector<RECT> widgets;
        for (CZVUsedWidget* widget : form_->GetChildren()) {
            RECT rect{};
            ::GetWindowRect(widget->GetWindow(), &rect);
            widgets.push_back(rect);
        }
        RECT area{};
        ::GetWindowRect(Frame()->m_hWndMDIClient, &area);
        int differing = 0;
        for (LONG y = area.top; y < area.bottom; ++y)
            for (LONG x = area.left; x < area.right; ++x) {
                const POINT point{x, y};
                bool inWidget = false;
                for (const RECT& widget : widgets)
                    inWidget = inWidget || ::PtInRect(&widget, point);
                differing += !inWidget && shown.At(point) != repainted.At(point) ? 1 : 0;
            }
        return differing;
    }

    std::string path_;
    CZVDefaultWidget* form_ = nullptr;
    CFormEditWnd* editor_ = nullptr;
};

std::string PictureName(const char* kind, const char* place) {
    std::string name = std::string("drag-feedback-") + kind + "-" + place + ".png";
    for (char& c : name)
        c = c == ' ' ? '-' : c;
    return name;
}

TEST_P(DragFeedbackTest, LeavesNothingOnTheScreenOnceTheDragEnds) {
    RECT client{};
    ::GetClientRect(Surface(), &client);
    const SIZE surface{client.right, client.bottom};
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.name);
        PutTheFormBack();
        EXPECT_TRUE(GetParam().drag(*this, place.In(surface))) << "the drag did what it does there";
        EXPECT_EQ(0, PixelsLeftOver(PictureName(GetParam().name, place.name)));
    }
    EXPECT_TRUE(boxes_->Boxes().empty());
}

// The insert menu, once it is shown.
HWND ShownMenu() {
    HWND menu = ::FindWindowA("#32768", nullptr);
    return menu && ::IsWindowVisible(menu) ? menu : nullptr;
}

// A rubber band drawn from empty surface to the point, and the insert menu it opens answered with
// the key of "Add Label", which places a label at the band.
bool BandAndLabel(DragFeedbackTest& test, POINT end) {
    session::ModalSteps menu(&ShownMenu, {[](HWND) {
        session::PressKey('L');
        return true;
    }});
    session::Drag(test.Surface(), DragFeedbackTest::Around(kBandStart), test.Surface(),
                  DragFeedbackTest::Around(end));
    session::SettleUntil([&menu] { return menu.Finished() && !ShownMenu(); }, 3000);
    return test.Captioned("Label text") != nullptr;
}

// A feature dropped on the surface places a widget for it; released over the MDI area it places
// none.
template <void (*DragFeature)(DragFeedbackTest&, POINT)> bool DropFeature(DragFeedbackTest& test, POINT end) {
    const size_t before = test.Form()->GetChildren().size();
    DragFeature(test, end);
    RECT client{};
    ::GetClientRect(test.Surface(), &client);
    return (test.Form()->GetChildren().size() > before) == (::PtInRect(&client, end) != FALSE);
}

// A row of the forms list, chosen as a user chooses it. A row chosen already is not clicked again:
// a click on the chosen row starts the edit of its label.
RECT ChosenFormsListRow(int index) {
    DragFeedbackTest::ClickFeature();
    RECT row{};
    g_pFormList->GetItemRect(index, &row, LVIR_LABEL);
    if (!g_pFormList->GetItemState(index, LVIS_SELECTED)) {
        session::ClickCentre(g_pFormList->GetSafeHwnd(), row);
        session::Settle(500);
    }
    return row;
}

void FromFormsList(DragFeedbackTest& test, POINT end) {
    session::Drag(g_pFormList->GetSafeHwnd(), ChosenFormsListRow(kListRow), test.Surface(),
                  DragFeedbackTest::Around(end));
}

// The up-down control's row, whose widget is taller than the row's image, onto the form a little above
// and to the left of the end, and from there to the end in one move, as a quick hand moves: the
// wide image then comes down over where the marker stood a move before.
void FromFormsListQuickly(DragFeedbackTest& test, POINT end) {
    const POINT before{std::max<LONG>(end.x - 200, 4), std::max<LONG>(end.y - 10, 4)};
    session::Drag(g_pFormList->GetSafeHwnd(), ChosenFormsListRow(kUpDownRow), test.Surface(),
                  {DragFeedbackTest::Around(before), DragFeedbackTest::Around(end)});
}

void FromFeaturesTree(DragFeedbackTest& test, POINT end) {
    session::Drag(DragFeedbackTest::FeaturesTree().GetSafeHwnd(), DragFeedbackTest::FeatureRect(),
                  test.Surface(), DragFeedbackTest::Around(end));
}

// The widget A, moved or sized by the mouse, takes another rectangle, kept inside the form.
template <void (*DragA)(DragFeedbackTest&, POINT)> bool ChangesA(DragFeedbackTest& test, POINT end) {
    DragA(test, end);
    return test.Captioned("A")->GetRect() != DragFeedbackTest::RectOf(kFirstWidget);
}

void MoveOne(DragFeedbackTest& test, POINT end) {
    session::Drag(test.Surface(), DragFeedbackTest::RectOf(test.Captioned("A")), test.Surface(),
                  DragFeedbackTest::Around(end));
}

void ResizeOne(DragFeedbackTest& test, POINT end) {
    const RECT widget = DragFeedbackTest::RectOf(test.Captioned("A"));
    session::ClickCentre(test.Surface(), widget);
    session::Settle();
    // The handle in the middle of the right side, outside the widget.
    const POINT handle{widget.right + 2, (widget.top + widget.bottom) / 2};
    session::Drag(test.Surface(), DragFeedbackTest::Around(handle), test.Surface(),
                  DragFeedbackTest::Around(end));
}

void MoveTwo(DragFeedbackTest& test, POINT end) {
    session::ClickCentre(test.Surface(), DragFeedbackTest::RectOf(test.Captioned("B")));
    session::ClickCentre(test.Surface(), DragFeedbackTest::RectOf(test.Captioned("A")), VK_SHIFT);
    session::Settle();
    MoveOne(test, end);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragFeedbackTest,
                         ::testing::Values(DragKind{"FormsList", &DropFeature<&FromFormsList>},
                                           DragKind{"FormsListQuickly", &DropFeature<&FromFormsListQuickly>},
                                           DragKind{"FeaturesTree", &DropFeature<&FromFeaturesTree>},
                                           DragKind{"MoveOne", &ChangesA<&MoveOne>},
                                           DragKind{"ResizeOne", &ChangesA<&ResizeOne>},
                                           DragKind{"MoveTwo", &ChangesA<&MoveTwo>},
                                           DragKind{"RubberBandAndInsertMenu", &BandAndLabel}),
                         [](const ::testing::TestParamInfo<DragKind>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
