// The new-form wizard's second step worked with the keyboard of the display: a reorder button that
// greys under the focus after its move hands the focus on, and Tab and Escape go on working.
#include "WizardProject.h"
#include "WizardScript.h"

#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "InputQueue.h"
#include "NewFormWizardIds.h"

#include <gtest/gtest.h>

#include <memory>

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
)";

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
    WizardScript script(
        wizard, {kNext,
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

} // namespace
