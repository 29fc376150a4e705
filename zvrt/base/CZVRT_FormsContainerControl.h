// A control that holds embedded forms as pages and shows one at a time; the shown page can follow
// an integer feature of the host object. The tab control and the sub-window are its two kinds.
#pragma once

#include "CZVRT_StaticControl.h"
#include "CZVRT_WidgetsPanel.h"

#include <memory>
#include <vector>

class CZVRT_FormsContainerControl : public CZVRT_StaticControl {
public:
    bool GetProperties() override;
    bool Update(CZVRT_AbstractWidget* changed) override;
    void UpdateWidget(jobject identity, int flag) override;
    void Reattach(jobject object) override;
    // The control's close action, then each page's that has been shown.
    void OnClose() override;

    void SelectPage(int index);
    virtual void OnPageSelected(int index);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    CZVRT_WidgetsPanel* Page(int index) const { return pages_[index].get(); }
    int CurrentPage() const { return currentPage_; }

protected:
    // Stores the index into the selection feature, if any.
    void WriteSelection(int index);
    // Gives the focus to the shown page's first widget that takes it.
    void FocusPage();

    int pageLeft_ = 0;
    int pageTop_ = 0;

private:
    void BuildPages();
    void AddPage(stobject* entry, const std::string& hostClass);
    void ShowFirstTime(CZVRT_WidgetsPanel* page);
    // The shown page, or the first one before any was shown; null without pages.
    CZVRT_WidgetsPanel* ActivePage() const;

    int currentPage_ = -1;
    std::vector<std::unique_ptr<CZVRT_WidgetsPanel>> pages_;
    stobject* selection_ = nullptr;
};
