// Windows: reflected notifications, the PreTranslateMessage walk, handlers that throw, and the
// handle map.
#include "ExceptionCause.h"
#include "Framework.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives real windows and checks which object handled each message. Message handlers, default
// procedures and PreTranslateMessage overrides append a name to g_log, and the tests compare the
// whole sequence, so both order and absence count. The log is shared by these tests, so it has to
// be cleared before the step whose entries are compared. The exception tests read what a recording
// application object was told instead, and the handle map test checks the link between a window
// handle and its object directly.
std::vector<std::string> g_log;
const UINT kButtonId = 1001;

class CReflectingButton : public CWnd {
public:
    // FALSE makes the click handler return TRUE, which ends the notification at the control. TRUE
    // makes it return FALSE, and the parent's map then gets its turn.
    BOOL m_bPassOn = FALSE;
    afx_msg BOOL OnReflectedClick() {
        g_log.push_back("control");
        return !m_bPassOn;
    }
    void DrawItem(LPDRAWITEMSTRUCT) { g_log.push_back("control draws"); }
    // The answer 7 differs from the parent's 3, so the value SendMessage returns shows which of
    // the two handled the notification.
    afx_msg void OnReflectedDoubleClick(NMHDR*, LRESULT* pResult) {
        g_log.push_back("control notified");
        *pResult = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// The click entry is the _EX form, whose handler can decline by returning FALSE. The double click
// handler returns void and so has no way to pass the notification on. NM_CLICK has no entry here
// and is left to the parent.
BEGIN_MESSAGE_MAP(CReflectingButton, CWnd)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CReflectingButton::OnReflectedClick)
ON_WM_DRAWITEM_REFLECT()
ON_NOTIFY_REFLECT(NM_DBLCLK, &CReflectingButton::OnReflectedDoubleClick)
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
public:
    afx_msg void OnButtonClicked() { g_log.push_back("parent handler"); }
    // Serves both ON_NOTIFY entries of the parent, so the code in the header decides which text is
    // logged.
    afx_msg void OnButtonNotify(NMHDR* header, LRESULT* pResult) {
        g_log.push_back(header->code == NM_CLICK ? "parent click" : "parent double click");
        *pResult = 3;
    }
    // Logs just the two messages the tests send, because creation and other traffic also pass
    // through here. The base class still gets each message, so default handling is unchanged.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DRAWITEM || message == WM_COMMAND)
            g_log.push_back("parent default");
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
ON_BN_CLICKED(kButtonId, &CParentWnd::OnButtonClicked)
ON_NOTIFY(NM_CLICK, kButtonId, &CParentWnd::OnButtonNotify)
ON_NOTIFY(NM_DBLCLK, kButtonId, &CParentWnd::OnButtonNotify)
END_MESSAGE_MAP()

class Reflection : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // The parent is created without WS_VISIBLE, so its owner-drawn button is not painted and
        // no WM_DRAWITEM of the system's own gets into the log.
        ASSERT_TRUE(parent_.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPED, 0, 0, 200, 100,
                                     nullptr, nullptr));
        ASSERT_TRUE(button_.Create("BUTTON", "OK", WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 50, 20), &parent_,
                                   kButtonId));
    }
    // Builds what a button sends to its parent: the id in the low word, the code in the high word
    // and the control's handle in lParam. The handle is what sets a control notification apart
    // from a menu command, whose lParam is zero.
    LRESULT Notify(WORD code) {
        return parent_.SendMessage(WM_COMMAND, MAKEWPARAM(kButtonId, code),
                                   reinterpret_cast<LPARAM>(button_.m_hWnd));
    }
    CParentWnd parent_;
    CReflectingButton button_;
};

TEST_F(Reflection, ANotificationRunsInTheControlsOwnMapBeforeTheParent) {
    Notify(BN_CLICKED);
    EXPECT_EQ(std::vector<std::string>{"control"}, g_log);

    g_log.clear();
    button_.m_bPassOn = TRUE;
    Notify(BN_CLICKED);
    EXPECT_EQ((std::vector<std::string>{"control", "parent handler"}), g_log);

    g_log.clear();
    // Neither message map has an entry for this code, so it ends in the parent's DefWindowProc.
    Notify(BN_SETFOCUS);
    EXPECT_EQ(std::vector<std::string>{"parent default"}, g_log) << "a notification nobody maps";
}

TEST_F(Reflection, NotificationsReachTheParentsMapUnlessTheControlReflectsThem) {
    NMHDR header{button_.m_hWnd, kButtonId, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(3, parent_.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header)));
    // The same header is sent again with another code. The control reflects this one, so the
    // result changes from 3 to 7 and the parent's handler adds nothing to the log.
    header.code = static_cast<UINT>(NM_DBLCLK);
    EXPECT_EQ(7, parent_.SendMessage(WM_NOTIFY, kButtonId, reinterpret_cast<LPARAM>(&header)));
    EXPECT_EQ((std::vector<std::string>{"parent click", "control notified"}), g_log);
}

TEST_F(Reflection, OwnerDrawingIsReflectedToTheControlInsteadOfTheParentsDefault) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = kButtonId;
    draw.hwndItem = button_.m_hWnd;
    parent_.SendMessage(WM_DRAWITEM, kButtonId, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(std::vector<std::string>{"control draws"}, g_log);

    g_log.clear();
    // A menu item has no control window to reflect to, so the message stays with the parent and
    // ends in its default procedure.
    draw.CtlType = ODT_MENU;
    draw.hwndItem = nullptr;
    parent_.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(std::vector<std::string>{"parent default"}, g_log);
}

class CLoggingWnd : public CWnd {
public:
    CLoggingWnd(const char* name, bool consumes) : m_name(name), m_consumes(consumes) {}
    BOOL PreTranslateMessage(MSG*) override {
        g_log.push_back(m_name);
        return m_consumes;
    }
    const char* m_name;
    bool m_consumes;
};

class CLoggingFrame : public CFrameWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        g_log.push_back("frame");
        return CFrameWnd::PreTranslateMessage(pMsg);
    }
    // The frame is a local variable of the test, so it must not delete itself when its window
    // goes. In MFC the base class version does exactly that.
    void PostNcDestroy() override {}
};

TEST(PreTranslateMessage, TheTargetAndEachParentUpToTheFrameSeeTheMessageInThatOrder) {
    // With a middle window that consumes, the walk stops there: the frame logs nothing and the
    // result is TRUE. Otherwise all three see the message and the result is FALSE.
    const struct {
        bool middleConsumes;
        std::vector<std::string> expected;
        BOOL translated;
    } cases[] = {
        {false, {"inner", "middle", "frame"}, FALSE},
        {true, {"inner", "middle"}, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middleConsumes);
        CWinApp app("PreTranslate");
        CLoggingFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, "frame"));
        app.m_pMainWnd = &frame;
        CLoggingWnd middle("middle", c.middleConsumes), inner("inner", false);
        ASSERT_TRUE(middle.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 1));
        ASSERT_TRUE(inner.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 20, 20), &middle, 2));
        g_log.clear();
        // The message is handed straight to the application, so neither the keyboard focus nor a
        // message loop plays a part.
        MSG msg{inner.m_hWnd, WM_KEYDOWN, 'A', 1, 0, {0, 0}};
        EXPECT_EQ(c.translated, app.PreTranslateMessage(&msg));
        EXPECT_EQ(c.expected, g_log);
        app.m_pMainWnd = nullptr;
        // Destroying the frame also destroys the middle window and the inner one inside it, while
        // the C++ objects for all three are still alive.
        frame.DestroyWindow();
    }
}

class CRecordingApp : public CWinApp {
public:
    CRecordingApp() : CWinApp("Recording") {}
    // Keeps the text as a std::string, so it can be compared after the exception that owned it is
    // gone. A later report overwrites an earlier one.
    void ProcessWndProcException(const char* what, UINT message) override {
        m_what = what;
        m_message = message;
    }
    std::string m_what;
    UINT m_message = 0;
};

class CThrowingWnd : public CWnd {
public:
    afx_msg void OnTimer(UINT_PTR) { throw std::runtime_error("timer failed"); }
    afx_msg int OnCreate(LPCREATESTRUCTA) { throw 42; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

class CThrowingOnCreateWnd : public CThrowingWnd {
    DECLARE_MESSAGE_MAP()
};

// The create handler is inherited but mapped only here. CThrowingWnd itself can therefore be
// created and throw later from its timer, while this class already fails during creation.
BEGIN_MESSAGE_MAP(CThrowingOnCreateWnd, CThrowingWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(WindowProcedure, AnExceptionFromAHandlerIsReportedAndGoesNoFurther) {
    CRecordingApp app;
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    // That this call returns at all is part of the check, since an exception leaving the window
    // procedure would end the test here.
    wnd.SendMessage(WM_TIMER, 1);
    EXPECT_EQ("timer failed", app.m_what);
    EXPECT_EQ(static_cast<UINT>(WM_TIMER), app.m_message);

    CThrowingOnCreateWnd failing;
    EXPECT_FALSE(
        failing.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr))
        << "a create handler that throws fails the creation";
    EXPECT_EQ(static_cast<UINT>(WM_CREATE), app.m_message);
    EXPECT_EQ(nullptr, failing.m_hWnd);
}

// The application names the cause of an exception of its own kinds: here the thrown integer.
std::string IntegerCause() {
    // The bare throw raises the exception being handled again so that its type can be examined, so
    // this must be called from within a catch block. A thrown 42 gives "code 42"; another type
    // would leave the function as an exception.
    try {
        throw;
    } catch (int value) {
        return "code " + std::to_string(value);
    }
}

TEST(WindowProcedure, AnExceptionOfTheApplicationsOwnKindIsReportedWithTheCauseItNames) {
    CRecordingApp app;
    CThrowingOnCreateWnd failing;
    EXPECT_FALSE(
        failing.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ("unknown exception", app.m_what) << "a kind the framework does not know, without a cause";

    AfxSetExceptionCause(&IntegerCause);
    EXPECT_FALSE(
        failing.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    // The cause function is set for the whole process, so it is taken out again before the check
    // to keep later tests unaffected.
    AfxSetExceptionCause(nullptr);
    EXPECT_EQ("code 42", app.m_what);
}

TEST(HandleMap, SubclassingMakesTheObjectPermanentUntilUnsubclassed) {
    HWND hWnd = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    CWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_EQ(&wnd, CWnd::FromHandle(hWnd));
    // The temporary object is refused because the handle already belongs to wnd, and the refusal
    // leaves that link in place, as the next line shows.
    EXPECT_FALSE(CWnd().SubclassWindow(hWnd)) << "a window has one permanent object";
    EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    EXPECT_TRUE(IsWindow(hWnd));
    // Unsubclassing only parts the object from the window. The window lives on and has to be
    // destroyed by its handle.
    DestroyWindow(hWnd);
}

} // namespace
