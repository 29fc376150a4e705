// An OnClick action made on the Events page as a user makes it, by dropping a procedure, an IF
// with its condition and THEN call, and a rescue clause onto the button's event, saved and then
// run by the run time when the button of the shown form is clicked for a program's object.
#include "WizardProject.h"

#include "CControlPropSheet.h"
#include "CDragData.h"
#include "CEventItem.h"
#include "CEventPropPage.h"
#include "CEventTreeCtrl.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CPropSheetFrame.h"
#include "CWidgetSelection.h"
#include "CurrentRepository.h"
#include "EiffelProject.h"
#include "FakeHost.h"
#include "RunTimeEntries.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zvhost;

// CUSTOMER supplies what the drops need: welcome is a BOOLEAN function, so it can be the condition
// of an IF, and count_click takes no arguments, so a call to it is complete as dropped.
const char* const kUniverse = R"(project shop
folder C:\shop
cluster root C:\shop\root
class INTEGER
expanded
class BOOLEAN
expanded
class STRING
class DISPLAYABLE
procedure display
class CUSTOMER
inherit DISPLAYABLE
attribute name STRING
function welcome BOOLEAN
procedure count_click
)";

// The designed form and the run time's display call must use the same number, or the run time
// would look for another form.
constexpr int kFormNumber = 2;

// Handles the messages already queued and returns as soon as the queue is empty; it does not wait
// for later ones.
void Pump() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// Clicks the shown form's only widget from a timer inside the run time's modal loop, then
// closes the form.
class ButtonUser {
public:
    // The display call returns only after the form closes, so the click has to come from a timer
    // that the modal loop dispatches. A timer callback gets no user pointer, which is why the
    // object and the result are static; both are reset here for each run. The result tells whether
    // the button was found and clicked.
    static bool ClickAndClose(jobject object) {
        s_object = object;
        s_clicked = false;
        // With no window the system ignores the id passed in and picks its own, so the returned
        // value is the one to kill.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &ButtonUser::Tick);
        std::string className = "CUSTOMER";
        zvrt_display_form(object, className.data(), kFormNumber);
        ::KillTimer(nullptr, timer);
        return s_clicked;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND form = designertest::ShownForm();
        // The first tick can come before the form is up; returning leaves the timer running, and
        // the next tick tries again. After the click, further ticks do nothing.
        if (!form || s_clicked)
            return;
        HWND button = ::GetDlgItem(form, 100);
        if (!button)
            return;
        // Set before the messages go out: SendMessage runs the button's handling inside the call,
        // and a tick dispatched meanwhile must not click a second time.
        s_clicked = true;
        ::SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // Ends the modal display, which lets ClickAndClose go on to kill the timer and return.
        zvrt_close_form(s_object, 0);
    }

    static inline jobject s_object = nullptr;
    static inline bool s_clicked = false;
};

class EventsPageDisplayTest : public WizardProjectTest {
protected:
    void SetUp() override {
        OpenProject(kUniverse);
        SetCurrentRepository(&TheEiffelProject());
        preferences->m_bShowEventsPage = 1;
    }
    void TearDown() override {
        // Cleared before the base class tears down, so the current repository is already unset
        // while the project's fixture is dismantled.
        SetCurrentRepository(nullptr);
        WizardProjectTest::TearDown();
    }

    // Drags the payload over the tree item and drops it, as the drag operation does.
    static int DropOn(CEventTreeCtrl& tree, HTREEITEM item, CDragData& payload) {
        // Aims at the middle of the item's text, in the tree's client coordinates: a text from 20
        // to 60 across and 16 to 32 down gives 40,24. A refused payload returns -1 without
        // entering the tree, so it can't be mistaken for the 1 the test expects from a drop.
        RECT rect;
        tree.GetItemRect(item, &rect, TRUE);
        const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
        if (!tree.CanAccept(&payload))
            return -1;
        tree.DragEnter(x, y, &payload);
        tree.DragOver(x, y, &payload);
        return tree.Drop(x, y, &payload);
    }
    static HTREEITEM Child(CEventTreeCtrl& tree, HTREEITEM parent, const char* label) {
        // The parent is expanded before the search, first through its view and then in the
        // control; the root has no view and is searched directly. The first child with exactly
        // this label wins. A miss is recorded as a failure and gives null.
        if (parent != TVI_ROOT) {
            CEventTreeCtrl::ViewOf(tree, parent)->Expand();
            tree.Expand(parent, TVE_EXPAND);
        }
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item) == label)
                return item;
        ADD_FAILURE() << "no item " << label;
        return nullptr;
    }
};

TEST_F(EventsPageDisplayTest, AnOnClickActionMadeOnTheEventsPageRunsWhenTheButtonIsClicked) {
    CZVDefaultWidget* form = NewCustomerForm(kFormNumber);
    CZVUsedWidget* button = Place(form, zvkind::Button, CRect(10, 10, 90, 34));
    ASSERT_NE(nullptr, button);
    stobject* onClick =
        PropertyServer::GetProp3(button->GetNode(), zvid::Actions, zvid::Mouse, zvid::OnClick);
    ASSERT_NE(nullptr, onClick) << "a placed widget has its events";

    HWND host = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
    CFormEditWnd editor(nullptr, form);
    ASSERT_TRUE(editor.GetSurface()->CreateSurface(host));
    auto* frame = new CPropSheetFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Properties", WS_POPUPWINDOW | WS_DLGFRAME, CRect(600, 40, 601, 41)));
    frame->ShowWindow(SW_SHOWNA);
    CControlPropSheet& sheet = *frame->GetSheet();
    editor.GetSurface()->GetSelection()->Add(button, false, false);
    sheet.UpdatePages(&editor);
    sheet.SetActivePage(sheet.GetPageIndex(sheet.PageAt(0)));
    Pump();
    // The cast is unchecked and relies on the events page being the first page of the sheet; SetUp
    // switches that page on before the sheet exists.
    auto* page = static_cast<CEventPropPage*>(sheet.PageAt(0));
    CEventTreeCtrl& tree = page->m_tree;
    HTREEITEM mouse = Child(tree, TVI_ROOT, "Mouse");
    ASSERT_NE(nullptr, mouse);

    ClassEntry* customer = project->FindRepositoryClass("CUSTOMER");
    CJavaMethod count(customer->FindFeature("count_click", nullptr), 0);
    CJavaMethod welcome(customer->FindFeature("welcome", nullptr), 0);
    CAttributeDragData procedure(&count, 0);
    CAttributeDragData condition(&welcome, 0);
    CLogicalInstructionDragData ifInstruction(CLogicalInstructionDragData::If);
    CLogicalInstructionDragData rescue(CLogicalInstructionDragData::Rescue);
    // The rescue is dropped first, yet the signs checked below put it last, after the call and the
    // IF. The item is looked up again for each drop, so no handle is kept across a change of the
    // tree.
    EXPECT_EQ(1, DropOn(tree, Child(tree, mouse, "OnClick"), rescue));
    EXPECT_EQ(1, DropOn(tree, Child(tree, mouse, "OnClick"), procedure));
    EXPECT_EQ(1, DropOn(tree, Child(tree, mouse, "OnClick"), ifInstruction));
    // The IF is an item with two children of its own: If takes the condition and Then takes the
    // call.
    HTREEITEM ifItem = Child(tree, Child(tree, mouse, "OnClick"), "");
    EXPECT_EQ(1, DropOn(tree, Child(tree, ifItem, "If"), condition));
    EXPECT_EQ(1, DropOn(tree, Child(tree, ifItem, "Then"), procedure));
    // The text after the check is evaluated only on failure, so front() is not reached when the
    // list is empty.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().front();
    std::vector<int> signs;
    // Positions are walked until 0, which marks the end, and the signs are collected in stored
    // order.
    for (int pos = zvf_get_first_prop_position(onClick); pos; pos = zvf_get_next_prop_position(onClick, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(onClick, pos)));
    EXPECT_EQ((std::vector<int>{zvid::Callback, zvid::IfInstruction, zvid::Rescue}), signs);

    frame->DestroyWindow();
    editor.GetSurface()->DestroyWindow();
    ::DestroyWindow(host);
    const std::string path = installation.File("events-made.zvf");
    ASSERT_EQ(1, project->SaveAs(path.c_str(), FALSE));

    FakeHost program(HostKind::Eiffel);
    int clicks = 0;
    // The program's side of CUSTOMER: count_click counts its calls in the local variable, and
    // welcome returns true so that the THEN branch is taken.
    program.DefineClass("CUSTOMER")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        .AddMethod("count_click", "()V",
                   [&clicks](FakeHost&, jobject, const jvalue*) {
                       ++clicks;
                       return ZeroCell();
                   })
        .AddMethod("welcome", "()Z", [](FakeHost&, jobject, const jvalue*) { return MakeBoolean(true); });
    jobject customerObject = program.NewObject("CUSTOMER");
    set_ni_table(program.Env());
    zvrt_add_res_file(path.c_str());
    const bool clicked = ButtonUser::ClickAndClose(customerObject);
    // Reset before the checks, because a failed ASSERT leaves the test at once and the table would
    // then still point at the local host.
    set_ni_table(nullptr);

    ASSERT_TRUE(clicked) << "the form was never shown";
    // One click runs the direct call (1), then welcome returns true and the THEN call runs (2).
    // Had welcome returned false, the count would stay at 1. The rescue clause adds nothing.
    EXPECT_EQ(2, clicks) << "the call and the IF's THEN call";
    EXPECT_TRUE(program.Faults().empty()) << program.Faults().front();
}

} // namespace
