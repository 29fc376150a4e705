// The new-form wizard run as the New Form command runs it, its pages driven from a timer inside
// the wizard's own loop: the defaults of step 1, Create Blank, the feature lists and their
// reordering, the arrangement and the buttons, and a form made and laid out from the results.
#include "WizardProject.h"
#include "WizardScript.h"

#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "FaultWatch.h"
#include "NewFormWizardIds.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class STRING
class DISPLAYABLE
procedure accept
procedure cancel
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
procedure delta
procedure alpha
procedure charlie
procedure bravo
function best_friend CUSTOMER
)";

std::vector<std::string> Names(const std::vector<CWizFeature*>& features) {
    std::vector<std::string> names;
    for (CWizFeature* feature : features)
        names.push_back(feature->GetName());
    return names;
}

std::vector<std::string> Rows(const CFeaturesBox& box) {
    std::vector<std::string> rows;
    for (int row = 0; row < box.GetCount(); ++row)
        rows.push_back(box.FeatureAt(row)->GetName());
    return rows;
}

class NewFormWizardTest : public WizardProjectTest {
protected:
    void SetUp() override {
        OpenProject(kUniverse);
        classItem = std::make_unique<CJavaClass>(customer, RootClassIndex, 0);
        wizard.GetState()->m_pClassItem = classItem.get();
        wizard.GetState()->m_pProject = project;
    }
    void TearDown() override {
        EXPECT_TRUE(faults.Clean()) << "the wizard's code faulted " << faults.Faults().size()
                                    << " times, first: " << faults.Faults().front();
        WizardProjectTest::TearDown();
    }

    // Faults in the pages' window callbacks are swallowed there, so the script would go on.
    FaultWatch faults;
    std::unique_ptr<CJavaClass> classItem;
    CNewFormWizard wizard;
};

TEST_F(NewFormWizardTest, CreateBlankOnTheFirstStepEndsAtOnceWithTheProposedTitleAndNumber) {
    std::string backText;
    WizardScript script(wizard, {[&](CNewFormWizard& w) {
                            backText = WindowText(::GetDlgItem(w.GetSafeHwnd(), ID_NF_CREATE_BLANK));
                            w.PressButton(PSBTN_BACK);
                        }});

    EXPECT_EQ(ID_NF_CREATE_BLANK, script.Run());

    EXPECT_TRUE(script.Finished());
    EXPECT_EQ("Create &Blank", backText);
    EXPECT_STREQ("CUSTOMER", wizard.m_page1.m_strClassName);
    EXPECT_STREQ("CUSTOMER", wizard.m_page1.m_strTitle);
    EXPECT_EQ(2, wizard.m_page1.m_nNumber) << "the file's CUSTOMER has form 1";
    EXPECT_EQ(0, wizard.GetState()->m_nFormType);
}

TEST_F(NewFormWizardTest, AnEmptyTitleKeepsTheFirstStep) {
    int pageAfter = -1;
    WizardScript script(wizard, {[](CNewFormWizard& w) {
                                     ::SetDlgItemTextA(w.m_page1.GetSafeHwnd(), IDC_NF_TITLE, "");
                                     w.PressButton(PSBTN_NEXT);
                                 },
                                 [&](CNewFormWizard& w) { pageAfter = w.GetActiveIndex(); }});

    EXPECT_EQ(IDCANCEL, script.Run());

    EXPECT_EQ(0, pageAfter);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Please enter Form Title feature before next step", boxes.Boxes()[0].text);
    EXPECT_EQ("Form Wizard", boxes.Boxes()[0].caption);
}

TEST_F(NewFormWizardTest, ChosenFeaturesAreOrderedArrangedAndMadeIntoALaidOutForm) {
    std::vector<std::string> available, afterTop, keptOnReturn;
    std::string nextText;
    CNewFormPropertyPage2& features = wizard.m_page2;
    WizardScript script(
        wizard,
        {kNext,
         [&](CNewFormWizard&) {
             available = Rows(features.m_available);
             Click(features, IDC_NF_CHOOSE_ALL);
             features.m_selected.SelectRows(3, 1);
             Click(features, IDC_NF_TOP);
             afterTop = Names(wizard.GetState()->m_chosen);
             features.m_selected.SelectRows(4, 1);
             Click(features, IDC_NF_UNCHOOSE);
         },
         kNext,
         [&](CNewFormWizard& w) {
             Click(w.m_page3, IDC_NF_HORIZONTAL);
             w.PressButton(PSBTN_BACK);
         },
         [&](CNewFormWizard&) { keptOnReturn = Rows(features.m_selected); }, kNext, kNext,
         [&](CNewFormWizard& w) { nextText = WindowText(::GetDlgItem(w.GetSafeHwnd(), ID_NF_CREATE_NOW)); },
         kNext});

    ASSERT_EQ(ID_NF_CREATE_NOW, script.Run());

    EXPECT_EQ((std::vector<std::string>{"alpha", "best_friend", "bravo", "charlie", "delta"}), available)
        << "the class's procedures and its function of a form class, by text; with no class view "
           "publishing the repository's basic classes, no row for the STRING attribute";
    EXPECT_EQ((std::vector<std::string>{"charlie", "best_friend", "bravo", "alpha", "delta"}), afterTop)
        << "TOP exchanges the selected row with the first";
    const std::vector<std::string> chosen{"charlie", "best_friend", "bravo", "alpha"};
    EXPECT_EQ(chosen, keptOnReturn);
    EXPECT_EQ("Create &Now", nextText);
    CNewFormState* state = wizard.GetState();
    EXPECT_EQ(chosen, Names(state->m_chosen));
    EXPECT_EQ(0, state->m_bVertical);
    EXPECT_EQ(1, state->m_bAddButtons);
    EXPECT_EQ(static_cast<UINT>(IDB_NEW_FORM_BUTTONS), state->m_nPreviewBitmap);

    CZVDefaultWidget* form = wizard.CreateForm(ID_NF_CREATE_NOW);
    ASSERT_EQ(chosen.size() + 3, form->GetChildren().size());
    for (size_t i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(zvkind::Button, form->GetChildren()[i]->GetKindSign()) << chosen[i];
    EXPECT_EQ(CPoint(24, 24), form->GetChildren()[0]->GetRect().TopLeft());
    EXPECT_EQ(CPoint(123, 24), form->GetChildren()[1]->GetRect().TopLeft()) << "side by side";
    EXPECT_TRUE(boxes.Boxes().empty());
}

struct Reordering {
    const char* what;
    int (*move)(std::vector<CWizFeature*>&, const std::vector<int>&);
    std::vector<int> selected;
    std::vector<std::string> order;
    int firstSelected;
};

TEST_F(NewFormWizardTest, ReorderingTheChosenFeatures) {
    const Reordering reorderings[] = {
        {"TOP on D", &MoveChosenToTop, {3}, {"D", "B", "C", "A"}, 0},
        {"TOP on B and D", &MoveChosenToTop, {1, 3}, {"B", "D", "C", "A"}, 0},
        {"TOP on the first", &MoveChosenToTop, {0}, {"A", "B", "C", "D"}, -1},
        {"BOT on A", &MoveChosenToBottom, {0}, {"D", "B", "C", "A"}, 3},
        {"BOT on the last", &MoveChosenToBottom, {3}, {"A", "B", "C", "D"}, -1},
        {"UP on B and C", &MoveChosenUp, {1, 2}, {"B", "C", "A", "D"}, 0},
        {"UP on the first", &MoveChosenUp, {0, 2}, {"A", "B", "C", "D"}, -1},
        {"DOWN on B and C", &MoveChosenDown, {1, 2}, {"A", "D", "B", "C"}, 2},
        {"DOWN with the last", &MoveChosenDown, {3}, {"A", "B", "C", "D"}, -1},
        {"nothing selected", &MoveChosenUp, {}, {"A", "B", "C", "D"}, -1},
    };
    AttributeEntry* anyFeature = customer->ItemAt(0);
    for (const Reordering& reordering : reorderings) {
        SCOPED_TRACE(reordering.what);
        std::vector<std::unique_ptr<CWizFeature>> owned;
        std::vector<CWizFeature*> chosen;
        std::vector<std::string> names{"A", "B", "C", "D"};
        for (size_t i = 0; i < names.size(); ++i) {
            owned.push_back(std::make_unique<CWizFeature>(anyFeature, static_cast<int>(i), nullptr, nullptr));
            chosen.push_back(owned.back().get());
        }

        EXPECT_EQ(reordering.firstSelected, reordering.move(chosen, reordering.selected));

        std::vector<std::string> order;
        for (CWizFeature* feature : chosen)
            order.push_back(names[feature->GetIcon()]);
        EXPECT_EQ(reordering.order, order);
    }
}

} // namespace
