// The property pages' drop controls: the drop edit's typed literals and dropped features, the
// splitter cell edit, the tabs list inside and outside a tabs page, and the insert dialogs'
// up-down steps.
#include "SurfaceProject.h"

#include "CDropEdit.h"
#include "CDragData.h"
#include "CSplitterDropEdit.h"
#include "CTabsList.h"
#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "SplitterInsertRowDialog.h"
#include "SplitterInsertRowDialogIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

using namespace zvid;

namespace {

// A title bound under 44 / 45 / 211, as the pages bind their edits.
constexpr int kTitlePath[] = {Properties, Window, Title, 0};

// A plain window that hosts the controls; it is a framework window, so a control finds it.
class HostWindow : public CWnd {
public:
    // The window is visible because controls created in it with WS_VISIBLE show only while their
    // parent does.
    HostWindow() {
        CreateEx(WS_EX_TOOLWINDOW, "Static", "", WS_POPUP | WS_VISIBLE, 40, 40, 300, 200, nullptr, nullptr);
    }
    ~HostWindow() override { DestroyWindow(); }
};

// Plays the page a tabs list talks to and keeps what the list asks for: the dropped forms in order
// and the number of removals. While tabs is null no list counts as the page's own, so a test has
// to set it before it expects a drop to be accepted.
class FakeTabsPage : public HostWindow, public CTabsListHost {
public:
    bool IsTabsList(const CTabsList* list) const override { return list == tabs; }
    void AddDroppedForm(CFormDragData* payload) override { added.push_back(payload->GetForm()); }
    void RemoveTab() override { ++removed; }

    const CTabsList* tabs = nullptr;
    std::vector<CZVDefaultWidget*> added;
    int removed = 0;
};

// Plays the page of the splitter cell edit. The test sets the current row and column, the selected
// tree item, the cells' node and the edited form; the edit reads them through the
// CSplitterCellHost methods.
class FakeSplitterPage : public HostWindow, public CSplitterCellHost {
public:
    int GetCurrentRow() const override { return row; }
    int GetCurrentColumn() const override { return column; }
    HTREEITEM GetSelectedCell() const override { return selected; }
    CTreeCtrl* GetCellsTree() override { return &tree; }
    stobject* FindSplitterCell(int r, int c) override {
        // Walks the children of the cells' node until the position becomes 0.
        for (int pos = zvf_get_first_prop_position(cells); pos;
             pos = zvf_get_next_prop_position(cells, pos)) {
            stobject* cell = zvf_item_by_position(cells, pos);
            // The default -1 keeps a child without a row or column from matching a real cell,
            // whose numbers start at 0.
            if (PropertyServer::GetPropIntDef(PropertyServer::GetProp(cell, CellRow), -1) == r &&
                PropertyServer::GetPropIntDef(PropertyServer::GetProp(cell, CellColumn), -1) == c)
                return cell;
        }
        return nullptr;
    }
    CZVDefaultWidget* GetEditedForm() const override { return edited; }

    int row = 0, column = 0;
    HTREEITEM selected = nullptr;
    CTreeCtrl tree;
    stobject* cells = nullptr;
    CZVDefaultWidget* edited = nullptr;
};

std::string TextOf(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return static_cast<const char*>(text);
}

class DropControlsTest : public SurfaceProjectTest {
protected:
    void SetUp() override {
        // The base class prepares what OpenOrderForm and the message box checks rely on, so it
        // goes first.
        SurfaceProjectTest::SetUp();
        order = OpenOrderForm("controls.zvf", [](zvtest::Widget form) {
            form.Add(zvkind::EditStr, {10, 10, 100, 24}, "Name");
        });
        ASSERT_NE(nullptr, order);
        CDisplayableClass* customerClass = order->GetProject()->FindDisplayableClass("CUSTOMER");
        ASSERT_NE(nullptr, customerClass);
        customer = customerClass->FindFormById(1);
        ASSERT_NE(nullptr, customer);
        // The tests bind their edits to this node, that of the form's first child.
        widget = order->GetChildren()[0]->GetNode();
    }
    // A drop edit in the host window bound to the widget's title.
    void MakeEdit(int tag) {
        // The edit becomes a child of the host, so it needs the host's window to exist already;
        // the fixture's member order sees to that.
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 25), &host, 1001));
        edit.Bind(1, tag, kTitlePath);
        // Binding names the tag and the path, and the node says where that path starts; the edit
        // needs both before it can store or accept a value.
        edit.SetNode(widget);
    }
    // Imitates the user: text set by the program does not count as an edit, so the modify flag is
    // raised by hand before the change is reported.
    void Type(const char* text) {
        edit.SetWindowText(text);
        edit.SetModify(TRUE);
        edit.OnChange();
    }
    // Only reads, so a null result means that no value is stored under the title.
    stobject* TitleCallback() {
        return PropertyServer::GetProp4(widget, Properties, Window, Title, Callback);
    }

    CZVDefaultWidget* order = nullptr;
    CZVDefaultWidget* customer = nullptr;
    stobject* widget = nullptr;
    // Declared before the edit, so the edit is destroyed first and its parent window still exists
    // then.
    HostWindow host;
    CDropEdit edit;
};

// Each case starts from a stored "1", then types its own text. A refused text must therefore also
// remove the old value, not merely fail to store a new one.
TEST_F(DropControlsTest, ATypedLiteralIsStoredWhenItsTagCanHoldItAndRefusedWithABoxWhenNot) {
    struct Case {
        const char* what;
        int tag;
        const char* text;
        // When false, the kind of refusal follows from the text: a nonempty one brings one box, an
        // empty one brings none.
        bool stored; // else refused with the box, or removed for an empty text
        const char* shown;
    };
    const Case cases[] = {
        {"an integer", IntegerTag, "12", true, "12"},
        {"a negative integer", IntegerTag, "-7", true, "-7"},
        {"a hexadecimal integer", IntegerTag, "0x1F", true, "31"},
        {"letters for an integer", IntegerTag, "twelve", false, nullptr},
        {"digits and letters for an integer", IntegerTag, "12abc", false, nullptr},
        {"an integer beyond 32 bits", IntegerTag, "99999999999", false, nullptr},
        {"a string", StringTag, "Order total", true, "Order total"},
        {"an empty text removes the value", StringTag, "", false, nullptr},
    };
    MakeEdit(IntegerTag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes the expected tag on the same edit; the node set by MakeEdit stays in force.
        edit.Bind(1, c.tag, kTitlePath);
        Type("1");
        // Forgets the boxes of the preparing entry, so that the count below belongs to the case's
        // own text.
        boxes.Clear();

        Type(c.text);

        stobject* callback = TitleCallback();
        if (!c.stored) {
            EXPECT_EQ(nullptr, callback) << "no value is left";
            EXPECT_EQ(*c.text ? 1u : 0u, boxes.Boxes().size());
            if (!boxes.Boxes().empty()) {
                EXPECT_EQ("Incompatible type or incorrect manifest constant value", boxes.Boxes()[0].text);
                EXPECT_EQ("Invalid input", boxes.Boxes()[0].caption);
            }
            continue;
        }
        ASSERT_NE(nullptr, callback);
        // 'L' marks the callback as a literal, as opposed to a dropped feature.
        EXPECT_EQ('L', zvf_get_prop_char(PropertyServer::GetProp(callback, FeatureKind)));
        stobject* value = PropertyServer::GetProp(callback, Value);
        ASSERT_NE(nullptr, value);
        EXPECT_EQ(c.tag, zvf_get_item_tag(value));
        // The stored text is the normalised number, so "0x1F" comes back as "31".
        EXPECT_STREQ(c.shown, zvf_get_simple_item_value(value));
        EXPECT_TRUE(boxes.Boxes().empty());
        // Setting the node again makes the edit read the store, so the next check does not merely
        // see the typed text.
        edit.SetNode(widget);
        EXPECT_EQ(c.shown, TextOf(edit)) << "shown again from the stored value";
    }
}

TEST_F(DropControlsTest, ShowingAWidgetMakesNothingAndTextSetByTheProgramStoresNothing) {
    // A bare child node without Properties, so that anything the edit creates while showing it can
    // be noticed.
    stobject* fresh =
        zvf_add_property(PropertyServer::GetProp(order->GetNode(), Children), SortedTag, 5, nullptr);
    MakeEdit(IntegerTag);
    edit.SetNode(fresh);
    EXPECT_EQ(nullptr, PropertyServer::GetProp(fresh, Properties));
    EXPECT_EQ("", TextOf(edit));
    edit.SetTextSilently("5");
    // The 0 tells that the change was ignored; the lookup below confirms that no path was made for
    // it.
    EXPECT_EQ(0, edit.OnChange());
    EXPECT_EQ(nullptr, PropertyServer::GetProp4(fresh, Properties, Window, Title, Callback));
}

// Starts with a literal in place, so the drop has to turn the callback from a literal into a
// feature path. CanAccept is asked first for the payloads that must be turned away: a procedure, a
// logical instruction and anything at all while the edit is disabled.
TEST_F(DropControlsTest, ADroppedAttributeReplacesTheLiteralAndAProcedureIsRefused) {
    MakeEdit(StringTag);
    Type("Literal title");
    std::unique_ptr<CJavaField> total = Feature<CJavaField>(order, "order_total");
    std::unique_ptr<CJavaMethod> saveAll = Feature<CJavaMethod>(order, "save_all");
    CAttributeDragData attribute(total.get(), 0);
    CAttributeDragData procedure(saveAll.get(), 0);
    CLogicalInstructionDragData instruction(CLogicalInstructionDragData::Comment);

    EXPECT_TRUE(edit.CanAccept(&attribute));
    EXPECT_FALSE(edit.CanAccept(&procedure));
    EXPECT_FALSE(edit.CanAccept(&instruction));
    edit.EnableWindow(FALSE);
    EXPECT_FALSE(edit.CanAccept(&attribute)) << "a disabled edit";
    edit.EnableWindow(TRUE);

    EXPECT_EQ(1, edit.Drop(5, 5, &attribute));

    stobject* callback = TitleCallback();
    ASSERT_NE(nullptr, callback);
    // The default 0 lets a callback without any FeatureKind pass too; only a remaining literal
    // mark fails.
    EXPECT_NE('L', PropertyServer::GetPropCharDef(PropertyServer::GetProp(callback, FeatureKind), 0));
    EXPECT_STREQ("order_total", GetFeaturePath(callback).get());
    EXPECT_EQ("order_total", TextOf(edit));
    // The drop has already stored its value, so the text it shows must not look like a pending
    // edit.
    EXPECT_FALSE(edit.GetModify());
    edit.Bind(1, StringTag, kTitlePath);
    EXPECT_TRUE(edit.CanAccept(&attribute));
    // Bound like the other edit but never given a node, so there is nowhere to store a drop.
    CDropEdit unbound;
    unbound.Bind(1, StringTag, kTitlePath);
    EXPECT_FALSE(unbound.CanAccept(&attribute)) << "no node yet";
}

// Follows one cell through its life: a form dropped on itself, a drop, a second drop on the same
// cell, and the Delete key. After each change the stored node, the edit's text and the tree item's
// label have to agree.
TEST_F(DropControlsTest, AFormDroppedOnTheSplitterEditBecomesTheCurrentCellsContent) {
    FakeSplitterPage page;
    ASSERT_TRUE(page.tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 40, 200, 150), &page, 1002));
    // The label starts with the cell's row and column alone; the edit later adds the content's
    // name behind it.
    page.selected = page.tree.InsertItem("[1, 2]");
    page.row = 1;
    page.column = 2;
    page.edited = order;
    // The cells' node is made here if missing, since the edit is handed an existing one.
    page.cells = PropertyServer::GetOrAddProp(widget, Children, OrderedTag);
    CSplitterDropEdit cellEdit;
    ASSERT_TRUE(cellEdit.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(5, 5, 200, 25), &page, 1250));
    cellEdit.SetPage(&page);
    cellEdit.SetCellNode(page.cells);
    std::unique_ptr<CJavaField> buyer = Feature<CJavaField>(order, "buyer");
    std::unique_ptr<CJavaMethod> saveAll = Feature<CJavaMethod>(order, "save_all");
    CFormDragData shown(buyer.get(), customer, 0);
    // Its form is the one the page reports as edited, which makes it a drop into itself.
    CFormDragData itself(buyer.get(), order, 0);
    CFormDragData procedure(saveAll.get(), customer, 0);
    ASSERT_TRUE(cellEdit.CanAccept(&shown));
    EXPECT_FALSE(cellEdit.CanAccept(&procedure));

    // The drop still answers 1 although nothing is stored, so only the child count shows the
    // refusal.
    EXPECT_EQ(1, cellEdit.Drop(0, 0, &itself));
    EXPECT_EQ(0, zvf_get_children_count(page.cells)) << "a form is not put into itself";

    for (int drop = 0; drop < 2; ++drop)
        EXPECT_EQ(1, cellEdit.Drop(0, 0, &shown));

    ASSERT_EQ(1, zvf_get_children_count(page.cells)) << "the second drop replaces the cell";
    stobject* cell = page.FindSplitterCell(1, 2);
    ASSERT_NE(nullptr, cell);
    stobject* panel = PropertyServer::GetProp(cell, zvkind::WidgetsPanel);
    ASSERT_NE(nullptr, panel);
    // The same number by which SetUp found the customer form, and the one shown in brackets after
    // the class name.
    EXPECT_EQ(1, PropertyServer::GetPropInt(PropertyServer::GetProp(panel, FormGroup)));
    EXPECT_STREQ("buyer", GetFeaturePath(PropertyServer::GetProp(panel, Callback)).get());
    const std::string className =
        PropertyServer::GetPropStr(PropertyServer::GetProp2(panel, Callback, ClassName));
    EXPECT_EQ(className + " (1)", TextOf(cellEdit));
    EXPECT_EQ("[1, 2] " + className + " (1)", std::string(page.tree.GetItemText(page.selected)));

    // Delete takes the whole cell node away and cuts the label back to "[1, 2]".
    cellEdit.SendMessage(WM_KEYDOWN, VK_DELETE, 0);

    EXPECT_EQ(0, zvf_get_children_count(page.cells));
    EXPECT_EQ("", TextOf(cellEdit));
    EXPECT_EQ("[1, 2]", std::string(page.tree.GetItemText(page.selected)));
}

// Three lists get the same payload: the page's own, another on the same page, and one whose parent
// is no tabs page. Only the first may accept it, so both the parent's type and the page's answer
// count.
TEST_F(DropControlsTest, OnlyATabsPagesOwnListTakesForms) {
    FakeTabsPage page;
    CTabsList tabs;
    CTabsList other;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(0, 0, 140, 100), &page, 1000));
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(150, 0, 290, 100), &page, 1001));
    CTabsList outside;
    ASSERT_TRUE(outside.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 1003));
    // Set after both lists exist; from here on the page answers for this list only.
    page.tabs = &tabs;
    std::unique_ptr<CJavaField> buyer = Feature<CJavaField>(order, "buyer");
    std::unique_ptr<CJavaMethod> saveAll = Feature<CJavaMethod>(order, "save_all");
    std::unique_ptr<CJavaMethod> refund = Feature<CJavaMethod>(order, "refund");
    CFormDragData shown(buyer.get(), customer, 0);

    EXPECT_TRUE(tabs.CanAccept(&shown));
    EXPECT_FALSE(other.CanAccept(&shown)) << "the page's other list";
    EXPECT_FALSE(outside.CanAccept(&shown)) << "no tabs page";
    CFormDragData procedure(saveAll.get(), customer, 0);
    EXPECT_FALSE(tabs.CanAccept(&procedure));

    EXPECT_EQ(1, tabs.Drop(0, 0, &shown));
    // This method's payload gets as far as Drop, which then answers 0 and shows a box; the count
    // of added forms stays at 1.
    CFormDragData unresolved(refund.get(), customer, 0);
    EXPECT_EQ(0, tabs.Drop(0, 0, &unresolved));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Zorvel cannot recognize method's argument type.\n", boxes.Boxes()[0].text);
    ASSERT_EQ(1u, page.added.size());
    EXPECT_EQ(customer, page.added[0]);

    tabs.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    // The same key on the other list must not reach the page, so removed ends at 1 and not 2.
    other.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(1, page.removed);
}

// Runs both dialogs over the range 0 to 3. A row adds the delta, 2 + 1 = 3, and a column subtracts
// it, 2 - 1 = 1; the result is then held within the range, so a typed 9 stepped up ends at 3.
TEST_F(DropControlsTest, TheInsertDialogsStepTheirPositionsWithinTheLimits) {
    struct Case {
        const char* what;
        bool column;
        const char* shown;
        // The change the up-down proposes, before the dialog turns or bounds it.
        int delta;
        int expected;
    };
    // A column's up-down counts the other way.
    const Case cases[] = {
        {"row up", false, "2", 1, 3},
        {"row past the upper limit", false, "3", 1, 3},
        {"row below zero", false, "0", -1, 0},
        {"column", true, "2", 1, 1},
        {"column the other way", true, "2", -1, 3},
        {"a typed value beyond is bounded", false, "9", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplitterInsertRowDialog row(&host);
        SplitterInsertColumnDialog column(&host);
        // The column dialog is used through its base class, so one body serves both kinds.
        SplitterInsertRowDialog& dialog = c.column ? column : row;
        dialog.SetRange(0, 3);
        ASSERT_TRUE(dialog.Create(c.column ? IDD_SPLITTER_INSERT_COLUMN : IDD_SPLITTER_INSERT_ROW, &host));
        const int edit = c.column ? IDC_COLUMN_POSITION : IDC_ROW_POSITION;
        const int spin = c.column ? IDC_COLUMN_SPIN : IDC_ROW_SPIN;
        dialog.SetDlgItemText(edit, c.shown);
        // The notification a click on the arrows would send to the dialog, built by hand so that
        // the delta is exact.
        NMUPDOWN step{};
        step.hdr.hwndFrom = ::GetDlgItem(dialog.GetSafeHwnd(), spin);
        step.hdr.idFrom = static_cast<UINT_PTR>(spin);
        step.hdr.code = UDN_DELTAPOS;
        step.iDelta = c.delta;

        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));

        // A step has to change the kept position and the field together.
        EXPECT_EQ(c.expected, dialog.GetPosition());
        EXPECT_EQ(c.expected, static_cast<int>(dialog.GetDlgItemInt(edit)));
        // 7 lies beyond the upper limit 3 and is kept all the same: the limits apply to steps, not
        // to reading the field.
        dialog.SetDlgItemText(edit, "7");
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(7, dialog.GetPosition()) << "a typed value is taken as typed";
        // A dialog made with Create has no loop that ends it, so its window is closed before the
        // next case.
        dialog.DestroyWindow();
    }
}

} // namespace
