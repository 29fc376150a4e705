// The keys of the running builder around the property sheet: a widget pasted by its keys shows
// its name on the sheet and the status bar, and the frame's keys work with the focus in the sheet
// (the keys a field of the sheet uses stay the field's).
#include "EditorAppFixture.h"

#include "CControlPropSheet.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CTwoTreePropPage.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "ListPagesIds.h"
#include "PropertyIds.h"
#include "ScratchFolder.h"
#include "WidgetClipboard.h"
#include "WidgetKind.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zvtest::Chain;

constexpr int kAccelPage = 31;

class SheetKeysTest : public EditorAppTest {
protected:
    // The Customer form with a button bound to accept and a check box, open in its editor with the
    // button selected and the property sheet shown.
    CFormEditWnd* OpenWithSheet() {
        CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
            customer.Add(zvkind::Button, {20, 20, 80, 24}, "&Accept")
                .Bind(Chain{zvtest::Procedure("CUSTOMER", "accept", "")});
            customer.Add(zvkind::Checkbox, {120, 20, 80, 17}, "VIP");
        });
        if (!editor)
            return nullptr;
        editor->GetSurface()->GetSelection()->Add(Captioned("&Accept"), true, true);
        Command(ID_PROPERTIES);
        return SheetShown() ? editor : nullptr;
    }
    CControlPropSheet* Sheet() const { return Frame()->GetPropSheetFrame()->GetSheet(); }
    std::string SheetCaption() const {
        CString caption;
        Frame()->GetPropSheetFrame()->GetWindowText(caption);
        return static_cast<const char*>(caption);
    }
    std::string NamePane() const {
        auto* status = static_cast<CStatusBar*>(Frame()->GetMessageBar());
        return static_cast<const char*>(status->GetPaneText(1));
    }
    static bool WidgetsOnClipboard() {
        return ::IsClipboardFormatAvailable(widgetclipboard::Format()) != FALSE;
    }
    static void EmptyClipboard(HWND owner) {
        if (::OpenClipboard(owner)) {
            ::EmptyClipboard();
            ::CloseClipboard();
        }
    }
};

TEST_F(SheetKeysTest, AWidgetPastedByItsKeysShowsItsNameOnTheSheetAndTheStatusBar) {
    CFormEditWnd* editor = OpenWithSheet();
    ASSERT_NE(nullptr, editor);
    ASSERT_EQ("Property of accept [Button]", SheetCaption());
    HWND surface = editor->GetSurface()->GetSafeHwnd();

    ASSERT_TRUE(PressKey(surface, 'C', {VK_CONTROL}));
    ASSERT_TRUE(PressKey(surface, 'V', {VK_CONTROL}));

    ASSERT_EQ(3u, form->GetChildren().size());
    CWidgetSelection* selection = editor->GetSurface()->GetSelection();
    ASSERT_EQ(1, selection->GetCount());
    EXPECT_EQ(form->GetChildren().back(), selection->GetFirstWidget()) << "the copy is selected";
    EXPECT_EQ("accept", std::string(selection->GetFirstWidget()->GetFeatureText()));
    EXPECT_EQ("Property of accept [Button]", SheetCaption());
    EXPECT_EQ("accept", NamePane());
}

// Ctrl+S typed on the sheet's tabs writes the file; Ctrl+Alt+A there selects every widget of the
// form; Ctrl+C in the edit of a property's label copies the edit's text, not the widgets.
TEST_F(SheetKeysTest, TheFramesKeysWorkFromTheSheetButAnEditsOwnKeysStayTheEdits) {
    CFormEditWnd* editor = OpenWithSheet();
    ASSERT_NE(nullptr, editor);
    const std::string path = static_cast<const char*>(document->GetPathName());
    // A nudge that the file does not have yet.
    editor->GetSurface()->PostMessage(WM_KEYDOWN, VK_RIGHT, 1);
    Pump();
    ASSERT_TRUE(document->IsModified());
    const std::vector<unsigned char> before = zvtest::ReadBytes(path);
    HWND tabs = Sheet()->GetTabControl()->GetSafeHwnd();

    EXPECT_TRUE(PressKey(tabs, 'S', {VK_CONTROL}));

    EXPECT_NE(before, zvtest::ReadBytes(path)) << "Ctrl+S wrote the file";
    EXPECT_FALSE(document->IsModified());

    EXPECT_TRUE(PressKey(tabs, 'A', {VK_CONTROL, VK_MENU}));
    EXPECT_EQ(2, editor->GetSurface()->GetSelection()->GetCount());

    editor->GetSurface()->GetSelection()->Add(Captioned("&Accept"), true, true);
    Pump();
    auto* basic = dynamic_cast<CTwoTreePropPage*>(Sheet()->PageAt(1));
    ASSERT_NE(nullptr, basic);
    Sheet()->SetActivePage(Sheet()->GetPageIndex(basic));
    Pump();
    CTreeCtrl& tree = basic->PropertyTree();
    tree.SetFocus();
    HTREEITEM item = tree.GetRootItem();
    ASSERT_NE(nullptr, item);
    tree.SelectItem(item);
    CEdit* edit = tree.EditLabel(item);
    ASSERT_NE(nullptr, edit);
    EmptyClipboard(edit->GetSafeHwnd());

    edit->SetSel(0, -1);
    PressKey(edit->GetSafeHwnd(), 'C', {VK_CONTROL});
    EXPECT_FALSE(WidgetsOnClipboard()) << "the edit's own key";
    EXPECT_TRUE(::IsClipboardFormatAvailable(CF_TEXT)) << "the edit copied its text";
    tree.EndEditLabelNow(TRUE);

    // Ctrl+R pressed into the Accel page's key field is the key the field takes, not Run.
    editor->GetSurface()->GetSelection()->RemoveAll(true);
    Pump();
    CControlPropPage* accel = Sheet()->PageAt(kAccelPage);
    ASSERT_NE(nullptr, accel);
    Sheet()->SetActivePage(Sheet()->GetPageIndex(accel));
    Pump();
    HWND keyField = ::GetDlgItem(accel->GetSafeHwnd(), IDC_ACCEL_HOTKEY);
    ASSERT_NE(nullptr, keyField);
    ::SetFocus(keyField);
    PressKey(keyField, 'R', {VK_CONTROL});
    EXPECT_NE(0, ::SendMessageA(keyField, HKM_GETHOTKEY, 0, 0)) << "the field took the key";
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
}

} // namespace
