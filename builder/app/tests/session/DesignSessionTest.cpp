// A whole design session in the builder, as a person works: from no file, a new resource file of
// the new-resource wizard; a form of the new-form wizard from three features of the program's
// customer class and a fourth feature dragged from the features tree; three widgets selected,
// aligned, made the same size and put first in the tab order; test mode on and off; the file saved
// as binary and as text through the Save As dialog, both closed, opened again and saved unchanged
// to the same bytes; and the saved form shown by the run time for an object of the program, filled
// from it, typed into and accepted. The session runs for an Eiffel and a Java program. Each stage
// leaves a picture of the screen in build/pictures/builder; a failing stage names itself and leaves the
// picture of the moment it failed.
#include "BuilderAppFixture.h"
#include "SessionInput.h"
#include "SessionPrograms.h"
#include "SessionWindows.h"

#include "BindingMap.h"
#include "CAccelPropPage.h"
#include "CBasicPropPage.h"
#include "CClassTree.h"
#include "CColorPickerDlg.h"
#include "CControlPropSheet.h"
#include "CPropSheetFrame.h"
#include "ColorPickerIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "CDataItem.h"
#include "CDisplayableClass.h"
#include "CEntryItem.h"
#include "CEventPropPage.h"
#include "CEventTreeCtrl.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CFormPropPage.h"
#include "CJavaAttribute.h"
#include "CMenuBar.h"
#include "CMenuPropPage.h"
#include "CNewFormWizard.h"
#include "CNewResourceWizard.h"
#include "CNewResourceWizardIds.h"
#include "CPopUpItem.h"
#include "COptionsSheet.h"
#include "COptionsSheetIds.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FaultWatch.h"
#include "FormEditorIds.h"
#include "IBAppResource.h"
#include "ListPagesIds.h"
#include "NewFormWizardIds.h"
#include "PreferenceStore.h"
#include "PropertyServer.h"
#include "ResourceProjectManager.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using session::ClickControl;
using session::ClickTab;
using session::ClientRect;
using session::FeatureItem;
using session::Finds;
using session::FindThreadWindow;
using session::FindTreeItem;
using session::ItemRect;
using session::ModalSteps;
using session::PageControl;
using session::WindowTextOf;

// The feature dragged from the features tree.
const char kDroppedFeature[] = "rating";
// About the widget the dropped feature becomes, below its label.
constexpr int kDropRoomWidth = 40;
constexpr int kDropRoomHeight = 24;
// What the sheet gives OK and the name field's label.
const char kOkTitle[] = "Save";
// Where a person takes the form's window by its caption, and how far down they drag it.
constexpr int kCaptionGrip = 40;
constexpr int kFormWindowDrop = 150;
// The Basic page's items of the title and the colour.
constexpr int kTitleCode = 41;
constexpr int kColourCode = 51;
constexpr int kPickedCell = IDC_COLOR_CELL_FIRST + 7 * 2 + 1;
constexpr int kPickedColour = 0xFF0000;
const char kBoundTitleFeature[] = "title";
constexpr int kTitleBinding = 211;
// The preferences' page of the property sheet's optional pages.
constexpr int kSheetPagesTab = 2;
// The Form page's switch of the form's menu, the entries typed into the strip, and the number
// that the accelerator's call is given.
constexpr int kMenuCode = 77;
const std::vector<std::string> kMenuEntries = {"&File", "&Help"};
const char kAcceleratorArgument[] = "2";
constexpr int kAcceleratorFlags = 0x0B; // a virtual key, no menu inversion, Control

class DesignSessionTest : public BuilderAppTest, public ::testing::WithParamInterface<SessionProgram*> {
protected:
    std::string Profile() const override {
        // A frame the size of the session's desktop, in front; no tip of the day.
        return "[Settings]\r\nWindowPos=0,1,-1,-1,-1,-1,0,0,1024,740\r\n[Tip]\r\nStartUp=1\r\n";
    }

    void SetUp() override {
        program_ = GetParam();
        session::RemovePictures("session-" + std::string(program_->name) + "-");
        program_->Prepare(scratch_);
        BuilderAppTest::SetUp();
        session::PutInFront(Frame()->GetSafeHwnd());
    }
    void TearDown() override {
        if (Frame())
            session::LetGoOfFront(Frame()->GetSafeHwnd());
        BuilderAppTest::TearDown();
        program_->Finish();
    }

    // Runs one stage: every failure inside names it, a failed stage leaves the screen as it was
    // then and ends the session, a passed one leaves its picture.
    bool Stage(int number, const char* name, const std::function<void()>& body) {
        const std::string title =
            std::string(program_->name) + " session, stage " + std::to_string(number) + " (" + name + ")";
        const std::string picture = "session-" + std::string(program_->name) + "-" + std::to_string(number);
        {
            SCOPED_TRACE(title);
            // A fault inside a window callback is swallowed there and the stage goes on, while in
            // a person's designer it ends the modal loop it was in, or the designer.
            FaultWatch faults;
            body();
            EXPECT_TRUE(faults.Clean()) << "the designer's code faulted " << faults.Faults().size()
                                        << " times, first: " << faults.Faults().front();
        }
        if (HasFailure()) {
            session::PhotographScreen(picture + "-failed.png");
            ADD_FAILURE() << title << " failed; the screen then: build/pictures/builder/" << picture
                          << "-failed.png";
            return false;
        }
        session::PhotographScreen(picture + ".png");
        return true;
    }

    void Command(UINT id) {
        Frame()->SendMessage(WM_COMMAND, id);
        session::Settle();
    }

    CResourceProject* CurrentProject() const { return g_pResourceProjectManager->GetCurrentProject(); }
    CZVProjDoc* DocumentAt(const std::string& path) const {
        for (CZVProjDoc* document : Frame()->Documents())
            if (document->GetProject() && std::string(document->GetProject()->GetPath()) == path)
                return document;
        return nullptr;
    }
    CFormPanelWnd* Surface() const { return editor_ ? editor_->GetSurface() : nullptr; }
    CZVUsedWidget* Child(const std::string& feature) const {
        for (CZVUsedWidget* child : form_->GetChildren())
            if (std::string(child->GetFeatureText()) == feature)
                return child;
        return nullptr;
    }
    std::vector<std::string> ChildFeatures() const {
        std::vector<std::string> features;
        for (CZVUsedWidget* child : form_->GetChildren())
            features.push_back(static_cast<LPCSTR>(child->GetFeatureText()));
        return features;
    }
    // The label that was made with the field of that feature, which shows the feature's name.
    CZVUsedWidget* LabelOf(const std::string& feature) const {
        for (CZVUsedWidget* child : form_->GetChildren()) {
            const std::string caption = static_cast<LPCSTR>(child->GetCaptionText());
            if (std::string(child->GetFeatureText()).empty() && !caption.empty() &&
                ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, caption.c_str(),
                                 static_cast<int>(feature.size()), feature.c_str(),
                                 static_cast<int>(feature.size())) == CSTR_EQUAL)
                return child;
        }
        return nullptr;
    }
    // Drags the feature from the features tree of the open form onto the target's rectangle.
    bool DragFeature(const std::string& feature, HWND target, const RECT& targetRect) {
        CClassTree& features = *g_pProjBar->GetFeaturesTrees().front();
        HTREEITEM item = FeatureItem(features, feature);
        if (!item)
            return false;
        RECT itemRect{};
        features.GetItemRect(item, &itemRect, TRUE);
        session::Drag(features.GetSafeHwnd(), itemRect, target, targetRect);
        return true;
    }
    // Drags the instruction tool bar's button of the command onto the target's rectangle.
    bool DragInstruction(UINT command, HWND target, const RECT& targetRect) {
        CZVLogicalInstructionsToolBar* bar = Frame()->InstructionsToolbar();
        if (!bar || !bar->IsWindowVisible())
            return false;
        RECT button{};
        if (!bar->SendMessage(TB_GETRECT, command, reinterpret_cast<LPARAM>(&button)))
            return false;
        session::Drag(bar->GetSafeHwnd(), button, target, targetRect);
        return true;
    }
    // The child of that text of the tree item (of the root with null), opened as a person opens it.
    static HTREEITEM ChildItem(CTreeCtrl& tree, HTREEITEM parent, const std::string& text) {
        if (!parent)
            return FindTreeItem(tree, nullptr, text, 1);
        tree.Expand(parent, TVE_EXPAND);
        return FindTreeItem(tree, parent, text, 1);
    }
    void ClickWidget(const std::string& feature, WORD heldKey) {
        CZVUsedWidget* widget = Child(feature);
        ASSERT_NE(nullptr, widget) << feature;
        ClickWidget(widget, heldKey);
    }
    // Clicks a point of the widget that no other widget covers, nor a window of the builder's own;
    // other programs' windows are moved away when the click is sent. A widget that the builder's
    // floating tool bar covers whole is first brought out from under it, as a person does, by
    // dragging the form's window down by its caption.
    void ClickWidget(CZVUsedWidget* widget, WORD heldKey) {
        for (int round = 0; round < 2; ++round) {
            POINT point{};
            if (FindPointInSight(widget, point)) {
                session::Click(Surface()->GetSafeHwnd(), point, heldKey);
                session::Settle();
                return;
            }
            DragFormWindowDown();
        }
        ADD_FAILURE() << "every point of " << widget->GetFeatureText() << " is covered";
    }
    bool FindPointInSight(CZVUsedWidget* widget, POINT& point) {
        const CRect& rect = widget->GetRect();
        for (int y = rect.bottom - 3; y > rect.top; y -= 3)
            for (int x = rect.left + 3; x < rect.right; x += 3)
                if (form_->HitTest(x, y) == widget && InSight(widget, {x, y})) {
                    point = {x, y};
                    return true;
                }
        return false;
    }
    bool InSight(CZVUsedWidget* widget, POINT surfacePoint) {
        HWND surface = Surface()->GetSafeHwnd();
        ::ClientToScreen(surface, &surfacePoint);
        HWND shown = ::WindowFromPoint(surfacePoint);
        DWORD process = 0;
        ::GetWindowThreadProcessId(shown, &process);
        return process != ::GetCurrentProcessId() || shown == surface || shown == widget->GetWindow();
    }
    void DragFormWindowDown() {
        HWND editor = ::GetParent(Surface()->GetSafeHwnd());
        RECT window{};
        ::GetWindowRect(editor, &window);
        POINT origin{0, 0};
        ::ClientToScreen(editor, &origin);
        // The middle of the caption's height, beside the window's icon, in the window's client
        // co-ordinates (the caption stands above the client area).
        const LONG middle = (window.top - origin.y) / 2;
        const RECT caption{kCaptionGrip, middle - 1, kCaptionGrip + 2, middle + 1};
        RECT below = caption;
        ::OffsetRect(&below, 0, kFormWindowDrop);
        session::Drag(editor, caption, editor, below);
    }
    bool ClickTreeItem(CTreeCtrl& tree, const std::string& text) {
        HTREEITEM item = FindTreeItem(tree, nullptr, text);
        if (!item)
            return false;
        session::ClickCentre(tree.GetSafeHwnd(), ItemRect(tree, item));
        session::Settle();
        return true;
    }

    // Types the text as the new label of the tree's selected item: F2, the text, Enter; false when
    // F2 opened no editing.
    static bool EditSelectedLabel(CTreeCtrl& tree, const std::string& text) {
        session::PressKey(VK_F2);
        session::Settle();
        HWND edit = reinterpret_cast<HWND>(tree.SendMessage(TVM_GETEDITCONTROL));
        if (!edit)
            return false;
        for (int tries = 0; tries < 3 && WindowTextOf(edit) != text; ++tries) {
            session::Type(edit, text);
            session::SettleUntil([edit, &text] { return WindowTextOf(edit) == text; }, 1000);
        }
        session::PressKey(VK_RETURN);
        session::Settle();
        return true;
    }

    void MakeNewResourceFile();
    void MakeFormWithTheWizard();
    int FreeColumnAt(int level, const std::vector<int>& lefts) const;
    void DropFeatureFromTheTree();
    void AlignSizeAndOrder();
    void EditOnTheSheet();
    void SwitchEventsPageOn();
    void AddOnClickAction();
    bool TypeArgumentOfCall(CEventTreeCtrl& tree, HTREEITEM call, const std::string& value);
    void ClickEmptySurface();
    void GiveTheFormAMenu();
    void TypeMenuEntry(int index, const std::string& caption);
    void AddAccelerator();
    template <typename Page> Page* ShowPage();
    void ClickPropertyItem(CTwoTreePropPage& page, int code);
    void TestModeAndSaves();
    void ReopenAndSaveUnchanged();
    void ShowThroughTheRunTime();

    SessionProgram* program_ = nullptr;
    CZVDefaultWidget* form_ = nullptr;
    CFormEditWnd* editor_ = nullptr;
    std::map<std::string, int> controls_; // of the bound widgets, by feature
    std::string binaryPath_;
    std::string textPath_;
};

void DesignSessionTest::MakeNewResourceFile() {
    ASSERT_TRUE(Frame()->Documents().empty()) << "the builder starts with no file";
    const SessionProgram& program = *program_;
    ModalSteps wizard(
        Finds<CNewResourceWizard>(),
        {session::TypingStep([](HWND sheet) { return PageControl(sheet, IDC_NEW_RESOURCE_FILE_NAME); },
                             "session"),
         [&program](HWND sheet) {
             ClickControl(
                 PageControl(sheet, program.eiffel ? IDC_NEW_RESOURCE_EIFFEL : IDC_NEW_RESOURCE_JAVA));
             return true;
         },
         [](HWND sheet) {
             ClickControl(::GetDlgItem(sheet, ID_WIZNEXT));
             return true;
         },
         [&program](HWND sheet) {
             if (program.eiffel) {
                 HWND projects = PageControl(sheet, IDC_NEW_RESOURCE_PROJECTS);
                 RECT first{};
                 ::SendMessageA(projects, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
                 session::ClickCentre(projects, first);
             }
             return true;
         },
         session::TypingStep([](HWND sheet) { return PageControl(sheet, IDC_NEW_RESOURCE_DIRECTORY); },
                             program.folder),
         [](HWND sheet) {
             ClickControl(::GetDlgItem(sheet, ID_WIZFINISH));
             return true;
         }});
    Command(ID_FILE_NEW_RESOURCE);

    EXPECT_TRUE(wizard.Finished());
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    CResourceProject* project = CurrentProject();
    ASSERT_NE(nullptr, project) << "the wizard made no file";
    EXPECT_EQ(program.projectType, project->GetProjectType());
    EXPECT_NE(std::string::npos, std::string(project->GetPath()).find("session"));
    ASSERT_EQ(1u, Frame()->Documents().size()) << "the new file has its document";
}

void DesignSessionTest::MakeFormWithTheWizard() {
    ASSERT_NE(nullptr, g_pClassView);
    ASSERT_TRUE(ClickTreeItem(*g_pClassView, program_->className)) << "the class view lists the class";
    ASSERT_NE(nullptr, g_pClassView->GetSelectedClass(FALSE));

    const std::vector<std::string>& chosen = program_->wizardFeatures;
    std::vector<std::string> offered;
    ModalSteps wizard(Finds<CNewFormWizard>(),
                      {[](HWND sheet) {
                           session::Type(PageControl(sheet, IDC_NF_TITLE), "Customer");
                           return true;
                       },
                       [](HWND) {
                           session::PressKey(VK_RETURN);
                           return true;
                       },
                       [&offered, &chosen](HWND) {
                           // Picks the features as a person does: a click on the first, Ctrl and a
                           // click on each further one, each scrolled into view first.
                           CFeaturesBox& available = FindThreadWindow<CNewFormWizard>()->m_page2.m_available;
                           WORD held = 0;
                           for (int row = 0; row < available.GetCount(); ++row) {
                               const std::string name = available.FeatureAt(row)->GetName();
                               offered.push_back(name);
                               if (std::find(chosen.begin(), chosen.end(), name) == chosen.end())
                                   continue;
                               available.SetTopIndex(row);
                               RECT rect{};
                               available.GetItemRect(row, &rect);
                               session::ClickCentre(available.GetSafeHwnd(), rect, held);
                               session::Settle(50);
                               held = VK_CONTROL;
                           }
                           return true;
                       },
                       [](HWND sheet) {
                           ClickControl(PageControl(sheet, IDC_NF_CHOOSE));
                           return true;
                       },
                       [](HWND sheet) {
                           ClickControl(::GetDlgItem(sheet, ID_WIZNEXT));
                           return true;
                       },
                       [](HWND sheet) {
                           ClickControl(::GetDlgItem(sheet, ID_WIZNEXT));
                           return true;
                       },
                       [](HWND sheet) {
                           ClickControl(::GetDlgItem(sheet, ID_WIZNEXT));
                           return true;
                       }});
    // The class view has the focus after the click, and the command comes from its accelerator,
    // as a person gives it.
    session::PressKey('N', {VK_CONTROL, VK_SHIFT});
    session::Settle();

    EXPECT_TRUE(wizard.Finished());
    for (const std::string& feature : chosen)
        EXPECT_NE(offered.end(), std::find(offered.begin(), offered.end(), feature)) << feature;
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    CDisplayableClass* cls = CurrentProject()->FindDisplayableClass(program_->className);
    ASSERT_NE(nullptr, cls);
    ASSERT_EQ(1u, cls->GetForms().size()) << "the wizard made one form";
    form_ = cls->GetForms().front();
    editor_ = form_->FindFormWindow();
    ASSERT_NE(nullptr, editor_) << "the new form opens in its editor window";
    EXPECT_EQ(program_->wizardChildren, ChildFeatures())
        << "the chosen features with their labels, the separator, OK and Cancel";
    for (CZVUsedWidget* child : form_->GetChildren())
        EXPECT_TRUE(child->GetWindow() && ::IsWindowVisible(child->GetWindow()))
            << "every widget of the new form shows on its surface: " << child->GetFeatureText();
}

int DesignSessionTest::FreeColumnAt(int level, const std::vector<int>& lefts) const {
    for (const int left : lefts) {
        const CRect room(left, level - CZVWidget::kAutoLabelRise, left + kDropRoomWidth,
                         level + kDropRoomHeight);
        const std::vector<CZVUsedWidget*>& children = form_->GetChildren();
        if (std::none_of(children.begin(), children.end(), [&room](const CZVUsedWidget* child) {
                // The separator line above the buttons is no widget a drop would cover.
                CRect common;
                return child->GetKindSign() != zvkind::Panel && common.IntersectRect(room, child->GetRect());
            }))
            return left;
    }
    return -1;
}

void DesignSessionTest::DropFeatureFromTheTree() {
    ASSERT_FALSE(g_pProjBar->GetFeaturesTrees().empty()) << "the open form has its features tree";
    CClassTree& tree = *g_pProjBar->GetFeaturesTrees().front();
    HTREEITEM item = FeatureItem(tree, kDroppedFeature);
    ASSERT_NE(nullptr, item) << "the features tree lists " << kDroppedFeature;
    RECT itemRect{};
    tree.GetItemRect(item, &itemRect, TRUE);
    const size_t before = form_->GetChildren().size();
    // Level with the space below the name field, so that the alignment to the name field later
    // moves it under that field, in the check box's or the name field's column, whichever is
    // free there for the widget and its label: the layouts of the two programs differ.
    const int level = Child("name")->GetRect().bottom + 24;
    const int left = FreeColumnAt(level, {Child("vip")->GetRect().left, Child("name")->GetRect().left});
    ASSERT_LE(0, left) << "a column has room for the dropped feature";
    RECT target{left + 2, level, left + 3, level + 1};

    session::Drag(tree.GetSafeHwnd(), itemRect, Surface()->GetSafeHwnd(), target);

    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    ASSERT_NE(nullptr, Child(kDroppedFeature)) << "the dropped feature became a widget";
    EXPECT_LT(before, form_->GetChildren().size());
}

void DesignSessionTest::AlignSizeAndOrder() {
    // The last widget clicked is the one the others take their place and size from.
    const std::vector<std::string> three = {kDroppedFeature, "age", "name"};
    for (size_t i = 0; i < three.size(); ++i)
        ClickWidget(three[i], i > 0 ? VK_SHIFT : 0);
    ASSERT_EQ(3, Surface()->GetSelection()->GetCount()) << "a click and two shift-clicks select three";

    Command(ID_ALIGN_LEFT);
    Command(ID_SAME_SIZE);

    const CRect reference = Child("name")->GetRect();
    for (const std::string& feature : three) {
        const CRect& rect = Child(feature)->GetRect();
        EXPECT_EQ(reference.left, rect.left) << feature;
        EXPECT_EQ(reference.Width(), rect.Width()) << feature;
        EXPECT_EQ(reference.Height(), rect.Height()) << feature;
    }

    Command(ID_EDIT_TAB_ORDER);
    ASSERT_TRUE(Surface()->IsTabOrderMode());
    for (const char* feature : {kDroppedFeature, "name", "age"})
        ClickWidget(feature, 0);
    session::PressKey(VK_ESCAPE);
    session::Settle();

    EXPECT_FALSE(Surface()->IsTabOrderMode()) << "Escape ends the tab order";
    const std::vector<std::string> order = ChildFeatures();
    ASSERT_LE(3u, order.size());
    EXPECT_EQ((std::vector<std::string>{kDroppedFeature, "name", "age"}),
              std::vector<std::string>(order.begin(), order.begin() + 3));
    // The run time numbers the controls of the shown form in this order.
    for (size_t i = 0; i < order.size(); ++i)
        if (!order[i].empty())
            controls_.emplace(order[i], static_cast<int>(100 + i));
}

// The sheet over the selection, on the page of that class, as a person opens it and clicks the
// page's tab.
template <typename Page> Page* DesignSessionTest::ShowPage() {
    // Beside the form, where it covers neither the form nor the project bar.
    return session::ShowSheetPage<Page>(*Frame(), {600, 80});
}

void DesignSessionTest::ClickPropertyItem(CTwoTreePropPage& page, int code) {
    CTreeCtrl& tree = page.PropertyTree();
    HTREEITEM item = page.FindItemByCode(code);
    ASSERT_NE(nullptr, item) << "the page lists property " << code;
    session::ClickCentre(tree.GetSafeHwnd(), ItemRect(tree, item));
    session::Settle();
}

void DesignSessionTest::EditOnTheSheet() {
    // A new title for OK, typed into the Basic page's tree.
    ClickWidget("accept", 0);
    CBasicPropPage* page = ShowPage<CBasicPropPage>();
    ASSERT_NE(nullptr, page) << "the property sheet shows the Basic page";
    ClickPropertyItem(*page, kTitleCode);
    ASSERT_TRUE(EditSelectedLabel(page->PropertyTree(), kOkTitle)) << "F2 opens the title for editing";
    EXPECT_EQ(kOkTitle, std::string(Child("accept")->GetCaptionText()));

    // A colour for OK from the picker.
    ClickPropertyItem(*page, kColourCode);
    ModalSteps picker(Finds<CColorPickerDlg>(), {[](HWND dialog) {
                          ClickControl(::GetDlgItem(dialog, kPickedCell));
                          return true;
                      }});
    session::PressKey(VK_SPACE);
    session::SettleUntil([&picker] { return picker.Finished() && !FindThreadWindow<CColorPickerDlg>(); });
    EXPECT_TRUE(picker.Finished());
    EXPECT_EQ(kPickedColour, Child("accept")->GetPropInt(zvid::Properties, zvid::Window, zvid::Color));

    // The name field's label takes its title from the class's feature title.
    CZVUsedWidget* label = LabelOf("name");
    ASSERT_NE(nullptr, label) << "the name field has its label";
    ClickWidget(label, 0);
    page = ShowPage<CBasicPropPage>();
    ASSERT_NE(nullptr, page);
    ClickPropertyItem(*page, kTitleCode);
    ClickControl(::GetDlgItem(page->GetSafeHwnd(), IDC_DEFINED_CHANGE));
    session::Settle();
    CClassTree& features = *g_pProjBar->GetFeaturesTrees().front();
    HTREEITEM title = FeatureItem(features, kBoundTitleFeature);
    ASSERT_NE(nullptr, title) << "the features tree lists " << kBoundTitleFeature;
    RECT itemRect{};
    features.GetItemRect(title, &itemRect, TRUE);
    CWnd& bindings = page->BindingTree();
    session::Drag(features.GetSafeHwnd(), itemRect, bindings.GetSafeHwnd(),
                  ClientRect(bindings.GetSafeHwnd()));
    EXPECT_TRUE(IsBindingInForce(FindBindingNode(label->GetNode(), kTitleBinding)))
        << "the dropped feature binds the title";
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
}

// A new installation's preferences leave the Events page out of the property sheet: a person
// switches it on in the preferences sheet's page of the property sheet's pages.
void DesignSessionTest::SwitchEventsPageOn() {
    ModalSteps preferences(Finds<COptionsSheet>(),
                           {[](HWND sheet) {
                                ClickTab(PropSheet_GetTabControl(sheet), kSheetPagesTab);
                                return true;
                            },
                            [](HWND sheet) {
                                HWND box = PageControl(sheet, IDC_OPT_SHOW_EVENTS);
                                if (!box)
                                    return false;
                                if (::SendMessageA(box, BM_GETCHECK, 0, 0) != BST_CHECKED)
                                    ClickControl(box);
                                return true;
                            },
                            [](HWND sheet) {
                                HWND box = PageControl(sheet, IDC_OPT_SHOW_EVENTS);
                                return box && ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
                            },
                            [](HWND sheet) {
                                ClickControl(::GetDlgItem(sheet, IDOK));
                                return true;
                            }});
    Command(ID_PREFERENCES);
    EXPECT_TRUE(preferences.Finished());
    ASSERT_NE(nullptr, PreferenceStore::Get());
    EXPECT_TRUE(PreferenceStore::Get()->m_bShowEventsPage) << "OK keeps the Events page switched on";
}

// OK's OnClick on the Events page: an IF from the instruction tool bar, the condition and the
// THEN call dragged from the features tree, the call's argument typed, and a rescue clause.
void DesignSessionTest::AddOnClickAction() {
    SwitchEventsPageOn();
    ClickWidget("accept", 0);
    auto* page = ShowPage<CEventPropPage>();
    ASSERT_NE(nullptr, page) << "the property sheet shows the Events page";
    CEventTreeCtrl& tree = page->m_tree;
    HWND treeWindow = tree.GetSafeHwnd();
    auto onClick = [&tree] { return ChildItem(tree, ChildItem(tree, nullptr, "Mouse"), "OnClick"); };
    ASSERT_NE(nullptr, onClick()) << "the Events page lists OnClick under Mouse";
    ASSERT_TRUE(DragInstruction(ID_INSTRUCTION_IF, treeWindow, ItemRect(tree, onClick())))
        << "the instruction tool bar shows the IF";
    HTREEITEM ifItem = ChildItem(tree, onClick(), "");
    ASSERT_NE(nullptr, ifItem) << "the IF went into OnClick";
    HTREEITEM condition = ChildItem(tree, ifItem, "If");
    ASSERT_NE(nullptr, condition);
    ASSERT_TRUE(DragFeature(program_->clickCondition, treeWindow, ItemRect(tree, condition)));
    HTREEITEM thenPart = ChildItem(tree, ifItem, "Then");
    ASSERT_NE(nullptr, thenPart);
    ASSERT_TRUE(DragFeature(program_->clickProcedure, treeWindow, ItemRect(tree, thenPart)));
    ASSERT_NE(nullptr, ChildItem(tree, condition, program_->clickCondition)) << "the condition calls it";
    HTREEITEM call = ChildItem(tree, thenPart, program_->clickProcedure);
    ASSERT_NE(nullptr, call) << "THEN calls " << program_->clickProcedure;

    ASSERT_TRUE(TypeArgumentOfCall(tree, call, program_->clickArgument));

    ASSERT_TRUE(DragInstruction(ID_INSTRUCTION_RESCUE, treeWindow, ItemRect(tree, onClick())));
    EXPECT_NE(nullptr, ChildItem(tree, onClick(), "Rescue")) << "the rescue clause went into OnClick";
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();

    stobject* list =
        PropertyServer::GetProp3(Child("accept")->GetNode(), zvid::Actions, zvid::Mouse, zvid::OnClick);
    ASSERT_NE(nullptr, list);
    std::vector<int> signs;
    for (int pos = zvf_get_first_prop_position(list); pos; pos = zvf_get_next_prop_position(list, pos))
        signs.push_back(zvf_get_item_sign(zvf_item_by_position(list, pos)));
    EXPECT_EQ((std::vector<int>{zvid::IfInstruction, zvid::Rescue}), signs)
        << "OnClick holds the IF, then the rescue";
}

// Types the value of the call's first argument into its label, as a person gives a literal.
bool DesignSessionTest::TypeArgumentOfCall(CEventTreeCtrl& tree, HTREEITEM call, const std::string& value) {
    tree.Expand(call, TVE_EXPAND);
    HTREEITEM argument = tree.GetChildItem(call);
    if (!argument) {
        ADD_FAILURE() << "the call shows no argument";
        return false;
    }
    session::ClickCentre(tree.GetSafeHwnd(), ItemRect(tree, argument));
    session::Settle();
    if (!EditSelectedLabel(tree, value)) {
        ADD_FAILURE() << "F2 opens no editing of the argument";
        return false;
    }
    EXPECT_EQ(value, std::string(tree.GetItemText(argument)));
    return value == std::string(tree.GetItemText(argument));
}

// A click where the surface shows no widget, which leaves the form itself selected.
void DesignSessionTest::ClickEmptySurface() {
    const RECT rect = ClientRect(Surface()->GetSafeHwnd());
    for (int y = rect.bottom - 4; y > rect.top; y -= 6)
        for (int x = rect.right - 4; x > rect.left; x -= 6)
            if (!form_->HitTest(x, y)) {
                session::Click(Surface()->GetSafeHwnd(), {x, y});
                session::Settle();
                return;
            }
    ADD_FAILURE() << "the surface has no empty point";
}

// The form's menu: switched on on the Form page, two entries typed into the strip's places for a
// new entry, each opened on the Menu page with Enter.
void DesignSessionTest::GiveTheFormAMenu() {
    ClickEmptySurface();
    ASSERT_EQ(0, Surface()->GetSelection()->GetCount()) << "the click selects the form";
    auto* formPage = ShowPage<CFormPropPage>();
    ASSERT_NE(nullptr, formPage) << "the property sheet shows the Form page";
    ClickPropertyItem(*formPage, kMenuCode);
    session::PressKey(VK_SPACE);
    session::Settle();
    ASSERT_NE(nullptr, editor_->GetMenuBar()) << "the form's editor shows the menu strip";
    for (size_t i = 0; i < kMenuEntries.size(); ++i) {
        TypeMenuEntry(static_cast<int>(i), kMenuEntries[i]);
        if (HasFatalFailure())
            return;
    }
    CPopUpItem* bar = editor_->GetMenuBar()->GetBarPopup();
    ASSERT_EQ(static_cast<int>(kMenuEntries.size()) + 1, bar->GetEntryCount())
        << "the entries and a place for another";
    for (size_t i = 0; i < kMenuEntries.size(); ++i) {
        CDataItem* data = bar->GetEntry(static_cast<int>(i))->GetData();
        EXPECT_EQ(kMenuEntries[i], std::string(static_cast<LPCSTR>(data->GetCaption())));
        EXPECT_FALSE(data->IsPlaceholder());
    }
}

void DesignSessionTest::TypeMenuEntry(int index, const std::string& caption) {
    CPopUpItem* bar = editor_->GetMenuBar()->GetBarPopup();
    ASSERT_LT(index, bar->GetEntryCount());
    CEntryItem* entry = bar->GetEntry(index);
    ASSERT_TRUE(entry->GetData()->IsPlaceholder()) << "the strip ends with the place for a new entry";
    ClickControl(entry->GetSafeHwnd());
    session::Settle();
    ASSERT_EQ(entry, CPopUpItem::GetSelectedEntry()) << "the click selects the entry";
    session::PressKey(VK_RETURN);
    session::Settle();
    auto* page = ShowPage<CMenuPropPage>();
    ASSERT_NE(nullptr, page) << "Enter shows the entry on the Menu page";
    HWND text = ::GetDlgItem(page->GetSafeHwnd(), IDC_MENU_TEXT);
    ASSERT_TRUE(text && ::IsWindowEnabled(text)) << "the Menu page edits the selected entry";
    session::Type(text, caption);
    session::SettleUntil([entry, &caption] {
        return !entry->GetData()->IsPlaceholder() &&
               caption == static_cast<LPCSTR>(entry->GetData()->GetCaption());
    });
}

// An accelerator of the form, Ctrl and the key, pressed into the Accel page's key field and
// added; its action calls the program's procedure with a typed argument.
void DesignSessionTest::AddAccelerator() {
    auto* page = ShowPage<CAccelPropPage>();
    ASSERT_NE(nullptr, page) << "the property sheet shows the Accel page";
    HWND keyField = ::GetDlgItem(page->GetSafeHwnd(), IDC_ACCEL_HOTKEY);
    ClickControl(keyField);
    session::PressKey(kSessionAcceleratorKey, VK_CONTROL);
    session::SettleUntil([keyField] { return ::SendMessageA(keyField, HKM_GETHOTKEY, 0, 0) != 0; }, 2000);
    ClickControl(::GetDlgItem(page->GetSafeHwnd(), IDC_ACCEL_ADD));
    session::Settle();
    CAccelData* accelerator = page->GetSelectedAccel();
    ASSERT_NE(nullptr, accelerator) << "Add lists the accelerator";
    EXPECT_EQ(kAcceleratorFlags, accelerator->flags);
    EXPECT_EQ(kSessionAcceleratorKey, accelerator->key);

    CEventTreeCtrl& tree = page->ActionTree();
    ASSERT_TRUE(::IsWindowEnabled(tree.GetSafeHwnd())) << "the accelerator's action can be edited";
    ASSERT_TRUE(DragFeature(program_->clickProcedure, tree.GetSafeHwnd(), ClientRect(tree.GetSafeHwnd())));
    HTREEITEM call = ChildItem(tree, nullptr, program_->clickProcedure);
    ASSERT_NE(nullptr, call) << "the accelerator calls " << program_->clickProcedure;
    ASSERT_TRUE(TypeArgumentOfCall(tree, call, kAcceleratorArgument));
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
}

void DesignSessionTest::TestModeAndSaves() {
    if (Frame()->GetPropSheetFrame() && Frame()->GetPropSheetFrame()->IsWindowVisible())
        Command(ID_PROPERTIES);
    Command(ID_TEST_FORM);
    EXPECT_TRUE(Surface()->IsTestMode());
    session::PhotographScreen("session-" + std::string(program_->name) + "-5-test-mode.png");
    Command(ID_TEST_FORM);
    EXPECT_FALSE(Surface()->IsTestMode());

    binaryPath_ = scratch_.File("session.zvf");
    textPath_ = scratch_.File("session.zvt");
    for (const auto& [path, type] : {std::pair{binaryPath_, 1}, std::pair{textPath_, 2}}) {
        ModalSteps dialog([] { return session::FindCaption("Save ZV Resource file As"); },
                          session::FileDialogSteps(path, type));
        Command(ID_FILE_SAVE_AS_RESOURCE);
        EXPECT_TRUE(dialog.Finished()) << path;
        EXPECT_EQ(path, std::string(CurrentProject()->GetPath()));
    }
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    const std::vector<unsigned char> binary = zvtest::ReadBytes(binaryPath_);
    const std::vector<unsigned char> text = zvtest::ReadBytes(textPath_);
    ASSERT_FALSE(binary.empty());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(binary, text) << "one binary file and one text file";
    const std::string textLines(text.begin(), text.end());
    const std::size_t unnamed = textLines.find("Unknown");
    EXPECT_EQ(unnamed, std::string::npos)
        << "an item saved without its name: " << textLines.substr(unnamed, 60);
    EXPECT_FALSE(CurrentProject() && DocumentAt(textPath_) && DocumentAt(textPath_)->IsModified());
}

void DesignSessionTest::ReopenAndSaveUnchanged() {
    Command(ID_FILE_CLOSE);
    ASSERT_TRUE(Frame()->Documents().empty()) << "a saved file closes without a question";
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    form_ = nullptr;
    editor_ = nullptr;
    for (const std::string& path : {binaryPath_, textPath_}) {
        ModalSteps dialog([] { return session::FindCaption("Open resource file"); },
                          session::FileDialogSteps(path, 1));
        Command(ID_FILE_OPEN_RESOURCE);
        EXPECT_TRUE(dialog.Finished()) << path;
        ASSERT_NE(nullptr, DocumentAt(path)) << path << " opened again";
    }
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
    for (const std::string& path : {binaryPath_, textPath_}) {
        const std::vector<unsigned char> saved = zvtest::ReadBytes(path);
        CZVProjDoc* document = DocumentAt(path);
        ASSERT_NE(nullptr, document);
        document->Save();
        session::Settle();
        EXPECT_EQ(saved, zvtest::ReadBytes(path)) << path << " saved again with no edit";
    }
    EXPECT_TRUE(boxes_->Boxes().empty()) << boxes_->Texts().front();
}

void DesignSessionTest::ShowThroughTheRunTime() {
    const RunTimeResult result = program_->ShowForm(binaryPath_, 1, controls_);
    ASSERT_TRUE(result.shown) << "the run time showed no form";
    EXPECT_EQ(program_->expectedShown, result.shownTexts);
    auto shows = [&result](const std::string& text) {
        return std::find(result.formTexts.begin(), result.formTexts.end(), text) != result.formTexts.end();
    };
    EXPECT_TRUE(shows(kOkTitle)) << "OK has the title given on the sheet";
    EXPECT_TRUE(shows("Customer file")) << "the label shows the object's title";
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(kMenuEntries, result.menuTexts) << "the form's menu bar";
    EXPECT_EQ(program_->expectedCalls, result.calls) << "the accelerator's action, then OK's OnClick";
    EXPECT_EQ(program_->expectedFields, result.fields);
    // What the object holds after OK, for a person (tools/run prints it).
    std::ofstream fields(session::PictureFolder() + "\\session-" + program_->name + "-fields.txt");
    for (const std::string& field : result.fields)
        fields << field << "\n";
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
}

TEST_P(DesignSessionTest, AFormDesignedInTheBuilderIsSavedAndShownByTheRunTime) {
    Stage(1, "new resource file", [this] { MakeNewResourceFile(); }) &&
        Stage(2, "new form",
              [this] {
                  MakeFormWithTheWizard();
                  if (!HasFatalFailure())
                      DropFeatureFromTheTree();
              }) &&
        Stage(3, "align, size and tab order", [this] { AlignSizeAndOrder(); }) &&
        Stage(4, "property sheet",
              [this] {
                  EditOnTheSheet();
                  if (!HasFatalFailure())
                      AddOnClickAction();
                  if (!HasFatalFailure())
                      GiveTheFormAMenu();
                  if (!HasFatalFailure())
                      AddAccelerator();
              }) &&
        Stage(5, "test mode and saves", [this] { TestModeAndSaves(); }) &&
        Stage(6, "reopen and save unchanged", [this] { ReopenAndSaveUnchanged(); }) &&
        Stage(7, "run time", [this] { ShowThroughTheRunTime(); });
}

INSTANTIATE_TEST_SUITE_P(Programs, DesignSessionTest, ::testing::ValuesIn(SessionProgram::All()),
                         [](const ::testing::TestParamInfo<SessionProgram*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
