// The Action page of a button in the running builder's property sheet, reached by a right click on
// its tree: Set reference on a part of IF or LOOP places the reference at the top of that part.
#include "EditorAppFixture.h"

#include "ActionTreeMenuIds.h"
#include "CActionsPropPage.h"
#include "CControlPropSheet.h"
#include "CEventItem.h"
#include "CFormPanelWnd.h"
#include "CPropSheetFrame.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "FormEditorIds.h"
#include "PopupMenuFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int kActionPage = 7;

// Chooses the anchor in the Set reference dialog once it is up, from a timer inside its loop.
class ReferenceAnswer {
public:
    explicit ReferenceAnswer(const char* anchor) {
        Name() = anchor;
        m_timer = ::SetTimer(nullptr, 0, 50, &ReferenceAnswer::Tick);
    }
    ~ReferenceAnswer() { ::KillTimer(nullptr, m_timer); }
    ReferenceAnswer(const ReferenceAnswer&) = delete;
    ReferenceAnswer& operator=(const ReferenceAnswer&) = delete;

private:
    static std::string& Name() {
        static std::string name;
        return name;
    }
    // The thread's shown Set reference dialog: its caption and its list of anchors.
    static BOOL CALLBACK FindList(HWND window, LPARAM found) {
        char caption[32] = "";
        char listClass[32] = "";
        ::GetWindowTextA(window, caption, sizeof caption);
        if (HWND list = ::GetDlgItem(window, 1000))
            ::GetClassNameA(list, listClass, sizeof listClass);
        if (!::IsWindowVisible(window) || std::strcmp(caption, "Dialog") != 0 ||
            _stricmp(listClass, "ListBox") != 0)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), &ReferenceAnswer::FindList,
                            reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            return;
        ::SendDlgItemMessageA(dialog, 1000, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(Name().c_str()));
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }

    UINT_PTR m_timer;
};

// The item of that label below the parent, depth first, the lists opened on the way.
HTREEITEM Labelled(CEventTreeCtrl& tree, HTREEITEM parent, const char* label) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        CEventTreeCtrl::ViewOf(tree, item)->Expand();
        tree.Expand(item, TVE_EXPAND);
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM found = Labelled(tree, item, label))
            return found;
    }
    return nullptr;
}

TEST_F(EditorAppTest, SetReferenceOnAPartOfIfOrLoopPlacesItAtTheTopOfThatPart) {
    CFormEditWnd* editor = OpenCustomerForm([](zvtest::Widget customer) {
        customer.Event(zvid::Mouse, zvid::OnClick).Anchor("saved");
        customer.Event(zvid::State, zvid::IsVisible).Anchor("shown");
        zvtest::ActionList action = customer.Add(zvkind::Button, {100, 130, 75, 23}, "Accept").Bound();
        action.If();
        action.Loop();
    });
    ASSERT_NE(nullptr, editor);
    CZVUsedWidget* button = Captioned("Accept");
    ASSERT_NE(nullptr, button);
    editor->GetSurface()->GetSelection()->Add(button, true, true);
    Command(ID_PROPERTIES);
    CControlPropSheet* sheet = Frame()->GetPropSheetFrame()->GetSheet();
    auto* page = static_cast<CActionsPropPage*>(sheet->PageAt(kActionPage));
    sheet->SetActivePage(page);
    Pump();
    ASSERT_TRUE(page->GetSafeHwnd());
    // The lists are the file's as opened: found again by their place under the button's action.
    stobject* action = PropertyServer::GetProp(button->GetNode(), zvid::Action);
    stobject* ifItem = zvf_get_prop(action, zvid::IfInstruction);
    stobject* loopItem = zvf_get_prop(action, zvid::LoopInstruction);
    ASSERT_TRUE(ifItem && loopItem);
    const struct {
        const char* part;
        stobject* list;
        const char* anchor;
    } cases[] = {
        {"Then", zvf_get_prop(ifItem, zvid::Then), "saved"},
        {"Else", zvf_get_prop(ifItem, zvid::Else), "saved"},
        {"From", zvf_get_prop(loopItem, zvid::From), "saved"},
        {"Loop", zvf_get_prop(loopItem, zvid::Loop), "saved"},
        {"If", zvf_get_prop(ifItem, zvid::Until), "shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_NE(nullptr, c.list);
        document->SetModifiedFlag(FALSE);
        HTREEITEM item = Labelled(page->m_tree, TVI_ROOT, c.part);
        ASSERT_NE(nullptr, item);
        const int before = zvf_get_children_count(c.list);
        {
            designertest::PopupMenuScript script(ID_SET_REFERENCE);
            ReferenceAnswer answer(c.anchor);
            RECT rect;
            page->m_tree.GetItemRect(item, &rect, TRUE);
            POINT point{rect.left + 2, (rect.top + rect.bottom) / 2};
            ::ClientToScreen(page->m_tree.GetSafeHwnd(), &point);
            page->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(page->m_tree.GetSafeHwnd()),
                              MAKELPARAM(point.x, point.y));
            ASSERT_EQ(1, script.Shown());
            EXPECT_TRUE(script.Chosen()) << "Set reference is offered";
            Pump();
        }
        ASSERT_EQ(before + 1, zvf_get_children_count(c.list));
        stobject* reference = zvf_item_by_position(c.list, 1);
        EXPECT_EQ(zvid::Reference, zvf_get_item_sign(reference));
        EXPECT_STREQ(c.anchor, zvf_get_prop_str(reference));
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Boxes().front().text;
    }
}

} // namespace
