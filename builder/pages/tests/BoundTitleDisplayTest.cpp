// A title bound on the Basic page to a feature of the form's class, saved and then shown by the run
// time's library for an object of a program: the button's title is the object's value.
#include "BasicPageFixture.h"

#include "BindingMap.h"
#include "CDragData.h"
#include "CJavaAttribute.h"
#include "CurrentRepository.h"
#include "MessageBoxHook.h"
#include "ScratchFolder.h"
#include "ShopRepositories.h"
#include "ShownForms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using pagestest::BasicPageTest;
using namespace zvhost;

namespace {

// Follows a bound title from the designer to the shown form. The test ticks Defined change, drops
// the feature "name" on the binding tree, saves the form and has it shown for a customer object,
// then compares the window texts with the object's value and the designed titles.
TEST_F(BasicPageTest, ATitleBoundToAFeatureIsWhatTheRunTimeShows) {
    // Declared first so that it outlives the other objects and covers the whole test; the last
    // check expects no box.
    zvtest::MessageBoxHook boxes(true);
    shoptest::OpenEiffelShop();
    CJavaField name(shoptest::FeatureNamed(shoptest::ClassNamed("CUSTOMER"), "name"), 0);
    // Code 41 is the title row, whose binding has the id 211 looked up below.
    SelectCode(*page, 41);
    ClickDefinedChange();
    ASSERT_TRUE(DragAndDrop(CentreOf(page->BindingTree()), std::make_unique<CAttributeDragData>(&name, 0)))
        << "the binding tree accepts the feature";
    stobject* title = FindBindingNode(first->GetNode(), 211);
    EXPECT_TRUE(IsBindingInForce(title)) << "the first feature puts the binding in force";
    EXPECT_EQ("name", std::string(page->BindingTree().GetItemText(page->BindingTree().GetRootItem())));
    zvtest::ScratchFolder scratch;
    FakeHost host(HostKind::Eiffel);
    jobject customer = pagestest::NewNamedObject(host, "CUSTOMER", "Ada Lovelace");
    const std::vector<HWND> shown =
        pagestest::ShowSavedForm(form.File(), scratch.File("bound.zvf"), host, customer, "CUSTOMER", 1);
    // The texts must be gathered while the windows exist, before CloseSavedForm.
    const std::vector<std::string> texts = pagestest::TextsInside(shown);
    ASSERT_FALSE(shown.empty()) << "the run time shows the form";
    EXPECT_TRUE(pagestest::Contains(texts, "Ada Lovelace")) << "the button takes its title from the object";
    EXPECT_FALSE(pagestest::Contains(texts, "First")) << "the literal title is not in force";
    EXPECT_TRUE(pagestest::Contains(texts, "Second")) << "an unbound title stays as designed";
    pagestest::CloseSavedForm(shown);
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(host.Faults().empty()) << host.Faults().front();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
}

} // namespace
