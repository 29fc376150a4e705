/*
 * Supplies the menu editor tests with a form, a window that owns the menu strip and ways to look
 * at the result. Entries are first written into the form's menu item, then Open puts a strip over
 * that same item, so the editor and the tests work on one set of data. Commands that reach the
 * owner are collected in a list, the posted ones after Pump has run. EntryCaptions reads the
 * stored items, while EntryCaptioned searches the entry windows, so a test can check the two
 * against each other.
 */
#include "MenuEditorFixture.h"

#include "FormFixture.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

namespace designertest {

MenuOwner::MenuOwner(int width) {
    // CS_DBLCLKS is needed for a window of this class to receive double clicks.
    CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Menu owner", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40,
             40, width, 300, nullptr, nullptr);
}

MenuOwner::~MenuOwner() {
    DestroyWindow();
}

BOOL MenuOwner::OnCommand(WPARAM wParam, LPARAM) {
    // The low word of wParam is the command's identifier; the high word would only tell where it
    // came from.
    commands.push_back(LOWORD(wParam));
    return TRUE;
}

int MenuOwner::Count(UINT id) const {
    int count = 0;
    for (UINT command : commands)
        count += command == id;
    return count;
}

void Pump() {
    MSG message;
    // Returns as soon as the queue is empty instead of waiting for another message. Keys are not
    // translated, so no character messages arise.
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&message);
}

std::vector<std::string> EntryCaptions(stobject* item) {
    std::vector<std::string> captions;
    stobject* entries = PropertyServer::GetProp(item, zvid::Children);
    // An item without Children gives an empty list.
    for (int pos = entries ? zvf_get_first_prop_position(entries) : 0; pos;
         pos = zvf_get_next_prop_position(entries, pos)) {
        CDataItem entry(zvf_item_by_position(entries, pos));
        captions.push_back(entry.IsPlaceholder() ? "(placeholder)"
                                                 : static_cast<const char*>(entry.GetCaption()));
    }
    return captions;
}

CSize TextSize(const char* text) {
    HDC dc = ::GetDC(nullptr);
    // The font exists while a strip is open, so a strip has to be open before this is called. The
    // measuring counts an ampersand as a character, and callers pass the text without its mnemonic
    // mark.
    HGDIOBJ old = ::SelectObject(dc, CMenuBar::Metrics().font);
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return size;
}

CPoint ScreenCentre(const CEntryItem* entry) {
    CPoint centre(entry->GetSize().cx / 2, entry->GetSize().cy / 2);
    entry->ClientToScreen(&centre);
    return centre;
}

CPoint MenuPoint(const CPopUpItem* menu, CPoint screen) {
    menu->ScreenToClient(&screen);
    return screen;
}

CEntryItem* EntryCaptioned(const CPopUpItem* menu, const char* caption) {
    // The caption has to match exactly, ampersand included. A null menu, as GetChild gives when no
    // submenu is open, finds nothing.
    for (int i = 0; menu && i < menu->GetEntryCount(); ++i)
        if (menu->GetEntry(i)->GetData()->GetCaption().Compare(caption) == 0)
            return menu->GetEntry(i);
    return nullptr;
}

// The menu item is taken from the form, which is declared first and therefore already made.
MenuEditorForm::MenuEditorForm(int ownerWidth) : owner(ownerWidth), menu(zvtest::FormMenu(form.FormItem())) {}

MenuEditorForm::~MenuEditorForm() {
    // The strip goes while its owner window and the form are still there.
    strip.reset();
}

void MenuEditorForm::WriteFileEditHelp() {
    // Call this before Open, so that the strip finds the entries. The root is a temporary view;
    // what it writes stays in the form.
    CDataItem root(menu);
    CDataItem* file = root.AddItem(CDataItem::kPopup, "&File");
    file->AddItem(0, "&Open");
    file->AddItem(0, "&Save");
    file->AddSeparator();
    root.AddItem(CDataItem::kPopup, "&Edit");
    CDataItem* help = root.AddItem(CDataItem::kPopup, "&Help");
    help->AddItem(0, "&About");
    help->AddSeparator();
    root.AddSeparator();
}

void MenuEditorForm::Open() {
    strip = std::make_unique<CMenuBar>(&owner, menu);
}

} // namespace designertest
