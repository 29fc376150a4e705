// The wizard's arrangement of a new form: columns and rows with their limits, the OK and Cancel
// row below a separator, and the refusals that leave the form's size alone.
#include "WizardProject.h"

#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zvid;

namespace {

// Places widgets of known size on a new form, calls LayOutWizardForm, and compares the children's
// rectangles and the size stored in the form's node with worked-out numbers. Each test starts with
// OpenProject, which sets up the preferences, the project and the class CUSTOMER that the other
// helpers use. A test that wants automatic labels turns them on after that call and before it
// places any widget. The first argument of LayOutWizardForm picks columns or rows, the second asks
// for the button row. The expected numbers rest on gaps of 24 at the edges and between columns,
// and of 16 between rows.
const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class DISPLAYABLE
procedure accept
procedure cancel
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
)";

// Differs from the universe above in that neither CUSTOMER nor its parent has a cancel for the
// second button to call.
const char* const kUniverseWithoutCancel = R"(project shop
folder C:\shop
cluster root C:\shop\root
class DISPLAYABLE
procedure accept
class CUSTOMER
inherit DISPLAYABLE
)";

// Only the size matters to a successful layout: the children all start on top of each other at the
// origin, so any correct place must come from the arrangement.
const CRect kChild(0, 0, 100, 20);

struct Extent {
    int width, height;
};

// Reads the size from the properties in the widget's node, which need not match the size of any
// window on the screen.
Extent StoredSize(CZVWidget* widget) {
    stobject* node = widget->GetNode();
    return {PropertyServer::GetPropInt(PropertyServer::GetProp2(node, Size, Width)),
            PropertyServer::GetPropInt(PropertyServer::GetProp2(node, Size, Height))};
}

class WizardFormLayoutTest : public WizardProjectTest {
protected:
    // Needs OpenProject first. The default kind is the check box because it brings no label, so
    // the children match the rectangles one to one.
    CZVDefaultWidget* FormWithChildren(const std::vector<CRect>& rects, int kind = zvkind::Checkbox) {
        CZVDefaultWidget* form = NewCustomerForm(7);
        for (const CRect& rect : rects)
            Place(form, kind, rect);
        return form;
    }
};

struct Arrangement {
    const char* what;
    int vertical;
    // Integer edits come with an automatic label (after each edit in the children), check boxes
    // without.
    int kind;
    // Expected top left corners in the order of the form's children, so with labels each edit's
    // corner is followed by that of its label.
    std::vector<CPoint> places;
    int width, height;
};

// In the plain column the tops are 24, 24 + 20 + 16 = 60 and 96; the last bottom is 116, within
// 120, and the height is 116 + 24 = 140. In rows the second child starts at 24 + 100 + 24 = 148,
// and a third would end at 372, past 322, so it starts a new row at 60. With labels, the third
// cell of the column would span 136 to 176, past 160, and goes to the next column at 148.
TEST_F(WizardFormLayoutTest, ChildrenGoIntoColumnsOrRowsAndTheClientAreaIsStoredAroundThem) {
    OpenProject(kUniverse);
    // An edit and its label (100 x 12, 20 above it) make one cell of 100 x 40: each label stays
    // above its own edit, not above the next one.
    const Arrangement arrangements[] = {
        {"vertical: one column under the limit 120",
         1,
         zvkind::Checkbox,
         {{24, 24}, {24, 60}, {24, 96}},
         148,
         140},
        {"horizontal: the third passes the limit 322",
         0,
         zvkind::Checkbox,
         {{24, 24}, {148, 24}, {24, 60}},
         272,
         104},
        {"vertical with labels: the third cell passes the limit 160",
         1,
         zvkind::EditInt,
         {{24, 44}, {24, 24}, {24, 100}, {24, 80}, {148, 44}, {148, 24}},
         272,
         144},
        {"horizontal with labels: the third cell passes the limit 371",
         0,
         zvkind::EditInt,
         {{24, 44}, {24, 24}, {148, 44}, {148, 24}, {24, 100}, {24, 80}},
         272,
         144},
    };
    for (const Arrangement& arrangement : arrangements) {
        SCOPED_TRACE(arrangement.what);
        // Set before the form is filled, since OpenProject left labels off. Only the edit cases
        // want them.
        preferences->m_bAutoAddLabels = arrangement.kind == zvkind::EditInt;
        CZVDefaultWidget* form = FormWithChildren({kChild, kChild, kChild}, arrangement.kind);

        form->LayOutWizardForm(arrangement.vertical, 0, customer);

        const std::vector<CZVUsedWidget*>& children = form->GetChildren();
        // An ASSERT, because the loop below indexes both lists with the same counter.
        ASSERT_EQ(arrangement.places.size(), children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(arrangement.places[i], children[i]->GetRect().TopLeft()) << "child " << i;
            // Labels are 100 wide as well, so one check covers both sorts of child: the layout
            // moves them but must not stretch them.
            EXPECT_EQ(100, children[i]->GetRect().Width());
        }
        const Extent stored = StoredSize(form);
        EXPECT_EQ(arrangement.width, stored.width) << "the client width, not the window's";
        EXPECT_EQ(arrangement.height, stored.height);
        // The next pass makes form 7 of the same class again, so this one has to go first.
        project->DeleteForm(form, TRUE);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Whether the companion stands where the widget's automatic label or group box belongs.
bool StandsWith(const CZVUsedWidget* companion, const CZVUsedWidget* widget) {
    // Compares corners only. With the label rise of 20, an edit at (24, 44) must have its label at
    // (24, 24); a group box also starts to the left of its widget by the frame margin.
    const CRect& rect = widget->GetRect();
    const CPoint corner = companion->GetRect().TopLeft();
    if (companion->GetKindSign() == zvkind::Label)
        return corner == CPoint(rect.left, rect.top - CZVWidget::kAutoLabelRise);
    return corner == CPoint(rect.left - CZVWidget::kAutoFrameMargin, rect.top - CZVWidget::kAutoLabelRise);
}

bool IsCompanion(const CZVUsedWidget* child) {
    return child->GetKindSign() == zvkind::Label || child->GetKindSign() == zvkind::GroupBox;
}

struct Order {
    const char* what;
    // The widgets to place, in order and without companions. Check boxes add one child each, edits
    // and the trackbar two: check box, edit, edit gives 1 + 2 + 2 = 5.
    std::vector<int> kinds;
    // With the automatic labels and group boxes.
    size_t children;
};

// Mixes widgets with and without companions, so an arranger that assumed a fixed pattern of
// children, such as strict pairs, would set a label beside the wrong widget.
TEST_F(WizardFormLayoutTest, EveryLabelAndGroupBoxStaysWithItsWidgetWhateverComesBefore) {
    OpenProject(kUniverse);
    // Must follow OpenProject, which creates the preferences with labels switched off.
    preferences->m_bAutoAddLabels = 1;
    const Order orders[] = {
        {"check box first", {zvkind::Checkbox, zvkind::EditStr, zvkind::EditInt}, 5},
        {"check box between", {zvkind::EditStr, zvkind::Checkbox, zvkind::EditInt, zvkind::EditInt}, 7},
        {"several check boxes",
         {zvkind::Checkbox, zvkind::Checkbox, zvkind::EditInt, zvkind::Checkbox, zvkind::EditStr},
         7},
        {"a group box", {zvkind::Checkbox, zvkind::Trackbar, zvkind::EditInt, zvkind::Checkbox}, 6},
    };
    for (const int vertical : {1, 0}) {
        for (const Order& order : orders) {
            SCOPED_TRACE(std::string(order.what) + (vertical ? ", vertical" : ", horizontal"));
            CZVDefaultWidget* form = NewCustomerForm(7);
            for (const int kind : order.kinds)
                Place(form, kind, kChild);

            form->LayOutWizardForm(vertical, 0, customer);

            // Each widget with what was made with it is one cell; cells never overlap.
            const std::vector<CZVUsedWidget*>& children = form->GetChildren();
            // Guards the grouping below: if a label or group box were not created, the cells would
            // still come out right in number and hide it.
            ASSERT_EQ(order.children, children.size());
            std::vector<CRect> cells;
            for (const CZVUsedWidget* child : children) {
                if (!IsCompanion(child)) {
                    cells.push_back(child->GetRect());
                    continue;
                }
                // A companion directly follows its widget in the children, so the entry before it
                // is the owner. This needs a widget at the head of the list, which holds as every
                // order begins with a placed widget.
                const CZVUsedWidget* owner = *(std::find(children.begin(), children.end(), child) - 1);
                EXPECT_TRUE(StandsWith(child, owner)) << "companion of child " << cells.size() - 1;
                // Grows the owner's cell over its companion: an edit at (24, 44) to (124, 64) and
                // a label at (24, 24) to (124, 36) make a cell from (24, 24) to (124, 64).
                cells.back().UnionRect(cells.back(), child->GetRect());
            }
            ASSERT_EQ(order.kinds.size(), cells.size());
            for (size_t i = 0; i < cells.size(); ++i)
                for (size_t j = i + 1; j < cells.size(); ++j) {
                    CRect common;
                    // IntersectRect gives zero when the rectangles share no area, so cells that
                    // merely touch at an edge would still pass.
                    EXPECT_FALSE(common.IntersectRect(cells[i], cells[j])) << "cells " << i << " and " << j;
                }
            project->DeleteForm(form, TRUE);
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WizardFormLayoutTest, OkAndCancelBoundToAcceptAndCancelStandBelowASeparator) {
    OpenProject(kUniverse);
    CZVDefaultWidget* form = FormWithChildren({kChild, kChild, kChild});

    form->LayOutWizardForm(1, 1, customer);

    const std::vector<CZVUsedWidget*>& children = form->GetChildren();
    ASSERT_EQ(6u, children.size());
    CZVUsedWidget* separator = children[3];
    EXPECT_EQ(zvkind::Panel, separator->GetKindSign());
    // The last child ends at 116, so the separator starts a row gap lower, at 132, and is 3 high.
    // It runs from the left margin to 222 - 24 = 198, that is, across the widened form.
    EXPECT_EQ(CRect(24, 132, 198, 135), separator->GetRect());
    // The separator only divides; a callback on it would mean the button binding hit the wrong
    // child.
    EXPECT_EQ(nullptr, PropertyServer::GetProp2(separator->GetNode(), Action, Callback));
    // Client 148 wide, buttons 75 x 23: the width becomes 222 and the spacing 24.
    const struct {
        CZVUsedWidget* button;
        const char* procedure;
        // Across: 24 + 75 + 24 = 123 for the second button, and 198 + 24 = 222 for the form. Down:
        // both stand 32 below the separator, from 167 to 190, which gives the height 190 + 24 =
        // 214.
        CRect rect;
    } buttons[] = {{children[4], "accept", CRect(24, 167, 99, 190)},
                   {children[5], "cancel", CRect(123, 167, 198, 190)}};
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.procedure);
        EXPECT_EQ(zvkind::Button, expected.button->GetKindSign());
        EXPECT_EQ(expected.rect, expected.button->GetRect());
        stobject* chain = PropertyServer::GetProp2(expected.button->GetNode(), Action, Callback);
        // Stops the test here, as the feature name is read from this chain on the next line.
        ASSERT_NE(nullptr, chain);
        EXPECT_STREQ(expected.procedure, GetFeatureName(chain, false).get());
    }
    const Extent stored = StoredSize(form);
    EXPECT_EQ(222, stored.width);
    EXPECT_EQ(214, stored.height);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WizardFormLayoutTest, AChildTallerThanAnEmptyColumnIsRefusedAndTheRestStaysWhereItWas) {
    OpenProject(kUniverse);
    // The third child is 400 high and starts at the odd place (5, 7), so it is easy to tell
    // whether it was moved.
    CZVDefaultWidget* form = FormWithChildren({kChild, kChild, CRect(5, 7, 105, 407)});

    form->LayOutWizardForm(1, 1, customer);

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Sorry, cannot change form layout.", boxes.Boxes()[0].text);
    EXPECT_EQ("Form Wizard", boxes.Boxes()[0].caption);
    const std::vector<CZVUsedWidget*>& children = form->GetChildren();
    ASSERT_EQ(3u, children.size()) << "no buttons after a refused layout";
    EXPECT_EQ(CPoint(24, 60), children[1]->GetRect().TopLeft());
    EXPECT_EQ(CPoint(5, 7), children[2]->GetRect().TopLeft());
    // The size is still fitted to the children where they ended up: the right edge 124 + 24 = 148,
    // and the bottom of the unmoved child 407 + 24 = 431.
    const Extent stored = StoredSize(form);
    EXPECT_EQ(148, stored.width) << "the form still holds every child";
    EXPECT_EQ(431, stored.height);
}

TEST_F(WizardFormLayoutTest, WithoutCancelInTheClassNoButtonIsAddedAndTheFormKeepsItsSize) {
    OpenProject(kUniverseWithoutCancel);
    CZVDefaultWidget* form = FormWithChildren({kChild, kChild, kChild});
    // Taken after the children are placed, so that only a change made by the layout itself can
    // show up below.
    const Extent before = StoredSize(form);

    form->LayOutWizardForm(1, 1, customer);

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Class DISPLAYABLE was changed!", boxes.Boxes()[0].text);
    EXPECT_EQ("Form Wizard", boxes.Boxes()[0].caption);
    EXPECT_EQ(3u, form->GetChildren().size());
    // The children have already been arranged when the missing procedure is noticed: the third
    // stands in its column place, and only the buttons and the new size are left out.
    EXPECT_EQ(CPoint(24, 96), form->GetChildren()[2]->GetRect().TopLeft());
    EXPECT_EQ(before.width, StoredSize(form).width);
    EXPECT_EQ(before.height, StoredSize(form).height);
}

// Buttons are asked for here with the second argument, yet without children there is nothing to
// arrange them under, so the call must leave the form as it was.
TEST_F(WizardFormLayoutTest, AFormWithoutChildrenGetsNoButtonsAndKeepsItsSize) {
    OpenProject(kUniverse);
    CZVDefaultWidget* form = NewCustomerForm(7);
    const Extent before = StoredSize(form);

    form->LayOutWizardForm(1, 1, customer);

    EXPECT_TRUE(form->GetChildren().empty());
    EXPECT_EQ(before.width, StoredSize(form).width);
    EXPECT_EQ(before.height, StoredSize(form).height);
}

} // namespace
