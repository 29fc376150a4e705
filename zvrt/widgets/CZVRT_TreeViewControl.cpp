// Tree views of the program's objects.
#include "CZVRT_TreeViewControl.h"

#include "AgreedFeatures.h"
#include "CRangeBounds.h"
#include "CWidgetServer.h"
#include "CZVRT_AbstractForm.h"
#include "ErrorBoxes.h"
#include "GuardedEntries.h"
#include "HostText.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"
#include "WaitCursor.h"
#include "WidgetKind.h"

using namespace zvid;

ZVRT_REGISTER_WIDGET(zvkind::TreeView, CZVRT_TreeViewControl);

namespace {

constexpr CAgreedMethod kCount = {"TreeView", "zv_count", "()I"};
constexpr CAgreedMethod kItem = {"TreeView", "zv_item", "(I)Ljava/lang/Object;"};
constexpr CAgreedMethod kText = {"TreeView", "text", "()Ljava/lang/String;"};
// A node gives its bitmaps in 32 bits, as the manual has it, or whole; one that offers both is
// asked the manual's way.
constexpr CAgreedMethod kBitmap[] = {{"TreeView", "bitmap_handle", "()I"},
                                     {"TreeView", "bitmap_handle", "()J"}};
constexpr CAgreedMethod kSelectedBitmap[] = {{"TreeView", "bitmap_selected_handle", "()I"},
                                             {"TreeView", "bitmap_selected_handle", "()J"}};

constexpr const char* kCountMissing = "Function \"count\" not found in the TreeView class";
constexpr const char* kItemMissing = "Function \"item\" not found in the TreeView class";
constexpr const char* kTextMissing = "Function \"text\" not found in the TreeView class";
constexpr const char* kBitmapMissing = "Function \"bitmap_handle\" not found in the TreeView class";
constexpr const char* kSelectedBitmapMissing =
    "Function \"bitmap_selected_handle\" not found in the TreeView class";

constexpr DWORD kTreeStyle =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;

} // namespace

CZVRT_TreeViewControl::CZVRT_TreeViewControl() {
    zvrt_init_common_controls(ICC_TREEVIEW_CLASSES);
}

// The list stays with the widget; a window still alive lets go of it first.
CZVRT_TreeViewControl::~CZVRT_TreeViewControl() {
    if (window_ && IsWindow(window_))
        SendMessageA(window_, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    if (images_)
        ImageList_Destroy(images_);
    LetGoOfNodes();
}

CZVRT_AbstractWidget* CZVRT_TreeViewControl::Clone() {
    auto* widget = new CZVRT_TreeViewControl;
    widget->className_ = WC_TREEVIEWA;
    return widget;
}

bool CZVRT_TreeViewControl::GetProperties() {
    if (!CZVRT_EditableControl::GetProperties())
        return false;
    style_ = (style_ | kTreeStyle) & ~TVS_EDITLABELS;
    selectedItem_ = ItemAt({Properties, TreeViewGroup, SelectedItem, Callback});
    return true;
}

int CZVRT_TreeViewControl::UpdateView(CZVRT_AbstractWidget* changed) {
    if (changed == this)
        return 1;
    return CZVRT_EditableControl::UpdateView(changed);
}

bool CZVRT_TreeViewControl::Update(CZVRT_AbstractWidget*) {
    rebuilding_ = true;
    SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(window_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    LetGoOfNodes();
    ReplaceImages();
    jobject root = zvrt_get_eif_field_value(object_, valueExpression_).l;
    if (zvrt_exception_pending())
        ReportException("Tree View Control Exception (update - Value)");
    if (root)
        ListChildren(root, TVI_ROOT);
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(window_, nullptr, TRUE);
    rebuilding_ = false;
    return root != nullptr;
}

void CZVRT_TreeViewControl::ReplaceImages() {
    HIMAGELIST images = ImageList_Create(16, 15, ILC_COLOR, 2, 100);
    SendMessageA(window_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    if (images_)
        ImageList_Destroy(images_);
    images_ = images;
    imageOf_.clear();
}

// Children are asked for by 1-based indices of an Eiffel program and 0-based ones of a Java program.
void CZVRT_TreeViewControl::ListChildren(jobject object, HTREEITEM parent) {
    if (!object) {
        zvrt_assert_msg("Void tree item", ZVRT_SOURCE_FILE, __LINE__);
        return;
    }
    jvalue count;
    if (!Ask(object, kCount, kCountMissing, count))
        return;
    int first = zvrt_is_eiffel_host() ? 1 : 0;
    int image = 0;
    int selectedImage = 0;
    for (int i = 0; i < count.i; ++i) {
        jvalue index = zvrt_zero_cell();
        index.i = first + i;
        jvalue child;
        if (!Ask(object, kItem, kItemMissing, child, &index))
            return;
        if (child.l)
            ListChild(child.l, parent, image, selectedImage);
    }
}

// A child without a caption is left out; one without a bitmap shows the images of the child before it.
void CZVRT_TreeViewControl::ListChild(jobject child, HTREEITEM parent, int& image, int& selectedImage) {
    jvalue caption;
    std::string text;
    if (!Ask(child, kText, kTextMissing, caption) ||
        !zvrt_host_string_text(static_cast<jstring>(caption.l), text))
        return;
    jvalue grandchildren;
    jlong bitmap = 0, selectedBitmap = 0;
    if (!Ask(child, kCount, kCountMissing, grandchildren) ||
        !AskHandle(child, kBitmap, kBitmapMissing, bitmap) ||
        !AskHandle(child, kSelectedBitmap, kSelectedBitmapMissing, selectedBitmap))
        return;
    image = AddBitmap(bitmap, image);
    selectedImage = AddBitmap(selectedBitmap, selectedImage);
    // The two forms of the node differ only in the type of the caption's pointer.
    const bool wide = IsWindowUnicode(window_);
    std::wstring wideText = zvrt_wide_of_host(text);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
    insert.item.pszText = wide ? reinterpret_cast<char*>(wideText.data()) : const_cast<char*>(text.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.lParam = reinterpret_cast<LPARAM>(Hold(child));
    insert.item.cChildren = grandchildren.i > 0 ? 1 : 0;
    SendMessageA(window_, wide ? TVM_INSERTITEMW : TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
}

bool CZVRT_TreeViewControl::Ask(jobject node, const CAgreedMethod& method, const char* missing,
                                jvalue& answer, const jvalue* args) {
    return Ask(node, {&method}, missing, answer, args) != nullptr;
}

const CAgreedMethod* CZVRT_TreeViewControl::Ask(jobject node,
                                                std::initializer_list<const CAgreedMethod*> methods,
                                                const char* missing, jvalue& answer, const jvalue* args) {
    answer = zvrt_zero_cell();
    jmethodID id = nullptr;
    const CAgreedMethod* method = zvrt_find_first_agreed(node, methods, id);
    if (!method) {
        zvrt_assert_msg(missing, ZVRT_SOURCE_FILE, __LINE__);
        return nullptr;
    }
    answer = zvrt_call_agreed(node, id, *method, args);
    if (zvrt_exception_pending())
        ReportException((std::string("Tree View Control Exception (list - ") + method->name + ")").c_str());
    return method;
}

bool CZVRT_TreeViewControl::AskHandle(jobject node, const CAgreedMethod (&signatures)[2], const char* missing,
                                      jlong& handle) {
    jvalue answer;
    const CAgreedMethod* asked = Ask(node, {&signatures[0], &signatures[1]}, missing, answer);
    handle = asked ? zvrt_agreed_handle(answer, *asked) : 0;
    return asked != nullptr;
}

// A handle that is no bitmap adds nothing. The nodes of a tree mostly share a few bitmaps: each is
// added once, and its image serves every node that gives it.
int CZVRT_TreeViewControl::AddBitmap(jlong bitmap, int image) {
    if (!bitmap)
        return image;
    if (auto known = imageOf_.find(bitmap); known != imageOf_.end())
        return known->second;
    int added = ImageList_Add(images_, reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(bitmap)), nullptr);
    if (added < 0)
        return image;
    imageOf_.emplace(bitmap, added);
    return added;
}

// Without a global reference the node stays local: an Eiffel program's objects are its own.
jobject CZVRT_TreeViewControl::Hold(jobject node) {
    JNIEnv* env = zvrt_ni();
    if (!env || zvrt_is_eiffel_host())
        return node;
    jobject global = (*env)->NewGlobalRef(env, node);
    if (!global)
        return node;
    held_.push_back(global);
    return global;
}

void CZVRT_TreeViewControl::LetGoOfNodes() {
    JNIEnv* env = zvrt_ni();
    if (env)
        for (jobject global : held_)
            (*env)->DeleteGlobalRef(env, global);
    held_.clear();
}

jobject CZVRT_TreeViewControl::NodeObject(HTREEITEM node) {
    TVITEMA item = {};
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = node;
    if (!node || !SendMessageA(window_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<jobject>(item.lParam);
}

LRESULT CZVRT_TreeViewControl::OnNotify(int, NMHDR* header) {
    // A Unicode tree tells in the other form, whose structure differs only in its texts.
    auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
    if (header->code == TVN_ITEMEXPANDINGA || header->code == TVN_ITEMEXPANDINGW)
        OnExpanding(change->itemNew.hItem);
    else if ((header->code == TVN_SELCHANGEDA || header->code == TVN_SELCHANGEDW) && !rebuilding_ &&
             ChosenByUser(change->action))
        OnSelectionChanged(change->itemNew.hItem);
    else if (header->code == TVN_SELCHANGEDA && !rebuilding_ && change->itemNew.hItem)
        SendMessageA(window_, TVM_SELECTITEM, TVGN_CARET, 0);
    return 0;
}

// The system selects a node of its own as the tree takes the focus without one, which nobody chose
// and the object does not hold: it is taken back, so the tree shows no node chosen. Only a click, a
// key or the expansion of a node is the user's choice.
bool CZVRT_TreeViewControl::ChosenByUser(UINT action) const {
    return action == TVC_BYMOUSE || action == TVC_BYKEYBOARD || expanding_;
}

// Expanding selects the node; its children are listed the first time only.
void CZVRT_TreeViewControl::OnExpanding(HTREEITEM node) {
    WaitCursor wait;
    expanding_ = true;
    SendMessageA(window_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
    expanding_ = false;
    if (SendMessageA(window_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(node)))
        return;
    ListChildren(NodeObject(node), node);
}

void CZVRT_TreeViewControl::OnSelectionChanged(HTREEITEM node) {
    if (!selectedItem_)
        return;
    WriteChange([&] {
        jvalue selected = zvrt_zero_cell();
        selected.l = NodeObject(node);
        zvrt_set_field_value(object_, selectedItem_, selected);
        if (zvrt_exception_pending())
            ReportException("tree View Control Exception (OnNotify - current selection)");
        return true;
    });
}

std::vector<stobject*> CZVRT_TreeViewControl::WrittenTargets() {
    return {selectedItem_};
}
