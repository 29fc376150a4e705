// The new-resource wizard: the name of the new resource file and whether it belongs to a Java or an
// Eiffel program, then the program's folder (Java) or its Halvern project (Eiffel). Finish makes
// the file in memory and opens it as the current project.
#pragma once

#include "CNewProjectSettings.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"

class ResourceProjectManager;

class CNewResourcePage1 : public CPropertyPage {
public:
    explicit CNewResourcePage1(CNewProjectSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

    // The first wizard after start-up proposes "New resource 1", the next one 2, and so on.
    static int s_nNextResourceNumber;

protected:
    afx_msg void OnNewProject();
    afx_msg void OnAddToCurrent();
    DECLARE_MESSAGE_MAP()

private:
    void EnableProgramKinds(BOOL enable);
    BOOL IsChecked(int id) const;

    CNewProjectSettings& m_settings;
};

class CNewResourcePage3e : public CPropertyPage {
public:
    explicit CNewResourcePage3e(CNewProjectSettings& settings);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    int Selection() const;

    CNewProjectSettings& m_settings;
};

class CNewResourcePage3j : public CPropertyPage {
public:
    explicit CNewResourcePage3j(CNewProjectSettings& settings);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    CString Directory() const;

    CNewProjectSettings& m_settings;
};

class CNewResourceWizard : public CPropertySheet {
public:
    CNewResourceWizard(ResourceProjectManager& manager, CWnd* pParentWnd = nullptr);

    CNewProjectSettings& GetSettings() { return m_settings; }

private:
    CNewProjectSettings m_settings;
    CNewResourcePage1 m_page1{m_settings};
    CNewResourcePage3e m_pageEiffel{m_settings};
    CNewResourcePage3j m_pageJava{m_settings};
};
