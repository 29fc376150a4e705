// The menu strip of a form in its editor window: the entry tree over the form's Menu item, the
// bar that shows it, and the font, metrics and colours that every strip of the program shares.
#pragma once

#include "Framework.h"

class CDataItem;
class CPopUpItem;
class stobject;

// One set for the whole program, made by the first strip and released with the last one.
struct MenuMetrics {
    HFONT font = nullptr;
    int textHeight = 0;
    COLORREF menuColour = 0;
    COLORREF menuTextColour = 0;
    COLORREF greyTextColour = 0;

    // Room for the check mark left of a text in a vertical menu, and for the arrow right of it.
    static constexpr int kTextLeft = 14;
    static constexpr int kTextRight = 12;
    // A separator's width in the bar, its height in a vertical menu.
    static constexpr int kSeparator = 5;
    // A placeholder, separator or empty-caption entry of a vertical menu; also what a text adds.
    static constexpr int kVerticalWidth = kTextLeft + kTextRight;
    static constexpr int kBarPlaceholder = 30;
    static constexpr int kBarEmpty = 10;
    // The bar's gap between entries and its left margin.
    static constexpr int kBarGap = 8;
    // A vertical menu's gap between entries, every menu's inner margin, the selection frame.
    static constexpr int kGap = 4;
};

class CMenuBar {
public:
    // Builds the entry tree (an empty menu gets its placeholder) and the bar in the owner window.
    CMenuBar(CWnd* owner, stobject* menuItem);
    virtual ~CMenuBar();
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;

    // Valid while a strip exists.
    static const MenuMetrics& Metrics();
    static int StripCount();

    void CloseAll();
    void UpdateSelectedEntry();
    // Before the form's menu item goes.
    void DestroyBarPopup();
    void Relayout();
    // The selected entry when it is one of this strip's, else null.
    CDataItem* GetSelectedItem() const;
    int GetBarHeight() const;
    CPopUpItem* GetBarPopup() const { return m_pBarPopup; }
    CDataItem* GetRoot() const { return m_pRoot; }

private:
    static void MakeMetrics(CWnd* owner);
    static void ReleaseMetrics();

    CWnd* m_pOwner;
    CPopUpItem* m_pBarPopup = nullptr;
    CDataItem* m_pRoot = nullptr;
    stobject* m_pMenuItem;
};
