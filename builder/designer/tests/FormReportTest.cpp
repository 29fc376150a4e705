// A form's part of the used-features report: the form's line and settings, then each placed
// widget under its definition's name with its settings and bound call, an item of no known kind
// under "<Unknown>", and nothing at all for a predefined widget.
#include "WizardProject.h"

#include "CJavaAttribute.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class DISPLAYABLE
class CUSTOMER
inherit DISPLAYABLE
attribute age INTEGER
)";

class FormReportTest : public WizardProjectTest {};

TEST_F(FormReportTest, TheFormThenEachPlacedWidgetUnderItsDefinitionsName) {
    OpenProject(kUniverse);
    CZVDefaultWidget* form = NewCustomerForm(7);
    CJavaField age(customer->ItemAt(0), 0);
    form->AddUsedWidget(project->FindWidgetBySign(zvkind::EditInt), &age, CRect(10, 10, 90, 31));
    Place(form, zvkind::Label, CRect(10, 40, 90, 56));
    zvf_add_property(zvf_get_prop(form->GetNode(), zvid::Children), zvid::SortedTag, 99, nullptr);

    std::ostringstream out;
    form->WriteReport(out);

    EXPECT_EQ("\nForm: CUSTOMER 7\n"
              "   Title\n"
              "      \"Wizard made\"\n"
              "   \n--- EditInt ---\n\n"
              "      Title\n"
              "         \"Age\"\n"
              "      Actions\n"
              "         age\n"
              "   \n--- Label text ---\n\n"
              "      Title\n"
              "         \"Label text\"\n"
              "   \n--- <Unknown> ---\n\n",
              out.str());
}

TEST_F(FormReportTest, APredefinedWidgetWritesNothing) {
    OpenProject(kUniverse);
    std::ostringstream out;
    project->FindWidgetBySign(zvkind::EditInt)->WriteReport(out);
    EXPECT_EQ("", out.str());
}

} // namespace
