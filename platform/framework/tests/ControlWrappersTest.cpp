// Control wrappers: each creates its control's class, item texts come back whole, and owner
// drawing reaches the control object.
#include "Framework.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Creates real controls inside a visible parent window and checks what the wrappers report about
// them. The fixture makes the parent anew for each test and offers a shared rectangle and a helper
// that reads a window's class name. The tests then go through creation, the reading of item texts
// and owner drawing, where the system asks the parent and the control object must do the work.
class ControlWrappers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, nullptr));
    }
    static std::string ClassOf(const CWnd& wnd) {
        char name[64] = "";
        ::GetClassNameA(wnd, name, sizeof(name));
        return name;
    }
    CWnd m_parent;
    const CRect m_rect{10, 10, 150, 100};
};

TEST_F(ControlWrappers, EachCreatesItsControlAsAChild) {
    CStatic label;
    CEdit edit;
    CButton button;
    CListBox list;
    CComboBox combo;
    CSpinButtonCtrl spin;
    const struct {
        CWnd* control;
        // The Create methods take different arguments, so each case wraps its call in a function.
        // The controls are captured by reference and are declared before the table, so they
        // outlive it.
        std::function<BOOL()> create;
        const char* className;
    } cases[] = {
        {&label, [&] { return label.Create("text", WS_VISIBLE, m_rect, &m_parent); }, "Static"},
        {&edit, [&] { return edit.Create(WS_VISIBLE, m_rect, &m_parent, 11); }, "Edit"},
        {&button, [&] { return button.Create("Go", WS_VISIBLE, m_rect, &m_parent, 12); }, "Button"},
        {&list, [&] { return list.Create(WS_VISIBLE, m_rect, &m_parent, 13); }, "ListBox"},
        {&combo, [&] { return combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, m_rect, &m_parent, 14); },
         "ComboBox"},
        {&spin, [&] { return spin.Create(WS_VISIBLE, m_rect, &m_parent, 15); }, UPDOWN_CLASSA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        ASSERT_TRUE(c.create());
        // Windows treats class names without regard to case, so the comparison does too.
        EXPECT_STRCASEEQ(c.className, ClassOf(*c.control).c_str());
        // None of the calls passes WS_CHILD, so the wrapper must have added it.
        EXPECT_TRUE(c.control->GetStyle() & WS_CHILD);
        EXPECT_EQ(&m_parent, c.control->GetParent());
        EXPECT_EQ(c.control, CWnd::FromHandlePermanent(*c.control));
    }
}

TEST_F(ControlWrappers, ItemTextsComeBackWholeAndMissingItemsAsEmpty) {
    CListBox list;
    CComboBox combo;
    ASSERT_TRUE(list.Create(WS_VISIBLE, m_rect, &m_parent, 13));
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, m_rect, &m_parent, 14));
    // At 300 characters the text would not fit a 256-byte buffer, so a read through one of that
    // size would come back cut short.
    const std::string longText(300, 'q');
    list.AddString("first");
    list.AddString(longText.c_str());
    combo.AddString("first");
    combo.AddString(longText.c_str());
    CString text;
    // Index 1 is the long text whether or not the list sorts its items, because "first" sorts
    // before a run of "q".
    list.GetText(1, text);
    EXPECT_EQ(longText, static_cast<LPCSTR>(text));
    combo.GetLBText(1, text);
    EXPECT_EQ(longText, static_cast<LPCSTR>(text));
    // Filled beforehand so that a call which leaves the string untouched for the missing item 5
    // fails the check.
    text = "stale";
    list.GetText(5, text);
    EXPECT_STREQ("", text);
    text = "stale";
    combo.GetLBText(5, text);
    EXPECT_STREQ("", text);
}

class CSwatchButton : public CButton {
public:
    int m_drawn = 0;
    UINT m_drawnId = 0;
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        ++m_drawn;
        m_drawnId = item->CtlID;
    }
};

TEST_F(ControlWrappers, OwnerDrawnButtonDrawsItself) {
    CSwatchButton button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE | BS_OWNERDRAW, m_rect, &m_parent, 21));
    // The parent is visible, so the button may already have been painted during creation; only the
    // redraw below should count.
    button.m_drawn = 0;
    button.RedrawWindow();
    // One redraw may ask for more than one drawing action, so the count has a lower bound rather
    // than an exact value.
    EXPECT_GE(button.m_drawn, 1);
    EXPECT_EQ(21u, button.m_drawnId);
}

} // namespace
