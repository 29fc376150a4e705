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

    // The file name as the settings hold it, put into the page's field.
    void ShowFileName();
    // The wizard's own name made free in the folder now chosen, and shown.
    void FollowFolder();

    // The first wizard after start-up proposes "New resource 1" or later, the next one 2 or later,
    // each the first free one in its folder.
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
    CNewResourcePage3e(CNewProjectSettings& settings, CNewResourcePage1& namePage);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    afx_msg void OnProjectChosen();
    DECLARE_MESSAGE_MAP()

private:
    int Selection() const;

    CNewProjectSettings& m_settings;
    CNewResourcePage1& m_namePage;
};

class CNewResourcePage3j : public CPropertyPage {
public:
    CNewResourcePage3j(CNewProjectSettings& settings, CNewResourcePage1& namePage);

    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

protected:
    afx_msg void OnBrowse();
    afx_msg void OnDirectoryChanged();
    DECLARE_MESSAGE_MAP()

private:
    CString Directory() const;

    CNewProjectSettings& m_settings;
    CNewResourcePage1& m_namePage;
};

class CNewResourceWizard : public CPropertySheet {
public:
    CNewResourceWizard(ResourceProjectManager& manager, CWnd* pParentWnd = nullptr);

    CNewProjectSettings& GetSettings() { return m_settings; }

private:
    CNewProjectSettings m_settings;
    CNewResourcePage1 m_page1{m_settings};
    CNewResourcePage3e m_pageEiffel{m_settings, m_page1};
    CNewResourcePage3j m_pageJava{m_settings, m_page1};
};
