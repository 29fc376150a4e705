// The event trees' context menu, anchors and references.
#include "ActionTreeMenu.h"

#include "ActionLayout.h"
#include "ActionTreeMenuIds.h"
#include "CAnchor.h"
#include "CArgument.h"
#include "CCallback.h"
#include "CEvent.h"
#include "CEventTreeCtrl.h"
#include "CIfInstruction.h"
#include "CLineComment.h"
#include "CSetAnchorDialog.h"
#include "Framework.h"
#include "PropertiesBuffer.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstring>

using namespace zvid;

namespace {

bool IsStateCategory(CEventItem* category) {
    // Both the category and its info may be null, and either counts as no state category.
    return category && category->GetInfo() && std::strcmp(category->GetInfo()->GetName(), "State") == 0;
}

// Adjusts a state whose paste flag the caller has already set; calls, events, anchors and
// references leave that flag as it is. A null view fails every cast and changes nothing.
void EnableByItem(ActionMenuState& state, CEventItem* view) {
    if (dynamic_cast<CAnchor*>(view)) {
        state.setReference = true;
    } else if (dynamic_cast<CArgument*>(view)) {
        state.paste = false;
    } else if (dynamic_cast<CCallbackExtender*>(view)) {
        // Tested before CCallback, so an item that is both gets every command switched off, Paste
        // included.
        state = ActionMenuState();
    } else if (dynamic_cast<CCallback*>(view)) {
        state.copy = state.setAnchor = state.setReference = true;
    } else if (dynamic_cast<CEvent*>(view) || dynamic_cast<CReference*>(view)) {
        state.setAnchor = state.setReference = true;
    } else if (dynamic_cast<CEventCategory*>(view) || dynamic_cast<CIfInstruction*>(view) ||
               dynamic_cast<CLoopInstruction*>(view) || dynamic_cast<CLineComment*>(view) ||
               dynamic_cast<CRetry*>(view)) {
        state.paste = false;
    }
}

void Enable(CMenu* popup, UINT command, bool on) {
    popup->EnableMenuItem(command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

// Where a new reference goes: behind the item at the position (behind the anchor pair for the
// anchor), else at the top, and never behind the rescue clause, which runs only as the last item.
int ReferencePosition(stobject* list, int position) {
    // With a plain item at position 3 the reference goes to 4; with the anchor at 1 it goes to 3,
    // so that the anchor and the kind behind it stay together. A rescue clause at 4 caps the
    // result at 4, and inserting there pushes the clause back.
    int at = itemlayout::TopPosition(list);
    if (position > 0)
        at = zvf_get_item_sign(zvf_item_by_position(list, position)) == Anchor ? position + 2 : position + 1;
    if (stobject* rescue = itemlayout::FindRescue(list))
        at = std::min(at, zvf_find_item_position(list, rescue));
    return at;
}

} // namespace

ActionMenuState ActionTreeMenuState(POINT screen, CEventTreeCtrl& tree, char pageKind, bool perCategory,
                                    bool anchorsAllowed) {
    ActionMenuState state;
    PropertiesBuffer* buffer = PropertiesBuffer::Get();
    // The buffer must hold a call of the page's kind; an empty buffer turns Paste off.
    state.paste = buffer && buffer->GetKind() == pageKind;
    POINT client = screen;
    ::ScreenToClient(tree.GetSafeHwnd(), &client);
    HTREEITEM item = tree.HitTest(CPoint(client.x, client.y));
    // The item is selected because the page's commands later act on the tree's selection, not on
    // the clicked point.
    if (item && tree.SelectItem(item)) {
        CEventItem* view = CEventTreeCtrl::ViewOf(tree, item);
        if (perCategory) {
            CEventItem* category = view ? view->FindCategory() : nullptr;
            const char wanted = IsStateCategory(category) ? 'B' : 'P';
            // Replaces the page-wide answer: the clicked item's own category decides the kind, and
            // the category row itself takes no paste.
            state.paste = category && category != view && buffer && buffer->GetKind() == wanted;
        }
        // Runs after the paste flag is settled, since it may only withdraw Paste, never grant it.
        EnableByItem(state, view);
    } else if (!item && !perCategory) {
        // On blank space the commands concern the page's whole list, which a tree of many
        // categories does not have.
        state.setAnchor = state.setReference = true;
    }
    // Comes last so that it overrules whatever the item allowed.
    if (!anchorsAllowed)
        state.setAnchor = false;
    return state;
}

void ShowActionTreeMenu(int x, int y, CEventTreeCtrl& tree, CWnd* page, char pageKind, bool perCategory,
                        bool anchorsAllowed) {
    // Worked out before the menu is loaded, and it also moves the tree's selection to the clicked
    // item.
    const ActionMenuState state =
        ActionTreeMenuState(POINT{x, y}, tree, pageKind, perCategory, anchorsAllowed);
    CMenu menu;
    if (!menu.LoadMenu(IDR_ACTION_TREE_MENU))
        return;
    // Only a popup can be tracked, so the first submenu of the loaded menu is used; it lives as
    // long as the local menu object.
    CMenu* popup = menu.GetSubMenu(0);
    Enable(popup, ID_SET_ANCHOR, state.setAnchor);
    Enable(popup, ID_SET_REFERENCE, state.setReference);
    Enable(popup, ID_COPY_ACTION, state.copy);
    Enable(popup, ID_PASTE_ACTION, state.paste);
    // The chosen command reaches the page as a WM_COMMAND message, which its message map hands to
    // the handlers.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, page);
}

bool SetAnchor(stobject* list, const char* kind, CWnd* owner) {
    if (zvf_get_prop(list, Anchor)) {
        AfxMessageBox("This item already has an anchor.");
        return false;
    }
    CSetAnchorDialog dialog(owner);
    // An empty name counts as cancelling, without a message.
    if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty())
        return false;
    // References find their anchor by name alone, so a name may stand for one list only.
    if (zvf_find_anchor_by_name(dialog.m_strName)) {
        AfxMessageBox("Anchor name you selected is already assigned to another item.");
        return false;
    }
    // The list is changed only here, after all the refusals. Any kind not starting with 'B' makes
    // a procedure list.
    itemlayout::AddAnchorPair(list, dialog.m_strName,
                              kind[0] == 'B' ? itemlayout::ListKind::Booleans
                                             : itemlayout::ListKind::Procedures);
    return true;
}

bool InsertAnchorReference(stobject* list, const char* name, int position, const char* kind) {
    stobject* anchor = zvf_find_anchor_by_name(name);
    stobject* anchorList = anchor ? zvf_get_parent_prop(anchor) : nullptr;
    // An unknown name is refused without a message, unlike the refusals below.
    if (!anchorList)
        return false;
    // The kind is stored as the item right behind the anchor: anchor at 1, kind at 2. If the
    // anchor is the last item, the position exceeds the count and the kind stays null.
    const int kindPosition = zvf_find_item_position(anchorList, anchor) + 1;
    stobject* kindItem = kindPosition <= zvf_get_children_count(anchorList)
                             ? zvf_item_by_position(anchorList, kindPosition)
                             : nullptr;
    const char* anchorKind = kindItem ? zvf_get_prop_str(kindItem) : nullptr;
    // Checked before anything is created, so a refusal leaves the list untouched and no loose item
    // behind.
    if (zvf_check_sycle(list, anchor)) {
        AfxMessageBox("You can not set sycle references.");
        return false;
    }
    // An anchor without a readable kind is refused like one of the wrong kind.
    if (!anchorKind || std::strcmp(anchorKind, kind) != 0) {
        AfxMessageBox(anchorKind && std::strcmp(anchorKind, "P") == 0
                          ? "An anchor describing boolean functions is required."
                          : "An anchor describing procedures is required.");
        return false;
    }
    stobject* reference = zvf_create_property(StringTag, Reference, nullptr);
    // The reference holds the anchor's name rather than a pointer to its list.
    zvf_set_prop_str(reference, name);
    const int at = ReferencePosition(list, position);
    // Behind the last of three items the position is 4, past the count, so the reference is
    // appended instead of inserted.
    if (at > zvf_get_children_count(list))
        zvf_add_prop(list, reference);
    else
        zvf_insert_at_position(list, reference, at);
    zvf_add_reference(reference);
    return true;
}
