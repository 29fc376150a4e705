// Large forms as a person meets them. A form larger than the frame: its window opens where the form
// stands and the frame's MDI area scrolls to every part of it, its close button included; the
// status bar's size pane shows the form's whole size. A form of more widgets than the system gives
// the designer windows for: refused with a box that says why and how many widgets it holds, with
// the document and the designer as they were, while a form just within the limit opens whole.
#include "FileSessionTest.h"

#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CResourceProject.h"
#include "CStatusBar.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FaultWatch.h"
#include "FormFixture.h"
#include "FormWindowBudget.h"
#include "ScratchFolder.h"
#include "IBAppResource.h"
#include "WidgetKind.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

constexpr itemlayout::Rect kLargeForm{0, 0, 1016, 1018};
constexpr int kPositionPane = 3;
constexpr int kSizePane = 4;
// What a status bar's pane keeps free on each side of its text: its border and a gap.
constexpr int kTextGap = 3;

class LargeFormSessionTest : public FileSessionTest {
protected:
    void WriteForms(zvtest::ResourceFixture& file) override {
        file.AddForm("CUSTOMER", 1, "Large", kLargeForm).Add(zvkind::Checkbox, {940, 980, 70, 20}, "Far");
    }
    std::string PicturePrefix() const override { return "large-form-"; }

    CFormEditWnd* OpenLargeForm() {
        CZVDefaultWidget* form =
            OnlyDocument()->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(1);
        form->Open();
        session::Settle();
        return form->FindFormWindow();
    }

    // The room that pane leaves its text: its rectangle less the control's border and gaps on
    // each side, and the width that text takes in the bar's font.
    int PaneRoom(int pane) const {
        RECT rect{};
        StatusBar().GetItemRect(pane, &rect);
        return rect.right - rect.left - 2 * kTextGap;
    }
    int TextWidth(const std::string& text) const {
        HWND bar = StatusBar().GetSafeHwnd();
        HDC dc = ::GetDC(bar);
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(bar, WM_GETFONT, 0, 0)));
        SIZE extent{};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(bar, dc);
        return extent.cx;
    }
    CStatusBar& StatusBar() const {
        return *static_cast<CStatusBar*>(Frame()->GetDlgItem(AFX_IDW_STATUS_BAR));
    }

    std::string PaneText(int pane) const {
        CString text;
        StatusBar().GetPaneText(pane, text);
        return static_cast<const char*>(text);
    }

    FaultWatch faults_;
};

// The part of a scroll bar a person can drag: shown, with a range beyond its page.
bool Scrolls(HWND window, int bar) {
    SCROLLBARINFO shown{sizeof shown};
    SCROLLINFO info{sizeof info, SIF_ALL};
    if (!::GetScrollBarInfo(window, bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &shown) ||
        (shown.rgstate[0] & STATE_SYSTEM_INVISIBLE) || !::GetScrollInfo(window, bar, &info))
        return false;
    return info.nMax - info.nMin + 1 > static_cast<int>(info.nPage);
}

TEST_F(LargeFormSessionTest, TheMdiAreaScrollsToEveryPartOfTheFormsWindow) {
    CFormEditWnd* editor = OpenLargeForm();
    ASSERT_NE(nullptr, editor);
    HWND client = ::GetParent(editor->GetSafeHwnd());
    EXPECT_TRUE(Scrolls(client, SB_HORZ)) << "a horizontal scroll bar reaches the right part";
    EXPECT_TRUE(Scrolls(client, SB_VERT)) << "a vertical one the bottom";
    session::PhotographScreen("large-form-opened.png");

    // Scrolled to the end of both bars, as a person drags them, the window's right and bottom edges
    // and its close button lie inside the MDI area.
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{sizeof info, SIF_ALL};
        ::GetScrollInfo(client, bar, &info);
        const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessageA(client, message, MAKEWPARAM(SB_THUMBTRACK, info.nMax), 0);
        ::SendMessageA(client, message, MAKEWPARAM(SB_THUMBPOSITION, info.nMax), 0);
        ::SendMessageA(client, message, MAKEWPARAM(SB_BOTTOM, 0), 0);
    }
    session::Settle();
    RECT area{};
    ::GetClientRect(client, &area);
    RECT window{};
    ::GetWindowRect(editor->GetSafeHwnd(), &window);
    ::MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
    EXPECT_LE(window.right, area.right) << "the right edge is reached";
    EXPECT_LE(window.bottom, area.bottom) << "the bottom edge is reached";
    EXPECT_TRUE(Scrolls(client, SB_HORZ) && Scrolls(client, SB_VERT)) << "the bars scroll back too";
    EXPECT_EQ(CRect(0, 0, 1016, 1018), editor->GetForm()->GetRect()) << "a scroll moves no form";
    EXPECT_EQ("0, 0", PaneText(kPositionPane)) << "nor the place the status bar shows";
    session::PhotographScreen("large-form-scrolled.png");
    for (int bar : {SB_HORZ, SB_VERT})
        ::SendMessageA(client, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    session::Settle();
    ::GetWindowRect(editor->GetSafeHwnd(), &window);
    ::MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&window), 2);
    EXPECT_EQ(0, window.left) << "scrolled back, the window stands where the form does";
    EXPECT_EQ(0, window.top);

    ASSERT_EQ("1016 x 1018", PaneText(kSizePane));
    EXPECT_GE(PaneRoom(kSizePane), TextWidth("1016 x 1018")) << "the size pane shows the whole size";
    EXPECT_GE(PaneRoom(kSizePane), TextWidth("32767 x 32767")) << "and the size of any window";
    CZVProjDoc* document = OnlyDocument();
    EXPECT_FALSE(document->IsModified()) << "opening and scrolling change nothing";
    EXPECT_TRUE(faults_.Clean());
}

// A file of three forms of check boxes, one window each: within the windows left, just past them,
// and the hundred thousand widgets that once ended the designer and the session with it.
struct ManyWidgets {
    const char* name;
    int beyondLeft; // widgets past the windows left for forms; 0 for the hundred thousand
    bool opens;
};
// The refused forms first: once they are refused, the designer and the session go on, and the
// form within the limit opens.
const ManyWidgets kManyWidgets[] = {
    {"a hundred thousand", 0, false},
    {"just past them", 50, false},
    {"within the windows left", -50, true},
};
constexpr int kHundredThousand = 100000;

class ManyWidgetsSessionTest : public LargeFormSessionTest {
protected:
    // Written once the designer is up, so that the windows it has left are known.
    std::string WriteManyWidgetsFile(int left) {
        const std::string path = scratch_.File("many.zvf");
        zvtest::ResourceFixture file(0xEFFE, "shop");
        for (int number = 1; number <= static_cast<int>(std::size(kManyWidgets)); ++number) {
            const ManyWidgets& form = kManyWidgets[number - 1];
            zvtest::Widget widget = file.AddForm("CUSTOMER", number, form.name, {0, 0, 600, 400});
            const int count = form.beyondLeft ? left + form.beyondLeft : kHundredThousand;
            for (int i = 0; i < count; ++i)
                widget.Add(zvkind::Checkbox, {(i % 50) * 12, (i / 50 % 40) * 10, 10, 10}, "");
        }
        file.SaveAs(path);
        return path;
    }
    static int MadeWindows(CZVDefaultWidget* form) {
        int made = 0;
        for (CZVUsedWidget* child : form->GetChildren())
            made += child->GetWindow() ? 1 : 0;
        return made;
    }
};

TEST_F(ManyWidgetsSessionTest, AFormOfMoreWidgetsThanWindowsLeftIsRefusedAndOneWithinOpensWhole) {
    const int left = WindowsLeftForForms();
    ASSERT_GT(left, 1000) << "the designer uses a few windows of its own";
    const std::string path = WriteManyWidgetsFile(left);
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(nullptr, document);
    session::Settle();
    CDisplayableClass* customer = document->GetProject()->FindDisplayableClass("CUSTOMER");
    ASSERT_NE(nullptr, customer);
    for (int number = 1; number <= static_cast<int>(std::size(kManyWidgets)); ++number) {
        const ManyWidgets& many = kManyWidgets[number - 1];
        SCOPED_TRACE(many.name);
        CZVDefaultWidget* form = customer->FindFormById(number);
        ASSERT_NE(nullptr, form);
        const int widgets = many.beyondLeft ? left + many.beyondLeft : kHundredThousand;
        boxes_->Clear();
        const int windowsBefore = WindowsInUse();
        form->Open(); // as a double click on its row of the file's forms list opens it
        session::Settle();
        CFormEditWnd* editor = form->FindFormWindow();
        if (many.opens) {
            ASSERT_NE(nullptr, editor);
            EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
            EXPECT_EQ(widgets, MadeWindows(form)) << "every widget shows";
            session::PhotographScreen("many-widgets-opened.png");
            editor->SendMessage(WM_CLOSE);
            session::Settle();
            continue;
        }
        EXPECT_EQ(nullptr, editor) << "the form is not opened";
        ASSERT_EQ(1u, boxes_->Boxes().size());
        const std::string text = boxes_->Texts().front();
        EXPECT_NE(std::string::npos, text.find("holds " + std::to_string(widgets) + " widgets")) << text;
        EXPECT_NE(std::string::npos, text.find("cannot be shown")) << text;
        EXPECT_LE(WindowsInUse(), windowsBefore) << "nothing of the refused form is left on the screen";
        EXPECT_TRUE(form->GetChildren().empty()) << "nor in the designer's model";
    }
    EXPECT_FALSE(document->IsModified());
    EXPECT_NE(nullptr, ViewOf(document)) << "the document stays open with its forms list";
    EXPECT_EQ(3u, Column(ViewOf(document), 0).size());
    EXPECT_TRUE(faults_.Clean());
}

} // namespace
