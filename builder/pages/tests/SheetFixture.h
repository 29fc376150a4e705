// The property sheet in its tool frame over a fixture form: an editor window object whose design
// surface lives in the fixture's window, so that a test selects widgets and updates the pages.
#pragma once

#include "CControlPropSheet.h"
#include "CFormEditWnd.h"
#include "CPropSheetFrame.h"
#include "DesignerFixture.h"
#include "PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CWidgetSelection;

namespace pagestest {

class SheetTest : public ::testing::Test {
protected:
    SheetTest();
    ~SheetTest() override;

    CWidgetSelection& Selection();
    // Selects exactly those widgets, the last one first, and updates the sheet.
    void Select(const std::vector<CZVUsedWidget*>& widgets);
    CControlPropSheet& Sheet() { return *frame->GetSheet(); }
    // The page-array indices of the sheet's tabs, left to right.
    std::vector<int> ShownPages();
    std::string FrameCaption() const;
    // Lets the windows' posted messages through.
    static void Pump();

    PreferenceStore preferences;
    designertest::DesignerForm form;
    CFormEditWnd editor;
    CPropSheetFrame* frame = nullptr;
};

} // namespace pagestest
