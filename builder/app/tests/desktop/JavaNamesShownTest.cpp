// Java names as a person reads them in the designer's windows: a class named in Cyrillic or CJK
// letters (café.Клиент, café.顧客) and its features show whole in the class view, in the features
// tree of its form, in the new-form wizard's class field and lists, in the boxes of a Recompile that
// cannot read the class again and of a Self-check that misses a feature, and in the status bar's
// panes of its form, as an ASCII class shows, although the windows are of the code page's kind; an
// open form finds its class again when the classes are read for another program folder. The texts
// are read back as the windows hold them for the screen, in UTF-16.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CJavaItem.h"
#include "CNewFormWizard.h"
#include "CProjBar.h"
#include "CResourceProject.h"
#include "CStatusBar.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "CompileDialogWatch.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "NewFormWizardIds.h"
#include "ResourceFileBuilder.h"
#include "ThreadWindows.h"
#include "TreeFixture.h"
#include "WidgetKind.h"
#include "WindowPicture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using shoptest::UserExpand;

struct Case {
    const wchar_t* package;   // as the class view names it
    const wchar_t* name;      // the class's own name
    const wchar_t* attribute; // bound on the class's form
    const wchar_t* row;       // the attribute's row in the trees and the wizard
};
const Case kCases[] = {
    {L"shop.view", L"OrderForm", L"quantity", L"public int shop.view.OrderForm.quantity"},
    {L"caf\u00e9", L"\u041a\u043b\u0438\u0435\u043d\u0442", L"\u0432\u043e\u0437\u0440\u0430\u0441\u0442",
     L"public int caf\u00e9.\u041a\u043b\u0438\u0435\u043d\u0442.\u0432\u043e\u0437\u0440\u0430\u0441\u0442"},
    {L"caf\u00e9", L"\u9867\u5ba2", L"\u540d\u524d",
     L"public java.lang.String caf\u00e9.\u9867\u5ba2.\u540d\u524d"},
};
// The sample's compiled classes the program's folder holds.
const wchar_t* const kClassFiles[] = {
    L"shop/view/OrderForm.class", L"shop/util/Money.class", L"caf\u00e9/Gr\u00f6\u00dfe.class",
    L"caf\u00e9/\u041a\u043b\u0438\u0435\u043d\u0442.class", L"caf\u00e9/\u9867\u5ba2.class"};

std::string Utf8(const std::wstring& text) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(std::max(bytes, 1)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &utf8[0], bytes, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    return utf8;
}

std::wstring Widened(const std::string& ansi) {
    std::wstring wide(ansi.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), &wide[0],
                                             static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(std::max(length, 0)));
    return wide;
}

// The class's slash-separated name, as the file and the repository keep it.
std::wstring SlashName(const Case& c) {
    std::wstring name = std::wstring(c.package) + L"/" + c.name;
    std::replace(name.begin(), name.end(), L'.', L'/');
    return name;
}

std::string FullName(const Case& c) {
    return Utf8(SlashName(c));
}

std::wstring WindowsPath(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

std::string Joined(const std::vector<std::wstring>& texts) {
    std::string joined;
    for (const std::wstring& text : texts)
        joined += "\n" + Utf8(text);
    return joined;
}

bool Holds(const std::vector<std::wstring>& texts, const std::wstring& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::wstring ItemText(const CTreeCtrl& tree, HTREEITEM item) {
    wchar_t text[512] = L"";
    TVITEMW query{};
    query.hItem = item;
    query.mask = TVIF_TEXT;
    query.pszText = text;
    query.cchTextMax = static_cast<int>(std::size(text));
    ::SendMessageW(tree.GetSafeHwnd(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return text;
}

std::vector<std::wstring> ChildTexts(const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT) {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
        texts.push_back(ItemText(tree, item));
    return texts;
}

int CALLBACK KeepText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM texts) {
    if (record->iType != EMR_EXTTEXTOUTW)
        return 1;
    const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* characters =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
    reinterpret_cast<std::wstring*>(texts)->append(characters, text->emrtext.nChars);
    return 1;
}

// The rows of an owner-drawn list as the list draws them: each row is drawn, through its parent
// as the system asks for it, into a recording of the drawing calls, whose texts are read back.
std::vector<std::wstring> DrawnRows(HWND list) {
    std::vector<std::wstring> rows;
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        HDC recording = ::CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_LISTBOX;
        draw.CtlID = static_cast<UINT>(::GetDlgCtrlID(list));
        draw.itemID = static_cast<UINT>(row);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.hwndItem = list;
        draw.hDC = recording;
        ::SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&draw.rcItem));
        draw.itemData = static_cast<ULONG_PTR>(::SendMessageW(list, LB_GETITEMDATA, row, 0));
        ::SendMessageW(::GetParent(list), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        HENHMETAFILE drawing = ::CloseEnhMetaFile(recording);
        std::wstring text;
        ::EnumEnhMetaFile(nullptr, drawing, &KeepText, &text, nullptr);
        ::DeleteEnhMetaFile(drawing);
        rows.push_back(text);
    }
    return rows;
}

// Runs the script once inside the modal loop of the new-form wizard; a wizard still up ten seconds
// later is cancelled, so a script that fails does not hang its test.
class WizardScript {
public:
    explicit WizardScript(std::function<void(HWND)> script) : m_timer(::SetTimer(nullptr, 0, 50, &Tick)) {
        s_script = std::move(script);
        s_ticks = 0;
    }
    ~WizardScript() {
        ::KillTimer(nullptr, m_timer);
        s_script = nullptr;
    }
    WizardScript(const WizardScript&) = delete;
    WizardScript& operator=(const WizardScript&) = delete;

private:
    // The wizard is looked for among the thread's windows: another test program's window may hold
    // the desktop's activation.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND sheet = zvtest::FindThreadWindow([](HWND window) {
            return dynamic_cast<CNewFormWizard*>(CWnd::FromHandlePermanent(window)) != nullptr;
        });
        if (!sheet)
            return;
        if (++s_ticks == 200)
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        if (!s_script)
            return;
        const std::function<void(HWND)> script = std::move(s_script);
        s_script = nullptr;
        script(sheet);
    }

    UINT_PTR m_timer;
    static std::function<void(HWND)> s_script;
    static int s_ticks;
};
int WizardScript::s_ticks = 0;
std::function<void(HWND)> WizardScript::s_script;

class JavaNamesShownTest : public BuilderAppTest {
protected:
    void SetUp() override {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        directory_ = directory;
        ASSERT_NO_FATAL_FAILURE(CopyClasses(scratch_.Path()));
        BuilderAppTest::SetUp();
        OpenFile();
    }
    void TearDown() override {
        BuilderAppTest::TearDown();
        ::SetCurrentDirectoryA(directory_.c_str());
    }

    static void CopyClasses(const std::string& folder) {
        const std::wstring classes = Widened(ZV_JAVA_SAMPLE_DIR) + L"\\classes\\";
        const std::wstring program = Widened(folder) + L"\\";
        for (const wchar_t* file : kClassFiles) {
            const std::wstring target = program + WindowsPath(file);
            const std::wstring folder = target.substr(0, target.rfind(L'\\'));
            ::CreateDirectoryW(folder.substr(0, folder.rfind(L'\\')).c_str(), nullptr);
            ::CreateDirectoryW(folder.c_str(), nullptr);
            ASSERT_TRUE(::CopyFileW((classes + WindowsPath(file)).c_str(), target.c_str(), FALSE))
                << Utf8(file);
        }
    }

    // A Java resource file of the program's folder, one form a class with an edit bound to its
    // attribute, opened as a person opens it; the broken case's edit is bound to a feature its
    // class lacks.
    void OpenFile(const Case* broken = nullptr) {
        zvtest::ResourceFileBuilder file(scratch_.Path().c_str(), 0xCAFE);
        for (const Case& c : kCases)
            zvtest::Widget(file.Form(FullName(c).c_str(), 1, "Form"))
                .Add(zvkind::EditStr, {10, 10, 120, 20}, "")
                .Bind({zvtest::Attribute(FullName(c).c_str(),
                                         Utf8(&c == broken ? Missing(c) : c.attribute).c_str(), "I")});
        const std::string path = scratch_.File("names-" + std::to_string(++opened_) + ".zvf");
        file.SaveAs(path);
        document_ = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
        Pump();
        ASSERT_NE(nullptr, document_);
    }
    static std::wstring Missing(const Case& c) { return std::wstring(c.attribute) + L"2"; }

    // The class view's item of the class, found by the texts a person reads, each package on the
    // way ("shop", "shop.view") opened as the user opens it.
    HTREEITEM ClassViewItem(const Case& c) {
        CClassTree& view = *g_pClassView;
        const std::wstring package = c.package;
        HTREEITEM parent = TVI_ROOT;
        for (size_t end = package.find(L'.'); parent; end = package.find(L'.', end + 1)) {
            parent = ChildNamed(view, parent, package.substr(0, end));
            if (parent)
                UserExpand(view, parent);
            if (end == std::wstring::npos)
                break;
        }
        for (HTREEITEM item = parent ? view.GetChildItem(parent) : nullptr; item;
             item = view.GetNextSiblingItem(item)) {
            auto* cls = dynamic_cast<CJavaClass*>(CClassTree::ItemOf(view, item));
            if (cls && FullName(c) == cls->GetClassName())
                return item;
        }
        return nullptr;
    }
    static HTREEITEM ChildNamed(const CTreeCtrl& tree, HTREEITEM parent, const std::wstring& text) {
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
            if (ItemText(tree, item) == text)
                return item;
        return nullptr;
    }

    // The class's form, open in its editor window.
    CZVDefaultWidget* OpenForm(const Case& c) {
        CDisplayableClass* shown = document_->GetProject()->FindDisplayableClass(FullName(c).c_str());
        if (!shown || shown->GetForms().empty())
            return nullptr;
        CZVDefaultWidget* form = shown->GetForms().front();
        if (!form->FindFormWindow())
            form->Open();
        Pump();
        return form->FindFormWindow() ? form : nullptr;
    }

    // The features tree of the class's form in its editor window.
    std::vector<std::wstring> FeaturesTree(const Case& c) {
        CZVDefaultWidget* form = OpenForm(c);
        if (!form)
            return {L"no form"};
        CFormEditWnd* editor = form->FindFormWindow();
        if (editor->GetSurface()->GetFeaturesTrees().empty())
            return {L"no features tree"};
        return ChildTexts(*editor->GetSurface()->GetFeaturesTrees().front());
    }

    // A click on the form's surface: on the widget, or beside every widget for the form itself.
    void ClickOn(CZVDefaultWidget* form, CZVUsedWidget* target) {
        const CPoint at = target ? target->GetRect().CenterPoint() : CPoint(4, 4);
        HWND surface = form->FindFormWindow()->GetSurface()->GetSafeHwnd();
        ::PostMessageW(surface, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ::SendMessageW(surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        Pump();
    }

    // A status bar pane's text as the bar shows it.
    std::wstring PaneText(UINT indicator) {
        auto* bar = dynamic_cast<CStatusBar*>(Frame()->GetMessageBar());
        if (!bar)
            return L"no status bar";
        wchar_t text[512] = L"";
        ::SendMessageW(bar->GetSafeHwnd(), SB_GETTEXTW, static_cast<WPARAM>(bar->CommandToIndex(indicator)),
                       reinterpret_cast<LPARAM>(text));
        return text;
    }

    // The new-form wizard of the class view's class: the rows its Available list offers, and those
    // of its Selected list once ">>" chose them all; the wizard is then cancelled.
    struct WizardRows {
        std::wstring className; // the first page's class field
        std::vector<std::wstring> available;
        std::vector<std::wstring> selected;
    };
    WizardRows NewFormRows(HTREEITEM classItem, const std::string& picture) {
        g_pClassView->SelectItem(classItem);
        WizardRows rows;
        WizardScript script([&rows, &picture](HWND sheet) {
            wchar_t className[256] = L"";
            ::GetWindowTextW(::GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), IDC_NF_CLASS_NAME), className,
                             static_cast<int>(std::size(className)));
            rows.className = className;
            ::SendMessageW(::GetDlgItem(sheet, ID_WIZNEXT), BM_CLICK, 0, 0);
            HWND page = PropSheet_GetCurrentPageHwnd(sheet);
            rows.available = DrawnRows(::GetDlgItem(page, IDC_NF_AVAILABLE));
            ::RedrawWindow(sheet, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            zvtest::SaveWindowPicture(sheet, zvtest::PictureFolder("JavaNamesShown") + "\\" + picture);
            ::SendMessageW(::GetDlgItem(page, IDC_NF_CHOOSE_ALL), BM_CLICK, 0, 0);
            rows.selected = DrawnRows(::GetDlgItem(page, IDC_NF_SELECTED));
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        });
        Frame()->SendMessage(WM_COMMAND, ID_NEW_FORM);
        Pump();
        return rows;
    }

    std::string directory_;
    CZVProjDoc* document_ = nullptr;
    int opened_ = 0;
};

TEST_F(JavaNamesShownTest, ClassViewFeaturesTreeAndWizardShowTheNamesWhole) {
    int shown = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(Utf8(c.name));
        HTREEITEM item = ClassViewItem(c);
        ASSERT_NE(nullptr, item) << "listed in the class view";
        EXPECT_EQ(std::wstring(c.name), ItemText(*g_pClassView, item)) << "the class view";
        EXPECT_TRUE(Holds(FeaturesTree(c), c.row)) << "the features tree";

        const WizardRows rows = NewFormRows(ClassViewItem(c), "wizard-" + std::to_string(++shown) + ".png");
        EXPECT_EQ(SlashName(c), rows.className) << "the wizard's class field";
        EXPECT_TRUE(Holds(rows.available, c.row)) << "the wizard's Available list" << Joined(rows.available);
        EXPECT_TRUE(Holds(rows.selected, c.row)) << "the wizard's Selected list";
    }
    // Back to the Classes tab with a click, as a person turns to it from a form's features.
    HWND tabs = g_pProjBar->GetTabs().GetSafeHwnd();
    RECT tab{};
    ::SendMessageW(tabs, TCM_GETITEMRECT, CProjTabs::ClassesTab, reinterpret_cast<LPARAM>(&tab));
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    ::SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(tabs, WM_LBUTTONUP, 0, at);
    Pump();
    ASSERT_TRUE(::IsWindowVisible(g_pClassView->GetSafeHwnd()));
    EXPECT_TRUE(zvtest::SaveWindowPicture(g_pProjBar->GetSafeHwnd(),
                                          zvtest::PictureFolder("JavaNamesShown") + "\\class-view.png"));
}

TEST_F(JavaNamesShownTest, ARecompileThatCannotReadTheClassAgainNamesItWholeInItsBox) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Utf8(c.name));
        HTREEITEM item = ClassViewItem(c);
        ASSERT_NE(nullptr, item);
        // The class file goes and there is no source to make it again.
        const std::wstring file = Widened(scratch_.Path()) + L"\\" + WindowsPath(SlashName(c)) + L".class";
        ASSERT_TRUE(::DeleteFileW(file.c_str())) << Utf8(file);
        boxes_->Clear();
        g_pClassView->SelectItem(item);
        CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });
        PressKey(g_pClassView->GetSafeHwnd(), VK_F7, {});
        Pump();

        const std::wstring named = L"Class " + SlashName(c) + L" could not be loaded again.";
        const auto box = std::find_if(boxes_->Boxes().begin(), boxes_->Boxes().end(),
                                      [](const zvtest::RecordedBox& b) { return b.caption == "Recompile"; });
        ASSERT_NE(boxes_->Boxes().end(), box) << "a box";
        EXPECT_EQ(0u, box->wideText.find(named)) << Utf8(box->wideText);
        EXPECT_NE(std::wstring::npos, box->wideText.find(L"holds " + SlashName(c) + L".class"))
            << "the reason names it too";
    }
}

TEST_F(JavaNamesShownTest, SelfCheckNamesTheMissingFeatureAndItsClassWholeInItsBox) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Utf8(c.name));
        document_->OnCloseDocument();
        Pump();
        ASSERT_NO_FATAL_FAILURE(OpenFile(&c));
        boxes_->Clear();
        Frame()->SendMessage(WM_COMMAND, ID_SELF_CHECK);
        Pump();
        ASSERT_EQ(1u, boxes_->Boxes().size());
        const std::wstring named =
            L"Feature\n\"" + Missing(c) + L"\"\nis not found in the class\n\"" + SlashName(c) + L"\"";
        EXPECT_NE(std::wstring::npos, boxes_->Boxes().front().wideText.find(named))
            << Utf8(boxes_->Boxes().front().wideText);
    }
}

TEST_F(JavaNamesShownTest, TheStatusPanesNameTheFormsClassAndTheWidgetsFeatureWhole) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Utf8(c.name));
        CZVDefaultWidget* form = OpenForm(c);
        ASSERT_NE(nullptr, form);
        ASSERT_FALSE(form->GetChildren().empty());
        ClickOn(form, nullptr);
        EXPECT_EQ(SlashName(c), PaneText(ID_INDICATOR_NAME)) << "the form's class";
        ClickOn(form, form->GetChildren().front());
        EXPECT_NE(std::wstring::npos, PaneText(ID_INDICATOR_SUMMARY).find(c.attribute))
            << "the edit's feature: " << Utf8(PaneText(ID_INDICATOR_SUMMARY));
    }
}

// The class view reads the classes for another program folder, as it does for a file of another
// project, and then for this one again; each open form's features tree finds its class again by
// the class's own name and shows it as the current class.
TEST_F(JavaNamesShownTest, AnOpenFormFindsItsClassAgainWhenTheClassesAreReadForAnotherFolder) {
    for (const Case& c : kCases)
        ASSERT_TRUE(Holds(FeaturesTree(c), c.row)) << Utf8(c.name);
    const std::string other = scratch_.Path() + "\\other";
    ASSERT_TRUE(::CreateDirectoryA(other.c_str(), nullptr));
    ASSERT_NO_FATAL_FAILURE(CopyClasses(other));
    for (const std::string& folder : {other, scratch_.Path()}) {
        g_pClassView->CreateRepository(folder.c_str(), JavaProjectType);
        Pump();
        for (const Case& c : kCases)
            EXPECT_TRUE(Holds(FeaturesTree(c), L"Current: " + std::wstring(c.name)))
                << Utf8(c.name) << " in " << folder << Joined(FeaturesTree(c));
    }
}

} // namespace
