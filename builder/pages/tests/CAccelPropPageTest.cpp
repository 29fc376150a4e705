// The Accel page over a form: keys added from the hot-key control become entries of the form's
// Accelerators with their flags, key and action list; each list line stands for its own entry,
// whatever its text.
#include "SheetFixture.h"

#include "CAccelPropPage.h"
#include "FormFixture.h"
#include "ListPagesIds.h"
#include "PropertiesBuffer.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvid;
using P = PropertyServer;

namespace {

// Checks how accelerators are named and how the page keeps its list, the form's entry tree and the
// action tree in step. The fixture opens the page over the form alone, and its helpers then act as
// a user would, through messages to the hot-key control, the Add button and the list box. Results
// are read back from the list's lines, from the entries under the form's Accelerators and from the
// node the action tree shows. Entries keep the order they were added in while the lines are
// sorted, so a line's index does not give its entry's position.
constexpr int kAccelPage = 31;

// The flags are the Windows accelerator bits: 0x04 is Shift, 0x08 Ctrl and 0x10 Alt, on top of
// 0x03, which has no text of its own. So 0x1B is 0x03 + 0x08 + 0x10 and reads "Ctrl + Alt". The
// names come in the fixed order Ctrl, Shift, Alt, whatever the order of the bits. Function keys
// count up from F1 at 112, which makes 135 F24.
TEST(AccelText, NamesTheModifiersAndTheKey) {
    const struct {
        int flags;
        int key;
        const char* text;
    } cases[] = {
        {0x1B, VK_F5, "Ctrl + Alt + F5"},
        {0x0F, VK_F2, "Ctrl + Shift + F2"},
        {0x13, 'X', "Alt + X"},
        {0x17, VK_DELETE, "Shift + Alt + DELETE"},
        {0x1F, '7', "Ctrl + Shift + Alt + 7"},
        {0x03, 'A', "A"},
        {0x03, 135, "F24"},
        {0x03, VK_NUMPAD0, "NUMPAD0"},
        {0x03, VK_DIVIDE, "DIVIDE"},
        // Keys without a name are told by their code, not listed as blanks.
        {0x03, VK_ESCAPE, "Key 27"},
        {0x07, VK_ESCAPE, "Shift + Key 27"},
        {0x0B, VK_OEM_1, "Ctrl + Key 186"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, CAccelPropPage::AccelText(c.flags, c.key));
    }
}

class AccelPageTest : public pagestest::SheetTest {
protected:
    void SetUp() override {
        // An empty selection stands for the form itself, which is what brings up the Accel page.
        Select({});
        Activate(kAccelPage);
        page = static_cast<CAccelPropPage*>(Sheet().PageAt(kAccelPage));
        // The cast above is unchecked, so the test stops here if the sheet did not open this page.
        ASSERT_EQ(page, Sheet().GetActivePage());
    }
    // HKM_SETHOTKEY takes the key in the low byte and the HOTKEYF_ modifiers in the high byte. The
    // control is filled by message and the Add button clicked the same way, so no keyboard focus
    // is needed.
    void Press(WORD key, WORD modifiers) {
        ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_ACCEL_HOTKEY, HKM_SETHOTKEY, MAKEWORD(key, modifiers),
                              0);
        ::SendDlgItemMessageA(page->GetSafeHwnd(), IDC_ACCEL_ADD, BM_CLICK, 0, 0);
        Pump();
    }
    stobject* Accelerators() { return P::GetProp(form.FormItem().Item(), zvid::Accelerators); }
    // A form without accelerators has no Accelerators node at all, so a missing node counts as
    // zero entries.
    int EntryCount() { return Accelerators() ? zvf_get_children_count(Accelerators()) : 0; }
    // Positions start at 1. There is no check for a missing Accelerators node here, so call it
    // once an entry is known to exist.
    stobject* EntryAt(int position) { return zvf_item_by_position(Accelerators(), position); }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < page->AccelList().GetCount(); ++i) {
            CString text;
            page->AccelList().GetText(i, text);
            lines.push_back(static_cast<const char*>(text));
        }
        return lines;
    }
    std::string SelectedLine() {
        const int line = page->AccelList().GetCurSel();
        if (line < 0)
            return "(none)";
        CString text;
        page->AccelList().GetText(line, text);
        return static_cast<const char*>(text);
    }
    // The assertion leaves this helper and not the calling test, which goes on with the old
    // selection when the text is not found.
    void SelectLine(const char* text) {
        const int line = page->AccelList().FindStringExact(-1, text);
        ASSERT_GE(line, 0) << text;
        page->AccelList().SetCurSel(line);
        // SetCurSel sends no LBN_SELCHANGE, so the notification that a click would cause is sent
        // by hand; without it the page would not learn of the new selection.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCEL_LIST, LBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(page->AccelList().GetSafeHwnd()));
        Pump();
    }
    void PressDelete() {
        page->AccelList().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
        Pump();
    }

    CAccelPropPage* page = nullptr;
};

TEST_F(AccelPageTest, AKeyPressedInTheHotKeyControlBecomesAnEntryOfTheForm) {
    Press(VK_F5, HOTKEYF_CONTROL | HOTKEYF_ALT);
    ASSERT_EQ(1, EntryCount());
    stobject* entry = EntryAt(1);
    EXPECT_EQ(Entry, zvf_get_item_sign(entry));
    // The control's modifier bits differ from the stored ones: HOTKEYF_CONTROL | HOTKEYF_ALT is 6,
    // while the entry holds 0x08 + 0x10 + 0x03.
    EXPECT_EQ(0x1B, P::GetPropInt(P::GetProp(entry, AccelFlags)));
    EXPECT_EQ(116, P::GetPropInt(P::GetProp(entry, AccelKey)));
    EXPECT_NE(nullptr, P::GetProp(entry, CommandId));
    stobject* actions = P::GetProp(entry, Actions);
    ASSERT_NE(nullptr, actions);
    EXPECT_EQ(0, zvf_get_children_count(actions));
    EXPECT_EQ(std::vector<std::string>{"Ctrl + Alt + F5"}, Lines());
    EXPECT_EQ("Ctrl + Alt + F5", SelectedLine());
    EXPECT_EQ(actions, page->ActionTree().GetNode()) << "the new key's program is shown";
    EXPECT_TRUE(page->ActionTree().IsWindowEnabled());
    EXPECT_TRUE(document.IsModified());

    Press(VK_F2, HOTKEYF_SHIFT);
    EXPECT_EQ(0x07, P::GetPropInt(P::GetProp(EntryAt(2), AccelFlags)));
    EXPECT_EQ("Shift + F2", SelectedLine());
}

TEST_F(AccelPageTest, AKeyAddedTwiceStaysOneEntryAndIsSelectedAgain) {
    Press('A', HOTKEYF_CONTROL);
    Press('B', 0);
    // The repeated key also moves the selection back, from B to the line that already stands for
    // Ctrl + A.
    Press('A', HOTKEYF_CONTROL);
    EXPECT_EQ(2, EntryCount());
    EXPECT_EQ((std::vector<std::string>{"B", "Ctrl + A"}), Lines()) << "sorted";
    EXPECT_EQ("Ctrl + A", SelectedLine());
    Press(0, HOTKEYF_CONTROL);
    EXPECT_EQ(2, EntryCount()) << "no key pressed adds nothing";
}

TEST_F(AccelPageTest, EachLineStandsForItsOwnEntryWhateverItsText) {
    Press(VK_ESCAPE, 0);
    Press(VK_OEM_1, HOTKEYF_CONTROL);
    Press(VK_F1, 0);
    ASSERT_EQ(3, EntryCount());
    // The entries are taken in the order of the presses, before any line is selected, so they can
    // be compared by node afterwards.
    stobject* escape = EntryAt(1);
    stobject* semicolon = EntryAt(2);
    SelectLine("Key 27");
    EXPECT_EQ(P::GetProp(escape, Actions), page->ActionTree().GetNode());
    SelectLine("Ctrl + Key 186");
    EXPECT_EQ(P::GetProp(semicolon, Actions), page->ActionTree().GetNode());

    SelectLine("Key 27");
    PressDelete();
    ASSERT_EQ(2, EntryCount());
    EXPECT_EQ(semicolon, EntryAt(1)) << "the Escape entry went, not its neighbour";
    EXPECT_EQ(VK_F1, P::GetPropInt(P::GetProp(EntryAt(2), AccelKey)));
    EXPECT_EQ((std::vector<std::string>{"Ctrl + Key 186", "F1"}), Lines());
}

TEST_F(AccelPageTest, StoredAcceleratorsAreListedAndDeletingTheLastEmptiesTheTree) {
    // The entry is built straight in the form's tree, as a loaded file would have it, so the page
    // knows nothing of it until LoadProperties runs.
    stobject* list = P::GetOrAddProp(form.FormItem().Item(), zvid::Accelerators, OrderedTag);
    stobject* entry = zvf_add_property(list, OrderedTag, Entry, nullptr);
    zvf_set_prop_int(zvf_add_property(entry, IntegerTag, AccelFlags, nullptr), 0x0B);
    zvf_set_prop_int(zvf_add_property(entry, IntegerTag, AccelKey, nullptr), 'S');
    zvtest::ActionList(zvf_add_property(entry, OrderedTag, Actions, nullptr))
        .Call({zvtest::Procedure("CUSTOMER", "save", "")});
    page->LoadProperties();
    EXPECT_EQ(std::vector<std::string>{"Ctrl + S"}, Lines());
    EXPECT_EQ("Ctrl + S", SelectedLine());
    EXPECT_FALSE(page->ActionTree().IsEmpty()) << "the stored call is shown";

    PressDelete();
    EXPECT_EQ(0, EntryCount());
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(page->ActionTree().IsEmpty());
    EXPECT_FALSE(page->ActionTree().IsWindowEnabled());
    PressDelete();
    EXPECT_EQ(0, EntryCount()) << "nothing selected, nothing deleted";
}

TEST_F(AccelPageTest, PasteTakesOnlyAProcedureCallIntoTheShownAccelerator) {
    stobject* call = zvtest::NewChain({zvtest::Procedure("CUSTOMER", "close", "")});
    // The same chain is copied under two kinds, 'B' and then 'P', so the kind alone decides
    // whether the paste is taken.
    PropertiesBuffer::Copy('B', call);
    Press('Q', HOTKEYF_CONTROL);
    stobject* actions = P::GetProp(EntryAt(1), Actions);
    page->OnPasteAction();
    EXPECT_EQ(0, zvf_get_children_count(actions)) << "a condition is no action";
    PropertiesBuffer::Copy('P', call);
    page->OnPasteAction();
    EXPECT_EQ(1, zvf_get_children_count(actions));
    EXPECT_EQ(actions, page->ActionTree().GetNode()) << "the same accelerator stays shown";
    EXPECT_FALSE(page->ActionTree().IsEmpty());
    // The chain was made by this test outside the form's tree, so the test deletes it, after the
    // last paste.
    zvf_delete_property(call);
}

} // namespace
