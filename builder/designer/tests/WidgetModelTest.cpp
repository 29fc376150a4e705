// Placing widgets on a form of an opened resource project: the bound feature's chain and caption,
// the automatic label and group box, a form shown inside another form, and the rectangle.
#include "CDisplayableClass.h"
#include "CJavaAttribute.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "ClassEntry.h"
#include "ExpressionReaders.h"
#include "PreferenceStore.h"
#include "ProjectFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace zvid;

namespace {

// The class repository that the project is checked against. ORDER offers an attribute and a
// procedure to bind, and display with its integer argument is declared in DISPLAYABLE, from which
// both classes with forms inherit.
const char* const kOrderUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class DISPLAYABLE
procedure display
argument form_no INTEGER
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
class ORDER
inherit DISPLAYABLE
attribute order_total INTEGER
procedure save_all
)";

std::string CaptionOf(CZVWidget* widget) {
    return static_cast<const char*>(widget->GetCaptionText());
}

class WidgetModelTest : public ProjectTest {
protected:
    // The universe file and the variable that names it come before the manager starts and the
    // project is opened. The assertions end the set-up at the first missing object, so a test body
    // can use project and form without checking them.
    void SetUp() override {
        const std::string universe = installation.File("order.universe");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed on.
        std::ofstream(universe, std::ios::binary) << kOrderUniverse;
        ::SetEnvironmentVariableA("HV30_UNIVERSE", universe.c_str());
        preferences = std::make_unique<PreferenceStore>();
        // The companions tested below depend on this setting. Sizing to fit is off so that a
        // placed widget keeps exactly the rectangle it was given.
        preferences->m_bAutoAddLabels = 1;
        preferences->m_bSizeToFit = 0;
        StartManager();
        project = manager->OpenResourceFile(WriteShopFile("order.zvf", true).c_str(), FALSE, FALSE, FALSE);
        ASSERT_NE(nullptr, project);
        CDisplayableClass* order = project->FindDisplayableClass("ORDER");
        ASSERT_NE(nullptr, order);
        form = order->FindFormById(1);
        ASSERT_NE(nullptr, form);
        form->ExpandAll();
    }
    // The variable belongs to the whole process and would otherwise still name this test's file
    // when the next test starts.
    void TearDown() override { ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr); }

    // The class entry is loaded before its features are counted. An unknown name marks the test as
    // failed and gives null, which AddUsedWidget would take as a widget without a feature.
    std::unique_ptr<CJavaField> Feature(const char* name) {
        ClassEntry* order = project->FindRepositoryClass("ORDER");
        order->EnsureLoaded();
        for (int i = 0; i < order->GetCount(); ++i)
            if (std::strcmp(order->ItemAt(i)->GetName().c_str(), name) == 0)
                return std::make_unique<CJavaField>(order->ItemAt(i), 0);
        ADD_FAILURE() << "no feature " << name;
        return nullptr;
    }
    // A null name places an unbound widget. The feature object is destroyed on return while the
    // widget stays on the form, so the tests read the binding from the widget and its node.
    CZVUsedWidget* Place(int kind, const char* featureName, const CRect& rect) {
        std::unique_ptr<CJavaField> feature = featureName ? Feature(featureName) : nullptr;
        return form->AddUsedWidget(project->FindWidgetBySign(kind), feature.get(), rect);
    }

    std::unique_ptr<PreferenceStore> preferences;
    CResourceProject* project = nullptr;
    CZVDefaultWidget* form = nullptr;
};

// One row of the placement table: what is placed, the caption it must get, and the widget that
// must come with it. With no companion its caption and rectangle are not looked at.
struct Placement {
    const char* what;
    int kind;
    const char* feature;
    const char* caption;
    // The automatic widget that comes with it, after it in the children, or 0 for none.
    int companionKind;
    const char* companionCaption;
    CRect companionRect;
};

// A rectangle 100 wide and 24 high. The label of the first row starts 20 above it and is 16 high,
// from 40 to 56, which leaves a gap of 4. The group box also starts 20 above, and reaches 5 beyond
// the left, right and bottom edges.
const CRect kPlaced(40, 60, 140, 84);

const Placement kPlacements[] = {
    {"an integer edit gets a label above it", zvkind::EditInt, "order_total", "Order total", zvkind::Label,
     "Order total:", CRect(40, 40, 140, 56)},
    {"a list box gets a group box around it", zvkind::Listbox, "order_total", "Order total", zvkind::GroupBox,
     "Order total:", CRect(35, 40, 145, 89)},
    {"a button bound to a procedure is captioned with its mnemonic", zvkind::Button, "save_all", "&Save all",
     0, nullptr, CRect()},
    {"a check box gets neither", zvkind::Checkbox, "order_total", "Order total", 0, nullptr, CRect()},
};

TEST_F(WidgetModelTest, AWidgetPlacedFromAFeatureIsBoundCaptionedAndGetsItsAutomaticCompanion) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.what);
        // The rows share one form that is not emptied between them, so the new children are found
        // from the count before the placing and not from fixed indexes.
        const size_t before = form->GetChildren().size();

        CZVUsedWidget* widget = Place(placement.kind, placement.feature, kPlaced);

        ASSERT_NE(nullptr, widget);
        EXPECT_EQ(placement.kind, widget->GetKindSign());
        EXPECT_EQ(std::string(placement.feature), static_cast<const char*>(widget->GetFeatureText()));
        // The name is checked twice, as the text the widget reports and as the path read from its
        // stored chain, so the two cannot drift apart.
        stobject* chain = PropertyServer::GetProp2(widget->GetNode(), Action, Callback);
        ASSERT_NE(nullptr, chain);
        EXPECT_STREQ(placement.feature, GetFeaturePath(chain).get());
        EXPECT_EQ(placement.caption, CaptionOf(widget));
        EXPECT_EQ(kPlaced, widget->GetRect());
        const std::vector<CZVUsedWidget*>& children = form->GetChildren();
        // One child for the widget alone, two with a companion. The assertion also guards the
        // index of the companion below.
        ASSERT_EQ(before + (placement.companionKind ? 2 : 1), children.size());
        EXPECT_EQ(widget, children[before]);
        if (!placement.companionKind)
            continue;
        CZVUsedWidget* companion = children[before + 1];
        EXPECT_EQ(placement.companionKind, companion->GetKindSign());
        EXPECT_EQ(placement.companionCaption, CaptionOf(companion));
        EXPECT_EQ(placement.companionRect, companion->GetRect());
        // A label or group box that carried the callback too would bind the feature a second time.
        EXPECT_EQ(nullptr, PropertyServer::GetProp2(companion->GetNode(), Action, Callback))
            << "only the caption";
    }
}

// A form given in place of a widget kind, and without a feature, becomes a button. Its callback is
// a call of display with the form's number as argument.
TEST_F(WidgetModelTest, AFormPlacedOnAnotherIsTheStaticButtonThatDisplaysItByNumber) {
    CZVDefaultWidget* customer = project->FindDisplayableClass("CUSTOMER")->FindFormById(1);
    ASSERT_NE(nullptr, customer);

    CZVUsedWidget* widget = form->AddUsedWidget(customer, nullptr, kPlaced);

    ASSERT_NE(nullptr, widget);
    EXPECT_EQ(zvkind::Button, widget->GetKindSign());
    stobject* call = PropertyServer::GetProp2(widget->GetNode(), Action, Callback);
    ASSERT_NE(nullptr, call);
    EXPECT_STREQ("display", PropertyServer::GetPropStr(PropertyServer::GetProp(call, FeatureName)));
    // The call names the class that declares display, not CUSTOMER, whose form is shown.
    EXPECT_STREQ("DISPLAYABLE", PropertyServer::GetPropStr(PropertyServer::GetProp(call, ClassName)));
    stobject* number = PropertyServer::GetProp3(call, Argument, Callback, Value);
    ASSERT_NE(nullptr, number);
    // The tag is checked before the value is read as an integer: the form's number must be stored
    // as a number and not as text.
    EXPECT_EQ(IntegerTag, zvf_get_item_tag(number));
    EXPECT_EQ(customer->GetNumber(), zvf_get_prop_int(number));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The check box lies inside the group box, so a point in it hits both. Its area is 100 by 20
// against 200 by 100, and the smaller one wins although the group box was placed first.
TEST_F(WidgetModelTest, TheSmallestWidgetUnderAPointIsHitAndTheFormGrowsToHoldItsChildren) {
    CZVUsedWidget* frame = Place(zvkind::GroupBox, nullptr, CRect(10, 10, 210, 110));
    CZVUsedWidget* check = Place(zvkind::Checkbox, nullptr, CRect(20, 30, 120, 50));
    // Reaches to 520 and 180, further than the other two, so it alone decides how large the form
    // has to become.
    Place(zvkind::Button, nullptr, CRect(300, 150, 520, 180));

    // The point is on the left and the bottom edge of the check box. CRect::PtInRect leaves the
    // bottom edge out, so a plain use of it would give the group box here.
    EXPECT_EQ(check, form->HitTest(20, 50)) << "edges belong to the widget";
    EXPECT_EQ(frame, form->HitTest(150, 100));
    // Right of the group box, which ends at 210, and left of the button, which starts at 300. A
    // miss gives null and not the form.
    EXPECT_EQ(nullptr, form->HitTest(250, 120));
    // Writes the size into the form's properties, which are read back below. The limits are lower
    // bounds only, so a form that is larger than its children need also passes.
    form->StoreRect();
    EXPECT_LE(520, PropertyServer::GetPropInt(PropertyServer::GetProp2(form->GetNode(), Size, Width)));
    EXPECT_LE(180, PropertyServer::GetPropInt(PropertyServer::GetProp2(form->GetNode(), Size, Height)));
}

} // namespace
