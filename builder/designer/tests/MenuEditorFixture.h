// The menu editor over a fixture form: a window standing for the form editor window, which keeps
// the commands the editor sends it, and the entries of a small menu written as the editor writes
// them.
#pragma once

#include "CDataItem.h"
#include "CEntryItem.h"
#include "CMenuBar.h"
#include "CPopUpItem.h"
#include "DesignerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace designertest {

class MenuOwner : public CWnd {
public:
    explicit MenuOwner(int width);
    ~MenuOwner() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int Count(UINT id) const;

    std::vector<UINT> commands;
};

// Lets the posted messages through.
void Pump();
// The captions of the entry items under the item's Children, in their order.
std::vector<std::string> EntryCaptions(stobject* item);
// The width and height of the text in the menu font.
CSize TextSize(const char* text);
// The centre of the entry, in screen coordinates, and in its menu's client coordinates.
CPoint ScreenCentre(const CEntryItem* entry);
CPoint MenuPoint(const CPopUpItem* menu, CPoint screen);
// The entry of the menu with that caption, or null.
CEntryItem* EntryCaptioned(const CPopUpItem* menu, const char* caption);

class MenuEditorForm {
public:
    explicit MenuEditorForm(int ownerWidth = 400);
    ~MenuEditorForm();

    // "&File" (Open, Save, a placeholder), "&Edit", a popup without entries, "&Help" (About, a
    // placeholder) and the bar's placeholder.
    void WriteFileEditHelp();
    void Open();
    CPopUpItem& Bar() const { return *strip->GetBarPopup(); }
    CEntryItem* BarEntry(const char* caption) const { return EntryCaptioned(&Bar(), caption); }
    stobject* MenuItem() const { return menu; }

    DesignerForm form;
    MenuOwner owner;
    stobject* menu;
    std::unique_ptr<CMenuBar> strip;
};

} // namespace designertest
