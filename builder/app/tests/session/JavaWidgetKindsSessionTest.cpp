// A Java program's forms made as a person makes them, from no file: the new-resource wizard for
// the program's directory of compiled classes, which the class view then lists; every kind of
// widget placed through the forms list of a feature or the surface's insert menu, saved in both
// formats and read back; a list view's columns made, ordered and removed on the Columns page; and
// the new-form wizard's form of every feature passing the project's check.
#include "JavaSessionTest.h"

#include "CArgument.h"
#include "CClassTree.h"
#include "CColumnsPropPage.h"
#include "CControlPropSheet.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormList.h"
#include "CFormPanelWnd.h"
#include "CJavaAttribute.h"
#include "CNewFormWizard.h"
#include "CNewResourceWizard.h"
#include "CNewResourceWizardIds.h"
#include "CProjBar.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "AttributeEntry.h"
#include "CWidgetSelection.h"
#include "ClassEntry.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "ClassFileWriter.h"
#include "FaultWatch.h"
#include "FormEditorIds.h"
#include "IBAppResource.h"
#include "ListPagesIds.h"
#include "NewFormWizardIds.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ResourceProjectManager.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using session::ClickControl;
using session::ClientRect;
using session::FeatureItem;
using session::Finds;
using session::FindTreeItem;
using session::ItemRect;
using session::ModalSteps;
using session::PageControl;

const char kDisplayManager[] = "bk/zvlocal/DisplayManager";
constexpr uint16_t kPublic = 0x0001;

// The program: a person with values of every kind a widget shows, and the orders it lists.
std::vector<uint8_t> PersonClass() {
    return javafixtures::ClassFileWriter("Person", kDisplayManager)
        .Field(kPublic, "name", "Ljava/lang/String;")
        .Field(kPublic, "age", "I")
        .Field(kPublic, "vip", "Z")
        .Field(kPublic, "price", "D")
        .Field(kPublic, "orders", "[LOrder;")
        .Field(kPublic, "tags", "[Ljava/lang/String;")
        .Field(kPublic, "numbers", "[I")
        .Field(kPublic, "best", "LOrder;")
        .Method(kPublic, "<init>", "()V")
        .Method(kPublic, "clear", "()V")
        .Method(kPublic, "addOrder", "(I)V")
        .Bytes();
}

std::vector<uint8_t> OrderClass() {
    return javafixtures::ClassFileWriter("Order", kDisplayManager)
        .Field(kPublic, "id", "I")
        .Field(kPublic, "paid", "Z")
        .Field(kPublic, "item", "Ljava/lang/String;")
        .Method(kPublic, "<init>", "()V")
        .Bytes();
}

// The feature at the end of a value reference's chain of links.
std::string FeatureOf(stobject* reference) {
    while (reference && !zvf_get_prop(reference, zvid::FeatureName))
        reference = zvf_get_prop(reference, zvid::Callback);
    stobject* name = reference ? zvf_get_prop(reference, zvid::FeatureName) : nullptr;
    const char* text = name ? zvf_get_prop_str(name) : nullptr;
    return text ? text : "";
}

std::string StringAt(stobject* item) {
    const char* text = item ? zvf_get_prop_str(item) : nullptr;
    return text ? text : "";
}

// What a list view's column holds, as the file keeps it.
struct ListColumn {
    std::string feature;
    std::string type;
    std::string label;
    std::vector<std::string> formats; // the texts of the format's literals
    bool operator==(const ListColumn& other) const {
        return feature == other.feature && type == other.type && label == other.label &&
               formats == other.formats;
    }
};

std::ostream& operator<<(std::ostream& out, const ListColumn& column) {
    out << column.feature << " " << column.type << " \"" << column.label << "\"";
    for (const std::string& format : column.formats)
        out << " \"" << format << "\"";
    return out;
}

std::vector<ListColumn> ColumnsOf(stobject* listView) {
    std::vector<ListColumn> columns;
    stobject* list = PropertyServer::GetProp3(listView, zvid::Properties, zvid::ListViewGroup, zvid::Columns);
    for (int pos = list ? zvf_get_first_prop_position(list) : 0; pos;
         pos = zvf_get_next_prop_position(list, pos)) {
        stobject* column = zvf_item_by_position(list, pos);
        std::vector<std::string> formats;
        stobject* format = zvf_get_prop(column, zvid::FormatStr);
        for (int at = format ? zvf_get_first_prop_position(format) : 0; at;
             at = zvf_get_next_prop_position(format, at))
            formats.push_back(StringAt(zvf_get_prop(zvf_item_by_position(format, at), zvid::Value)));
        columns.push_back(
            {FeatureOf(column), StringAt(zvf_get_prop(column, zvid::Type)),
             StringAt(PropertyServer::GetProp3(column, zvid::Title, zvid::Callback, zvid::Value)), formats});
    }
    return columns;
}

class JavaWidgetKindsSessionTest : public JavaSessionTest {
protected:
    std::string Profile() const override {
        // A frame the size of the session's desktop, in front; no tip of the day; widgets placed
        // without labels and frames and at the size they are dropped, so that each drop makes one.
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n"
               "[Preferences]\r\nAutoAddLabels=0\r\nSizeToFit=0\r\n";
    }

    void WriteProgram() override {
        const std::string person = scratch_.File("shop\\Person.class");
        folder_ = person.substr(0, person.find_last_of('\\'));
        ASSERT_TRUE(javafixtures::WriteFileBytes(person, PersonClass()));
        ASSERT_TRUE(javafixtures::WriteFileBytes(folder_ + "\\Order.class", OrderClass()));
    }
    std::string PicturePrefix() const override { return "java-kinds-"; }

    CFormPanelWnd* Surface() const { return editor_ ? editor_->GetSurface() : nullptr; }
    std::string Boxes() const { return boxes_->Boxes().empty() ? "" : boxes_->Texts().front(); }

    bool ClickClass(const std::string& name) {
        HTREEITEM item = FindTreeItem(*g_pClassView, nullptr, name, 2);
        if (!item)
            return false;
        session::ClickCentre(g_pClassView->GetSafeHwnd(), ItemRect(*g_pClassView, item));
        session::Settle();
        return true;
    }

    // The new-resource wizard for a Java program in the directory, as a person fills it in.
    void NewJavaFile() {
        const std::string folder = folder_;
        ModalSteps wizard(
            Finds<CNewResourceWizard>(),
            {session::TypingStep([](HWND sheet) { return PageControl(sheet, IDC_NEW_RESOURCE_FILE_NAME); },
                                 "shop"),
             [](HWND sheet) {
                 ClickControl(PageControl(sheet, IDC_NEW_RESOURCE_JAVA));
                 return true;
             },
             [](HWND sheet) {
                 ClickControl(::GetDlgItem(sheet, ID_WIZNEXT));
                 return true;
             },
             session::TypingStep([](HWND sheet) { return PageControl(sheet, IDC_NEW_RESOURCE_DIRECTORY); },
                                 folder),
             [](HWND sheet) {
                 ClickControl(::GetDlgItem(sheet, ID_WIZFINISH));
                 return true;
             }});
        Command(ID_FILE_NEW_RESOURCE);
        ASSERT_TRUE(wizard.Finished());
        ASSERT_NE(nullptr, CurrentProject()) << "the wizard made no file";
        ASSERT_EQ(0xCAFE, CurrentProject()->GetProjectType());
    }

    // A form of Person from the new-form wizard: the title typed, then Create Blank, or every
    // feature chosen with ">>" and Create Now; the form opens in its editor window.
    void NewPersonForm(bool everyFeature) {
        ASSERT_TRUE(ClickClass("Person")) << "the class view lists Person";
        std::vector<ModalSteps::Step> steps = {[](HWND sheet) {
            session::Type(PageControl(sheet, IDC_NF_TITLE), "Person");
            return true;
        }};
        const std::vector<int> buttons =
            everyFeature ? std::vector<int>{ID_WIZNEXT, IDC_NF_CHOOSE_ALL, ID_WIZNEXT, ID_WIZNEXT, ID_WIZNEXT}
                         : std::vector<int>{ID_WIZBACK};
        for (const int id : buttons)
            steps.push_back([id](HWND sheet) {
                HWND button = id == IDC_NF_CHOOSE_ALL ? PageControl(sheet, id) : ::GetDlgItem(sheet, id);
                if (!button || !::IsWindowEnabled(button))
                    return false;
                ClickControl(button);
                return true;
            });
        ModalSteps wizard(Finds<CNewFormWizard>(), steps);
        session::PressKey('N', {VK_CONTROL, VK_SHIFT});
        session::Settle();
        ASSERT_TRUE(wizard.Finished());
        CDisplayableClass* person = CurrentProject()->FindDisplayableClass("Person");
        ASSERT_TRUE(person && person->GetForms().size() == 1u) << "the wizard made one form";
        form_ = person->GetForms().front();
        editor_ = form_->FindFormWindow();
        ASSERT_NE(nullptr, editor_) << "the new form opens in its editor window";
        // Room for every kind of widget: the form's window drawn larger by its corner.
        ::SetWindowPos(editor_->GetSafeHwnd(), nullptr, 0, 0, 720, 520, SWP_NOMOVE | SWP_NOZORDER);
        session::Settle();
    }

    void NewFileWithPersonForm(bool everyFeature) {
        NewJavaFile();
        if (!HasFatalFailure())
            NewPersonForm(everyFeature);
    }

    // Selects the feature in the open form's features tree; the forms list then lists its widgets.
    HTREEITEM SelectFeature(const std::string& feature) {
        CClassTree& tree = *g_pProjBar->GetFeaturesTrees().front();
        HTREEITEM item = FeatureItem(tree, feature);
        if (item)
            session::ClickCentre(tree.GetSafeHwnd(), ItemRect(tree, item));
        // Longer than a double click's time, so that a press there next starts a drag.
        session::Settle(700);
        return item;
    }
    std::vector<int> ListedKinds() const {
        std::vector<int> kinds;
        for (int row = 0; row < g_pFormList->GetItemCount(); ++row)
            kinds.push_back(zvf_get_item_sign(g_pFormList->FormAt(row)->GetNode()));
        return kinds;
    }
    // Chooses the forms list's row of that kind with a click, then drags the feature from the
    // features tree onto the surface, the widget's corner at the point: the drop places the
    // chosen widget for the feature.
    bool DragFeatureAsKind(HTREEITEM feature, int kind, POINT corner) {
        CFormList& list = *g_pFormList;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            if (zvf_get_item_sign(list.FormAt(row)->GetNode()) != kind)
                continue;
            RECT rect{};
            list.EnsureVisible(row, FALSE);
            list.GetItemRect(row, &rect, LVIR_ICON);
            session::ClickCentre(list.GetSafeHwnd(), rect);
            session::Settle(700);
            CClassTree& tree = *g_pProjBar->GetFeaturesTrees().front();
            session::Drag(tree.GetSafeHwnd(), ItemRect(tree, feature), Surface()->GetSafeHwnd(),
                          {corner.x - 1, corner.y - 1, corner.x + 1, corner.y + 1});
            session::Settle();
            return list.GetCurrentForm() == list.FormAt(row);
        }
        return false;
    }
    // A rubber band drawn on the surface, and the entry of the insert menu it opens chosen by its key.
    void InsertByMenu(char key, const RECT& band) {
        ModalSteps menu([] { return ::FindWindowA("#32768", nullptr); }, {[key](HWND) {
                            session::PressKey(key);
                            return true;
                        }});
        session::Drag(Surface()->GetSafeHwnd(), {band.left, band.top, band.left + 1, band.top + 1},
                      Surface()->GetSafeHwnd(), {band.right - 1, band.bottom - 1, band.right, band.bottom});
        session::SettleUntil([&menu] { return menu.Finished() && !::FindWindowA("#32768", nullptr); }, 3000);
        session::Settle();
    }

    // Save As in the format of the dialog's type (1 binary, 2 text), as a person saves.
    void SaveAs(const std::string& path, int type) {
        ModalSteps dialog([] { return session::FindCaption("Save ZV Resource file As"); },
                          session::FileDialogSteps(path, type));
        Command(ID_FILE_SAVE_AS_RESOURCE);
        EXPECT_TRUE(dialog.Finished()) << path;
        EXPECT_EQ(path, std::string(CurrentProject()->GetPath()));
    }
    // Closes every file, then opens the one at the path through the Open dialog; its Person form.
    CZVDefaultWidget* Reopen(const std::string& path) {
        app_->CloseAllDocuments(FALSE);
        session::Settle();
        form_ = nullptr;
        editor_ = nullptr;
        ModalSteps dialog([] { return session::FindCaption("Open resource file"); },
                          session::FileDialogSteps(path, 1));
        Command(ID_FILE_OPEN_RESOURCE);
        EXPECT_TRUE(dialog.Finished()) << path;
        CResourceProject* project = CurrentProject();
        CDisplayableClass* person = project ? project->FindDisplayableClass("Person") : nullptr;
        if (!person || person->GetForms().empty())
            return nullptr;
        person->GetForms().front()->ExpandAll();
        return person->GetForms().front();
    }

    // Saves the file as NAME.zvf and NAME.zvt through Save As, then opens each again and checks
    // its Person form.
    void SaveInBothFormatsAndReopen(const std::string& name,
                                    const std::function<void(CZVDefaultWidget*)>& check) {
        const std::string binary = scratch_.File(name + ".zvf");
        const std::string text = scratch_.File(name + ".zvt");
        SaveAs(binary, 1);
        SaveAs(text, 2);
        for (const std::string& path : {binary, text}) {
            SCOPED_TRACE(path);
            CZVDefaultWidget* form = Reopen(path);
            ASSERT_NE(nullptr, form) << "the file's Person form";
            check(form);
        }
    }

    // A fault inside a window callback is swallowed there, while in a person's designer it ends
    // the modal loop it was in, or the designer.
    FaultWatch faults_;
    std::string folder_;
    CZVDefaultWidget* form_ = nullptr;
    CFormEditWnd* editor_ = nullptr;
};

TEST_F(JavaWidgetKindsSessionTest, TheClassViewListsTheClassesOfTheProgramsOwnDirectory) {
    NewJavaFile();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : {"Person", "Order"})
        EXPECT_NE(nullptr, FindTreeItem(*g_pClassView, nullptr, name, 2)) << name << " in the Classes tab";
    // A class without forms lists none: the library's widgets for its objects are for its features.
    ASSERT_TRUE(ClickClass("Person"));
    EXPECT_EQ(0, g_pFormList->GetItemCount());
    // Their features are read from the program's class files.
    ClassEntry* order = CurrentProject()->FindRepositoryClass("Order");
    ASSERT_NE(nullptr, order);
    order->EnsureLoaded();
    std::vector<std::string> features;
    for (int i = 0; i < order->GetCount(); ++i)
        features.push_back(order->ItemAt(i)->GetName().c_str());
    EXPECT_EQ((std::vector<std::string>{"id", "paid", "item"}), features);
    EXPECT_EQ("", Boxes());
    EXPECT_TRUE(faults_.Clean());
}

// How a person places each kind: the feature whose forms list offers it, dragged with the kind
// chosen in that list, or the insert menu's entry after a rubber band. Not placed: the real edit, for an
// Eiffel REAL, which a Java program has not; the sub-window, the second check box and the enumerated combo
// box, which the run time does not show as the designer defines them.
struct KindPath {
    int kind;
    const char* feature; // null: the insert menu's entry of the key
    char key;
};
const KindPath kKindPaths[] = {
    {zvkind::Button, "clear", 0},           {zvkind::EditInt, "age", 0},
    {zvkind::Trackbar, "age", 0},           {zvkind::UpDown, "age", 0},
    {zvkind::EditStr, "name", 0},           {zvkind::Memo, "name", 0},
    {zvkind::Checkbox, "vip", 0},           {zvkind::RadioButton, "age", 0},
    {zvkind::TreeView, "best", 0},          {zvkind::Listbox, "tags", 0},
    {zvkind::Combobox, "tags", 0},          {zvkind::ListView, "orders", 0},
    {zvkind::EditDouble, "price", 0},       {zvkind::ListboxInt, "numbers", 0},
    {zvkind::ComboboxInt, "numbers", 0},    {zvkind::Progress, "age", 0},
    {zvkind::DisplayableObject, "best", 0}, {zvkind::Label, nullptr, 'L'},
    {zvkind::GroupBox, nullptr, 'G'},       {zvkind::Panel, nullptr, 'P'},
    {zvkind::Tabs, nullptr, 'T'},           {zvkind::DateTime, nullptr, 'D'},
    {zvkind::SplittedArea, nullptr, 'S'},
};

// (kind, bound feature) of each child of the form, in order.
std::vector<std::pair<int, std::string>> KindsAndFeatures(CZVDefaultWidget* form) {
    std::vector<std::pair<int, std::string>> children;
    for (CZVUsedWidget* child : form->GetChildren())
        children.emplace_back(child->GetKindSign(), static_cast<LPCSTR>(child->GetFeatureText()));
    return children;
}

TEST_F(JavaWidgetKindsSessionTest, EveryKindIsPlacedByItsFeatureOrTheInsertMenuAndReadBackFromBothFormats) {
    NewFileWithPersonForm(false);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::pair<int, std::string>> expected;
    int dropped = 0, inserted = 0;
    for (const KindPath& path : kKindPaths) {
        SCOPED_TRACE("kind " + std::to_string(path.kind));
        const size_t before = form_->GetChildren().size();
        if (path.feature) {
            HTREEITEM feature = SelectFeature(path.feature);
            ASSERT_NE(nullptr, feature) << "the features tree lists " << path.feature;
            const std::vector<int> kinds = ListedKinds();
            ASSERT_NE(kinds.end(), std::find(kinds.begin(), kinds.end(), path.kind))
                << "the forms list of " << path.feature << " offers the kind";
            const POINT corner{12 + (dropped % 6) * 115, 12 + (dropped / 6) * 90};
            ++dropped;
            ASSERT_TRUE(DragFeatureAsKind(feature, path.kind, corner)) << "the row of the kind was chosen";
        } else {
            const RECT band{12 + inserted * 95, 300, 92 + inserted * 95, 350};
            ++inserted;
            InsertByMenu(path.key, band);
        }
        ASSERT_EQ(before + 1, form_->GetChildren().size()) << "one widget placed; boxes: " << Boxes();
        CZVUsedWidget* placed = form_->GetChildren().back();
        EXPECT_EQ(path.kind, placed->GetKindSign());
        EXPECT_EQ(path.feature ? path.feature : "", std::string(placed->GetFeatureText())) << "bound";
        expected.emplace_back(path.kind, path.feature ? path.feature : "");
    }
    CZVUsedWidget* listView = form_->GetChildren()[11];
    EXPECT_EQ("Order", StringAt(PropertyServer::GetProp3(listView->GetNode(), zvid::Properties,
                                                         zvid::ListViewGroup, zvid::ClassName)))
        << "the list view lists the array's elements";
    session::PhotographScreen("java-kinds-placed.png");

    SaveInBothFormatsAndReopen(
        "kinds", [&expected](CZVDefaultWidget* form) { EXPECT_EQ(expected, KindsAndFeatures(form)); });
    EXPECT_EQ("", Boxes());
    EXPECT_TRUE(faults_.Clean());
}

TEST_F(JavaWidgetKindsSessionTest, AListViewsColumnsAreMadeOrderedAndRemovedOnTheColumnsPage) {
    NewFileWithPersonForm(false);
    ASSERT_FALSE(HasFatalFailure());

    // The array feature dragged from the features tree is placed as the forms list's first widget.
    HTREEITEM orders = SelectFeature("orders");
    ASSERT_NE(nullptr, orders);
    ASSERT_EQ(std::vector<int>{zvkind::ListView}, ListedKinds()) << "an array of objects is listed";
    CClassTree& features = *g_pProjBar->GetFeaturesTrees().front();
    session::Drag(features.GetSafeHwnd(), ItemRect(features, orders), Surface()->GetSafeHwnd(),
                  {20, 20, 22, 22});
    session::Settle();
    ASSERT_EQ(1u, form_->GetChildren().size()) << Boxes();
    CZVUsedWidget* list = form_->GetChildren().front();
    ASSERT_EQ(zvkind::ListView, list->GetKindSign());
    EXPECT_EQ("orders", std::string(list->GetFeatureText()));
    session::Click(Surface()->GetSafeHwnd(), {40, 60});
    session::Settle();
    ASSERT_EQ(1, Surface()->GetSelection()->GetCount()) << "the click selects the list view";

    CColumnsPropPage* page = session::ShowSheetPage<CColumnsPropPage>(*Frame(), {560, 60});
    ASSERT_NE(nullptr, page) << "the sheet shows the Columns page of the list view";
    auto& pageFeatures =
        *static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(page->GetSafeHwnd(), IDC_COLUMNS_FEATURES)));
    CColumnsTreeCtrl& columns = page->ColumnsTree();
    for (const char* feature : {"id", "paid", "item"}) {
        HTREEITEM item = FeatureItem(pageFeatures, feature);
        ASSERT_NE(nullptr, item) << "the page offers the element's " << feature;
        session::Drag(pageFeatures.GetSafeHwnd(), ItemRect(pageFeatures, item), columns.GetSafeHwnd(),
                      ClientRect(columns.GetSafeHwnd()));
        session::Settle();
    }
    ASSERT_EQ(3u, ColumnsOf(list->GetNode()).size()) << "three columns dropped; boxes: " << Boxes();

    // The BOOLEAN column shows its true and false texts; a new false text goes to both.
    session::ClickCentre(columns.GetSafeHwnd(), ItemRect(columns, FindTreeItem(columns, nullptr, "paid", 1)));
    session::Settle();
    ASSERT_NE(nullptr, page->GetSelectedColumn());
    HWND falseText = ::GetDlgItem(page->GetSafeHwnd(), IDC_COLUMNS_FALSE);
    EXPECT_TRUE(::IsWindowVisible(falseText)) << "a BOOLEAN column has its true and false texts";
    session::Type(falseText, "Open");
    session::Settle();
    // The paid column, dragged onto the item column, goes after it; the id column goes with Delete.
    HTREEITEM paid = FindTreeItem(columns, nullptr, "paid", 1);
    HTREEITEM item = FindTreeItem(columns, nullptr, "item", 1);
    ASSERT_TRUE(paid && item);
    session::ClickCentre(columns.GetSafeHwnd(), ItemRect(columns, paid));
    session::Settle(700);
    session::Drag(columns.GetSafeHwnd(), ItemRect(columns, paid), columns.GetSafeHwnd(),
                  ItemRect(columns, item));
    session::Settle();
    HTREEITEM id = FindTreeItem(columns, nullptr, "id", 1);
    ASSERT_NE(nullptr, id);
    session::ClickCentre(columns.GetSafeHwnd(), ItemRect(columns, id));
    session::PressKey(VK_DELETE);
    session::Settle();
    const std::vector<ListColumn> made = {{"item", "STRING", "item", {""}},
                                          {"paid", "BOOLEAN", "paid", {"True", "Open"}}};
    EXPECT_EQ(made, ColumnsOf(list->GetNode()));
    HWND header = ListView_GetHeader(list->GetWindow());
    EXPECT_EQ(2, Header_GetItemCount(header)) << "the designer's list view shows the columns";
    session::PhotographScreen("java-list-view-columns.png");

    Command(ID_PROPERTIES);
    Command(ID_TEST_FORM);
    EXPECT_TRUE(Surface()->IsTestMode());
    EXPECT_EQ(2, Header_GetItemCount(ListView_GetHeader(list->GetWindow()))) << "in test mode too";
    Command(ID_TEST_FORM);
    EXPECT_FALSE(Surface()->IsTestMode());

    SaveInBothFormatsAndReopen("columns", [&made](CZVDefaultWidget* form) {
        ASSERT_EQ(1u, form->GetChildren().size());
        EXPECT_EQ(made, ColumnsOf(form->GetChildren().front()->GetNode()));
    });
    EXPECT_EQ("", Boxes());
    EXPECT_TRUE(faults_.Clean());
}

TEST_F(JavaWidgetKindsSessionTest, TheNewFormWizardsFormOfEveryFeaturePassesTheCheck) {
    NewFileWithPersonForm(true);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> bound;
    for (CZVUsedWidget* child : form_->GetChildren())
        bound.push_back(static_cast<LPCSTR>(child->GetFeatureText()));
    for (const char* feature : {"name", "age", "orders", "tags", "numbers", "clear"})
        EXPECT_NE(bound.end(), std::find(bound.begin(), bound.end(), feature)) << feature << " placed";
    // addOrder(int) is placed too; the check asks for its amount until it is given.
    boxes_->Clear();
    Command(ID_SELF_CHECK);
    ASSERT_EQ(1u, boxes_->Boxes().size());
    EXPECT_NE(std::string::npos, boxes_->Texts().front().find("Parameter missed."))
        << boxes_->Texts().front();
    EXPECT_NE(std::string::npos, boxes_->Texts().front().find(".addOrder\"")) << boxes_->Texts().front();
    std::vector<stobject*> arguments;
    CollectArguments(form_->GetNode(), arguments);
    ASSERT_EQ(1u, arguments.size());
    CArgument amount(arguments.front());
    ASSERT_TRUE(amount.CanEditLiteral());
    ASSERT_TRUE(amount.SetLiteral("2"));
    boxes_->Clear();
    Command(ID_SELF_CHECK);
    ASSERT_EQ(1u, boxes_->Boxes().size());
    EXPECT_NE(std::string::npos, boxes_->Texts().front().find("is valid")) << boxes_->Texts().front();
    EXPECT_TRUE(faults_.Clean());
}

// The forms list offers a feature's widgets for its type; its row, chosen with a click as a person
// chooses it (the only row of a list is chosen by the fill), is dragged onto a blank form and placed
// for the feature where it is let go, as on a form that has widgets already.
struct ListedKind {
    const char* feature;
    int kind;
};
const ListedKind kListedKinds[] = {
    {"name", zvkind::Memo},
    {"name", zvkind::EditStr},
    {"orders", zvkind::ListView},
};

TEST_F(JavaWidgetKindsSessionTest, AWidgetDraggedFromTheFormsListIsPlacedOnABlankForm) {
    NewFileWithPersonForm(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(form_->GetChildren().empty()) << "Create Blank makes a form without widgets";
    const std::string path = scratch_.File("listed.zvf");
    std::vector<std::pair<int, std::string>> expected;
    int dropped = 0;
    for (const ListedKind& listed : kListedKinds) {
        SCOPED_TRACE(std::string(listed.feature) + " as kind " + std::to_string(listed.kind));
        ASSERT_NE(nullptr, SelectFeature(listed.feature));
        CFormList& list = *g_pFormList;
        int row = 0;
        while (row < list.GetItemCount() && zvf_get_item_sign(list.FormAt(row)->GetNode()) != listed.kind)
            ++row;
        ASSERT_LT(row, list.GetItemCount()) << "the forms list offers the kind";
        RECT rect{};
        list.EnsureVisible(row, FALSE);
        list.GetItemRect(row, &rect, LVIR_LABEL);
        if (!list.GetItemState(row, LVIS_SELECTED)) {
            session::ClickCentre(list.GetSafeHwnd(), rect);
            session::Settle(700);
        }
        const POINT corner{24 + dropped * 152, 32}; // on the grid
        ++dropped;
        // Along the row first, as a hand starts a drag, so that the list sees it start; then to the form.
        POINT along{(rect.left + rect.right) / 2 + 40, (rect.top + rect.bottom) / 2};
        ::MapWindowPoints(list.GetSafeHwnd(), Surface()->GetSafeHwnd(), &along, 1);
        session::Drag(list.GetSafeHwnd(), rect, Surface()->GetSafeHwnd(),
                      {{along.x - 1, along.y - 1, along.x + 1, along.y + 1},
                       {corner.x - 1, corner.y - 1, corner.x + 1, corner.y + 1}});
        session::Settle();
        ASSERT_EQ(expected.size() + 1, form_->GetChildren().size()) << "placed; boxes: " << Boxes();
        CZVUsedWidget* placed = form_->GetChildren().back();
        EXPECT_EQ(listed.kind, placed->GetKindSign());
        EXPECT_EQ(listed.feature, std::string(placed->GetFeatureText()));
        EXPECT_EQ(corner.x, placed->GetRect().left) << "where it was let go";
        EXPECT_EQ(corner.y, placed->GetRect().top);
        expected.emplace_back(listed.kind, listed.feature);
    }
    session::PhotographScreen("java-blank-form-listed.png");
    SaveAs(path, 1);
    CZVDefaultWidget* reopened = Reopen(path);
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(expected, KindsAndFeatures(reopened));
    EXPECT_EQ("", Boxes());
    EXPECT_TRUE(faults_.Clean());
}

// A program whose features are named in scripts that the file's characters (the system's code
// page) have not, beside one they have.
struct ForeignName {
    const char* utf8;
    const wchar_t* wide;
    const char* descriptor;
};
const ForeignName kForeignNames[] = {
    {"\xD0\xB8\xD0\xBC\xD1\x8F", L"\x0438\x043C\x044F", "Ljava/lang/String;"}, // Cyrillic
    {"\xE5\xB9\xB4\xE9\xBE\x84", L"\x5E74\x9F84", "I"},                        // CJK
    {"\xD8\xB9\xD9\x85\xD8\xB1", L"\x0639\x0645\x0631", "I"},                  // Arabic
};

class ForeignNamesSessionTest : public JavaWidgetKindsSessionTest {
protected:
    void WriteProgram() override {
        const std::string person = scratch_.File("shop\\Person.class");
        folder_ = person.substr(0, person.find_last_of('\\'));
        javafixtures::ClassFileWriter writer("Person", kDisplayManager);
        writer.Field(kPublic, "name", "Ljava/lang/String;");
        for (const ForeignName& name : kForeignNames)
            writer.Field(kPublic, name.utf8, name.descriptor);
        ASSERT_TRUE(javafixtures::WriteFileBytes(
            person, writer.Method(kPublic, "<init>", "()V").Method(kPublic, "clear", "()V").Bytes()));
    }
    std::string Profile() const override {
        // Labels added for the edits, so that the wizard writes two captions for most features.
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n"
               "[Preferences]\r\nAutoAddLabels=1\r\nSizeToFit=0\r\n";
    }
    // The captions of the form's widgets as the saved file holds them, by the feature each is for
    // (its own binding, or the widget it labels).
    static std::vector<std::string> SavedCaptions(const std::string& path) {
        std::vector<std::string> captions;
        zvbase* base = zvf_open_base(path.c_str());
        stobject* form = base ? zvf_get_form(base, "Person", 1) : nullptr;
        stobject* children = form ? zvf_get_prop(form, zvid::Children) : nullptr;
        for (int pos = children ? zvf_get_first_prop_position(children) : 0; pos;
             pos = zvf_get_next_prop_position(children, pos))
            captions.push_back(
                StringAt(PropertyServer::GetProp5(zvf_item_by_position(children, pos), zvid::Properties,
                                                  zvid::Window, zvid::Title, zvid::Callback, zvid::Value)));
        if (base)
            zvf_close_base(base);
        return captions;
    }
    std::vector<std::wstring> WideBoxTexts() const {
        std::vector<std::wstring> texts;
        for (const zvtest::RecordedBox& box : boxes_->Boxes())
            texts.push_back(box.wideText);
        return texts;
    }
};

TEST_F(ForeignNamesSessionTest, LabelsTheFileCannotHoldAreLeftForThePersonAndTheirFeaturesNamed) {
    ASSERT_NE(static_cast<UINT>(CP_UTF8), ::GetACP()) << "a code page that holds every script";
    NewFileWithPersonForm(true);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::wstring> boxes = WideBoxTexts();
    ASSERT_EQ(1u, boxes.size()) << "one box for the wizard's form";
    for (const ForeignName& name : kForeignNames)
        EXPECT_NE(std::wstring::npos, boxes.front().find(name.wide)) << "the box names the feature whole";
    EXPECT_EQ(std::wstring::npos, boxes.front().find(L"    name"))
        << "and only the features it could not label";

    std::vector<std::string> bound;
    for (CZVUsedWidget* child : form_->GetChildren()) {
        const std::string caption = static_cast<LPCSTR>(child->GetCaptionText());
        EXPECT_EQ(std::string::npos, caption.find('?')) << "no question marks: " << caption;
        bound.push_back(static_cast<LPCSTR>(child->GetFeatureText()));
    }
    for (const ForeignName& name : kForeignNames)
        EXPECT_NE(bound.end(), std::find(bound.begin(), bound.end(), name.utf8))
            << "the binding keeps the name";
    session::PhotographScreen("java-foreign-names.png");

    // A feature dragged onto the form later is named the same way.
    boxes_->Clear();
    CClassTree& tree = *g_pProjBar->GetFeaturesTrees().front();
    HTREEITEM cyrillic = FeatureItem(tree, kForeignNames[0].utf8);
    ASSERT_NE(nullptr, cyrillic);
    session::Drag(tree.GetSafeHwnd(), ItemRect(tree, cyrillic), Surface()->GetSafeHwnd(), {400, 40, 402, 42});
    session::Settle();
    ASSERT_EQ(1u, WideBoxTexts().size()) << "one box for the drop";
    EXPECT_NE(std::wstring::npos, WideBoxTexts().front().find(kForeignNames[0].wide));

    const std::string path = scratch_.File("foreign.zvf");
    SaveAs(path, 1);
    const std::vector<std::string> saved = SavedCaptions(path);
    EXPECT_EQ(form_->GetChildren().size(), saved.size());
    for (const std::string& caption : saved)
        EXPECT_EQ(std::string::npos, caption.find('?')) << "the file holds no question marks: " << caption;
    EXPECT_NE(saved.end(), std::find(saved.begin(), saved.end(), "Name")) << "a name it can hold is a label";
    EXPECT_TRUE(faults_.Clean());
}

} // namespace
