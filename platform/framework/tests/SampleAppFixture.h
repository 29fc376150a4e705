// A fixture that runs the sample application in a folder of its own, with its profile there.
#pragma once

#include "SampleApp.h"
#include "SampleResource.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class SampleAppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a fixture changes in the application before it starts.
    virtual void Configure(CSampleApp&) {}

    // Creates the file in the fixture's folder and opens it through the application.
    CDocument* Open(const std::string& name);
    std::string PathOf(const std::string& name) const { return folder_ + "\\" + name; }
    CSampleMainFrame* MainFrame() const { return static_cast<CSampleMainFrame*>(app_->m_pMainWnd); }
    void Command(UINT id) const { MainFrame()->SendMessage(WM_COMMAND, id, 0); }
    // The menu state of the entry after the frame updated the popup holding it.
    UINT MenuStateAfterUpdate(UINT id) const;
    std::string MenuText(UINT id) const;

    std::unique_ptr<zvtest::ScratchFolder> scratch_;
    std::unique_ptr<CSampleApp> app_;
    std::string folder_;

private:
    HMENU PopupHolding(UINT id, int* index = nullptr) const;
};
