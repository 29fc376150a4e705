// The sample project of samples/builder: its resource file opens in the builder over the sample
// universe, every class known, and what the designer places on its forms passes its own check.
// With ZV_WRITE_GOLDEN=1 the file is first written anew from here.
#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CResourceProject.h"
#include "CZVException.h"
#include "CZVWidget.h"
#include "ClassEntry.h"
#include "FormFixture.h"
#include "ProjectFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using zvtest::Attribute;
using zvtest::Chain;
using zvtest::Procedure;

// Opens the sample project through the manager and checks that the designer's classes fit it.
// WriteSample can build the file anew from code; OpenSample copies it into the test's
// installation, starts the manager and opens the copy. One test looks at the project as it was
// opened, the other drops one form on another through a real window and then has the project check
// itself. Both expect that no message box appeared.
const std::string SamplePath = std::string(ZV_SAMPLE_DIR) + "/shop.zvt";

// The class and attribute names and their types here must agree with the sample universe, since
// the tests look the classes up in the repository and run SelfCheck. A change to this function
// reaches the stored sample only when it is written anew.
void WriteSample(const std::string& path) {
    zvtest::ResourceFixture file(0xEFFE, "shop");
    zvtest::Widget customer = file.AddForm("CUSTOMER", 1, "Customer", {0, 0, 320, 200});
    customer.Add(zvkind::Label, {10, 12, 80, 16}, "Name:");
    customer.Add(zvkind::EditStr, {100, 10, 180, 21}, "")
        .Bind(Chain{Attribute("CUSTOMER", "name", "STRING")});
    customer.Add(zvkind::Label, {10, 42, 80, 16}, "Age:");
    customer.Add(zvkind::EditInt, {100, 40, 60, 21}, "").Bind(Chain{Attribute("CUSTOMER", "age", "INTEGER")});
    customer.Add(zvkind::Checkbox, {100, 70, 120, 17}, "VIP")
        .Bind(Chain{Attribute("CUSTOMER", "vip", "BOOLEAN")});
    // The click event calls accept on CUSTOMER, with an empty string as the last argument of
    // Procedure.
    customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept")
        .Event(zvid::Mouse, zvid::OnClick)
        .Call(Chain{Procedure("CUSTOMER", "accept", "")});
    zvtest::Widget order = file.AddForm("ORDER", 1, "Order", {0, 0, 240, 120});
    order.Add(zvkind::Label, {10, 12, 80, 16}, "Amount:");
    order.Add(zvkind::EditInt, {100, 10, 60, 21}, "").Bind(Chain{Attribute("ORDER", "amount", "INTEGER")});
    order.Add(zvkind::Checkbox, {100, 40, 100, 17}, "Paid")
        .Bind(Chain{Attribute("ORDER", "paid", "BOOLEAN")});
    file.SaveAsText(path);
}

class SampleProjectTest : public ProjectTest {
protected:
    // Works on a copy, so nothing the manager does to the file can reach the sample itself. If the
    // copy fails, the test is marked as failed but goes on, so callers still have to check the
    // result for null.
    CResourceProject* OpenSample() {
        const std::string path = installation.File("shop.zvt");
        EXPECT_TRUE(CopyFileA(SamplePath.c_str(), path.c_str(), FALSE)) << SamplePath;
        StartManager();
        return manager->OpenResourceFile(path.c_str(), FALSE, FALSE, FALSE);
    }
};

TEST_F(SampleProjectTest, OpensOverTheSampleUniverseWithEveryClassKnown) {
    // Only the exact value "1" rewrites the sample, and it happens before OpenSample so that this
    // same run tests the new file. The other test never rewrites.
    const char* rewrite = std::getenv("ZV_WRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1")
        WriteSample(SamplePath);

    CResourceProject* project = OpenSample();

    ASSERT_NE(nullptr, project);
    EXPECT_TRUE(zvf_is_text_base(project->GetBase()));
    // The message reads the first box only when the expectation has failed, and then there is at
    // least one; with an empty list the index is not evaluated.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].caption << ": " << boxes.Boxes()[0].text;
    for (const char* name : {"CUSTOMER", "ORDER"}) {
        CDisplayableClass* cls = project->FindDisplayableClass(name);
        ASSERT_NE(nullptr, cls) << name;
        EXPECT_NE(nullptr, cls->GetRepositoryClass()) << name;
    }
    EXPECT_NE(nullptr, project->GetStaticControls());
    EXPECT_NO_THROW(project->SelfCheck());
}

// The Order form shows the Customer form through its feature customer: the designer places a
// button that calls display with the form's number, which the sample's classes must accept.
TEST_F(SampleProjectTest, AFormDroppedOnAFormOfTheSamplePassesSelfCheck) {
    CResourceProject* project = OpenSample();
    ASSERT_NE(nullptr, project);
    CZVDefaultWidget* order = project->FindDisplayableClass("ORDER")->FindFormById(1);
    CZVDefaultWidget* customer = project->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(nullptr, order);
    ASSERT_NE(nullptr, customer);
    order->ExpandAll();
    ClassEntry* orderClass = project->FindRepositoryClass("ORDER");
    ASSERT_NE(nullptr, orderClass);
    // Has to come before the loop, which walks the features of the class by index.
    orderClass->EnsureLoaded();
    std::unique_ptr<CJavaMethod> feature;
    // Looks for the feature named "customer", through which ORDER reaches the other form. The
    // method object takes the feature together with its index in the class.
    for (int i = 0; i < orderClass->GetCount(); ++i)
        if (std::strcmp(orderClass->ItemAt(i)->GetName().c_str(), "customer") == 0)
            feature = std::make_unique<CJavaMethod>(orderClass->ItemAt(i), i);
    ASSERT_NE(nullptr, feature);
    // The surface needs a real parent window. The tool window style keeps this one off the
    // taskbar.
    HWND parent = ::CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "", WS_POPUP | WS_VISIBLE, 30, 30, 300, 200,
                                    nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    {
        // The inner block destroys the surface before its parent window goes.
        CFormPanelWnd surface(nullptr, nullptr, order);
        ASSERT_TRUE(surface.CreateSurface(parent));
        surface.MoveWindow(0, 0, 300, 200);
        order->CreateChildWindows(surface.GetSafeHwnd());
        const size_t before = order->GetChildren().size();
        // The payload gets a bare pointer to the feature, which is declared outside the block and
        // so outlives it.
        CFormDragData payload(feature.get(), customer, 0);
        // The calls follow a real drag: enter, over, drop. The point (20, 150) is inside the 300
        // by 200 surface and below the lowest control, the checkbox that ends at 40 + 17 = 57, so
        // the drop hits no existing control.
        surface.DragEnter(20, 150, &payload);
        surface.DragOver(20, 150, &payload);
        EXPECT_EQ(1, surface.Drop(20, 150, &payload));
        EXPECT_EQ(before + 1, order->GetChildren().size()) << "the button that shows the form";
        surface.DestroyWindow();
    }
    ::DestroyWindow(parent);

    // The exception is caught as a pointer, and its text becomes the failure message, which says
    // more than a bare EXPECT_NO_THROW would.
    try {
        project->SelfCheck();
    } catch (CZVException* error) {
        ADD_FAILURE() << error->GetMessage();
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].caption << ": " << boxes.Boxes()[0].text;
}

} // namespace
