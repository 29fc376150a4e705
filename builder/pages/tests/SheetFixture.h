// The property sheet in its tool frame over a fixture form: an editor window object whose design
// surface lives in the fixture's window, so that a test selects widgets and updates the pages.
#pragma once

#include "CControlPropSheet.h"
#include "CZVProjDoc.h"
#include "CFormEditWnd.h"
#include "CPropSheetFrame.h"
#include "DesignerFixture.h"
#include "PreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CDragData;
class CTreeCtrl;
class CTwoTreePropPage;
class CWidgetSelection;

namespace pagestest {

// A document of no project, to tell whether the pages mark the file modified.
class FormDocument : public CZVProjDoc {
public:
    FormDocument() = default;
};

class SheetTest : public ::testing::Test {
protected:
    SheetTest();
    ~SheetTest() override;

    CWidgetSelection& Selection();
    // The placed widgets' designer windows on the editor's surface.
    void CreateWidgetWindows();
    // Selects exactly those widgets, the last one first, and updates the sheet.
    void Select(const std::vector<CZVUsedWidget*>& widgets);
    CControlPropSheet& Sheet() { return *frame->GetSheet(); }
    // The page-array indices of the sheet's tabs, left to right.
    std::vector<int> ShownPages();
    std::string FrameCaption() const;
    // Makes the page at that bit the active page.
    void Activate(int page);
    // Lets the windows' posted messages through.
    static void Pump();

    // A property tree's label edited in place and ended (kept unless cancel).
    static void EditLabel(CTreeCtrl& tree, HTREEITEM item, const char* text);
    // The label of the code's item typed as a person types it: F2, the text and Enter, each key
    // through the pages' own handling of it.
    static void TypeLabel(CTwoTreePropPage& page, int code, const char* text);
    // Lets the posted messages through as the program's loop does, the windows' handling of keys
    // first.
    static void PumpAsTheProgram();
    // One message taken from the queue, handed on as the program's loop does.
    static void HandOnAsTheProgram(MSG& message);
    // A key pressed on a tree: the tree tells its page.
    static void PressKey(CTreeCtrl& tree, UINT key);
    // Selects the item of that code in the page's property tree.
    static HTREEITEM SelectCode(CTwoTreePropPage& page, int code);
    static int ImageOf(CTreeCtrl& tree, HTREEITEM item);
    // The user choosing the line of a page's drop-down list: its selection and the notice.
    static void ChooseInList(CWnd& page, int id, int index);
    static int StateImageOf(CTreeCtrl& tree, HTREEITEM item);
    // The user dragging the payload to the screen point and letting go there, through the targets'
    // own acceptance test: false when no target there takes it or its drop made nothing.
    static bool DragAndDrop(POINT screen, std::unique_ptr<CDragData> payload);
    static POINT CentreOf(CWnd& window);

    PreferenceStore preferences;
    designertest::DesignerForm form;
    FormDocument document;
    CFormEditWnd editor;
    CPropSheetFrame* frame = nullptr;
};

} // namespace pagestest
