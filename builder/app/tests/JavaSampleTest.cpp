// The Java sample as a person opens it: a Java resource file whose program's classes the class
// path finds in the sample's class folder, in the archive `jar cf` makes (deflated), in a stored
// one or in one of more than 65,535 entries (which `jar` writes with zip64 end records), over the Java kit's
// class library from the machine's JDK. The class view lists the packages and classes, an enum shows its
// constants and values(), a class its java.util fields and the type of its nested class; an archive of the
// class path that cannot be read is named once on the status line, and the rest of the class path is listed.
#include "BuilderAppFixture.h"

#include "CClassTree.h"
#include "CJavaItem.h"
#include "CProjBar.h"
#include "CurrentRepository.h"
#include "PackageEntry.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "WidgetKind.h"
#include "TreeFixture.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>

namespace {

using shoptest::ChildNamed;
using shoptest::ChildTexts;
using shoptest::UserExpand;

const int kJavaProject = 0xCAFE;

// Built from samples/java by javac and jar.
std::string Sample(const std::string& relative) {
    std::string path = std::string(ZV_JAVA_SAMPLE_DIR) + "\\" + relative;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class JavaSampleTest : public BuilderAppTest {
protected:
    // The class path the builder's Java machine and its class view are made with.
    virtual std::string ClassPath() const = 0;

    void SetUp() override {
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        directory_ = directory;
        ::SetEnvironmentVariableA("CLASSPATH", ClassPath().c_str());
        BuilderAppTest::SetUp();
    }
    void TearDown() override {
        BuilderAppTest::TearDown();
        ::SetEnvironmentVariableA("CLASSPATH", nullptr);
        // Opening a Java file made its program's folder, in the scratch folder, the current one.
        ::SetCurrentDirectoryA(directory_.c_str());
    }

    // Opens a Java resource file of a program in a folder of the scratch folder.
    void OpenJavaFile(const std::string& program) {
        const std::string folder = scratch_.File(program);
        ::CreateDirectoryA(folder.c_str(), nullptr);
        zvtest::ResourceFixture file(kJavaProject, folder.c_str());
        const std::string path = folder + "\\" + program + ".zvf";
        file.SaveAs(path);
        ASSERT_NE(app_->OpenDocumentFile(path.c_str()), nullptr) << path;
        Pump();
    }

    // The class view's item at the end of the path of texts, each item on the way expanded as the
    // user expands it.
    HTREEITEM ClassViewItem(std::initializer_list<const char*> path) {
        CClassTree& view = *g_pClassView;
        HTREEITEM item = TVI_ROOT;
        for (const char* text : path) {
            if (item != TVI_ROOT)
                UserExpand(view, item);
            item = ChildNamed(view, item, text);
            if (item == nullptr) {
                ADD_FAILURE() << "the class view shows no " << text;
                return nullptr;
            }
        }
        UserExpand(view, item);
        return item;
    }

    // The texts of the class's features in the bar's own features tree, as an open form of it
    // shows them.
    std::vector<std::string> FeatureTexts(const char* className) {
        CClassTree& tree = g_pProjBar->GetOwnFeaturesTree();
        tree.DeleteAllItems();
        ClassEntry* entry = CurrentRepository ? CurrentRepository->FindClass(className) : nullptr;
        if (entry == nullptr) {
            ADD_FAILURE() << "no class " << className;
            return {};
        }
        auto* root = new CJavaClass(entry, RootClassIndex, 0);
        root->InsertIntoTree(&tree, TVI_ROOT);
        root->ExpandWithCurrent(&tree);
        return ChildTexts(tree, root->GetHandle());
    }

    std::string StatusText() const {
        CString text;
        Frame()->GetMessageBar()->GetWindowText(text);
        return static_cast<LPCSTR>(text);
    }

    std::string directory_;
};

// Where the class path finds the sample's classes.
struct Where {
    const char* name;
    const char* path;
};
const Where kWheres[] = {{"Folder", "classes"},
                         {"CompressedJar", "shop.jar"},
                         {"StoredJar", "shop-stored.jar"},
                         {"Zip64Jar", "shop-zip64.jar"}};

class JavaSampleClassesTest : public JavaSampleTest, public ::testing::WithParamInterface<Where> {
protected:
    std::string ClassPath() const override { return Sample(GetParam().path); }
};

TEST_P(JavaSampleClassesTest, TheClassViewShowsThePackagesAnEnumAndJavaUtilFields) {
    OpenJavaFile("shop");
    ASSERT_FALSE(HasFatalFailure());
    CClassTree& view = *g_pClassView;
    const std::vector<std::string> top = ChildTexts(view);
    for (const char* listed : {"java", "shop", "Store", "Store$Till"})
        EXPECT_TRUE(Holds(top, listed)) << listed << " at the class view's top";
    HTREEITEM model = ClassViewItem({"shop", "shop.model"});
    ASSERT_NE(nullptr, model);
    std::vector<std::string> classes = ChildTexts(view, model);
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ((std::vector<std::string>{"Customer", "Customer$Address", "Point16", "Status"}), classes);

    HTREEITEM status = ClassViewItem({"shop", "shop.model", "Status"});
    ASSERT_NE(nullptr, status);
    const std::vector<std::string> constants = ChildTexts(view, status);
    for (const char* feature : {"public static final shop.model.Status shop.model.Status.NEW",
                                "public static final shop.model.Status shop.model.Status.FORMER",
                                "public static shop.model.Status[] shop.model.Status.values()"})
        EXPECT_TRUE(Holds(constants, feature)) << feature;

    const std::vector<std::string> customer = FeatureTexts("shop.model.Customer");
    for (const char* feature : {"public java.util.Date shop.model.Customer.since",
                                "public java.util.List shop.model.Customer.orders",
                                "public shop.model.Status shop.model.Customer.status",
                                "public shop.model.Customer$Address shop.model.Customer.address",
                                "public int shop.model.Customer.orderCount()"})
        EXPECT_TRUE(Holds(customer, feature)) << feature;
    EXPECT_TRUE(Holds(FeatureTexts("Store$Till"), "public void Store$Till.take(shop.util.Money)"));
}

// A record's accessors and a method named as a field are offered beside the fields of their names;
// overloads of one result type keep the first.
TEST_P(JavaSampleClassesTest, ARecordsAccessorsAndAMethodNamedAsAFieldAreOffered) {
    OpenJavaFile("shop");
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* cls;
        std::vector<std::string> rows;
    } cases[] = {
        {"shop.model.Point16",
         {"private final int shop.model.Point16.x", "public int shop.model.Point16.x()",
          "public int shop.model.Point16.y()", "public java.lang.String shop.model.Point16.tag()"}},
        {"shop.view.OrderForm",
         {"public java.lang.String shop.view.OrderForm.city",
          "public java.lang.String shop.view.OrderForm.city()"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> rows = FeatureTexts(c.cls);
        for (const std::string& row : c.rows)
            EXPECT_TRUE(Holds(rows, row)) << row;
    }
}

// Rows cut to the tree's room keep the feature's name: the kit's Character$UnicodeBlock has some
// three hundred constants whose rows are longer than the room.
TEST_P(JavaSampleClassesTest, RowsCutToTheRoomKeepTheFeaturesName) {
    OpenJavaFile("shop");
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> rows = FeatureTexts("java.lang.Character$UnicodeBlock");
    ASSERT_GT(rows.size(), 300u);
    std::vector<std::string> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end())) << "two rows read the same";
    for (const char* name :
         {"Character$UnicodeBlock.LATIN_1_SUPPLEMENT", "Character$UnicodeBlock.SUPPLEMENTAL_ARROWS_A"})
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [name](const std::string& row) {
            return row.size() <= 72 && row.find(name) != std::string::npos;
        })) << name;
}

INSTANTIATE_TEST_SUITE_P(Where, JavaSampleClassesTest, ::testing::ValuesIn(kWheres),
                         [](const ::testing::TestParamInfo<Where>& info) {
                             return std::string(info.param.name);
                         });

uint32_t Le32(const std::vector<unsigned char>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The large archive is what a reader of the classic end record alone cannot list: its end record
// (jar writes no comment) counts 0xFFFF entries, and the zip64 locator before it points to the
// zip64 end record, which counts them all.
TEST(JavaSampleZip64Jar, KeepsItsEntryCountInTheZip64EndRecord) {
    std::ifstream jar(Sample("shop-zip64.jar"), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(jar), {}};
    ASSERT_GT(bytes.size(), 98u);
    const size_t end = bytes.size() - 22;
    ASSERT_EQ(0x06054b50u, Le32(bytes, end));
    EXPECT_EQ(0xFFFFu, Le32(bytes, end + 8) & 0xFFFF) << "the end record's count of entries";
    ASSERT_EQ(0x07064b50u, Le32(bytes, end - 20)) << "a zip64 locator";
    const size_t zip64End = Le32(bytes, end - 12);
    ASSERT_LT(zip64End, end - 20);
    ASSERT_EQ(0x06064b50u, Le32(bytes, zip64End));
    EXPECT_GT(Le32(bytes, zip64End + 32), 70000u) << "the zip64 end record's count of entries";
}

class JavaSampleBrokenArchiveTest : public JavaSampleTest {
protected:
    std::string Broken() const { return scratch_.File("broken.jar"); }
    std::string ClassPath() const override { return Broken() + ";" + Sample("shop.jar"); }
    void SetUp() override {
        // Where a jar ends is not an archive's end record.
        std::vector<char> bytes(4096, 'P');
        std::ofstream(Broken(), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        JavaSampleTest::SetUp();
    }
};

TEST_F(JavaSampleBrokenArchiveTest, IsNamedOnceOnTheStatusLineAndTheRestOfTheClassPathIsListed) {
    OpenJavaFile("shop");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ("Cannot read the class path's archive " + Broken() + ": it has no end record of a zip archive.",
              StatusText());

    // Each class read later looks through the class path again; the archive is not named again.
    Frame()->SetMessageText("");
    EXPECT_NE(nullptr, ClassViewItem({"shop", "shop.model", "Status"}));
    EXPECT_TRUE(
        Holds(FeatureTexts("shop.model.Customer"), "public java.util.Date shop.model.Customer.since"));
    Pump();
    EXPECT_EQ("", StatusText());
}

// A library left off the class path: the sample's classes without shop.util, whose Money is the type
// of OrderForm.price. Self-check names the missing class and the class path, not a missing feature.
class JavaSampleMissingLibraryTest : public JavaSampleTest {
protected:
    std::string ClassPath() const override { return scratch_.File("lib"); }
    void SetUp() override {
        for (const char* file : {"shop\\view\\OrderForm.class", "shop\\model\\Status.class"}) {
            const std::string copy = scratch_.File(std::string("lib\\") + file);
            ASSERT_TRUE(::CopyFileA(Sample(std::string("classes\\") + file).c_str(), copy.c_str(), FALSE))
                << file;
        }
        JavaSampleTest::SetUp();
    }
};

TEST_F(JavaSampleMissingLibraryTest, SelfCheckNamesTheClassTheClassPathLacks) {
    const std::string folder = scratch_.File("program");
    ::CreateDirectoryA(folder.c_str(), nullptr);
    zvtest::ResourceFixture file(kJavaProject, folder.c_str());
    const char kOrderForm[] = "shop/view/OrderForm";
    zvtest::Widget form = file.AddForm(kOrderForm, 1, "Order");
    const struct {
        const char* feature;
        const char* signature;
    } bound[] = {{"price", "Lshop/util/Money;"}, {"quantity", "I"}};
    for (const auto& b : bound)
        form.Add(zvkind::EditStr, {10, 10, 100, 20}, "")
            .Bind({zvtest::Attribute(kOrderForm, b.feature, b.signature)});
    const std::string path = folder + "\\order.zvf";
    file.SaveAs(path);
    ASSERT_NE(app_->OpenDocumentFile(path.c_str()), nullptr);
    Pump();
    boxes_->Clear();

    Frame()->SendMessage(WM_COMMAND, ID_SELF_CHECK);
    Pump();

    ASSERT_EQ(1u, boxes_->Texts().size());
    const std::string text = boxes_->Texts().front();
    EXPECT_NE(std::string::npos, text.find("\"shop/util/Money\"")) << text;
    EXPECT_NE(std::string::npos, text.find(ClassPath())) << text;
    EXPECT_EQ(std::string::npos, text.find("is not found")) << text;
}

} // namespace
