// The two-tree pages' trees, images, binding map and keys.
#include "CTwoTreePropPage.h"

#include "AfxMsgMap.h"
#include "BindingMap.h"
#include "CDataExchange.h"
#include "NumberValidator.h"
#include "PropertyPagesIds.h"

#include <commctrl.h>

namespace {

// Runs a property tree and a binding tree over one edited node. The derived page's table is turned
// into tree items that carry their row's code, and that code links the tree selection, the table
// row and the binding node. Selecting a bindable property stores its code in m_nCurrentCode and
// loads its binding on the right; the check box, the first feature added or Delete in an empty
// binding tree then changes the marker that says whether the binding is in force. Image lists and
// items are made once in OnInitDialog, and LoadProperties later refreshes what they show.
constexpr int kImageSize = 16;
// Pixels of exactly this green become transparent when a bitmap is added to an image list.
constexpr COLORREF kMaskColour = RGB(0, 255, 0);
constexpr int kImageGrowth = 12;
constexpr int kStateGrowth = 2;
constexpr int kBindingGrowth = 4;
// The action trees' icons, which every binding tree shows.
constexpr UINT kFirstFeatureIcon = 290;
constexpr int kFeatureIconCount = 25;

void AddBitmaps(CImageList& list, const UINT* bitmaps, int count, int growth) {
    list.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, count, growth);
    for (int i = 0; i < count; ++i) {
        // The image list copies the pixels, so the bitmap is deleted at once. Images follow the
        // order of the array, which the table's image numbers rely on.
        HBITMAP bitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmaps[i]));
        ::ImageList_AddMasked(list, bitmap, kMaskColour);
        ::DeleteObject(bitmap);
    }
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

BEGIN_MESSAGE_MAP(CTwoTreePropPage, CControlPropPage)
ON_BN_CLICKED(IDC_DEFINED_CHANGE, &CTwoTreePropPage::OnDefinedChange)
ON_NOTIFY(TVN_SELCHANGEDA, IDC_PROPERTY_TREE, &CTwoTreePropPage::OnSelChanged)
ON_NOTIFY(NM_CLICK, IDC_PROPERTY_TREE, &CTwoTreePropPage::OnClick)
ON_NOTIFY(TVN_KEYDOWN, IDC_PROPERTY_TREE, &CTwoTreePropPage::OnPropertyKeyDown)
ON_NOTIFY(TVN_BEGINLABELEDITA, IDC_PROPERTY_TREE, &CTwoTreePropPage::OnBeginLabelEdit)
ON_NOTIFY(TVN_ENDLABELEDITA, IDC_PROPERTY_TREE, &CTwoTreePropPage::OnEndLabelEdit)
ON_NOTIFY(TVN_KEYDOWN, IDC_BINDING_TREE, &CTwoTreePropPage::OnBindingKeyDown)
END_MESSAGE_MAP()

CTwoTreePropPage::CTwoTreePropPage(UINT nIDTemplate) : CControlPropPage(nIDTemplate) {}

CTwoTreePropPage::~CTwoTreePropPage() = default;

void CTwoTreePropPage::DoDataExchange(CDataExchange* pDX) {
    CControlPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BINDING_TREE, m_bindingTree);
    DDX_Control(pDX, IDC_BINDING_CAPTION, m_bindingCaption);
    DDX_Control(pDX, IDC_PROPERTY_TREE, m_propertyTree);
    DDX_Control(pDX, IDC_DEFINED_CHANGE, m_definedChange);
    DDX_Check(pDX, IDC_DEFINED_CHANGE, m_nDefined);
}

BOOL CTwoTreePropPage::OnInitDialog() {
    CControlPropPage::OnInitDialog();
    CreateImageLists();
    m_nDefined = 0;
    m_definedChange.SetCheck(BST_UNCHECKED);
    m_definedChange.EnableWindow(FALSE);
    m_bindingTree.LoadFromNode(nullptr);
    m_bindingTree.EnableWindow(FALSE);
    InsertItems();
    int count = 0;
    const TwoTreeItem* items = Items(count);
    // Nothing is selected yet, so the first row is taken as current until OnSelChanged stores
    // another code. An empty table leaves 0.
    m_nCurrentCode = count > 0 ? items[0].code : 0;
    m_bindingTree.SetPage(this);
    return TRUE;
}

void CTwoTreePropPage::CreateImageLists() {
    int count = 0;
    const UINT* bitmaps = ImageBitmaps(count);
    AddBitmaps(m_images, bitmaps, count, kImageGrowth);
    bitmaps = StateBitmaps(count);
    AddBitmaps(m_stateImages, bitmaps, count, kStateGrowth);
    m_bindingImages.Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, kFeatureIconCount, kBindingGrowth);
    // Icons are added in resource order, so the image index is the resource id minus
    // kFirstFeatureIcon: 290 gives image 0 and 314 gives image 24. Each icon is loaded unshared
    // and copied by the list, so it has to be destroyed here.
    for (int i = 0; i < kFeatureIconCount; ++i) {
        HANDLE icon = ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kFirstFeatureIcon + i),
                                   IMAGE_ICON, kImageSize, kImageSize, 0);
        m_bindingImages.Add(static_cast<HICON>(icon));
        ::DestroyIcon(static_cast<HICON>(icon));
    }
    // A tree control does not own these lists; they are members so that they last as long as the
    // trees that draw from them.
    m_propertyTree.SetImageList(&m_images, TVSIL_NORMAL);
    m_propertyTree.SetImageList(&m_stateImages, TVSIL_STATE);
    m_bindingTree.SetImageList(&m_bindingImages, TVSIL_NORMAL);
}

void CTwoTreePropPage::InsertItems() {
    int count = 0;
    const TwoTreeItem* items = Items(count);
    for (int i = 0; i < count; ++i) {
        const TwoTreeItem& entry = items[i];
        TVINSERTSTRUCTA insert{};
        // A parent's row must come before its children's rows in the table, because the parent is
        // looked up among the items already inserted. A parent not found gives null, which the
        // tree control takes as the root.
        insert.hParent = entry.parentCode ? FindItemByCode(entry.parentCode) : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(entry.text);
        // kFlagImages is a marker and no image index; -1 would make the tree control ask its
        // parent for the image. On/off items start as off until ShowBinding reads their value.
        insert.item.iImage = insert.item.iSelectedImage =
            entry.unboundImage == kFlagImages ? kOffImage : entry.unboundImage;
        insert.item.lParam = entry.code;
        // State images count from 1, as 0 means none. The macro shifts the number into bits 12 to
        // 15, so kUnboundState becomes 0x1000 and kBoundState 0x2000.
        if (entry.stateImages) {
            insert.item.mask |= TVIF_STATE;
            insert.item.state = INDEXTOSTATEIMAGEMASK(kUnboundState);
            insert.item.stateMask = TVIS_STATEIMAGEMASK;
        }
        m_propertyTree.InsertItem(&insert);
        // An item without children cannot be expanded, so the parent is opened after a child is
        // in, not when the parent itself is inserted.
        if (entry.parentCode)
            m_propertyTree.Expand(insert.hParent, TVE_EXPAND);
    }
    // Expanding a group scrolls its children into view; the page opens at its first item.
    m_propertyTree.SelectSetFirstVisible(m_propertyTree.GetRootItem());
}

HTREEITEM CTwoTreePropPage::FindItemByCode(CTreeCtrl& tree, int code, HTREEITEM start) {
    for (HTREEITEM item = start ? tree.GetChildItem(start) : tree.GetRootItem(); item;
         item = tree.GetNextSiblingItem(item)) {
        // An item is compared before its children, and the first match ends the search, so codes
        // have to be unique in the tree. The start item itself is not compared.
        if (static_cast<int>(tree.GetItemData(item)) == code)
            return item;
        if (tree.GetChildItem(item))
            if (HTREEITEM found = FindItemByCode(tree, code, item))
                return found;
    }
    return nullptr;
}

void CTwoTreePropPage::SelectChoiceItem(CTreeCtrl& tree, HTREEITEM option) {
    // The loop marks the option too, so its own state has to be set afterwards. The two constants
    // serve here only as state images 1 and 2 and say nothing about a binding.
    for (HTREEITEM sibling = tree.GetChildItem(tree.GetParentItem(option)); sibling;
         sibling = tree.GetNextSiblingItem(sibling))
        tree.SetItemState(sibling, INDEXTOSTATEIMAGEMASK(kBoundState), TVIS_STATEIMAGEMASK);
    tree.SetItemState(option, INDEXTOSTATEIMAGEMASK(kUnboundState), TVIS_STATEIMAGEMASK);
}

// The pointer leads into the page's own table. CodeOf gives 0 when there is no item, which finds
// no row as long as the table does not use 0 as a code.
const TwoTreeItem* CTwoTreePropPage::ItemOfCode(int code) const {
    int count = 0;
    const TwoTreeItem* items = Items(count);
    for (int i = 0; i < count; ++i)
        if (items[i].code == code)
            return &items[i];
    return nullptr;
}

// Null is a normal result: there may be no edited node, or its binding nodes may not have been
// made yet, which happens only in OnDefinedChange. Callers have to allow for it.
stobject* CTwoTreePropPage::BindingOfCode(int code) const {
    stobject* node = GetEditedNode();
    return node ? FindBindingNode(node, BindingIdOfCode(code)) : nullptr;
}

int CTwoTreePropPage::CodeOf(HTREEITEM item) const {
    return item ? static_cast<int>(m_propertyTree.GetItemData(item)) : 0;
}

int CTwoTreePropPage::ItemImage(HTREEITEM item) const {
    int image = -1;
    int selected = -1;
    // -1 stands for no item or a failed query and cannot be mistaken for an image index.
    return item && m_propertyTree.GetItemImage(item, image, selected) ? image : -1;
}

void CTwoTreePropPage::SetItemImages(HTREEITEM item, int image, int state) {
    if (!item)
        return;
    // The same image is set for the normal and the selected look, so selecting an item does not
    // change its icon. A state of 0 leaves the present state image as it is.
    m_propertyTree.SetItemImage(item, image, image);
    if (state)
        m_propertyTree.SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
}

void CTwoTreePropPage::ShowBinding(const TwoTreeItem& entry, bool inForce) {
    HTREEITEM item = FindItemByCode(entry.code);
    if (entry.unboundImage == kFlagImages) {
        // FlagValue is asked only when no binding is in force, since a bound property shows image
        // 2 whatever its fixed value. An unbound property that is on shows image 1.
        SetItemImages(item, inForce ? kBoundFlagImage : FlagValue(entry.code) ? kOnImage : kOffImage, 0);
        return;
    }
    const int state = entry.stateImages ? (inForce ? kBoundState : kUnboundState) : 0;
    SetItemImages(item, inForce ? entry.boundImage : entry.unboundImage, state);
}

void CTwoTreePropPage::LoadBinding(const TwoTreeItem& entry) {
    m_bindingTree.SetFeatureType(entry.accepts);
    m_bindingCaption.SetWindowText(entry.caption ? entry.caption : entry.text);
    // The node is loaded even when its binding is not in force, so the tree can show what it holds
    // while being disabled. The check box stays enabled, as it is the way to switch the binding
    // on.
    stobject* binding = BindingOfCode(entry.code);
    m_bindingTree.LoadFromNode(binding);
    m_definedChange.EnableWindow(TRUE);
    const bool inForce = IsBindingInForce(binding);
    m_nDefined = inForce ? 1 : 0;
    m_definedChange.SetCheck(inForce ? BST_CHECKED : BST_UNCHECKED);
    m_bindingTree.EnableWindow(inForce);
}

// Used for items that have no binding id, such as those that cannot be bound. m_nCurrentCode is
// left alone and goes on naming the last bindable property selected.
void CTwoTreePropPage::ClearBinding(const char* caption) {
    m_bindingCaption.SetWindowText(caption);
    m_bindingTree.SetFeatureType(CEventTreeCtrl::AnyType);
    m_nDefined = 0;
    m_definedChange.SetCheck(BST_UNCHECKED);
    m_definedChange.EnableWindow(FALSE);
    m_bindingTree.LoadFromNode(nullptr);
    m_bindingTree.EnableWindow(FALSE);
}

void CTwoTreePropPage::LoadProperties() {
    stobject* node = GetEditedNode();
    if (!m_hWnd || !node)
        return;
    int count = 0;
    // The check box and the binding tree follow the edited node's marker of the selected property.
    const int selectedCode = CodeOf(m_propertyTree.GetSelectedItem());
    const TwoTreeItem* selected = ItemOfCode(selectedCode);
    // An item without a binding id clears the right side; otherwise the current code is loaded,
    // which also covers the time before anything is selected.
    if (selected && !BindingIdOfCode(selectedCode))
        ClearBinding(selected->caption ? selected->caption : "");
    else if (const TwoTreeItem* current = ItemOfCode(m_nCurrentCode))
        LoadBinding(*current);
    const TwoTreeItem* items = Items(count);
    // Only rows with a binding id are refreshed here; the others keep the images they have.
    // LoadTexts comes last, after the images are set.
    for (int i = 0; i < count; ++i)
        if (BindingIdOfCode(items[i].code))
            ShowBinding(items[i], IsBindingInForce(BindingOfCode(items[i].code)));
    LoadTexts();
}

void CTwoTreePropPage::BindingDefined() {
    AddDefinedChange(BindingOfCode(m_nCurrentCode));
    HTREEITEM item = FindItemByCode(m_nCurrentCode);
    // An item showing image 0 or 1 is an on/off item not yet shown as bound, and turns to 2. Other
    // images stay as they are.
    const int image = ItemImage(item);
    if (image == kOffImage || image == kOnImage)
        SetItemImages(item, kBoundFlagImage, 0);
    MarkModified();
}

void CTwoTreePropPage::OnSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    // When the selection is removed the new item is null, the code is 0 and no row is found, so
    // the right side keeps what it shows.
    const int code = CodeOf(reinterpret_cast<NMTREEVIEWA*>(pNotifyStruct)->itemNew.hItem);
    const TwoTreeItem* entry = ItemOfCode(code);
    if (!entry)
        return;
    if (!BindingIdOfCode(code)) {
        ClearBinding(entry->caption ? entry->caption : "");
        return;
    }
    m_nCurrentCode = code;
    LoadBinding(*entry);
}

void CTwoTreePropPage::OnDefinedChange() {
    m_nDefined = m_definedChange.GetCheck() == BST_CHECKED ? 1 : 0;
    const int code = CodeOf(m_propertyTree.GetSelectedItem());
    const TwoTreeItem* entry = ItemOfCode(code);
    // Looking at a page writes nothing: the page's binding nodes are made when the user first
    // switches a binding on, so that the binding tree has a node to take the features dropped on it.
    stobject* node = GetEditedNode();
    int count = 0;
    const int* ids = BindingIds(count);
    // The nodes for all of the page's binding ids are made together, not just the selected one.
    // Switching a binding off makes none.
    if (m_nDefined && node && BindingIdOfCode(code))
        EnsureBindings(node, ids, count);
    stobject* binding = BindingOfCode(code);
    if (!entry || !binding) {
        m_bindingTree.EnableWindow(FALSE);
        return;
    }
    // The tree may have been loaded with null before the nodes were made. Without this reload it
    // would have no node to put features in; when the node is unchanged, the tree is left as it
    // is.
    if (m_bindingTree.GetNode() != binding)
        m_bindingTree.LoadFromNode(binding);
    m_bindingTree.EnableWindow(m_nDefined);
    // A binding switched on while its tree is empty gets no marker yet; BindingDefined adds it
    // when the first feature arrives. A tree that already holds features is marked right away.
    if (m_nDefined && !m_bindingTree.IsEmpty())
        AddDefinedChange(binding);
    if (!m_nDefined)
        RemoveDefinedChange(binding);
    // The image follows the check box and not the marker, so an empty binding just switched on
    // already shows as bound.
    ShowBinding(*entry, m_nDefined != 0);
    MarkModified();
}

void CTwoTreePropPage::ActivateSelected(HTREEITEM item) {
    if (item)
        ActivateItem(item, CodeOf(item), ItemImage(item));
}

void CTwoTreePropPage::OnClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // NM_CLICK carries no position, so it is taken from the message being handled, in screen
    // coordinates. The casts to short keep the sign on monitors left of or above the main one:
    // 0xFFF6 is -10, not 65526.
    DWORD position = ::GetMessagePos();
    CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
    m_propertyTree.ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM item = m_propertyTree.HitTest(point, &flags);
    // Only the icon activates an item; a click on its text just selects it, and the state image
    // has a hit flag of its own.
    if (item && (flags & TVHT_ONITEMICON))
        ActivateSelected(item);
}

void CTwoTreePropPage::OnPropertyKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    const WORD key = reinterpret_cast<NMTVKEYDOWN*>(pNotifyStruct)->wVKey;
    HTREEITEM item = m_propertyTree.GetSelectedItem();
    if (!item)
        return;
    // On an editable item Space does both: it activates the item and then opens its label. F2 only
    // opens the label, and OnBeginLabelEdit can still refuse either.
    if (key == VK_SPACE)
        ActivateSelected(item);
    if ((key == VK_SPACE || key == VK_F2) && IsEditableCode(CodeOf(item)))
        m_propertyTree.EditLabel(item);
}

void CTwoTreePropPage::OnBeginLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    const int code = CodeOf(reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item.hItem);
    // TRUE in the result cancels the edit. While a binding is in force the label does not offer a
    // fixed value to type over.
    const bool allowed = IsEditableCode(code) && !IsBindingInForce(BindingOfCode(code));
    *pResult = allowed ? FALSE : TRUE;
}

void CTwoTreePropPage::OnEndLabelEdit(NMHDR* pNotifyStruct, LRESULT* pResult) {
    // The text is null when the user cancels the edit. The flag is tested first, so the end caused
    // by the message box never reaches WriteLabel and cannot open a second box.
    const TVITEMA& item = reinterpret_cast<NMTVDISPINFOA*>(pNotifyStruct)->item;
    *pResult =
        !m_bExplainingRefusal && item.pszText && WriteLabel(CodeOf(item.hItem), item.pszText) ? TRUE : FALSE;
}

void CTwoTreePropPage::ExplainRefusal(const char* text, const char* caption) {
    // The flag has to span the whole call: the box runs its own message loop, so the nested end of
    // the edit arrives before MessageBox returns.
    m_bExplainingRefusal = true;
    MessageBox(text, caption, MB_ICONWARNING);
    m_bExplainingRefusal = false;
}

void CTwoTreePropPage::OnBindingKeyDown(NMHDR* pNotifyStruct, LRESULT* pResult) {
    *pResult = 0;
    // While the tree still holds features, Delete changes nothing here. Only in an empty tree does
    // the key take the binding itself out of force.
    if (reinterpret_cast<NMTVKEYDOWN*>(pNotifyStruct)->wVKey != VK_DELETE || !m_bindingTree.IsEmpty())
        return;
    stobject* binding = BindingOfCode(m_nCurrentCode);
    if (IsBindingInForce(binding)) {
        RemoveDefinedChange(binding);
        MarkModified();
    }
}

bool CTwoTreePropPage::IsEditableCode(int) const {
    return false;
}

bool CTwoTreePropPage::WriteLabel(int, const char*) {
    return false;
}

bool CTwoTreePropPage::ReadLabelNumber(const char* text, int& value) {
    return ReadPositiveNumber(text, value);
}

bool CTwoTreePropPage::IsBlank(const char* text) {
    // The text must not be null. An empty string counts as blank, and the terminating zero stops
    // the loop.
    while (IsWhiteSpace(*text))
        ++text;
    return *text == '\0';
}

bool CTwoTreePropPage::DispatchEnterAndEscape(MSG* pMsg) {
    // Only the key-down message is taken over. TranslateMessage must come before the dispatch so
    // that the matching character message is still posted, and true tells the caller that the
    // message is used up and must not be dispatched again.
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return false;
    ::TranslateMessage(pMsg);
    ::DispatchMessageA(pMsg);
    return true;
}

BOOL CTwoTreePropPage::PreTranslateMessage(MSG* pMsg) {
    // The base class is skipped for these two keys, as its dialog handling could take them as the
    // sheet's default and cancel buttons.
    return DispatchEnterAndEscape(pMsg) || CControlPropPage::PreTranslateMessage(pMsg);
}
