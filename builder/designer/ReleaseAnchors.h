// Before a widget's or form's items are deleted: the anchors among them take the references to
// them along, so that no action elsewhere is left naming an anchor that is gone. The store
// forgets the freed items itself.
#pragma once

class stobject;
class zvbase;

// Tells the developer of every anchor in the subtree that actions elsewhere under the form root
// referred to, and deletes those references with the anchor. The resource file becomes the store's
// current one (the file of the form being edited is the current project's anyway).
void ReleaseAnchors(stobject* subtree, zvbase* base, stobject* formRoot);
