// The forms list.
#include "CFormList.h"
#include "AfxMsgMap.h"

#include "CDisplayableClass.h"
#include "CDragData.h"
#include "CDragDropOperation.h"
#include "CJavaAttribute.h"
#include "ProjectImages.h"
#include "CResourceProject.h"
#include "CZVWidget.h"
#include "ResourceProjectManager.h"
#include "AfxGlobals.h"
#include "CWinApp.h"

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

// Turns a class-tree item into rows of forms and tracks which form would go with a drag. Fill
// empties the list, remembers the item and picks a source: the forms of a class, the library's
// button for a procedure, or the forms for a feature's type. AddRow stores the form's pointer as
// the row's item data, and sorting, selection and Forget read it back from there. Those pointers
// are borrowed, so Forget has to run before a listed form or item is freed.
IMPLEMENT_DYNAMIC(CFormList, CListCtrl)

BEGIN_MESSAGE_MAP(CFormList, CListCtrl)
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, &CFormList::OnItemChanged)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CFormList::OnColumnClick)
ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &CFormList::OnBeginDrag)
ON_NOTIFY_REFLECT(NM_DBLCLK, &CFormList::OnDoubleClick)
END_MESSAGE_MAP()

CFormList* g_pFormList = nullptr;

namespace {

constexpr int kIconCount = 25;
// The predefined widget that shows a procedure: a button that calls it.
constexpr int kProcedureWidget = 1;

struct ColumnLayout {
    const char* title;
    int width;
};
const ColumnLayout kColumns[] = {{"Form Name", 164}, {"Num", 35}, {"File", 164}};

// The Java names of the two array types that have classes of their own.
struct TypeNameAlias {
    const char* javaName;
    const char* className;
};
const TypeNameAlias kTypeAliases[] = {{"[I", "ARRAY[INTEGER]"}, {"[Ljava.lang.String;", "ARRAY[STRING]"}};

// Paths name the same file in any case.
std::string UpperPath(const CString& path) {
    // Works on a copy, upper-cased in place; CharUpperBuffA takes a length, and an empty path is
    // returned as it is.
    std::string upper = static_cast<LPCSTR>(path);
    if (!upper.empty())
        ::CharUpperBuffA(&upper[0], static_cast<DWORD>(upper.size()));
    return upper;
}

// The open projects in the manager's order.
template <typename Visit> void ForEachOpenProject(Visit visit) {
    ResourceProjectManager* manager = g_pResourceProjectManager;
    for (int i = 0; manager && i < manager->GetProjectCount(); ++i)
        if (manager->GetProject(i)->IsOpen())
            visit(manager->GetProject(i));
}

// SortItems passes the item data of two rows, which AddRow set to form pointers. The comparison
// ignores case.
int CALLBACK CompareNames(LPARAM first, LPARAM second, LPARAM) {
    return lstrcmpiA(reinterpret_cast<CZVDefaultWidget*>(first)->GetText(),
                     reinterpret_cast<CZVDefaultWidget*>(second)->GetText());
}

int CALLBACK CompareNumbers(LPARAM first, LPARAM second, LPARAM) {
    const int a = reinterpret_cast<CZVDefaultWidget*>(first)->GetNumber();
    const int b = reinterpret_cast<CZVDefaultWidget*>(second)->GetNumber();
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

CFormList::CFormList() {
    g_pFormList = this;
}

CFormList::~CFormList() {
    // A list made later may have taken the pointer over, and must keep it.
    if (g_pFormList == this)
        g_pFormList = nullptr;
}

BOOL CFormList::PreCreateWindow(CREATESTRUCTA& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return CListCtrl::PreCreateWindow(cs);
}

void CFormList::Initialize() {
    CopyProjectImages(m_largeImages, 32, 32, kIconCount);
    CopyProjectImages(m_smallImages, 20, 16, kIconCount);
    SetImageList(&m_largeImages, LVSIL_NORMAL);
    SetImageList(&m_smallImages, LVSIL_SMALL);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        InsertColumn(i, kColumns[i].title, LVCFMT_LEFT, kColumns[i].width);
}

// Emptying an empty list would still redraw it and its scroll bars, and the list is emptied
// whenever a project is opened or a form editor activated.
void CFormList::Empty() {
    if (GetSafeHwnd() && GetItemCount() > 0)
        DeleteAllItems();
    // Cleared after the rows, so a change notice sent while they are deleted can't leave a form
    // current.
    m_pCurrentForm = nullptr;
    m_pFeature = nullptr;
    m_pCurrentItem = nullptr;
}

void CFormList::Forget(CJavaItem* item) {
    CFormList* list = g_pFormList;
    // Without the test for a null item, null would equal an unset m_pFeature and empty the list
    // for nothing.
    if (list && item && (item == list->m_pFeature || item == list->m_pCurrentItem))
        list->Empty();
}

bool CFormList::Shows(const CZVDefaultWidget* form) const {
    if (form == m_pCurrentForm)
        return true;
    for (int row = 0; GetSafeHwnd() && row < GetItemCount(); ++row)
        if (FormAt(row) == form)
            return true;
    return false;
}

void CFormList::Forget(CZVDefaultWidget* form) {
    CFormList* list = g_pFormList;
    if (list && form && list->Shows(form))
        list->Empty();
}

CZVDefaultWidget* CFormList::FormAt(int row) const {
    return reinterpret_cast<CZVDefaultWidget*>(GetItemData(row));
}

void CFormList::AddRow(CZVDefaultWidget* form, int index) {
    const int row = InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, index, form->GetText(), 0, 0,
                               form->GetImage(), reinterpret_cast<LPARAM>(form));
    if (row < 0)
        return;
    CString number;
    number.Format("%d", form->GetNumber());
    SetItemText(row, NumberColumn, number);
    SetItemText(row, FileColumn,
                form->IsPredefined() ? "" : static_cast<LPCSTR>(form->GetProject()->GetPath()));
    // The first row added becomes current, so a drag has a form before the user selects one.
    if (!m_pCurrentForm)
        m_pCurrentForm = form;
}

void CFormList::AddForms(CDisplayableClass* cls) {
    // Counting restarts for each class, so a second file's forms go in above the first's: A, B and
    // then C, D give C, D, A, B, with A still current.
    int index = 0;
    for (CZVDefaultWidget* form : cls->GetForms())
        AddRow(form, index++);
}

// Matches the whole name in exact case: "[I" gives ARRAY[INTEGER], while "[[I" comes back
// unchanged. The name must not be null.
CString CFormList::ShownTypeName(const char* typeName) {
    for (const TypeNameAlias& alias : kTypeAliases)
        if (std::string(typeName) == alias.javaName)
            return alias.className;
    return typeName;
}

void CFormList::Fill(CJavaItem* item, CResourceProject* project, int mode) {
    // Empty resets m_pFeature and m_pCurrentItem, so it has to come before they are set. Both are
    // kept even when there is no window to show rows in.
    Empty();
    m_nMode = mode;
    m_pFeature = dynamic_cast<CJavaAttribute*>(item);
    m_pCurrentItem = dynamic_cast<CJavaCurrent*>(item);
    if (!GetSafeHwnd())
        return;
    if (!m_pFeature) {
        FillForClass(item);
        return;
    }
    if (m_pFeature->IsProcedure()) {
        CDisplayableClass* library = project ? project->GetStaticControls() : nullptr;
        if (CZVDefaultWidget* button = library ? library->FindFormById(kProcedureWidget) : nullptr)
            AddRow(button, 0);
        return;
    }
    FillForType(ShownTypeName(m_pFeature->GetTypeName()));
}

void CFormList::FillForClass(CJavaItem* item) {
    auto* classItem = dynamic_cast<CJavaClass*>(item);
    if (!classItem)
        return;
    const CString name = classItem->GetClassName();
    // A class inherits the forms of its program's ancestors; the library's widgets for a value of
    // the class (a DISPLAYABLE's) are listed for its features, where a drag can place them.
    ForEachOpenProject([&](CResourceProject* project) {
        CDisplayableClass* cls = project->FindDisplayableClass(name);
        if (cls && !cls->IsFromLibrary())
            AddForms(cls);
    });
}

void CFormList::FillForType(const CString& typeName) {
    // The first open project that knows the type decides how the list is filled. If its forms are
    // predefined, or it has none, that one class is listed and the other projects are not asked.
    CDisplayableClass* first = nullptr;
    ForEachOpenProject([&](CResourceProject* project) {
        if (!first)
            first = project->FindDisplayableClass(typeName);
    });
    if (!first)
        return;
    const std::vector<CZVDefaultWidget*>& forms = first->GetForms();
    if (forms.empty() || forms.front()->IsPredefined()) {
        AddForms(first);
        return;
    }
    // Forms of the program: those of every open file, whose numbers must tell them apart.
    std::map<int, std::set<std::string>> filesOfNumber;
    // The paths form a set for each number, so two forms numbered 3 in one file count once and
    // make no pair, while forms numbered 3 in two files do.
    ForEachOpenProject([&](CResourceProject* project) {
        CDisplayableClass* cls = project->FindDisplayableClass(typeName);
        if (!cls)
            return;
        for (CZVDefaultWidget* form : cls->GetForms())
            filesOfNumber[form->GetNumber()].insert(UpperPath(project->GetPath()));
        AddForms(cls);
    });
    TellRepeatedNumbers(filesOfNumber);
}

// Said once for each pair of files in a session, not at every selection of a feature of the type:
// the user has been told, and renumbering may have to wait.
void CFormList::TellRepeatedNumbers(const std::map<int, std::set<std::string>>& filesOfNumber) {
    // The insert stands left of the ||, so it still runs after a new pair was found. The sets are
    // sorted, so a pair has one spelling: files A, B and C sharing a number give AB, AC and BC.
    bool untold = false;
    for (const auto& entry : filesOfNumber)
        for (auto first = entry.second.begin(); first != entry.second.end(); ++first)
            for (auto second = std::next(first); second != entry.second.end(); ++second)
                untold = m_toldPairs.insert({*first, *second}).second || untold;
    if (untold)
        AfxMessageBox("There are forms with equal numbers. It may cause problems. Give forms unique numbers.",
                      MB_OK);
}

// A click on the file column leaves the order alone.
void CFormList::SortByColumn(int column) {
    if (column == NameColumn)
        SortItems(&CompareNames, 0);
    else if (column == NumberColumn)
        SortItems(&CompareNumbers, 0);
}

void CFormList::OnItemChanged(NMHDR* pNotify, LRESULT* pResult) {
    auto* change = reinterpret_cast<NMLISTVIEW*>(pNotify);
    // Deselection is a change too, so the row that changed last supplies the current form. A
    // negative index names no single row and is ignored.
    if (change->iItem >= 0)
        if (CZVDefaultWidget* form = FormAt(change->iItem))
            m_pCurrentForm = form;
    *pResult = 0;
}

void CFormList::OnColumnClick(NMHDR* pNotify, LRESULT* pResult) {
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNotify)->iSubItem);
    *pResult = 0;
}

void CFormList::OnBeginDrag(NMHDR* pNotify, LRESULT* pResult) {
    *pResult = 0;
    // A list filled for a class has no feature to place a form for, so nothing is dragged from it.
    if (!m_pCurrentForm || !m_pFeature)
        return;
    const int row = reinterpret_cast<NMLISTVIEW*>(pNotify)->iItem;
    CPoint corner;
    // CreateDragImage hands over a new image list, which the unique_ptr owns until it moves into
    // the drag operation. The row supplies just the picture; the form dragged is the current one.
    std::unique_ptr<CImageList> image(CreateDragImage(row, &corner));
    CDragDropOperationTreeView drag(std::make_unique<CFormDragData>(m_pFeature, m_pCurrentForm, 0), this,
                                    std::move(image));
}

void CFormList::OnDoubleClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}
