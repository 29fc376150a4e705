/*
 * Checks what a container does with its children and with the messages its window receives. A test
 * describes a form in an Account's property tree, shows it, and then hands messages to
 * HandleMessage or sends them to the window. Boxes are caught by a MessageBoxHook, which has to
 * exist before the step that brings one up. Reports of invalid widgets are posted, so their effect
 * is seen only after Pump has dispatched them.
 */
#include "CZVRT_AbstractContainer.h"

#include "AccountModel.h"
#include "CWidgetServer.h"
#include "CZVRT_StaticControl.h"
#include "MessageBoxHook.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace zvhost;
using ::testing::ElementsAre;
using zvtest::MessageBoxHook;

namespace {

// A label that records the calls its container routes to it.
struct RecordingLabel : CZVRT_StaticControl {
    // The copy is default constructed and takes nothing over from the prototype, so its window
    // class has to be set here.
    CZVRT_AbstractWidget* Clone() override {
        auto* label = new RecordingLabel;
        label->className_ = "Static";
        return label;
    }
    LRESULT OnCommand(WPARAM wparam, HWND) override {
        routed.push_back("command " + std::to_string(LOWORD(wparam)));
        // Any value other than 0 would do: it lets a test tell a result passed back from the child
        // from the 0 of a command that reached no child.
        return 7;
    }
    void OnDrawItem(int controlId, DRAWITEMSTRUCT*) override {
        routed.push_back("draw " + std::to_string(controlId));
    }
    // Shared by all instances, because the label that receives the calls is a clone made for the
    // form and not the object the test registered. Tests clear it before each part they check.
    static std::vector<std::string> routed;
};
std::vector<std::string> RecordingLabel::routed;

constexpr int kRecordingKind = 9000;

// Lets the form erase into an 8 by 8 memory bitmap and reads one pixel back, so the result does
// not depend on what covers the window on the screen.
COLORREF ErasedColour(CZVRT_AbstractWidget& form) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context, since a new memory context holds a monochrome bitmap and a
    // bitmap made from it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(dc, bitmap);
    form.HandleMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    COLORREF colour = GetPixel(dc, 2, 2);
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
}

} // namespace

TEST(Container, AChildOfUnknownKindIsLeftOutAndTheOthersKeepTheirOrderAndIds) {
    Account account;
    account.Add(zvkind::Label, "first");
    account.Add(zvkind::Label, "second");
    // A child of kind 0, for which no widget is registered, between "second" and "fourth".
    zvf_add_property(zvf_get_prop(account.form.Item(), zvid::Children), zvid::OrderedTag, 0, nullptr);
    account.Add(zvkind::Label, "fourth");
    MessageBoxHook hook;
    hook.Answer(IDNO);
    WidgetTestForm& form = account.Show();
    ASSERT_EQ(1u, hook.Texts().size());
    // Found at position 0 means that the text begins this way; what follows the kind is left open.
    EXPECT_EQ(0u, hook.Texts()[0].find("OpenForm: Unknown child control 0 "));
    ASSERT_EQ(3, form.ChildCount());
    std::vector<std::string> titles;
    std::vector<int> ids;
    for (int i = 0; i < form.ChildCount(); ++i) {
        titles.push_back(form.Child(i)->TitleText());
        ids.push_back(GetDlgCtrlID(form.Child(i)->WindowHandle()));
    }
    EXPECT_THAT(titles, ElementsAre("first", "second", "fourth"));
    // Ids count from 100 over the children that were made. The unknown one uses up no id, so
    // "fourth" gets 102 and not 103.
    EXPECT_THAT(ids, ElementsAre(100, 101, 102));
}

TEST(Container, DrawingAndCommandsReachOnlyTheChildOfTheirId) {
    // Goes into the server of the process rather than a local one, because the form's own children
    // are cloned from there.
    zvrt_widget_server().Register(kRecordingKind, new RecordingLabel);
    Account account;
    account.Add(zvkind::Label);
    account.Add(kRecordingKind);
    WidgetTestForm& form = account.Show();
    RecordingLabel::routed.clear();
    DRAWITEMSTRUCT draw = {};
    // No item window is set in the structure, so the id decides: 100 is the plain label, 101 the
    // recording one, and 99 and 102 lie just outside the two.
    for (int id : {99, 100, 101, 102})
        form.HandleMessage(WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&draw));
    EXPECT_THAT(RecordingLabel::routed, ElementsAre("draw 101"));

    // A widget of another container drawn in this window is found by its window, not its id.
    RecordingLabel::routed.clear();
    // The window of the recording label now wins over id 100, which belongs to the plain label.
    // The id is still passed on unchanged, hence "draw 100".
    draw.hwndItem = form.Child(1)->WindowHandle();
    form.HandleMessage(WM_DRAWITEM, 100, reinterpret_cast<LPARAM>(&draw));
    EXPECT_THAT(RecordingLabel::routed, ElementsAre("draw 100"));

    // A control that has not marked its window yet is found by its id.
    RecordingLabel::routed.clear();
    HWND early = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, form.WindowHandle(),
                                 reinterpret_cast<HMENU>(101), nullptr, nullptr);
    // There is no child with id 102, so a command from this window finds no widget and gives 0.
    HWND stranger = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, form.WindowHandle(),
                                    reinterpret_cast<HMENU>(102), nullptr, nullptr);
    EXPECT_EQ(7,
              form.HandleMessage(WM_COMMAND, MAKEWPARAM(101, STN_CLICKED), reinterpret_cast<LPARAM>(early)));
    EXPECT_EQ(
        0, form.HandleMessage(WM_COMMAND, MAKEWPARAM(102, STN_CLICKED), reinterpret_cast<LPARAM>(stranger)));
    // Id 101 would match, but without a control window, as a menu command comes, it is not routed
    // to the child.
    EXPECT_EQ(0, form.HandleMessage(WM_COMMAND, MAKEWPARAM(101, 0), 0));
    EXPECT_THAT(RecordingLabel::routed, ElementsAre("command 101"));
}

TEST(Container, AClickOnTheBareFormRunsItsMouseEventsInOrder) {
    Account account;
    // The events are defined in another order than they are expected, so the order seen comes from
    // the messages: the release runs "up" before "click".
    account.form.Event(zvid::Mouse, zvid::OnClick).Call(Account::Calling("click"));
    account.form.Event(zvid::Mouse, zvid::OnMouseUp).Call(Account::Calling("up"));
    account.form.Event(zvid::Mouse, zvid::OnMouseDown).Call(Account::Calling("down"));
    WidgetTestForm& form = account.Show();
    SendMessageA(form.WindowHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(form.WindowHandle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_THAT(account.calls, ElementsAre("down", "up", "click"));
}

TEST(Container, TheBackgroundIsPaintedInTheFormsColour) {
    struct Case {
        int value;
        COLORREF painted;
    } cases[] = {
        {int(0x80000005), GetSysColor(5)},
        {0x40000000, GetSysColor(COLOR_BTNFACE)},
        {0x00204080, RGB(0x80, 0x40, 0x20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Account account;
        account.form.SetInt({zvid::Properties, zvid::Window, zvid::Color}, c.value);
        WidgetTestForm& form = account.Show();
        EXPECT_EQ(c.painted, ErasedColour(form));
    }
}

TEST(Container, ControlColoursComeFromTheWidgetOfTheControl) {
    Account account;
    account.Add(zvkind::Label)
        .SetInt({zvid::Properties, zvid::Window, zvid::Color}, 0x0000FF)
        .SetInt({zvid::Properties, zvid::Window, zvid::Font, zvid::Color}, 0x00FF00);
    account.Add(zvkind::Label);
    WidgetTestForm& form = account.Show();
    HDC dc = GetDC(form.WindowHandle());
    // A marker colour, so that a change made by the handler shows. It is set again before the
    // second label, which has no colours of its own and must leave it alone and answer 0.
    SetTextColor(dc, RGB(1, 2, 3));
    LRESULT brush = form.HandleMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(form.Child(0)->WindowHandle()));
    EXPECT_EQ(reinterpret_cast<LRESULT>(form.Child(0)->Brush()), brush);
    EXPECT_EQ(RGB(0, 255, 0), GetTextColor(dc));
    EXPECT_EQ(RGB(255, 0, 0), GetBkColor(dc));
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(0, form.HandleMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                    reinterpret_cast<LPARAM>(form.Child(1)->WindowHandle())));
    EXPECT_EQ(RGB(1, 2, 3), GetTextColor(dc));
    EXPECT_EQ(0, form.HandleMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0));
    ReleaseDC(form.WindowHandle(), dc);
}

// A report whose widget has gone since (its page or cells were made anew) has nothing to tell.
TEST(Container, AReportWithoutAnInvalidWidgetShowsNoBox) {
    Account account;
    WidgetTestForm& form = account.Show();
    MessageBoxHook hook;
    EXPECT_EQ(0, form.HandleMessage(WM_ZVRT_INVALID, 0, 1));
    EXPECT_THAT(hook.Texts(), ::testing::IsEmpty());
}

// A second refusal before the first has been told (one gesture that brought both) gives way to
// the first: one box, the first's, and the first widget is the one the report focuses.
TEST(Container, ASecondInvalidWidgetGivesWayToTheFirst) {
    Account account;
    account.Add(zvkind::Label);
    account.Add(zvkind::Label);
    WidgetTestForm& form = account.Show();
    MessageBoxHook hook;
    form.PostInvalid(form.Child(0), "first", false);
    form.PostInvalid(form.Child(1), "second", false);
    // The report is still in the queue here, so the invalid widget and the pending refusal were
    // set by PostInvalid itself. Both are cleared once Pump has delivered the report.
    EXPECT_EQ(form.Child(0), form.InvalidWidget());
    EXPECT_TRUE(CZVRT_AbstractContainer::RefusalPending());
    WidgetTestForm::Pump();
    EXPECT_EQ(std::vector<std::string>{"first"}, hook.Texts());
    EXPECT_EQ(nullptr, form.InvalidWidget());
    EXPECT_FALSE(CZVRT_AbstractContainer::RefusalPending());
}
