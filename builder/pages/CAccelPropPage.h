// The property sheet's page of the form's keyboard accelerators: the list of the form's keys, the
// action program of the selected one, and a hot-key control from which keys are added. It always
// edits the form, whatever widgets are selected.
#pragma once

#include "CActionTreePage.h"
#include "CEventTreeCtrl.h"
#include "CHotKeyCtrl.h"
#include "CListBox.h"

#include <memory>
#include <string>
#include <vector>

// One accelerator of the form as the page lists it.
struct CAccelData {
    unsigned short flags;
    unsigned short key;
    // The entry's Actions item; the entry is its parent.
    stobject* actions;
    std::string text;
};

// The list of a form's accelerators: Del removes the selected one.
class CAccelListBox : public CListBox {
protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CAccelPropPage : public CActionTreePage {
    DECLARE_DYNCREATE(CAccelPropPage)
public:
    CAccelPropPage();
    ~CAccelPropPage() override;

    // "Ctrl + Shift + F2" and the like; a key the names do not cover gets its code.
    static std::string AccelText(int flags, int key);

    void LoadProperties() override;
    CAccelData* FindAccelByKey(int flags, int key) const;
    // The record of the selected line, or null.
    CAccelData* GetSelectedAccel() const;
    // Deletes the selected line's accelerator from the form.
    void DeleteSelectedAccel();

    CAccelListBox& AccelList() { return m_list; }
    CEventTreeCtrl& ActionTree() { return m_tree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool AnchorsAllowed() const override { return false; }
    // The commands change only the shown accelerator's program.
    void Reload() override;

    afx_msg void OnSelchangeAccelList();
    afx_msg void OnAddAccelerator();

private:
    stobject* Accelerators() const;
    CAccelData* AddRecord(stobject* entry);
    void SelectRecord(const CAccelData* record);

    std::vector<std::unique_ptr<CAccelData>> m_records;
    CAccelListBox m_list;
    CHotKeyCtrl m_hotKey;
    CEventTreeCtrl m_tree;

    DECLARE_MESSAGE_MAP()
};
