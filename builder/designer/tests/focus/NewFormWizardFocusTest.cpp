// The new-form wizard's second step worked with the keyboard of the display: a reorder button that
// greys under the focus after its move hands the focus on, and Tab and Escape go on working; and a
// form of three chosen features made with the keys alone.
#include "WizardProject.h"
#include "WizardScript.h"

#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "InputQueue.h"
#include "NewFormWizardIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class DISPLAYABLE
procedure accept
procedure cancel
class CUSTOMER
inherit DISPLAYABLE
procedure alpha
procedure bravo
procedure charlie
procedure delta
procedure echo
)";

std::vector<std::string> Rows(const CFeaturesBox& box) {
    std::vector<std::string> rows;
    for (int row = 0; row < box.GetCount(); ++row)
        rows.push_back(box.FeatureAt(row)->GetName());
    return rows;
}

std::vector<std::string> Names(const std::vector<CWizFeature*>& features) {
    std::vector<std::string> names;
    for (CWizFeature* feature : features)
        names.push_back(feature->GetName());
    return names;
}

// A key pressed with the keys given held, through the display's keyboard.
void PressWith(WORD key, std::initializer_list<WORD> held) {
    for (WORD modifier : held)
        zvtest::SendKey(modifier, false);
    zvtest::PressKey(key);
    for (WORD modifier : held)
        zvtest::SendKey(modifier, true);
}

class NewFormWizardFocusTest : public WizardProjectTest {
protected:
    void SetUp() override {
        OpenProject(kUniverse);
        classItem = std::make_unique<CJavaClass>(customer, RootClassIndex, 0);
        wizard.GetState()->m_pClassItem = classItem.get();
        wizard.GetState()->m_pProject = project;
    }

    std::unique_ptr<CJavaClass> classItem;
    CNewFormWizard wizard;
};

TEST_F(NewFormWizardFocusTest, AButtonThatGreysUnderTheFocusHandsItOnAndTheKeysGoOnWorking) {
    HWND up = nullptr, down = nullptr, bottom = nullptr;
    HWND afterMove = nullptr, afterTab = nullptr;
    bool openAfterEscape = false;
    WizardScript script(wizard, {kNext,
                                 [&](CNewFormWizard& w) {
                                     ::SetForegroundWindow(w.GetSafeHwnd());
                                     CNewFormPropertyPage2& features = w.m_page2;
                                     up = ::GetDlgItem(features.GetSafeHwnd(), IDC_NF_UP);
                                     down = ::GetDlgItem(features.GetSafeHwnd(), IDC_NF_DOWN);
                                     bottom = ::GetDlgItem(features.GetSafeHwnd(), IDC_NF_BOTTOM);
                                     Click(features, IDC_NF_CHOOSE_ALL);
                                     ClickRow(features.m_selected, 1);
                                     Click(features, IDC_NF_UP);
                                     afterMove = ::GetFocus();
                                     zvtest::PressKey(VK_TAB);
                                 },
                                 [&](CNewFormWizard&) {
                                     afterTab = ::GetFocus();
                                     zvtest::PressKey(VK_ESCAPE);
                                 },
                                 [&](CNewFormWizard&) { openAfterEscape = true; }});

    EXPECT_EQ(IDCANCEL, script.Run());

    ASSERT_NE(nullptr, up);
    EXPECT_FALSE(::IsWindow(up) && ::IsWindowEnabled(up)) << "the chosen feature went up to the first row";
    EXPECT_EQ(down, afterMove) << "the focus goes on from the greyed UP to DOWN";
    EXPECT_EQ(bottom, afterTab) << "Tab goes on from there";
    EXPECT_FALSE(openAfterEscape) << "Escape leaves the wizard";
}

// After Next the keys choose in the Available list: Down and Shift+Down take two rows, the
// button beside the lists moves exactly those, and one more row chosen the same way makes the
// third; Space on Next goes on from the first step, and Enter to the end, where the form is made of the
// three.
TEST_F(NewFormWizardFocusTest, AFormOfThreeChosenFeaturesIsMadeWithTheKeysAlone) {
    CNewFormPropertyPage2& features = wizard.m_page2;
    HWND focusAfterNext = nullptr, availableList = nullptr;
    std::vector<std::string> available, chosenFirst, expected;
    const auto chooseByButton = [] {
        zvtest::PressKey(VK_TAB);
        zvtest::PressKey(VK_TAB);
        zvtest::PressKey(VK_SPACE);
    };
    const Step enter = [](CNewFormWizard&) { zvtest::PressKey(VK_RETURN); };
    WizardScript script(wizard, {[](CNewFormWizard& w) {
                                     ::SetForegroundWindow(w.GetSafeHwnd());
                                     // The user has tabbed to Next and presses it with Space.
                                     HWND next = ::GetDlgItem(w.GetSafeHwnd(), ID_NF_CREATE_NOW);
                                     w.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
                                     zvtest::PressKey(VK_SPACE);
                                 },
                                 [&](CNewFormWizard&) {
                                     focusAfterNext = ::GetFocus();
                                     availableList = features.m_available.GetSafeHwnd();
                                     available = Rows(features.m_available);
                                     zvtest::PressKey(VK_DOWN);
                                     PressWith(VK_DOWN, {VK_SHIFT});
                                     chooseByButton();
                                 },
                                 [&](CNewFormWizard&) {
                                     chosenFirst = Names(wizard.GetState()->m_chosen);
                                     PressWith(VK_TAB, {VK_SHIFT});
                                     PressWith(VK_TAB, {VK_SHIFT});
                                     zvtest::PressKey(VK_HOME);
                                     zvtest::PressKey(VK_DOWN);
                                     chooseByButton();
                                 },
                                 enter, enter, enter});

    EXPECT_EQ(ID_NF_CREATE_NOW, script.Run());

    EXPECT_EQ(availableList, focusAfterNext) << "the focus is in the Available list";
    ASSERT_GE(available.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{available[1], available[2]}), chosenFirst)
        << "the button moves the two rows chosen, not every feature";
    std::vector<std::string> left = available;
    left.erase(left.begin() + 1, left.begin() + 3);
    expected = {available[1], available[2], left[1]};
    EXPECT_EQ(expected, Names(wizard.GetState()->m_chosen));
    CZVDefaultWidget* form = wizard.CreateForm(ID_NF_CREATE_NOW);
    ASSERT_NE(nullptr, form);
    std::vector<std::string> placed;
    for (CZVUsedWidget* widget : form->GetChildren())
        placed.push_back(static_cast<const char*>(widget->GetFeatureText()));
    for (const std::string& name : expected)
        EXPECT_NE(std::find(placed.begin(), placed.end(), name), placed.end()) << name << " is placed";
}

// The mnemonics of the wizard's buttons, typed with Alt on the first step: Alt+N goes on to the
// second step, as the Next button's underlined letter says, and Alt+B ends it with a blank form.
TEST_F(NewFormWizardFocusTest, TheWizardButtonsAnswerTheirOwnMnemonics) {
    struct Case {
        WORD key;
        bool reachesStep2;
        INT_PTR result;
    };
    for (const Case& c : {Case{'N', true, IDCANCEL}, Case{'B', false, ID_NF_CREATE_BLANK}}) {
        CNewFormWizard run;
        run.GetState()->m_pClassItem = classItem.get();
        run.GetState()->m_pProject = project;
        bool onStep2 = false;
        WizardScript script(run, {[&](CNewFormWizard& w) {
                                      ::SetForegroundWindow(w.GetSafeHwnd());
                                      PressWith(c.key, {VK_MENU});
                                  },
                                  [&](CNewFormWizard& w) {
                                      onStep2 = w.GetActiveIndex() == 1;
                                      zvtest::PressKey(VK_ESCAPE);
                                  }});

        EXPECT_EQ(c.result, script.Run()) << "Alt+" << static_cast<char>(c.key);
        EXPECT_EQ(c.reachesStep2, onStep2) << "Alt+" << static_cast<char>(c.key);
    }
}

} // namespace
