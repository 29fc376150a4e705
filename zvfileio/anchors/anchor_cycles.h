// Whether references make an anchored list reach itself. A reference anywhere below an anchored
// list, also inside the parts of its instructions, is copied with that list, so every check looks
// at whole subtrees. The checks end on files that already hold a cycle.
#pragma once

class AnchorIndex;
class WorkBudget;
class stobject;

// Whether the actions of anchor, or those of the anchors they refer to at any depth, hold a
// reference to name; with a budget, also when the walk exhausts it.
bool reaches_name(const AnchorIndex& anchors, const char* name, const stobject* anchor,
                  WorkBudget* budget = nullptr);
// Whether anchor's actions reach anchor itself.
bool is_cyclic(const AnchorIndex& anchors, const stobject* anchor, WorkBudget* budget = nullptr);
// Whether a reference to anchor put into list would make an anchored list reach itself: list is, or
// lies within, the anchor's own list or a list whose anchor the anchor's actions reach.
bool makes_cycle(const AnchorIndex& anchors, const stobject* list, const stobject* anchor);
