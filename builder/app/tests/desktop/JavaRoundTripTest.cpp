// The Java sample as its developer goes round with it, its classes in the program's folder or in
// its archive on CLASSPATH: F7 on a class that extends the designer's DisplayManager compiles it
// with the machine's javac, and the class view, each open form's features tree and Self-check then
// show the class as it now is; classes named in other letters (café.Größe, café.Клиент, café.顧客)
// are listed, read, compiled and bound by their names, shown in the user's characters.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "FileBytes.h"
#include "CJavaItem.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "CompileDialogWatch.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "ResourceFileBuilder.h"
#include "ShownText.h"
#include "TreeFixture.h"
#include "WidgetKind.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using shoptest::ChildTexts;
using shoptest::UserExpand;

// Class names are kept in UTF-8 with slashes, the form in which resource files bind them and
// CJavaClass::GetClassName returns them.
const char kOrderForm[] = "shop/view/OrderForm";
// The literal is cut before the last letter because a hex escape takes in every hex digit that
// follows: \x9fe would be read as one escape too large for a char.
const char kSize[] = "caf\xc3\xa9/Gr\xc3\xb6\xc3\x9f"
                     "e";
const char kClient[] = "caf\xc3\xa9/\xd0\x9a\xd0\xbb\xd0\xb8\xd0\xb5\xd0\xbd\xd1\x82";
const char kCustomerCjk[] = "caf\xc3\xa9/\xe9\xa1\xa7\xe5\xae\xa2";

std::string Windows(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}

// Holds wants a whole row to match, while HoldsPart accepts the part anywhere in a row, which
// suits compiler output and message boxes.
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool HoldsPart(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

// Copies a file of the sample, named in UTF-8 below the folder, as the system names it.
bool CopySampleFile(const std::string& from, const std::string& to, const std::string& name) {
    const std::wstring source = javavm::JoinedFileName(from, name);
    const std::wstring target = javavm::JoinedFileName(to, name);
    // CreateDirectoryW makes one level at a time, so for shop/view/OrderForm.java the folder shop
    // is made first and then shop\view. Names must therefore lie two folders deep at most. A
    // folder that already exists makes the call fail, which is ignored; the result of the copy
    // tells whether all went well.
    const std::wstring folder = target.substr(0, target.find_last_of(L"/\\"));
    ::CreateDirectoryW(folder.substr(0, folder.find_last_of(L"/\\")).c_str(), nullptr);
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return ::CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

struct Where {
    const char* name;
    bool jar; // the classes in the sample's archive on CLASSPATH, else in the program's folder
};
const Where kWheres[] = {{"Folder", false}, {"Jar", true}};

const char* const kSources[] = {"shop/view/OrderForm.java", "shop/util/Money.java",
                                "caf\xc3\xa9/Gr\xc3\xb6\xc3\x9f"
                                "e.java",
                                "caf\xc3\xa9/\xd0\x9a\xd0\xbb\xd0\xb8\xd0\xb5\xd0\xbd\xd1\x82.java",
                                "caf\xc3\xa9/\xe9\xa1\xa7\xe5\xae\xa2.java"};

// Each test runs twice, once for each place the classes can come from. SetUp lays out the scratch
// folder and CLASSPATH, OpenFile writes and opens a resource file bound to the classes, and the
// helpers then read the class view, the features trees, the compile dialog and the Self-check box
// as lists of text. A helper that cannot reach its window returns a one-line note in place of the
// rows, so a check for an expected row fails and a check for an absent row needs such a positive
// check beside it.
class JavaRoundTripTest : public BuilderAppTest, public ::testing::WithParamInterface<Where> {
protected:
    void SetUp() override {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        // The current directory belongs to the whole process, so it is kept here for TearDown to
        // put back for the tests that follow.
        directory_ = directory;
        const std::string classes = Windows(std::string(ZV_JAVA_SAMPLE_DIR) + "/classes");
        for (const char* source : kSources) {
            // The sources are copied in both cases, since a recompile needs them; with the archive
            // no class file is put beside them, so the classes can come only from CLASSPATH at
            // first.
            ASSERT_TRUE(CopySampleFile(Windows(ZV_JAVA_SAMPLE_SOURCES), scratch_.Path(), source)) << source;
            if (GetParam().jar)
                continue;
            // Takes off the five characters of ".java": the 20 bytes of shop/util/Money.java leave
            // shop/util/Money, which becomes shop/util/Money.class.
            std::string compiled = std::string(source, std::strlen(source) - 5) + ".class";
            ASSERT_TRUE(CopySampleFile(classes, scratch_.Path(), compiled)) << compiled;
        }
        ::SetEnvironmentVariableA(
            "CLASSPATH",
            GetParam().jar ? Windows(std::string(ZV_JAVA_SAMPLE_DIR) + "/shop.jar").c_str() : nullptr);
        // The base set-up comes last, with files and CLASSPATH already in place. In the folder
        // case the null value has removed the variable, so a CLASSPATH inherited from the machine
        // cannot supply classes.
        BuilderAppTest::SetUp();
    }
    void TearDown() override {
        BuilderAppTest::TearDown();
        ::SetEnvironmentVariableA("CLASSPATH", nullptr);
        ::SetCurrentDirectoryA(directory_.c_str());
    }

    // A Java resource file of the program's folder, one form a class, each with an edit bound to
    // the attribute, opened as a person opens it.
    CZVProjDoc* OpenFile(const std::string& name,
                         const std::vector<std::pair<const char*, const char*>>& bound) {
        zvtest::ResourceFileBuilder file(scratch_.Path().c_str(), 0xCAFE);
        // The same class name goes into the form and into the attribute bound on its edit, so
        // Self-check can look the attribute up in that class.
        for (const auto& [cls, attribute] : bound)
            zvtest::Widget(file.Form(cls, 1, "Form"))
                .Add(zvkind::EditStr, {10, 10, 120, 20}, "")
                .Bind({zvtest::Attribute(cls, attribute, "I")});
        const std::string path = scratch_.File(name);
        file.SaveAs(path);
        auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
        Pump();
        return document;
    }

    // The class view's item of the class, its packages opened as the user opens them.
    HTREEITEM ClassViewItem(const std::string& fullName) {
        CClassTree& view = *g_pClassView;
        std::string package;
        HTREEITEM parent = TVI_ROOT;
        // Walks one package for each slash. For shop/view/OrderForm it looks for "shop" at the
        // root, then for "shop.view" below it, because a package item shows its full dotted name;
        // the class is then looked for below shop.view. A package that is not found ends the
        // search with null.
        for (size_t slash = fullName.find('/'); slash != std::string::npos;
             slash = fullName.find('/', slash + 1)) {
            package = fullName.substr(0, slash);
            std::replace(package.begin(), package.end(), '/', '.');
            parent = Child(parent, [&](CJavaItem* item) {
                return dynamic_cast<CJavaPackage*>(item) && item->GetText() == ShownText(package.c_str());
            });
            if (!parent)
                return nullptr;
            UserExpand(view, parent);
        }
        // The class is matched by its UTF-8 name and not by its shown text, so the search works
        // even where the code page cannot show the letters.
        return Child(parent, [&](CJavaItem* item) {
            auto* cls = dynamic_cast<CJavaClass*>(item);
            return cls && fullName == cls->GetClassName();
        });
    }
    // Looks at direct children only and returns the first that passes. The tests given to it use
    // dynamic_cast on the item, so items of another kind are passed over.
    template <typename Test> HTREEITEM Child(HTREEITEM parent, Test test) {
        CClassTree& view = *g_pClassView;
        for (HTREEITEM item = view.GetChildItem(parent); item; item = view.GetNextSiblingItem(item))
            if (test(CClassTree::ItemOf(view, item)))
                return item;
        return nullptr;
    }
    std::vector<std::string> ClassViewFeatures(const std::string& fullName) {
        HTREEITEM item = ClassViewItem(fullName);
        if (!item)
            return {"no class " + fullName};
        UserExpand(*g_pClassView, item);
        return ChildTexts(*g_pClassView, item);
    }

    // The features tree of the class's form in its editor window.
    static std::vector<std::string> FeaturesTree(CZVProjDoc* document, const char* cls) {
        CDisplayableClass* shown = document->GetProject()->FindDisplayableClass(cls);
        if (!shown || shown->GetForms().empty())
            return {"no form"};
        CZVDefaultWidget* form = shown->GetForms().front();
        // A window that is already open is used as it is, so a call after a recompile reads the
        // tree that was on screen before it and shows whether that tree was refreshed.
        if (!form->FindFormWindow())
            form->Open();
        CFormEditWnd* editor = form->FindFormWindow();
        if (!editor || editor->GetSurface()->GetFeaturesTrees().empty())
            return {"no features tree"};
        return ChildTexts(*editor->GetSurface()->GetFeaturesTrees().front());
    }

    // F7 on the class view's class, the compile dialog watched to its end.
    std::vector<std::string> Recompile(const std::string& fullName) {
        HTREEITEM item = ClassViewItem(fullName);
        if (!item)
            return {"no class " + fullName};
        g_pClassView->SelectItem(item);
        // The watch must exist before F7 is pressed, or a dialog that came and went while the key
        // was being handled would be missed.
        CompileDialogWatch watch([this] { return Frame()->RunningCompileDialog(); });
        PressKey(g_pClassView->GetSafeHwnd(), VK_F7, {});
        Pump();
        if (!watch.SawFinishedDialog())
            return {"no compile dialog"};
        return watch.Lines();
    }

    std::string SelfCheck() {
        // Old boxes are dropped so that the last text can only come from this check; if none
        // appears the answer is "no box".
        boxes_->Clear();
        Frame()->SendMessage(WM_COMMAND, ID_SELF_CHECK);
        Pump();
        return boxes_->Texts().empty() ? "no box" : boxes_->Texts().back();
    }

    std::string directory_;
};

TEST_P(JavaRoundTripTest, RecompilingAClassShowsItAsItNowIsInEveryView) {
    CZVProjDoc* first = OpenFile("first.zvf", {{kOrderForm, "quantity"}});
    // Two open files bind the same class, so the test can see that one recompile reaches the forms
    // of both.
    CZVProjDoc* second = OpenFile("second.zvf", {{kOrderForm, "quantity"}});
    ASSERT_TRUE(first && second);
    const char* const before[] = {"public int shop.view.OrderForm.quantity",
                                  "public void shop.view.OrderForm.recompute(int,java.lang.String)"};
    for (const char* text : before)
        EXPECT_TRUE(Holds(FeaturesTree(second, kOrderForm), text)) << text;
    EXPECT_TRUE(Holds(ClassViewFeatures(kOrderForm), "public static final int shop.view.OrderForm.MAX_AGE"));
    EXPECT_TRUE(HoldsPart({SelfCheck()}, "is valid"));

    // The developer renames a field and the constant, and F7 compiles the class.
    const std::wstring source = javavm::JoinedFileName(scratch_.Path(), "shop/view/OrderForm.java");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(javavm::ReadFileBytes(source, &bytes));
    std::string text(bytes.begin(), bytes.end());
    // The search goes on from the place just replaced, which ends only because neither new name
    // contains the old one: "amount" has no "quantity" in it and "MAX_YEARS" no "MAX_AGE". Uses
    // are renamed along with the declarations, so the source still agrees with itself.
    for (const auto& [from, to] :
         {std::make_pair("quantity", "amount"), std::make_pair("MAX_AGE", "MAX_YEARS")})
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, std::strlen(from), to);
    // Binary mode keeps the line ends as they were read. The stream is a temporary, so the file is
    // written out and closed at the end of this statement, before F7 compiles it.
    std::ofstream(std::string(scratch_.File("shop\\view\\OrderForm.java")), std::ios::binary) << text;

    const std::vector<std::string> lines = Recompile(kOrderForm);

    EXPECT_FALSE(HoldsPart(lines, "error")) << Joined(lines);
    EXPECT_FALSE(HoldsPart(lines, "does not exist"))
        << "the installation's DisplayManager is on the class path";
    const std::vector<std::string> classView = ClassViewFeatures(kOrderForm);
    EXPECT_TRUE(Holds(classView, "public static final int shop.view.OrderForm.MAX_YEARS"));
    EXPECT_FALSE(Holds(classView, "public static final int shop.view.OrderForm.MAX_AGE"));
    for (CZVProjDoc* document : Frame()->Documents()) {
        const std::vector<std::string> features = FeaturesTree(document, kOrderForm);
        EXPECT_TRUE(Holds(features, "public int shop.view.OrderForm.amount"));
        EXPECT_FALSE(Holds(features, "public int shop.view.OrderForm.quantity"));
    }
    // The forms are still bound to quantity, which the compiled class no longer has, so the check
    // must now name it.
    const std::string check = SelfCheck();
    EXPECT_TRUE(HoldsPart({check}, "quantity")) << check;
    EXPECT_FALSE(HoldsPart({check}, "is valid"));
}

TEST_P(JavaRoundTripTest, ClassesNamedInOtherLettersAreListedReadCompiledAndBound) {
    // The attribute in plain letters has to compile to the same UTF-8 bytes as the escapes in the
    // second case below. The third class gets no form here.
    CZVProjDoc* document = OpenFile("cafe.zvf", {{kSize, "breite"}, {kClient, "возраст"}});
    ASSERT_NE(nullptr, document);
    struct Case {
        const char* cls;
        const char* feature; // its row in UTF-8
    };
    const Case cases[] = {
        {kSize, "public int caf\xc3\xa9.Gr\xc3\xb6\xc3\x9f"
                "e.breite"},
        {kClient, "public int caf\xc3\xa9.\xd0\x9a\xd0\xbb\xd0\xb8\xd0\xb5\xd0\xbd\xd1\x82."
                  "\xd0\xb2\xd0\xbe\xd0\xb7\xd1\x80\xd0\xb0\xd1\x81\xd1\x82"},
        {kCustomerCjk,
         "public java.lang.String caf\xc3\xa9.\xe9\xa1\xa7\xe5\xae\xa2.\xe5\x90\x8d\xe5\x89\x8d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ShownText(c.cls));
        ASSERT_NE(nullptr, ClassViewItem(c.cls)) << "listed in the class view";
        HTREEITEM item = ClassViewItem(c.cls);
        // The class view shows the class without its package. The prefix is measured in bytes, six
        // for "café/", because é takes two in UTF-8; the rest goes through ShownText to compare
        // with the tree's narrow text.
        EXPECT_EQ(ShownText(std::string(c.cls).substr(std::strlen("caf\xc3\xa9/")).c_str()),
                  static_cast<const char*>(g_pClassView->GetItemText(item)));
        // A class with no form in the file may be unknown to the project, and is then checked in
        // the class view alone.
        if (document->GetProject()->FindDisplayableClass(c.cls)) {
            EXPECT_TRUE(Holds(FeaturesTree(document, c.cls), ShownText(c.feature))) << "read";
        }
    }
    EXPECT_TRUE(HoldsPart({SelfCheck()}, "is valid")) << "bound";

    const std::vector<std::string> lines = Recompile(kClient);
    EXPECT_FALSE(HoldsPart(lines, "error")) << Joined(lines);
    EXPECT_FALSE(HoldsPart(lines, "cannot read"));
    // The source was not changed, so the form must show the same row after the recompile as before
    // it.
    EXPECT_TRUE(Holds(FeaturesTree(Frame()->Documents().front(), kClient), ShownText(cases[1].feature)));
}

// The parameter's name ends the test name, so the runs are told apart by /Folder and /Jar.
INSTANTIATE_TEST_SUITE_P(Where, JavaRoundTripTest, ::testing::ValuesIn(kWheres),
                         [](const ::testing::TestParamInfo<Where>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
