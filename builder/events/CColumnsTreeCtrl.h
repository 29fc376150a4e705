// The event trees of the Columns page: the tree of a list view's columns, which takes features
// from the form's features tree as new columns and moves its own columns, and the trees of one
// column's actions and conditions, which take neither.
#pragma once

#include "CEventTreeCtrl.h"

class CColumnsTreeCtrl : public CEventTreeCtrl {
public:
    CColumnsTreeCtrl();
    bool CanAccept(CDragData* payload) override;
    // The list view shows a new or moved column only once its widget applies its settings again.
    int Drop(int x, int y, CDragData* payload) override;
};

class CCheckColumnsTreeCtrl : public CEventTreeCtrl {
public:
    bool CanAccept(CDragData* payload) override;
};
