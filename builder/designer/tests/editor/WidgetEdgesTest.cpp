// The edges of placed widgets in the form's editor window: a field looks the same before and after
// the user moves it by a key, and the same as the run time's window for that widget.
#include "EditorAppFixture.h"

#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "FakeHost.h"
#include "ShownForms.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// The edits are bound, as the run time shows a field only for a feature; it is shown a file of the
// same form with only those, so the run time's look of the other kinds is not compared.
struct EdgedKind {
    const char* what;
    int kind;
    itemlayout::Rect rect;
    const char* feature;
    const char* signature;
};

const EdgedKind kKinds[] = {
    {"string edit", zvkind::EditStr, {10, 10, 120, 22}, "name", "STRING"},
    {"integer edit", zvkind::EditInt, {10, 40, 120, 22}, "age", "INTEGER"},
    {"memo", zvkind::Memo, {10, 100, 120, 50}, "name", "STRING"},
    {"real edit", zvkind::EditReal, {10, 70, 120, 22}, nullptr, nullptr},
    {"list box", zvkind::Listbox, {150, 10, 90, 60}, nullptr, nullptr},
    {"combo box", zvkind::Combobox, {150, 80, 90, 80}, nullptr, nullptr},
    {"list view", zvkind::ListView, {250, 10, 100, 70}, nullptr, nullptr},
    {"tree view", zvkind::TreeView, {250, 90, 100, 70}, nullptr, nullptr},
};

// What the user sees of a widget's window: its styles and the two outer pixels of its left edge
// at half its height (an edge of the system's 3-D colours, or a flat line and the field).
struct Look {
    DWORD style = 0;
    DWORD exStyle = 0;
    COLORREF outer = CLR_INVALID;
    COLORREF inner = CLR_INVALID;
};

bool operator==(const Look& a, const Look& b) {
    return a.style == b.style && a.exStyle == b.exStyle && a.outer == b.outer && a.inner == b.inner;
}

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << std::hex << "style 0x" << look.style << ", extended 0x" << look.exStyle << ", edge 0x"
               << look.outer << " 0x" << look.inner << std::dec;
}

// The run time also asks not to be told of its children's creation; that is no part of the look.
constexpr DWORD kRunTimeOnlyExStyle = WS_EX_NOPARENTNOTIFY;

Look LookOf(HWND window, const zvtest::WindowPixels& picture) {
    RECT frame{};
    ::GetWindowRect(window, &frame);
    const LONG middle = (frame.top + frame.bottom) / 2;
    return {static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_STYLE)),
            static_cast<DWORD>(::GetWindowLongPtrA(window, GWL_EXSTYLE)) & ~kRunTimeOnlyExStyle,
            picture.At({frame.left, middle}), picture.At({frame.left + 1, middle})};
}

std::vector<Look> LooksIn(HWND top, const std::vector<HWND>& windows) {
    zvtest::WindowPixels picture;
    EXPECT_TRUE(picture.ReadInFront(top));
    std::vector<Look> looks;
    for (HWND window : windows)
        looks.push_back(LookOf(window, picture));
    return looks;
}

// Places the kinds on the form; only the bound ones when asked.
void PlaceKinds(zvtest::Widget customer, bool boundOnly) {
    for (const EdgedKind& kind : kKinds)
        if (kind.feature)
            customer.Add(kind.kind, kind.rect, kind.what)
                .Bind({zvtest::Attribute("CUSTOMER", kind.feature, kind.signature)});
        else if (!boundOnly)
            customer.Add(kind.kind, kind.rect, kind.what);
}

size_t BoundKinds() {
    size_t bound = 0;
    while (bound < std::size(kKinds) && kKinds[bound].feature)
        ++bound;
    return bound;
}

class WidgetEdgesTest : public EditorAppTest {
protected:
    std::vector<HWND> DesignerWindows() const {
        std::vector<HWND> windows;
        for (CZVUsedWidget* widget : form->GetChildren())
            windows.push_back(widget->GetWindow());
        return windows;
    }
    // Selects the widget as a click on it does, then moves it one pixel right by the arrow key.
    void MoveByKey(CFormEditWnd* editor, CZVUsedWidget* widget) {
        CFormPanelWnd* surface = editor->GetSurface();
        CRect expected = widget->GetRect();
        expected.OffsetRect(1, 0);
        const LPARAM at = MAKELPARAM(3, 3);
        ::PostMessageA(widget->GetWindow(), WM_LBUTTONUP, 0, at);
        ::SendMessageA(widget->GetWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        Pump();
        ASSERT_EQ(widget, surface->GetSelection()->GetFirstWidget()) << "the click selects it";
        surface->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        Pump();
        EXPECT_EQ(expected, widget->GetRect()) << "the key moves it";
    }
    // The run time's windows of the form's widgets, in their order, while it shows the saved file.
    std::vector<Look> RunTimeLooks() {
        zvhost::FakeHost host(zvhost::HostKind::Eiffel);
        pagestest::DefineFormClass(host, "CUSTOMER")
            .AddField("name", "Ljava/lang/String;")
            .AddField("age", "I")
            .AddField("rating", "D");
        jobject customer = host.NewObject("CUSTOMER");
        const std::string path = scratch_.File("bound.zvf");
        zvtest::ResourceFixture file(0xEFFE, "shop");
        PlaceKinds(file.AddForm("CUSTOMER", 1, "Customer", {0, 0, 360, 240}), true);
        file.SaveAs(path);
        set_ni_table(host.Env());
        zvrt_add_res_file(path.c_str());
        const std::vector<HWND> shown = pagestest::ShowForm(customer, "CUSTOMER", 1);
        std::vector<Look> looks;
        EXPECT_EQ(1u, shown.size()) << "the run time shows the form";
        if (shown.size() == 1) {
            std::vector<HWND> controls;
            for (size_t i = 0; i < BoundKinds(); ++i)
                controls.push_back(::GetDlgItem(shown.front(), 100 + static_cast<int>(i)));
            looks = LooksIn(shown.front(), controls);
        }
        pagestest::CloseSavedForm(shown);
        zvrt_remove_res_file(path.c_str());
        EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
        return looks;
    }
};

TEST_F(WidgetEdgesTest, AFieldMovedByAKeyKeepsTheEdgeItWasShownWithAndWhichTheRunTimeGivesIt) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) { PlaceKinds(customer, false); });
    ASSERT_NE(nullptr, editor);
    ASSERT_EQ(std::size(kKinds), form->GetChildren().size());
    const std::vector<Look> opened = LooksIn(editor->GetSafeHwnd(), DesignerWindows());
    for (CZVUsedWidget* widget : form->GetChildren())
        MoveByKey(editor, widget);
    const std::vector<Look> moved = LooksIn(editor->GetSafeHwnd(), DesignerWindows());
    EXPECT_TRUE(zvtest::SaveWindowPicture(editor->GetSafeHwnd(),
                                          zvtest::PictureFolder("builder") + "\\edges-moved.png"));
    const std::vector<Look> runTime = RunTimeLooks();
    ASSERT_EQ(BoundKinds(), runTime.size());
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        SCOPED_TRACE(kKinds[i].what);
        EXPECT_EQ(opened[i], moved[i]) << "the same before and after the move";
        if (i < runTime.size())
            EXPECT_EQ(runTime[i], opened[i]) << "the run time's look";
    }
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
}

} // namespace
