// The tree of the Columns page that shows the features of one class, the class a node names in
// its item 98, and lets the user drag a feature onto the page's column tree.
#pragma once

#include "CImageList.h"
#include "CJavaItem.h"
#include "CTreeCtrl.h"
#include "CurrentRepository.h"

#include <memory>
#include <string>

class ClassEntry;
class CJavaClass;

class CFeaturesTreeCtrl : public CTreeCtrl, private RepositoryHolder {
    DECLARE_DYNAMIC(CFeaturesTreeCtrl)
public:
    CFeaturesTreeCtrl();
    ~CFeaturesTreeCtrl() override;

    // Called once the control exists: its window text and its pictures.
    void Init();
    // Shows the ancestors and features of the class that the node's item 98 names; the class
    // item itself is not shown, and a name that the repository lacks leaves the tree empty.
    void ShowClassOf(stobject* node);
    // Procedures stay hidden from the next ShowClassOf and expansion on.
    void HideProcedures() { m_bHideProcedures = 1; }

    ClassEntry* GetClassEntry() const { return m_pClassEntry; }
    CJavaClass* GetRootItem() const { return m_pRoot.get(); }

protected:
    afx_msg void OnDestroy();
    afx_msg void OnItemExpanding(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void RepositoryClosing() override;
    void RepositoryOpened() override;
    void ShowClass(const char* className);
    void Clear();

    ClassEntry* m_pClassEntry;
    CImageList m_images;
    std::unique_ptr<CJavaClass> m_pRoot;
    int m_bHideProcedures;
    int m_nSortKey;
    std::string m_className; // to find the class again when the repository is read anew
};
