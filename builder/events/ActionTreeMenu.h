// The context menu of every page that shows event trees ("Set anchor", "Set reference", "Copy
// action", "Paste action") and the two anchor operations its commands share: naming an action
// list as an anchor and inserting a reference to such a list.
#pragma once

#include <windows.h>

class CEventTreeCtrl;
class CWnd;
class stobject;

// Which of the menu's entries are on.
struct ActionMenuState {
    bool setAnchor = false;
    bool setReference = false;
    bool copy = false;
    bool paste = false;
};

// Selects the item under the screen point and tells which commands apply to it, for the page's
// list kind ('P' or 'B'); per category, the Events page's kinds follow each item's category.
ActionMenuState ActionTreeMenuState(POINT screen, CEventTreeCtrl& tree, char pageKind, bool perCategory,
                                    bool anchorsAllowed);
// Shows menu 423 at the point, owned by the page, with the entries that are off greyed.
void ShowActionTreeMenu(int x, int y, CEventTreeCtrl& tree, CWnd* page, char pageKind, bool perCategory,
                        bool anchorsAllowed);

// Asks for a name and makes the list an anchored list of that kind ("P" or "B"); false when the
// list has an anchor already, the name is taken or the user cancelled.
bool SetAnchor(stobject* list, const char* kind, CWnd* owner);
// A reference to the named anchor behind the item at position (behind the anchor pair when that
// is the anchor), or at the top of the list with position 0, always before a rescue clause; false
// for a cycle or an anchor of the other kind, after saying so.
bool InsertAnchorReference(stobject* list, const char* name, int position, const char* kind);
