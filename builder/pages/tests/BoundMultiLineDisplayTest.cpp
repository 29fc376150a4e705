// "Multi-line" on the String Edit page bound the way a developer binds it: "Dynamic change" ticked
// with nothing bound yet keeps the binding tree open, a BOOLEAN feature dragged onto it is taken,
// and the saved form, shown by the run time's library, has the multi-line field the feature asks for.
#include "StylePageFixture.h"

#include "BindingMap.h"
#include "CDragData.h"
#include "CJavaAttribute.h"
#include "CurrentRepository.h"
#include "FormFixture.h"
#include "MessageBoxHook.h"
#include "PropertyPagesIds.h"
#include "ScratchFolder.h"
#include "ShopRepositories.h"
#include "ShownForms.h"
#include "ThreadWindows.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace zvhost;

namespace {

constexpr int kEditStrPage = 15;
constexpr int kMultiLine = 10;
constexpr int kHorizontalScroll = 11;
constexpr int kMultiLineBinding = 194;

class BoundMultiLineTest : public pagestest::StylePageTest {
protected:
    bool DefinedChangeTicked() {
        return ::IsDlgButtonChecked(Page()->GetSafeHwnd(), IDC_DEFINED_CHANGE) == BST_CHECKED;
    }
    CTreeCtrl& BindingTree() { return static_cast<CTwoTreePropPage*>(Page())->BindingTree(); }
};

// The run time's edit fields among the shown windows, and whether each is multi-line.
std::vector<bool> MultiLineEdits(const std::vector<HWND>& shown) {
    std::vector<bool> edits;
    for (HWND top : shown)
        for (HWND window : zvtest::Descendants(top)) {
            char name[16] = "";
            ::GetClassNameA(window, name, sizeof name);
            if (_stricmp(name, "Edit") == 0)
                edits.push_back((::GetWindowLongA(window, GWL_STYLE) & ES_MULTILINE) != 0);
        }
    return edits;
}

TEST_F(BoundMultiLineTest, TickedWithNothingBoundTheBindingTakesTheDroppedFeatureAndTheRunTimeShowsIt) {
    zvtest::MessageBoxHook boxes(true);
    shoptest::OpenEiffelShop();
    Open(zvkind::EditStr, kEditStrPage);
    SelectCode(TreePage(), kMultiLine);
    ClickDefinedChange();

    EXPECT_TRUE(DefinedChangeTicked()) << "the page's load keeps the box ticked";
    EXPECT_TRUE(BindingTree().IsWindowEnabled());
    EXPECT_EQ(2, Image(kMultiLine));
    EXPECT_EQ(0, Image(kHorizontalScroll)) << "the multi-line styles are available";
    Page()->LoadProperties();
    EXPECT_EQ(2, Image(kMultiLine)) << "the bound image is kept across loads";
    EXPECT_TRUE(BindingTree().IsWindowEnabled());
    stobject* binding = FindBindingNode(first->GetNode(), kMultiLineBinding);
    EXPECT_FALSE(IsBindingInForce(binding)) << "nothing is bound yet";

    CJavaField vip(shoptest::FeatureNamed(shoptest::ClassNamed("CUSTOMER"), "vip"), 0);
    ASSERT_TRUE(DragAndDrop(CentreOf(BindingTree()), std::make_unique<CAttributeDragData>(&vip, 0)))
        << "the binding tree accepts a BOOLEAN feature";
    EXPECT_TRUE(IsBindingInForce(binding)) << "the first feature puts the binding in force";
    EXPECT_EQ("vip", std::string(BindingTree().GetItemText(BindingTree().GetRootItem())));
    EXPECT_EQ(0, StyleOf(first) & ES_MULTILINE) << "the designed style stays single-line";
    // The run time shows edit fields of a value: both show the customer's name.
    for (CZVUsedWidget* field : {first, second})
        zvtest::Widget(field->GetNode()).Bind({zvtest::Attribute("CUSTOMER", "name", "STRING")});
    zvtest::ScratchFolder scratch;
    FakeHost host(HostKind::Eiffel);
    jobject customer = pagestest::NewNamedObject(host, "CUSTOMER", "Ada Lovelace");
    const std::vector<HWND> shown =
        pagestest::ShowSavedForm(form.File(), scratch.File("multiline.zvf"), host, customer, "CUSTOMER", 1);
    ASSERT_FALSE(shown.empty()) << "the run time shows the form";
    std::vector<bool> edits = MultiLineEdits(shown);
    std::sort(edits.begin(), edits.end());
    EXPECT_EQ((std::vector<bool>{false, true}), edits) << "the bound field is multi-line, the other not";
    pagestest::CloseSavedForm(shown);
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
}

} // namespace
