// Widgets copied from a large form with Ctrl+C and pasted into a small one with Ctrl+V land where
// they can be seen and reached: a group that lies inside the small form keeps its places, one that
// would lie outside it, wholly or in part, moves as a group to the paste offset from the form's
// origin, its arrangement kept.
#include "EditorAppFixture.h"

#include "CDisplayableClass.h"
#include "CFormPanelWnd.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "WidgetKind.h"

#include <ostream>
#include <string>
#include <vector>

void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

struct PasteCase {
    const char* name;
    std::vector<itemlayout::Rect> copied; // on the large form, x, y, width and height
    std::vector<CRect> pasted;            // on the small form
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class PasteInsideTest : public EditorAppTest, public ::testing::WithParamInterface<PasteCase> {
protected:
    // ORDER's form 1 of 640 x 480 holds the widgets to copy; CUSTOMER's form 1 of 360 x 240 is empty.
    bool OpenForms() {
        const std::string path = scratch_.File("shop.zvf");
        {
            zvtest::ResourceFixture file(0xEFFE, "shop");
            zvtest::Widget large = file.AddForm("ORDER", 1, "Order", {0, 0, 640, 480});
            int n = 0;
            for (const itemlayout::Rect& rect : GetParam().copied)
                large.Add(zvkind::Button, rect, ("Copied " + std::to_string(++n)).c_str());
            file.AddForm("CUSTOMER", 1, "Customer", {0, 0, 360, 240});
            file.SaveAs(path);
        }
        document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
        if (!document)
            return false;
        large_ = document->GetProject()->FindDisplayableClass("ORDER")->FindFormById(1);
        form = document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        return large_ && form;
    }
    HWND OpenEditorOf(CZVDefaultWidget* which) {
        which->Open();
        Pump();
        CFormEditWnd* editor = which->FindFormWindow();
        return editor && Frame()->MDIGetActive() == editor ? editor->GetSurface()->GetSafeHwnd() : nullptr;
    }

    CZVDefaultWidget* large_ = nullptr;
};

TEST_P(PasteInsideTest, PastedWidgetsLieInsideTheVisibleForm) {
    ASSERT_TRUE(OpenForms());
    HWND from = OpenEditorOf(large_);
    ASSERT_NE(from, nullptr);
    ASSERT_TRUE(PressKey(from, 'A', {VK_CONTROL, VK_MENU}));
    ASSERT_TRUE(PressKey(from, 'C', {VK_CONTROL}));
    HWND to = OpenEditorOf(form);
    ASSERT_NE(to, nullptr);
    CRect visible;
    ::GetClientRect(to, &visible);
    ASSERT_GE(visible.Width(), 300) << "the small form's surface shows the whole form";

    ASSERT_TRUE(PressKey(to, 'V', {VK_CONTROL}));

    std::vector<CRect> pasted;
    for (CZVUsedWidget* widget : form->GetChildren()) {
        pasted.push_back(widget->GetRect());
        CRect window;
        ::GetWindowRect(widget->GetWindow(), &window);
        ::MapWindowPoints(nullptr, to, reinterpret_cast<POINT*>(&window), 2);
        EXPECT_EQ(window, widget->GetRect()) << "the window stands where the widget is";
    }
    EXPECT_EQ(pasted, GetParam().pasted);
    EXPECT_EQ(form->FindFormWindow()->GetSurface()->GetSelection()->GetCount(),
              static_cast<int>(GetParam().pasted.size()))
        << "the pasted widgets are selected";
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(boxes_->Boxes().empty());
}

// Select All selects in child order, and the clipboard holds the last selected first.
const PasteCase kPastes[] = {
    {"Inside", {{20, 20, 80, 24}, {20, 60, 80, 24}}, {CRect(20, 60, 100, 84), CRect(20, 20, 100, 44)}},
    {"Outside", {{450, 300, 80, 24}, {470, 340, 80, 24}}, {CRect(28, 48, 108, 72), CRect(8, 8, 88, 32)}},
    {"PartlyOutside", {{300, 100, 100, 24}}, {CRect(8, 8, 108, 32)}},
};

INSTANTIATE_TEST_SUITE_P(Places, PasteInsideTest, ::testing::ValuesIn(kPastes),
                         [](const ::testing::TestParamInfo<PasteCase>& info) { return info.param.name; });

} // namespace
