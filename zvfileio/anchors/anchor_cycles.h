// Whether references make an anchored list reach itself. A reference anywhere below an anchored
// list, also inside the parts of its instructions, is copied with that list, so every check looks
// at whole subtrees. The checks end on files that already hold a cycle.
#pragma once

class stobject;
class zvbase;

// Whether the actions of anchor, or those of the anchors they refer to at any depth, hold a
// reference to name.
bool reaches_name(const zvbase& base, const char* name, const stobject* anchor);
// Whether anchor's actions reach anchor itself.
bool is_cyclic(const zvbase& base, const stobject* anchor);
// Whether a reference to anchor put into list would make an anchored list reach itself: list is, or
// lies within, the anchor's own list or a list whose anchor the anchor's actions reach.
bool makes_cycle(const zvbase& base, const stobject* list, const stobject* anchor);
