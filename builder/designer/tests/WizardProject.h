// A resource project of the sample program opened over a universe of the test's own, with the
// automatic labels and sizing switched off, so that each placed widget keeps the rectangle given.
// Only the designer tests that open projects include it, so it stays out of the desktop tests.
#pragma once

#include "CResourceProject.h"
#include "CZVWidget.h"
#include "PreferenceStore.h"
#include "ProjectFixture.h"

#include "ClassEntry.h"

#include <windows.h>

#include <fstream>

#include <memory>
#include <string>

class WizardProjectTest : public ProjectTest {
protected:
    // The universe holds the project "shop"; its class CUSTOMER is the one the forms are for.
    void OpenProject(const char* universe);
    void TearDown() override;

    // A new form of CUSTOMER with that number, as the new-form command makes it.
    CZVDefaultWidget* NewCustomerForm(int number);
    CZVUsedWidget* Place(CZVWidget* parent, int kind, const CRect& rect);

    std::unique_ptr<PreferenceStore> preferences;
    CResourceProject* project = nullptr;
    ClassEntry* customer = nullptr;
};

inline void WizardProjectTest::OpenProject(const char* universe) {
    const std::string path = installation.File("wizard.universe");
    std::ofstream(path, std::ios::binary) << universe;
    ::SetEnvironmentVariableA("HV30_UNIVERSE", path.c_str());
    preferences = std::make_unique<PreferenceStore>();
    preferences->m_bAutoAddLabels = 0;
    preferences->m_bSizeToFit = 0;
    StartManager();
    project = manager->OpenResourceFile(WriteShopFile("wizard.zvf").c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    customer = project->FindRepositoryClass("CUSTOMER");
    ASSERT_NE(nullptr, customer);
    customer->EnsureLoaded();
}

inline void WizardProjectTest::TearDown() {
    ::SetEnvironmentVariableA("HV30_UNIVERSE", nullptr);
}

inline CZVDefaultWidget* WizardProjectTest::NewCustomerForm(int number) {
    CZVDefaultWidget* form = project->AddForm(customer, number, "Wizard made");
    form->ExpandAll();
    return form;
}

inline CZVUsedWidget* WizardProjectTest::Place(CZVWidget* parent, int kind, const CRect& rect) {
    return parent->AddUsedWidget(project->FindWidgetBySign(kind), nullptr, rect);
}
