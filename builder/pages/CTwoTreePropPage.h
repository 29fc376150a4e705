// The pages whose properties can each be fixed at design time or bound to a feature of the form's
// class: on the left the property tree with the current values, on the right the binding tree of
// the selected property with its "Defined change" check box. A page gives its table of items and
// binding ids and its own values, writes and dialogs; the trees, the images, the binding map and
// the keys are handled here.
#pragma once

#include "CButton.h"
#include "CControlPropPage.h"
#include "CEventTreeCtrl.h"
#include "CExtEventTreeCtrl.h"
#include "CImageList.h"
#include "CTreeCtrl.h"

struct TwoTreeItem {
    int code;
    const char* text;
    int parentCode; // 0 for a root item
    // kFlagImages for an on/off property: 0 off, 1 on, 2 bound.
    int unboundImage;
    int boundImage;
    bool stateImages;
    CEventTreeCtrl::FeatureType accepts;
    // The binding caption; null for the item's own text.
    const char* caption;
};

class CTwoTreePropPage : public CControlPropPage {
public:
    explicit CTwoTreePropPage(UINT nIDTemplate);
    ~CTwoTreePropPage() override;

    static constexpr int kFlagImages = -1;
    static constexpr int kOffImage = 0;
    static constexpr int kOnImage = 1;
    static constexpr int kBoundFlagImage = 2;
    static constexpr int kUnboundState = 1;
    static constexpr int kBoundState = 2;

    // The code of the property last selected; the binding tree asks for it.
    int GetCurrentItemCode() const { return m_nCurrentCode; }
    // Depth first; from the root items with start 0, else from the start item's children.
    static HTREEITEM FindItemByCode(CTreeCtrl& tree, int code, HTREEITEM start);
    HTREEITEM FindItemByCode(int code) { return FindItemByCode(m_propertyTree, code, nullptr); }
    // State image 1 on the option, 2 on its siblings.
    static void SelectChoiceItem(CTreeCtrl& tree, HTREEITEM option);
    // The binding tree got its first feature: the current property's binding comes in force.
    void BindingDefined();

    void LoadProperties() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Sends Enter and Escape straight to their window, so that a label being edited, and the
    // trees themselves, get them before the sheet; true when the message was one of them. The
    // other pages with editable trees use it too.
    static bool DispatchEnterAndEscape(MSG* pMsg);

    // Tells in a box owned by the page why a label is refused. The box takes the focus from the
    // label's edit, which ends the same edit a second time: that end is refused without a word.
    void ExplainRefusal(const char* text, const char* caption);

    CTreeCtrl& PropertyTree() { return m_propertyTree; }
    CExtEventTreeCtrl& BindingTree() { return m_bindingTree; }

protected:
    virtual const TwoTreeItem* Items(int& count) const = 0;
    virtual const int* BindingIds(int& count) const = 0;
    // The bitmaps of the property tree's images and of its state images.
    virtual const UINT* ImageBitmaps(int& count) const = 0;
    virtual const UINT* StateBitmaps(int& count) const = 0;
    // The current value of an on/off property in the first selected widget (or the form).
    virtual bool FlagValue(int code) = 0;
    // The page's own texts of the loaded values.
    virtual void LoadTexts() = 0;
    // A click on the item's icon, or Space, on an item showing that image.
    virtual void ActivateItem(HTREEITEM item, int code, int image) = 0;
    // Texts and numbers the user may edit in place; none by default.
    virtual bool IsEditableCode(int code) const;
    // Writes an edited label; false refuses it.
    virtual bool WriteLabel(int code, const char* text);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const TwoTreeItem* ItemOfCode(int code) const;
    stobject* BindingOfCode(int code) const;
    int ItemImage(HTREEITEM item) const;
    void SetItemImages(HTREEITEM item, int image, int state);
    // The item's image for a binding in force or not.
    void ShowBinding(const TwoTreeItem& entry, bool inForce);
    // Loads the code's binding into the binding tree, with the check box and the tree's enabled
    // state following the marker.
    void LoadBinding(const TwoTreeItem& entry);
    void ClearBinding(const char* caption);
    int CodeOf(HTREEITEM item) const;
    // The rule of numbers typed into labels.
    static bool ReadLabelNumber(const char* text, int& value);
    // A text label must not be blank.
    static bool IsBlank(const char* text);

    afx_msg void OnDefinedChange();
    afx_msg void OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnPropertyKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnBindingKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult);

    int m_nCurrentCode = 0;
    CImageList m_images;
    CImageList m_stateImages;
    CImageList m_bindingImages;
    CExtEventTreeCtrl m_bindingTree;
    CWnd m_bindingCaption;
    CTreeCtrl m_propertyTree;
    CButton m_definedChange;
    int m_nDefined = 0;
    bool m_bExplainingRefusal = false;

private:
    void CreateImageLists();
    void InsertItems();
    void ActivateSelected(HTREEITEM item);

    DECLARE_MESSAGE_MAP()
};
