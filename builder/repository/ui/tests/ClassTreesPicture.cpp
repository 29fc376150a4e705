// A window with the class view of the Eiffel shop beside a features tree of its order form, some
// items expanded, for a look at the trees; it closes itself after half a minute. Started by
// screenshot.sh inside Wine's virtual desktop.
#include "CClassTree.h"
#include "CFeaturesTreeCtrl.h"
#include "CJavaItem.h"
#include "Framework.h"
#include "PropertyIds.h"
#include "ShopRepositories.h"
#include "TreeFixture.h"
#include "zvfileio/zvfileio.h"

namespace {

void ExpandNamed(CTreeCtrl& tree, HTREEITEM parent, const char* text) {
    shoptest::UserExpand(tree, shoptest::ChildNamed(tree, parent, text));
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    shoptest::OpenEiffelShop();
    CWnd window;
    if (!window.CreateEx(0, nullptr, "Class view and features tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                         720, 480, nullptr, nullptr))
        return 1;
    CClassTree classView;
    CFeaturesTreeCtrl features;
    if (!classView.Create(shoptest::kTreeStyle | WS_BORDER, CRect(8, 8, 340, 430), &window, 1011) ||
        !features.Create(shoptest::kTreeStyle | WS_BORDER, CRect(352, 8, 700, 430), &window, 1071))
        return 1;
    classView.CreateRepository("shop", EiffelProjectType);
    classView.ExpandRepository();
    ExpandNamed(classView, TVI_ROOT, "kernel");
    ExpandNamed(classView, TVI_ROOT, "app");
    classView.SortAll();
    features.Init();
    stobject* column = zvf_create_property(zvid::OrderedTag, zvid::Callback, nullptr);
    zvf_add_property(column, zvid::StringTag, zvid::ClassName, "ORDER_FORM");
    features.ShowClassOf(column);
    ExpandNamed(features, TVI_ROOT, "BASE_FORM");
    ExpandNamed(features, TVI_ROOT, "customer: CUSTOMER");
    features.SelectItem(shoptest::ChildNamed(features, TVI_ROOT, "total: INTEGER"));
    window.SetTimer(1, 30000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    zvf_delete_property(column);
    return 0;
}
