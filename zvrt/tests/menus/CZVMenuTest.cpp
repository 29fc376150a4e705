/*
 * Builds menus from property trees and checks the resulting Windows menus, the commands behind
 * their leaves and the states they show. CZVMenu walks the tree once at construction, evaluating
 * captions and numbering leaves from 5000; RunCommand leads from such a number back to the entry's
 * action, and RefreshStates evaluates the enabled and checked lists against the program's current
 * data. The tests read the outcome through the menu handle, the editor's save counter, the form's
 * events and the message boxes. Placeholders stay in the tree but not in the menu, so tree
 * positions and menu positions can differ.
 */
#include "CZVMenu.h"

#include "BoxTexts.h"
#include "CZVMenuTestForm.h"
#include "MessageBoxHook.h"

#include <string>
#include <vector>

using zvtest::MessageBoxHook;

namespace {

// A text is cut at 63 characters, and an item without text gives an empty string because the
// buffer starts empty.
std::string ItemText(HMENU menu, UINT position) {
    char text[64] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// File (Open, a placeholder, Exit) and Help (About): Exit quits the editor, the others save.
struct FileAndHelp {
    FileAndHelp() : menu(zvf_create_property(zvid::OrderedTag, zvid::Menu, nullptr)) {
        stobject* file = zvtest::AddMenuEntry(menu.get(), "&File", MF_POPUP);
        zvtest::MenuEntryActions(zvtest::AddMenuEntry(file, "&Open")).Call(EditorCall("save"));
        // The placeholder sits between two leaves on purpose: code that counted it would give Exit
        // position 2 or command 5002.
        zvtest::AddMenuEntry(file, "", 0x10000000);
        zvtest::MenuEntryActions(zvtest::AddMenuEntry(file, "E&xit")).Call(EditorCall("quit"));
        stobject* help = zvtest::AddMenuEntry(menu.get(), "&Help", MF_POPUP);
        zvtest::MenuEntryActions(zvtest::AddMenuEntry(help, "&About")).Call(EditorCall("save"));
    }
    OwnedItem menu;
};

} // namespace

TEST(CZVMenu, LeavesTakeCommandsFrom5000DepthFirstAndPlaceholdersAreNotShown) {
    EditorProgram program;
    TestForm form(program);
    FileAndHelp items;
    CZVMenu menu(items.menu.get(), form);

    HMENU bar = menu.Handle();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(2, GetMenuItemCount(bar));
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(2, GetMenuItemCount(file));
    EXPECT_EQ("&Open", ItemText(file, 0));
    // Popups use up no number: Open is 5000, Exit 5001, and the count runs on into Help, where
    // About is 5002.
    EXPECT_EQ(5000u, GetMenuItemID(file, 0));
    EXPECT_EQ("E&xit", ItemText(file, 1));
    EXPECT_EQ(5001u, GetMenuItemID(file, 1));
    EXPECT_EQ(5002u, GetMenuItemID(GetSubMenu(bar, 1), 0));
    // This bar has no "&Window" entry, and the position is then 0.
    EXPECT_EQ(0, menu.WindowMenuPosition());
}

TEST(CZVMenu, AChosenEntryRunsItsActionOnTheActivatedFormAndUpdatesIt) {
    EditorProgram program;
    TestForm form(program);
    FileAndHelp items;
    CZVMenu menu(items.menu.get(), form);

    EXPECT_EQ(1, menu.RunCommand(5001));
    EXPECT_EQ(-1, program.Saves()) << "the second leaf is Exit";
    EXPECT_EQ((std::vector<std::string>{"activate", "update"}), form.Events());
    // About saves once, which takes the counter from the -1 set by Exit to 0.
    EXPECT_EQ(1, menu.RunCommand(5002));
    EXPECT_EQ(0, program.Saves());

    MessageBoxHook hook;
    BoxTexts texts;
    // 4999 and 6001 are refused silently. 5003 counts as a menu command but has no leaf, as the
    // last one is 5002, so it is refused with a box.
    EXPECT_EQ(0, menu.RunCommand(4999));
    EXPECT_EQ(0, menu.RunCommand(6001));
    EXPECT_TRUE(texts.Texts().empty()) << "not menu commands";
    // The answer has to be set before the command runs, since the box appears inside RunCommand.
    hook.Answer(IDNO);
    EXPECT_EQ(0, menu.RunCommand(5003));
    ASSERT_EQ(1u, texts.Texts().size());
    EXPECT_EQ(0u, texts.Texts()[0].find("Menu item position not found")) << texts.Texts()[0];
    // Still the two events from each of the two successful runs; a refused command does not touch
    // the form.
    EXPECT_EQ(4u, form.Events().size());
}

TEST(CZVMenu, EnabledAndCheckedStatesFollowTheProgramOnEveryRefresh) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Menu, nullptr));
    stobject* file = zvtest::AddMenuEntry(items.get(), "&File", MF_POPUP);
    // A leading placeholder shifts the tree against the popup: Save is the second child but has
    // position 0. A refresh that used tree positions would set the wrong item.
    zvtest::AddMenuEntry(file, "", 0x10000000);
    stobject* save = zvtest::AddMenuEntry(file, "&Save");
    zvf_add_property(save, zvid::OrderedTag, zvid::IsEnabled, nullptr);
    stobject* close = zvtest::AddMenuEntry(file, "&Close");
    // Both lists read the editor's document, so one reference drives both states: null greys and
    // unchecks Close, an object enables and checks it.
    for (int list : {zvid::IsEnabled, zvid::IsChecked})
        zvtest::WriteChain(zvf_add_property(close, zvid::OrderedTag, list, nullptr),
                           {zvtest::Attribute("EDITOR", "document", "LDOCUMENT;")});
    CZVMenu menu(items.get(), form);
    HMENU popup = GetSubMenu(menu.Handle(), 0);

    menu.RefreshStates();
    EXPECT_EQ(0u, GetMenuState(popup, 0, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED))
        << "an empty list enables";
    // Text and command are read again after the refresh, because changing a state must leave them
    // as they were.
    EXPECT_EQ("&Save", ItemText(popup, 0));
    EXPECT_EQ(5000u, GetMenuItemID(popup, 0));
    EXPECT_EQ(UINT(MF_GRAYED), GetMenuState(popup, 1, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED))
        << "a null reference greys";
    EXPECT_EQ("&Close", ItemText(popup, 1));

    program.OpenDocument();
    // Opening a document does not alter the menu by itself; the states are evaluated again just
    // here, on the same popup.
    menu.RefreshStates();
    EXPECT_EQ(UINT(MF_CHECKED), GetMenuState(popup, 1, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(5001u, GetMenuItemID(popup, 1));
}

TEST(CZVMenu, AFailedCaptionIsReportedAsTheMenusAndShowsEmpty) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Menu, nullptr));
    stobject* entry = zvtest::AddMenuEntry(items.get(), "unused");
    // The caption comes from a function that raises an exception in the fake program.
    zvtest::Widget(entry).SetValue(
        {zvid::Title}, zvtest::Chain{zvtest::Function("EDITOR", "caption", "()Ljava/lang/String;")});
    MessageBoxHook hook;
    BoxTexts texts;
    // Captions are evaluated while the menu is constructed, so the hook and its answer must be
    // ready before that line.
    hook.Answer(IDCANCEL);
    CZVMenu menu(items.get(), form);

    ASSERT_EQ(1u, hook.Boxes().size());
    EXPECT_EQ("Menu", hook.Boxes()[0].caption);
    ASSERT_EQ(1u, texts.Texts().size());
    EXPECT_EQ(0u, texts.Texts()[0].find("Menu Exception (get item caption - Title)\n")) << texts.Texts()[0];
    EXPECT_EQ("", ItemText(menu.Handle(), 0));
    // The entry keeps its place and its command although its caption failed.
    EXPECT_EQ(5000u, GetMenuItemID(menu.Handle(), 0));
}

TEST(CZVMenu, AMenuWithoutEntriesBuildsNoBar) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Menu, nullptr));
    EXPECT_EQ(nullptr, CZVMenu(items.get(), form).Handle());
    // First the list of children is absent, now it is present but empty; both give a null handle.
    zvf_add_property(items.get(), zvid::OrderedTag, zvid::Children, nullptr);
    EXPECT_EQ(nullptr, CZVMenu(items.get(), form).Handle());
}

namespace {

// MDI children must pass unhandled messages to DefMDIChildProc instead of DefWindowProc, or the
// client cannot manage them.
LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// A plain MDI frame whose client lists its children in the window menu it is given.
struct MdiFrame {
    MdiFrame(HMENU bar, HMENU windowMenu) {
        WNDCLASSA child{};
        child.lpfnWndProc = ChildProc;
        child.hInstance = GetModuleHandleA(nullptr);
        child.lpszClassName = "CZVMenuTestChild";
        RegisterClassA(&child);
        frame = CreateWindowExA(0, "STATIC", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, bar,
                                nullptr, nullptr);
        // The client appends its children to windowMenu and numbers them from 4000, clear of the
        // menu's own commands from 5000.
        CLIENTCREATESTRUCT clientCreate{windowMenu, 4000};
        client =
            CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 400, 300,
                            frame, reinterpret_cast<HMENU>(0xCAC), GetModuleHandleA(nullptr), &clientCreate);
    }
    ~MdiFrame() {
        // DestroyWindow also destroys a menu attached to the window. Detaching the bar first
        // leaves it to the CZVMenu that built it.
        SetMenu(frame, nullptr);
        DestroyWindow(frame);
    }
    HWND frame, client;
};

} // namespace

TEST(CZVMenu, TheWindowEntryBecomesTheMdiFramesWindowMenu) {
    EditorProgram program;
    TestForm form(program);
    OwnedItem items(zvf_create_property(zvid::OrderedTag, zvid::Menu, nullptr));
    zvtest::AddMenuEntry(zvtest::AddMenuEntry(items.get(), "&File", MF_POPUP), "&New");
    // In the tree Window is the third entry, in the bar it is at position 1.
    zvtest::AddMenuEntry(items.get(), "", 0x10000000);
    zvtest::AddMenuEntry(zvtest::AddMenuEntry(items.get(), "&Window", MF_POPUP), "&Tile");
    CZVMenu menu(items.get(), form);
    // The frame takes the submenu at that position of the bar, where the placeholder has none.
    ASSERT_EQ(1, menu.WindowMenuPosition());
    HMENU windowMenu = GetSubMenu(menu.Handle(), menu.WindowMenuPosition());
    EXPECT_EQ("&Window", ItemText(menu.Handle(), 1));

    // Declared after the menu, so it is destroyed first and lets go of the bar while the menu
    // object still exists.
    MdiFrame mdi(menu.Handle(), windowMenu);
    ASSERT_NE(nullptr, mdi.client);
    MDICREATESTRUCTA child{"CZVMenuTestChild", "Report", GetModuleHandleA(nullptr), 0, 0, 200, 100, 0, 0};
    ASSERT_NE(0, SendMessageA(mdi.client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
    SendMessageA(mdi.client, WM_MDIREFRESHMENU, 0, 0);

    int count = GetMenuItemCount(windowMenu);
    ASSERT_GT(count, 1);
    // The client adds a separator and then the child windows, so the only child is the last item
    // and has the first number, 4000.
    EXPECT_EQ(4000u, GetMenuItemID(windowMenu, count - 1));
    // Windows puts a number before the child's title, so the title is searched for and not
    // compared.
    EXPECT_NE(std::string::npos, ItemText(windowMenu, static_cast<UINT>(count - 1)).find("Report"));
}
