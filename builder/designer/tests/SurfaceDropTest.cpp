// The design surface's stacking order and its side as a drop target: the marker snapped to the
// grid, a feature dropped with the widget chosen for it, and a routine that cannot be called.
#include "SurfaceProject.h"

#include "CDragData.h"
#include "CWidgetSelection.h"
#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace zvid;

// Shared with the surface tests of this program.
void PrintTo(const CRect& rect, std::ostream* out);

namespace {

// Gives four widgets of one size at tops 10, 40, 70 and 100. Each is 22 high, so none overlaps the
// next, and the one-letter captions let an order be compared as a string such as "ABCD".
void FourWidgets(zvtest::Widget form) {
    int top = 10;
    for (const char* caption : {"A", "B", "C", "D"}) {
        form.Add(zvkind::Checkbox, {10, top, 100, 22}, caption);
        top += 30;
    }
}

std::string Caption(CZVUsedWidget* widget) {
    return static_cast<const char*>(widget->GetCaptionText());
}

class SurfaceDropTest : public SurfaceProjectTest {
protected:
    // The caption must be the single letter alone. When nothing matches, the test is marked as
    // failed but goes on, and the caller gets null.
    CZVUsedWidget* ByCaption(CZVDefaultWidget* form, char caption) {
        for (CZVUsedWidget* child : form->GetChildren())
            if (Caption(child) == std::string(1, caption))
                return child;
        ADD_FAILURE() << "no widget " << caption;
        return nullptr;
    }
    static std::string ChildOrder(CZVDefaultWidget* form) {
        std::string order;
        for (CZVUsedWidget* child : form->GetChildren())
            order += Caption(child);
        return order;
    }
    // Reads the order from the stored Children property instead of the widget objects. Positions
    // start from the first one the file library reports, and position 0 ends the walk. Each item
    // is led back to its widget for the caption.
    static std::string ItemOrder(CZVDefaultWidget* form) {
        std::string order;
        stobject* children = form->GetProp(form->GetNode(), Children);
        for (int pos = zvf_get_first_prop_position(children); pos;
             pos = zvf_get_next_prop_position(children, pos))
            order += Caption(form->FindChildByItem(zvf_item_by_position(children, pos)));
        return order;
    }
    // The captions of the surface's windows from the top of the stacking order down.
    static std::string WindowOrder(CZVDefaultWidget* form, HWND surface) {
        std::string order;
        // GW_CHILD gives the topmost child and GW_HWNDNEXT the one beneath it. Windows that belong
        // to no widget of the form are left out of the string.
        for (HWND window = ::GetWindow(surface, GW_CHILD); window; window = ::GetWindow(window, GW_HWNDNEXT))
            if (CZVUsedWidget* widget = form->FindChildByWindow(window))
                order += Caption(widget);
        return order;
    }
};

// Front is the end of the child list and back is its start. For "AC" to the front, C moves first,
// ABCD to ABDC, and then A, which gives BDCA. For "AC" to the back, C moves first to CABD and then
// A to ACBD.
TEST_F(SurfaceDropTest, RestackingMovesTheSelectionInSelectionOrder) {
    struct Case {
        const char* what;
        const char* selected; // in the order the widgets are added to the selection
        bool toFront;
        const char* children; // the child order afterwards, which the items follow
        const char* windows;  // the stacking order of their windows, top first
    };
    // The last widget added is the first frame, which moves first.
    const Case cases[] = {
        {"one to the front", "B", true, "ACDB", "ACDB"},
        {"two to the front", "AC", true, "BDCA", "BDCA"},
        {"one to the back", "C", false, "CABD", "CABD"},
        {"two to the back", "AC", false, "ACBD", "ACBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes and opens a file named after it, so a case starts from the order ABCD
        // and not from what the case before it left behind.
        CZVDefaultWidget* form = OpenOrderForm((std::string(c.what) + ".zvf").c_str(), FourWidgets);
        CFormPanelWnd& surface = SurfaceOf(form);
        // A start in another order would make the expected strings below meaningless, so the test
        // stops here.
        ASSERT_EQ("ABCD", WindowOrder(form, surface.GetSafeHwnd()));
        // The letters are added from left to right, which makes the last letter of the string the
        // first frame.
        for (const char* s = c.selected; *s; ++s)
            surface.GetSelection()->Add(ByCaption(form, *s), false, false);

        c.toFront ? surface.BringToFront() : surface.SendToBack();

        // The order is held in three places: the widget list, the stored items that go into the
        // file, and the real windows. A restacking that reached only one or two of them would show
        // here.
        EXPECT_EQ(c.children, ChildOrder(form));
        EXPECT_EQ(c.children, ItemOrder(form));
        EXPECT_EQ(c.windows, WindowOrder(form, surface.GetSafeHwnd()));
    }
}

TEST_F(SurfaceDropTest, ADroppedIntegerAttributeBecomesABoundEditWithItsLabelAtTheSnappedMarker) {
    // The fixture's set-up turns the grid off, so this test has to turn it on. Automatic labels
    // stay on from the set-up, and they are the source of the second child below.
    preferences->m_bAlignToGrid = 1;
    preferences->m_nGridWidth = 8;
    preferences->m_nGridHeight = 8;
    CZVDefaultWidget* form = OpenOrderForm("drop.zvf", [](zvtest::Widget) {});
    CFormPanelWnd& surface = SurfaceOf(form);
    CZVDefaultWidget* edit = form->GetProject()->FindWidgetBySign(zvkind::EditInt);
    ASSERT_NE(nullptr, edit);
    // The payload gets only a raw pointer, so this owner has to live until the drop is done.
    std::unique_ptr<CJavaField> total = Feature<CJavaField>(form, "order_total");
    CFormDragData payload(total.get(), edit, 0);

    // The calls come in the order of a real drag, with the same point and payload, and the marker
    // is read only after the drop.
    surface.DragEnter(13, 21, &payload);
    surface.DragOver(13, 21, &payload);
    const int made = surface.Drop(13, 21, &payload);

    const CRect& marker = surface.GetDropMarker();
    // Snapping goes down to the grid line and not to the nearest one: with steps of 8, 13 becomes
    // 8 and 21 becomes 16, where rounding to the nearest would give 16 and 24.
    EXPECT_EQ(CPoint(8, 16), marker.TopLeft());
    // The marker is one pixel wider than the project's own widget of this kind, and the placed
    // widget takes the marker's rectangle unchanged.
    EXPECT_EQ(edit->GetRect().Width() + 1, marker.Width());
    // The result counts the dropped widget only. The label that comes with it makes two children
    // but is not in the count.
    ASSERT_EQ(1, made);
    ASSERT_EQ(2u, form->GetChildren().size());
    CZVUsedWidget* placed = form->GetChildren()[0];
    EXPECT_EQ(zvkind::EditInt, placed->GetKindSign());
    EXPECT_EQ(marker, placed->GetRect());
    // The binding is kept as a chain of features under Action and Callback of the widget's node.
    // Its path is the text compared below.
    stobject* chain = PropertyServer::GetProp2(placed->GetNode(), Action, Callback);
    ASSERT_NE(nullptr, chain);
    EXPECT_STREQ("order_total", GetFeaturePath(chain).get());
    CZVUsedWidget* label = form->GetChildren()[1];
    EXPECT_EQ(zvkind::Label, label->GetKindSign());
    // The label's text comes from the feature's name: order_total gets a capital letter, a space
    // for the underscore and a colon at the end.
    EXPECT_EQ("Order total:", Caption(label));
    // The edit alone is selected after the drop, so a following move or key would not take the
    // label along.
    EXPECT_EQ(placed, surface.GetSelection()->GetFirstWidget());
    EXPECT_EQ(1, surface.GetSelection()->GetCount());
    EXPECT_NE(nullptr, placed->GetWindow());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The text's width in the window's own font.
int TextWidth(HWND window, const std::string& text) {
    // A device context from GetDC does not come with the control's font, so the font is asked from
    // the window and selected before measuring. The previous one is put back before the context is
    // released.
    HDC dc = ::GetDC(window);
    HGDIOBJ previous =
        ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return extent.cx;
}

// Where the field shows the right edge of its last character, and where its text area ends.
std::pair<int, int> LastCharacterEndAndTextEnd(HWND field, const std::string& text) {
    // EM_POSFROMCHAR gives the left edge of a character, so the width of the last one is added to
    // get its right edge. The low word is read as a signed short because a scrolled text can start
    // left of the client area. The text must not be empty.
    const LRESULT position = ::SendMessageA(field, EM_POSFROMCHAR, text.size() - 1, 0);
    const int lastEnd = static_cast<short>(LOWORD(position)) + TextWidth(field, text.substr(text.size() - 1));
    RECT client{};
    ::GetClientRect(field, &client);
    // The high word of EM_GETMARGINS is the right margin. Text can be drawn only up to the client
    // width less this margin.
    const int rightMargin = HIWORD(::SendMessageA(field, EM_GETMARGINS, 0, 0));
    return {lastEnd, client.right - rightMargin};
}

// Drops three features on one form with sizing on and measures the finished controls, so the check
// holds for whatever font the controls use.
TEST_F(SurfaceDropTest, WithSizeToFitADroppedFeatureShowsItsWholeText) {
    preferences->m_bSizeToFit = 1;
    struct Case {
        const char* feature;
        int kind;
    };
    const Case cases[] = {
        {"paid", zvkind::Checkbox}, {"note", zvkind::EditStr}, {"order_total", zvkind::EditInt}};
    CZVDefaultWidget* form = OpenOrderForm("fit.zvf", [](zvtest::Widget) {});
    CFormPanelWnd& surface = SurfaceOf(form);
    int top = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        std::unique_ptr<CJavaField> feature = Feature<CJavaField>(form, c.feature);
        CFormDragData payload(feature.get(), form->GetProject()->FindWidgetBySign(c.kind), 0);
        // The drops go to tops 40, 100 and 160 on the same surface, and each is made without a
        // DragOver between entering and dropping.
        surface.DragEnter(20, top, &payload);
        ASSERT_EQ(1, surface.Drop(20, top, &payload));
        top += 60;

        // A drop selects what it placed, so the selection leads to the new widget without counting
        // the children, whose number depends on the labels.
        CZVUsedWidget* placed = surface.GetSelection()->GetFirstWidget();
        ASSERT_NE(nullptr, placed);
        ASSERT_EQ(c.kind, placed->GetKindSign());
        HWND window = placed->GetWindow();
        const std::string text = Caption(placed);
        ASSERT_FALSE(text.empty());
        RECT client{};
        ::GetClientRect(window, &client);
        if (c.kind == zvkind::Checkbox) {
            // A check box draws its box and its text side by side, so the client area must hold
            // the width of a menu check mark, used here as the measure of the box, plus the text.
            EXPECT_GE(client.right, ::GetSystemMetrics(SM_CXMENUCHECK) + TextWidth(window, text))
                << "the box and the whole text, " << placed->GetRect().Width() << " wide";
        } else {
            const auto [lastEnd, textEnd] = LastCharacterEndAndTextEnd(window, text);
            // For a single-line edit this message returns the index of the first visible
            // character, so 0 means that the text begins at its first letter.
            EXPECT_EQ(0, ::SendMessageA(window, EM_GETFIRSTVISIBLELINE, 0, 0));
            EXPECT_GE(static_cast<short>(LOWORD(::SendMessageA(window, EM_POSFROMCHAR, 0, 0))), 0)
                << "the text is not scrolled";
            // Checked together with the start of the text: a field scrolled to its end would show
            // the last character although the beginning is cut off.
            EXPECT_LE(lastEnd, textEnd)
                << "the last character shows, " << placed->GetRect().Width() << " wide";
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The argument of refund has the type NOWHERE, which the universe does not declare. The drop must
// return 0, leave the form without children and tell the user once.
TEST_F(SurfaceDropTest, ARoutineWithAnUnknownArgumentTypeIsNotPlaced) {
    CZVDefaultWidget* form = OpenOrderForm("refund.zvf", [](zvtest::Widget) {});
    CFormPanelWnd& surface = SurfaceOf(form);
    std::unique_ptr<CJavaMethod> refund = Feature<CJavaMethod>(form, "refund");
    CFormDragData payload(refund.get(), form->GetProject()->FindWidgetBySign(zvkind::Button), 0);

    surface.DragEnter(40, 40, &payload);
    EXPECT_EQ(0, surface.Drop(40, 40, &payload));

    EXPECT_TRUE(form->GetChildren().empty());
    // Stops the test unless there is exactly one box, since the lines below read the first one.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Zorvel cannot recognize method's argument type.\n", boxes.Boxes()[0].text);
    EXPECT_EQ("Sorry", boxes.Boxes()[0].caption);
}

// A form dropped by way of an attribute of its class is a button whose call displays that form;
// the name the sheet and the status bar show is the whole call from the start, as the file reads
// back when it is opened again, not only the attribute it began with.
TEST_F(SurfaceDropTest, AFormDroppedByItsAttributeIsNamedByItsWholeCall) {
    CZVDefaultWidget* form = OpenOrderForm("buyer.zvf", [](zvtest::Widget) {});
    CFormPanelWnd& surface = SurfaceOf(form);
    // OpenOrderForm writes form 1 of CUSTOMER into each file beside the ORDER form, so the form to
    // display is found in the same project.
    CZVDefaultWidget* customerForm = form->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(nullptr, customerForm);
    std::unique_ptr<CJavaField> buyer = Feature<CJavaField>(form, "buyer");
    // The form itself stands where the other tests pass a widget kind of the project, and the
    // attribute tells which object it is to show.
    CFormDragData payload(buyer.get(), customerForm, 0);

    surface.DragEnter(40, 40, &payload);
    ASSERT_EQ(1, surface.Drop(40, 40, &payload));

    CZVUsedWidget* placed = surface.GetSelection()->GetFirstWidget();
    ASSERT_NE(nullptr, placed);
    stobject* chain = PropertyServer::GetProp2(placed->GetNode(), Action, Callback);
    ASSERT_NE(nullptr, chain);
    // The chain has two steps, the attribute and then the display call. The text the widget shows
    // must be equal to this stored path.
    EXPECT_STREQ("buyer.display", GetFeaturePath(chain).get());
    EXPECT_EQ("buyer.display", std::string(placed->GetFeatureText()));
}

} // namespace
