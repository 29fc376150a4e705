// The menu editor in a form editor window over a form of an opened resource project: a deleted
// entry takes the references to the anchors of its actions along, and the file is to be saved.
#include "CFormEditWnd.h"
#include "CZVProjDoc.h"
#include "MenuEditorFixture.h"
#include "PropertyIds.h"
#include "SurfaceProject.h"

#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

namespace {

// Counts the item itself and everything below it; an item without properties gives position 0 and
// ends the recursion.
int CountSigned(stobject* item, int sign) {
    int count = zvf_get_item_sign(item) == sign ? 1 : 0;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        count += CountSigned(zvf_item_by_position(item, pos), sign);
    return count;
}

} // namespace

// "&Save" holds the anchor and "&Again" refers to it, so deleting the first entry has to change
// the actions of the second, which stays.
TEST_F(SurfaceProjectTest, ADeletedMenuEntryTakesTheReferencesToItsAnchorsAlong) {
    CZVDefaultWidget* form = OpenOrderForm("menus.zvf", [](zvtest::Widget order) {
        stobject* menu = zvtest::FormMenu(order);
        zvtest::MenuEntryActions(zvtest::AddMenuEntry(menu, "&Save"))
            .Anchor("saved")
            .Call({zvtest::Procedure("ORDER", "save_all", "()V")});
        zvtest::MenuEntryActions(zvtest::AddMenuEntry(menu, "&Again")).Reference("saved");
        zvtest::AddMenuEntry(menu, "", CDataItem::kPlaceholder);
    });
    ASSERT_NE(nullptr, form);
    stobject* menu = PropertyServer::GetProp(form->GetNode(), zvid::Menu);
    // Exactly one reference beforehand gives the 0 at the end its meaning.
    ASSERT_EQ(1, CountSigned(menu, zvid::Reference));

    // Allocated with new because an MFC frame window deletes itself once its window is destroyed,
    // which the last line brings about while the document still exists.
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(AfxRegisterWndClass(0), "Zorvel", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    CZVProjDoc document(form->GetProject(), FALSE);
    auto* editor = new CFormEditWnd(&document, form);
    ASSERT_TRUE(editor->Create(AfxRegisterWndClass(CS_DBLCLKS), "Order",
                               WS_CHILD | WS_CAPTION | WS_THICKFRAME, CRect(0, 0, 400, 300), frame));
    ASSERT_NE(nullptr, editor->GetMenuBar());
    CPopUpItem* bar = editor->GetMenuBar()->GetBarPopup();
    CEntryItem* save = designertest::EntryCaptioned(bar, "&Save");
    bar->Select(save, true);
    // The scan code 83, Delete, stands from bit 16 of lParam on, above a repeat count of 1; the
    // virtual key is left at 0.
    save->SendMessage(WM_KEYDOWN, 0, 83 << 16 | 1);

    // The captions are read from the form's items, so this checks what would be saved and not just
    // what the strip shows.
    EXPECT_EQ((std::vector<std::string>{"&Again", "(placeholder)"}), designertest::EntryCaptions(menu));
    EXPECT_EQ(0, CountSigned(menu, zvid::Reference)) << "no action is left naming an anchor that is gone";
    EXPECT_TRUE(document.IsModified());
    // One message box appears on the way, and its text quotes the name of the anchor.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("\"saved\""));
    frame->DestroyWindow();
}
