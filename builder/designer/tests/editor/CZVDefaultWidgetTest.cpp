// A form opened in the running builder: the self-check shows the placed widget that failed as the
// only selected one, and an editor window that cannot be made leaves nothing behind.
#include "EditorAppFixture.h"

#include "CFormPanelWnd.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "IBAppResource.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using zvtest::Attribute;
using zvtest::Chain;

void FillNameAndGone(zvtest::Widget customer) {
    customer.Add(zvkind::EditStr, {100, 10, 180, 21}, "Name")
        .Bind(Chain{Attribute("CUSTOMER", "name", "STRING")});
    customer.Add(zvkind::EditStr, {100, 40, 180, 21}, "Gone")
        .Bind(Chain{Attribute("CUSTOMER", "removed", "STRING")});
}

// Shift as GetKeyState reads it on this thread.
void HoldShift(bool held) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = held ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

TEST_F(EditorAppTest, TheSelfCheckLeavesTheFailedWidgetAsTheOnlySelectedOne) {
    CFormEditWnd* editor = OpenCustomerForm(FillNameAndGone);
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* name = Captioned("Name");
    CZVUsedWidget* gone = Captioned("Gone");
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, gone);
    CWidgetSelection* selection = editor->GetSurface()->GetSelection();
    const struct {
        const char* what;
        std::vector<CZVUsedWidget*> selected;
        bool shift;
    } cases[] = {
        {"the failed widget was selected", {gone}, false},
        {"another widget was selected and Shift is held", {name}, true},
        {"both were selected", {name, gone}, false},
        {"nothing was selected", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        selection->RemoveAll(true);
        for (CZVUsedWidget* widget : c.selected)
            selection->Add(widget, false, true);
        boxes_->Clear();
        HoldShift(c.shift);
        Command(ID_SELF_CHECK);
        HoldShift(false);
        ASSERT_EQ(1u, boxes_->Boxes().size());
        EXPECT_NE(std::string::npos, boxes_->Boxes()[0].text.find("\"removed\"")) << boxes_->Boxes()[0].text;
        EXPECT_EQ(std::vector<CZVUsedWidget*>{gone}, selection->GetWidgets());
    }
}

// A surface class of the same name that refuses its windows stands for a surface that cannot be
// made.
LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCCREATE ? FALSE : ::DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(EditorAppTest, AFormWindowThatCannotBeMadeLeavesNoEditorAndTheFormOpensLater) {
    ASSERT_NE(nullptr, OpenCustomerFile(FillNameAndGone));
    WNDCLASSA refusing{};
    refusing.lpfnWndProc = &RefuseCreation;
    refusing.hInstance = ::GetModuleHandleA(nullptr);
    refusing.lpszClassName = "ZvFormPanel";
    ASSERT_NE(0, ::RegisterClassA(&refusing));

    form->Open();
    Pump();

    EXPECT_EQ(1, BoxesSaying("Cannot create form window"));
    EXPECT_EQ(nullptr, form->FindFormWindow());
    EXPECT_TRUE(document->FormWindows().empty()) << "no editor is left half made";
    EXPECT_EQ(2u, form->GetChildren().size()) << "the widgets are read all the same";

    ASSERT_TRUE(::UnregisterClassA("ZvFormPanel", ::GetModuleHandleA(nullptr)));
    form->Open();
    Pump();
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(1u, document->FormWindows().size());
    for (CZVUsedWidget* widget : form->GetChildren())
        EXPECT_TRUE(widget->GetWindow() &&
                    ::GetParent(widget->GetWindow()) == editor->GetSurface()->GetSafeHwnd());
    EXPECT_EQ(1, BoxesSaying("Cannot create form window"));
}

} // namespace
