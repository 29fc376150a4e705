// The tree view: shows the objects of the program as a tree that they supply themselves through the
// node protocol (zv_count, zv_item, text, bitmap_handle, bitmap_selected_handle), built level by
// level as the user expands it; the selected node's object can be written into the program.
#pragma once

#include "AgreedFeatures.h"
#include "CZVRT_EditableControl.h"

#include <commctrl.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class CZVRT_TreeViewControl : public CZVRT_EditableControl {
public:
    CZVRT_TreeViewControl();
    ~CZVRT_TreeViewControl() override;
    CZVRT_AbstractWidget* Clone() override;
    bool GetProperties() override;
    // The tree keeps its expanded nodes after its own selection changes.
    int UpdateView(CZVRT_AbstractWidget* changed) override;
    // Rebuilds the tree from the root's children; false when there is no root.
    bool Update(CZVRT_AbstractWidget* changed) override;
    LRESULT OnNotify(int controlId, NMHDR* header) override;

protected:
    std::vector<stobject*> WrittenTargets() override;
    // The system's selection change is still under way: a refused node stays selected in the tree,
    // which shows no selection of the object's, while the object gets its earlier node back.
    void Unwritten() override {}

private:
    // Lists the children of the object under the parent node.
    void ListChildren(jobject object, HTREEITEM parent);
    void ListChild(jobject child, HTREEITEM parent, int& image, int& selectedImage);
    // Asks the node for a feature of the protocol; a node without it is the assertion box and false.
    bool Ask(jobject node, const CAgreedMethod& method, const char* missing, jvalue& answer,
             const jvalue* args = nullptr);
    // The same through the first of the signatures the node offers, which it answers; null for a
    // node that offers none of them.
    const CAgreedMethod* Ask(jobject node, std::initializer_list<const CAgreedMethod*> methods,
                             const char* missing, jvalue& answer, const jvalue* args = nullptr);
    // A bitmap handle of the node, which it gives in 32 bits or whole.
    bool AskHandle(jobject node, const CAgreedMethod (&signatures)[2], const char* missing, jlong& handle);
    // The image of a bitmap the program gives, or the one given when it gives none.
    int AddBitmap(jlong bitmap, int image);
    void ReplaceImages();
    jobject NodeObject(HTREEITEM node);
    void OnExpanding(HTREEITEM node);
    bool ChosenByUser(UINT action) const;
    void OnSelectionChanged(HTREEITEM node);
    // A Java program's local references end when display returns, so a node kept in an item is
    // held by a global reference of its own until the tree is refilled or goes.
    jobject Hold(jobject node);
    void LetGoOfNodes();

    stobject* selectedItem_ = nullptr;
    HIMAGELIST images_ = nullptr;
    // The image of each bitmap handle in the list.
    std::map<jlong, int> imageOf_;
    std::vector<jobject> held_;
    // Set while the tree is refilled: what the control tells then is no choice of the user.
    bool rebuilding_ = false;
    // Set while an expansion the user asked for selects its node.
    bool expanding_ = false;
};
