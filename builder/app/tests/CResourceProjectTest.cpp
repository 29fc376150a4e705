/*
 * Tests a resource project from the names it saves under to its tree items, its saves and its
 * reports. The name rules are static and need no project; the other tests write sample files,
 * start the manager and open the files through it, and the project opened last is the current one.
 * The tree tests compare the control's items with the state of the projects. The save tests reopen
 * the written file directly, because the project in memory and the file on disk are meant to
 * differ in how they hold referenced actions.
 */
#include "CResourceProject.h"

#include "CDisplayableClass.h"
#include "CZVWidget.h"
#include "CTreeCtrl.h"
#include "FormFixture.h"
#include "ProjectFixture.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zvid;

namespace {

// The filter alone decides asText, and the typed extension has no say: forms.zvf with filter 2
// keeps its name and is still saved as text. Filter 1 adds .zvf, 2 adds .zvt and 3 adds nothing. A
// dot anywhere in the path stops the addition, even one in a folder, so C:\my.work\forms stays as
// it is.
TEST(CResourceProjectTest, SaveAsKeepsATypedExtensionAndAddsOneOnlyToANameWithoutAnyDot) {
    struct Case {
        const char* chosen;
        int filter;
        const char* path;
        BOOL asText;
    } cases[] = {
        {"C:\\work\\forms", 1, "C:\\work\\forms.zvf", FALSE},
        {"C:\\work\\forms", 2, "C:\\work\\forms.zvt", TRUE},
        {"C:\\work\\forms.zvf", 2, "C:\\work\\forms.zvf", TRUE},
        {"C:\\my.work\\forms", 2, "C:\\my.work\\forms", TRUE},
        {"C:\\work\\forms.zvt", 1, "C:\\work\\forms.zvt", FALSE},
        {"C:\\work\\forms", 3, "C:\\work\\forms", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " with filter " + std::to_string(c.filter));
        // Starts from the opposite of the expected value, so a call that leaves the flag unset
        // fails.
        BOOL asText = !c.asText;
        EXPECT_STREQ(c.path, CResourceProject::SaveAsTarget(c.chosen, c.filter, asText));
        EXPECT_EQ(c.asText, asText);
    }
}

// Unlike SaveAsTarget, this rule looks for the dot in the file name only: C:\my.work\shop gains
// .zvf and its folder keeps its own dot. The old extension goes whatever its case.
TEST(CResourceProjectTest, TheProposedNameReplacesOnlyTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* proposed;
    } cases[] = {
        {"C:\\work\\shop.zvt", ".zvf", "C:\\work\\shop.zvf"},
        {"C:\\work\\shop.ZVF", ".txt", "C:\\work\\shop.txt"},
        {"C:\\work\\shop", ".zvf", "C:\\work\\shop.zvf"},
        {"C:\\my.work\\shop", ".zvf", "C:\\my.work\\shop.zvf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(c.proposed, CResourceProject::WithExtension(c.path, c.extension));
    }
}

// The project tree of the tests: a tree control in a window of its own.
class ProjectTreeTest : public ProjectTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "projects", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(tree.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 280, 260),
                                &parent, 1010));
        g_pProjTree = &tree;
    }
    void TearDown() override {
        // The manager goes first, while g_pProjTree still points at the tree, so whatever the
        // projects do to their items as they go still meets a live control.
        manager.reset();
        g_pProjTree = nullptr;
    }
    // A file's classes, then those of the widget library that the project knows: its static
    // controls, the basic classes whose values its widgets show and DISPLAYABLE, whose objects
    // they show (the sample universe has no ARRAY).
    static std::vector<std::string> ClassesOf(std::vector<std::string> fileClasses) {
        for (const char* name : {CDisplayableClass::StaticControlsName, "BOOLEAN", "DISPLAYABLE", "DOUBLE",
                                 "INTEGER", "REAL", "STRING"})
            fileClasses.push_back(name);
        return fileClasses;
    }
    // Lists the direct children only, in the order the tree shows them; TVI_ROOT gives the
    // top-level items.
    std::vector<std::string> Texts(HTREEITEM parentItem) const {
        std::vector<std::string> texts;
        for (HTREEITEM item = tree.GetChildItem(parentItem); item; item = tree.GetNextSiblingItem(item))
            texts.push_back(static_cast<LPCSTR>(tree.GetItemText(item)));
        return texts;
    }
    CWnd parent;
    CTreeCtrl tree;
};

TEST_F(ProjectTreeTest, EveryProjectHasItsOwnRootItemWithItsClasses) {
    const std::string first = WriteShopFile("first.zvf");
    const std::string second = WriteShopFile("second.zvf", true);
    StartManager();
    CResourceProject* one = manager->OpenResourceFile(first.c_str(), FALSE, FALSE, FALSE);
    CResourceProject* two = manager->OpenResourceFile(second.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, one);
    ASSERT_NE(nullptr, two);
    // The root items stand in the order the files were opened, with the full path as their text.
    EXPECT_EQ((std::vector<std::string>{first, second}), Texts(TVI_ROOT));
    EXPECT_EQ(ClassesOf({"CUSTOMER"}), Texts(one->GetTreeItem()));
    EXPECT_EQ(ClassesOf({"CUSTOMER", "ORDER"}), Texts(two->GetTreeItem()));
    int image = 0, selected = 0;
    tree.GetItemImage(two->GetTreeItem(), image, selected);
    // Opening the second file made it the current project, so the first one's item falls back to
    // the plain open image.
    EXPECT_EQ(CResourceProject::ImageCurrent, image);
    tree.GetItemImage(one->GetTreeItem(), image, selected);
    EXPECT_EQ(CResourceProject::ImageOpen, image);

    // Closing empties the project but does not unregister it: the object stays usable, and its
    // root item remains with no children and the closed image. The other project's items must not
    // change.
    one->Close();

    EXPECT_EQ((std::vector<std::string>{first, second}), Texts(TVI_ROOT));
    EXPECT_TRUE(Texts(one->GetTreeItem()).empty());
    EXPECT_EQ(ClassesOf({"CUSTOMER", "ORDER"}), Texts(two->GetTreeItem()));
    tree.GetItemImage(one->GetTreeItem(), image, selected);
    EXPECT_EQ(CResourceProject::ImageClosed, image);
    EXPECT_TRUE(one->GetClasses().empty());
    EXPECT_FALSE(one->IsOpen());
}

TEST_F(ProjectTreeTest, ExpandingAClosedProjectOpensItsFile) {
    const std::string path = WriteShopFile("shop.zvf");
    StartManager();
    // Registering only makes the project known; its file stays unopened until something asks for
    // it.
    CResourceProject* project = manager->RegisterProject(path.c_str(), nullptr, FALSE, FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    EXPECT_FALSE(project->IsOpen());
    // A closed project reports one child although it has no class items yet. Without that the tree
    // would have no reason to offer expansion, which is what loads the file.
    EXPECT_EQ(1, project->GetChildCount());

    project->Expand();

    EXPECT_TRUE(project->IsOpen());
    EXPECT_EQ(project, manager->GetCurrentProject());
    EXPECT_EQ(ClassesOf({"CUSTOMER"}), Texts(project->GetTreeItem()));
    // Expanding opens the project already registered and does not add a second one for the same
    // path.
    EXPECT_EQ(1, manager->GetProjectCount());
}

class SaveTest : public ProjectTest {};

// Widget 1's click runs the anchored actions X (a call of accept); widget 2's click refers to X.
std::string WriteAnchoredFile(zvtest::BuilderInstallation& installation, const std::string& name) {
    const std::string path = installation.File(name);
    zvtest::ResourceFixture file(0xEFFE, "shop");
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    zvtest::Widget holder = form.Add(zvkind::Button, {10, 10, 75, 23}, "Accept");
    zvtest::Widget referrer = form.Add(zvkind::Button, {10, 40, 75, 23}, "Again");
    holder.Event(Mouse, OnClick).Anchor("X").Call({zvtest::Procedure("CUSTOMER", "accept", "()V")});
    referrer.Event(Mouse, OnClick).Reference("X");
    file.SaveAs(path);
    return path;
}

// Goes from form 1 of CUSTOMER to its children, then to the widget, then to that widget's list of
// click actions. Positions count from 1, so 1 is the "Accept" button and 2 the "Again" button. No
// step checks for null, so the base must hold this form and widget.
stobject* ClickList(zvbase* base, int widget) {
    stobject* children = PropertyServer::GetProp(zvf_get_form(base, "CUSTOMER", 1), Children);
    return PropertyServer::GetProp3(zvf_item_by_position(children, widget), Actions, Mouse, OnClick);
}

// The referring list has two shapes. In memory it is collapsed to one child, the reference; in the
// file it has two, the reference and a copy of the call it stands for. SaveAs therefore has to
// expand the list, write it and collapse it again, for this project's base and not for the current
// one's.
TEST_F(SaveTest, AFileSavedWhileAnotherIsCurrentCarriesItsReferencedActions) {
    const std::string anchored = WriteAnchoredFile(installation, "anchored.zvf");
    const std::string other = WriteShopFile("other.zvf");
    StartManager();
    CResourceProject* project = manager->OpenResourceFile(anchored.c_str(), FALSE, FALSE, FALSE);
    CResourceProject* current = manager->OpenResourceFile(other.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    // The saved project must not be the current one here, or the test would pass even if the save
    // worked on the current file's anchors.
    ASSERT_EQ(current, manager->GetCurrentProject());
    EXPECT_EQ(1, zvf_get_children_count(ClickList(project->GetBase(), 2))) << "collapsed once opened";

    const std::string saved = installation.File("saved.zvf");
    EXPECT_EQ(1, project->SaveAs(saved.c_str(), FALSE));

    EXPECT_EQ(1, zvf_get_children_count(ClickList(project->GetBase(), 2))) << "collapsed after the save";
    EXPECT_EQ(saved, static_cast<LPCSTR>(project->GetPath()));
    // The anchors counted are the store's current file's: the other file, which has none.
    EXPECT_EQ(0, zvf_get_anchors_count(current->GetBase()));
    // Opened through the file library and not through the manager, which collapses references on
    // opening; so the list is seen as it was written.
    zvbase* reopened = zvf_open_base(saved.c_str());
    ASSERT_NE(nullptr, reopened);
    stobject* referrer = ClickList(reopened, 2);
    ASSERT_EQ(2, zvf_get_children_count(referrer)) << "the reference and the copy of its anchored call";
    EXPECT_EQ(Reference, zvf_get_item_sign(zvf_item_by_position(referrer, 1)));
    stobject* holder = ClickList(reopened, 1);
    // The call is the holder's last child, whatever the anchor puts before it. Its sign must match
    // that of the copy, the referrer's second child.
    const int call = zvf_get_item_sign(zvf_item_by_position(holder, zvf_get_children_count(holder)));
    EXPECT_EQ(call, zvf_get_item_sign(zvf_item_by_position(referrer, 2)));
    zvf_close_base(reopened);
}

TEST_F(SaveTest, AFailedSaveKeepsThePathAndTheCollapsedLists) {
    const std::string anchored = WriteAnchoredFile(installation, "anchored.zvf");
    StartManager();
    CResourceProject* project = manager->OpenResourceFile(anchored.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    // The folder does not exist, so the file cannot be created and the save has to throw.
    const std::string unreachable = installation.BaseDir() + "\\no such folder\\saved.zvf";

    EXPECT_ANY_THROW(project->SaveAs(unreachable.c_str(), FALSE));

    EXPECT_EQ(anchored, static_cast<LPCSTR>(project->GetPath()));
    EXPECT_EQ(1, zvf_get_children_count(ClickList(project->GetBase(), 2)));
    // A save to the old path still succeeds, so the failed one left the project in a usable state.
    EXPECT_EQ(1, project->SaveAs(anchored.c_str(), FALSE));
}

// Two projects cannot share a path. After the save only the saving project is left, it is found
// under the path it took over, and the user is told with a single note.
TEST_F(SaveTest, SavingOverAnotherKnownProjectRemovesThatProject) {
    const std::string first = WriteShopFile("first.zvf");
    const std::string second = WriteShopFile("second.zvf");
    StartManager();
    CResourceProject* one = manager->OpenResourceFile(first.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, manager->OpenResourceFile(second.c_str(), FALSE, FALSE, FALSE));
    // Drops boxes shown while opening, so the one counted below comes from the save.
    boxes.Clear();

    one->SaveAs(second.c_str(), FALSE);

    EXPECT_EQ(1, manager->GetProjectCount());
    EXPECT_EQ(one, manager->FindProject(second.c_str()));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Note", boxes.Boxes()[0].caption);
}

class ReportTest : public ProjectTest {
protected:
    // Text mode turns the file's line ends into \n on Windows, which is why the expected texts use
    // \n alone. A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& path) const {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Each form's part comes from the widget model; the file frames them and leaves the predefined
// widgets out.
TEST_F(ReportTest, TheProjectsReportFramesEveryFormAndAFormsReportOnlyThatForm) {
    const std::string file = WriteShopFile("shop.zvf", true);
    StartManager();
    CResourceProject* project = manager->OpenResourceFile(file.c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    CZVDefaultWidget* order = project->FindDisplayableClass("ORDER")->FindFormById(1);
    const std::string whole = installation.File("whole.txt");
    const std::string single = installation.File("single.txt");

    // A null form asks for the report on the whole project; a given form limits it to that one.
    ASSERT_TRUE(project->WriteReportFile(whole.c_str(), nullptr));
    ASSERT_TRUE(project->WriteReportFile(single.c_str(), order));

    const std::string report = Read(whole);
    const std::string header = "List of all features in \"" + file + "\" resource file.\n";
    EXPECT_EQ(0u, report.find(header)) << report;
    const std::size_t customer = report.find("\nForm: CUSTOMER 1\n");
    const std::size_t orderPart = report.find("\nForm: ORDER 1\n");
    EXPECT_NE(std::string::npos, customer);
    EXPECT_NE(std::string::npos, orderPart);
    EXPECT_EQ(std::string::npos, report.find("Form: ?")) << "predefined widgets write nothing";
    const std::string end = "\nEnd of report.\n";
    // The closing line must be the very last text: its last occurrence starts exactly its own
    // length before the end.
    EXPECT_EQ(report.size() - end.size(), report.rfind(end));
    const std::string orderReport = Read(single);
    // A single form's report has no header line; it starts straight with the form's part, though
    // it ends with the same closing line.
    EXPECT_EQ(0u, orderReport.find("\nForm: ORDER 1\n")) << orderReport;
    EXPECT_EQ(std::string::npos, orderReport.find("CUSTOMER"));
    EXPECT_EQ(orderReport.size() - end.size(), orderReport.rfind(end));
}

// A folder of that name stands where the file should go.
TEST_F(ReportTest, AReportThatCannotBeWrittenSaysSo) {
    StartManager();
    CResourceProject* project =
        manager->OpenResourceFile(WriteShopFile("shop.zvf").c_str(), FALSE, FALSE, FALSE);
    ASSERT_NE(nullptr, project);
    EXPECT_FALSE(project->WriteReportFile(installation.BaseDir().c_str(), nullptr));
}

} // namespace
