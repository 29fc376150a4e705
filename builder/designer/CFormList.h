// The forms list of the project bar: the forms that can show what is selected in a class tree.
// For a class, the forms of that class in every open resource file; for a feature, the forms and
// library widgets that can show a value of the feature's type. Its current form goes with a drag
// from a class tree, and a form dragged from the list places it for the feature it was listed for.
#pragma once

#include "CImageList.h"
#include "CListCtrl.h"

#include <map>
#include <set>
#include <string>
#include <utility>

class CDisplayableClass;
class CJavaAttribute;
class CJavaCurrent;
class CJavaItem;
class CResourceProject;
class CZVDefaultWidget;

class CFormList : public CListCtrl {
    DECLARE_DYNAMIC(CFormList)
public:
    enum Column { NameColumn = 0, NumberColumn = 1, FileColumn = 2 };

    // Becomes the process-wide forms list.
    CFormList();
    ~CFormList() override;

    // The pictures and the columns, once the control exists.
    void Initialize();
    // Lists the forms for a class tree's item; mode is the tree's own, kept for its callers.
    void Fill(CJavaItem* item, CResourceProject* project, int mode);
    // No rows, and nothing the list was filled for.
    void Empty();
    // A class tree item or a form that is freed: a list that was filled for it or shows it is
    // emptied first, so it never keeps or drags what is gone.
    static void Forget(CJavaItem* item);
    static void Forget(CZVDefaultWidget* form);
    // The class name under which the widgets for a value of the type are listed: the Java arrays
    // of integers and of strings have classes of their own, other types keep their names.
    static CString ShownTypeName(const char* typeName);
    // Sorts by the column as a click on its header does.
    void SortByColumn(int column);

    CZVDefaultWidget* GetCurrentForm() const { return m_pCurrentForm; }
    CJavaAttribute* GetFeature() const { return m_pFeature; }
    CJavaCurrent* GetCurrentItem() const { return m_pCurrentItem; }
    int GetMode() const { return m_nMode; }
    CZVDefaultWidget* FormAt(int row) const;

protected:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnBeginDrag(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void AddRow(CZVDefaultWidget* form, int index);
    void AddForms(CDisplayableClass* cls);
    void FillForClass(CJavaItem* item);
    void FillForType(const CString& typeName);
    // The box about forms of one type with equal numbers, for the files of each number.
    void TellRepeatedNumbers(const std::map<int, std::set<std::string>>& filesOfNumber);
    bool Shows(const CZVDefaultWidget* form) const;

    CZVDefaultWidget* m_pCurrentForm = nullptr;
    int m_nMode = 0;
    CJavaAttribute* m_pFeature = nullptr;
    CJavaCurrent* m_pCurrentItem = nullptr;
    CImageList m_largeImages;
    CImageList m_smallImages;
    // The pairs of files (upper-case paths, in order) already told of forms with equal numbers.
    std::set<std::pair<std::string, std::string>> m_toldPairs;
};

// The project bar's forms list, set while it exists.
extern CFormList* g_pFormList;
