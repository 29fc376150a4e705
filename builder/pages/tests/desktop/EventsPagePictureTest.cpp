// Leaves build/pictures/builder/events-page.png: the property sheet's Events page over a selected button
// whose OnClick action (a call, an IF with its condition and THEN call, a comment and a rescue
// clause) is open in the tree, for a person to look at: every shown item's image drawn and the event
// selected.
#include "SheetFixture.h"
#include "TreePictureFixture.h"

#include "CEventItem.h"
#include "CEventPropPage.h"
#include "CEventTreeCtrl.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <gtest/gtest.h>

using namespace zvid;

namespace {

class EventsPagePicture : public pagestest::SheetTest {};

// Opens every item below the tree item, as a user opening them one by one.
void OpenAll(CEventTreeCtrl& tree, HTREEITEM parent) {
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        CEventTreeCtrl::ViewOf(tree, item)->Expand();
        tree.Expand(item, TVE_EXPAND);
        OpenAll(tree, item);
    }
}

TEST_F(EventsPagePicture, TheEventsPageWithAnOpenActionIsPhotographed) {
    CZVUsedWidget* button = form.Place(zvkind::Button, {10, 10, 80, 24}, "Save");
    zvtest::ActionList onClick = zvtest::Widget(button->GetNode()).Event(Mouse, OnClick);
    onClick.Call({zvtest::Procedure("CUSTOMER", "save", "()V")});
    zvtest::ActionList::IfParts parts = onClick.If();
    parts.condition.Call({zvtest::Function("CUSTOMER", "is_new", "()Z")});
    parts.then.Call({zvtest::Procedure("CUSTOMER", "notify", "(I)V", {zvtest::Arg{"times", "INTEGER"}})});
    onClick.Comment("saved and told");
    onClick.Rescue().Call({zvtest::Procedure("CUSTOMER", "undo", "()V")}).Retry();
    CreateWidgetWindows();
    preferences.m_bShowEventsPage = 1;
    Select({button});
    Activate(0);
    auto* page = static_cast<CEventPropPage*>(Sheet().PageAt(0));
    CEventTreeCtrl& tree = page->m_tree;
    HTREEITEM shownEvent = nullptr;
    for (HTREEITEM category = tree.GetRootItem(); category; category = tree.GetNextSiblingItem(category)) {
        if (tree.GetItemText(category) != "Mouse")
            continue;
        CEventTreeCtrl::ViewOf(tree, category)->Expand();
        tree.Expand(category, TVE_EXPAND);
        for (HTREEITEM event = tree.GetChildItem(category); event; event = tree.GetNextSiblingItem(event))
            if (tree.GetItemText(event) == "OnClick") {
                CEventTreeCtrl::ViewOf(tree, event)->Expand();
                tree.Expand(event, TVE_EXPAND);
                OpenAll(tree, event);
                shownEvent = event;
                tree.SelectItem(event);
                tree.EnsureVisible(event);
                tree.SelectSetFirstVisible(category);
            }
    }
    ::SetWindowPos(frame->GetSafeHwnd(), HWND_TOPMOST, 60, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    EXPECT_TRUE(designertest::PhotographWindow(frame->GetSafeHwnd(), "events-page.png"));
    zvtest::WindowPixels picture;
    ASSERT_TRUE(picture.Read(frame->GetSafeHwnd()));
    pagestest::ExpectShownImages(picture, tree.GetSafeHwnd());
    ASSERT_NE(shownEvent, nullptr);
    pagestest::ExpectSelectionShown(picture, tree.GetSafeHwnd(), shownEvent);
}

} // namespace
