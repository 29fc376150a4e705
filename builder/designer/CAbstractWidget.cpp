// The values each widget kind's descriptor adds to its base's.
#include "CAbstractWidget.h"

// Builds the fixed description of each widget kind through chained constructors. A base
// constructor runs before the derived one, so a plain assignment replaces an inherited name, icon,
// window class or flag, while |= adds property pages to those already in the mask.
// CEditIntControl, for example, collects pages 0 and 23 here, 1 and 3 from CCommonControl, 4 and
// 25 from CEditableControl, then its own 14. Using = for the mask in a derived constructor would
// drop the base's pages.
CAbstractWidget::CAbstractWidget() : m_pageMask(Page(0) | Page(23)) {}

const char* CAbstractWidget::GetDisplayName(stobject*) const {
    return m_displayName;
}

int CAbstractWidget::GetIconId(stobject*) const {
    return m_iconId;
}

// The form derives straight from the base, so it gets neither pages 1 and 3 nor a window class:
// GetWindowClass() returns null for it.
CZVForm::CZVForm() {
    m_displayName = "Form";
    m_iconId = 154;
    m_pageMask |= Page(2);
}

// This name and icon stay in force for a class below that sets none of its own, such as
// CArrayControl.
CCommonControl::CCommonControl() {
    m_displayName = "Unknown";
    m_iconId = 164;
    m_pageMask |= Page(1) | Page(3);
}

// The kinds built on CEditControl keep this window class; the check, list and other editable kinds
// replace it with their own.
CEditableControl::CEditableControl() {
    m_windowClass = "Edit";
    m_pageMask |= Page(4) | Page(25);
}

CEditControl::CEditControl() {
    m_labelFlag = 1;
}

CArrayControl::CArrayControl() {
    m_frameFlag = 1;
}

CButtonControl::CButtonControl() {
    m_displayName = "Button";
    m_iconId = 155;
    m_windowClass = "Button";
    m_pageMask |= Page(6) | Page(7);
}

CLabelControl::CLabelControl() {
    m_displayName = "Label text";
    m_iconId = 157;
    m_windowClass = "Static";
    m_pageMask |= Page(8);
}

CGroupBoxControl::CGroupBoxControl() {
    m_displayName = "Groupbox";
    m_iconId = 160;
    m_windowClass = "Button";
    m_pageMask |= Page(10);
}

CPanelControl::CPanelControl() {
    m_displayName = "Panel";
    m_iconId = 159;
    m_windowClass = "Static";
    m_pageMask |= Page(9);
}

CTabsControl::CTabsControl() {
    m_displayName = "Tabs";
    m_iconId = 173;
    m_windowClass = "SysTabControl32";
    m_pageMask |= Page(24);
}

CDateTimeControl::CDateTimeControl() {
    m_displayName = "Date Time";
    m_iconId = 157;
    m_windowClass = "SysDateTimePick32";
    m_pageMask |= Page(30);
}

CSplittedAreaControl::CSplittedAreaControl() {
    m_displayName = "Splitter";
    m_iconId = 173;
    m_windowClass = "GTKWindowClass";
    // Page 32 is bit value 0x100000000, beyond 32 bits, so code that holds the mask must keep it
    // 64 bits wide.
    m_pageMask |= Page(32);
}

CDisplayableObjectControl::CDisplayableObjectControl() {
    m_displayName = "Displayable Object";
    m_iconId = 175;
    m_windowClass = "DisplayableObject";
}

// Coming from CDynamicControl, it has neither pages 4 and 25 nor the automatic group box of
// CComboboxControl, though both share window class and icon.
CEnumComboboxControl::CEnumComboboxControl() {
    m_displayName = "EnumComboBox";
    m_iconId = 167;
    m_windowClass = "ComboBox";
    m_pageMask |= Page(33);
}

CEditIntControl::CEditIntControl() {
    m_displayName = "EditInt";
    m_iconId = 153;
    m_pageMask |= Page(14);
}

CEditStrControl::CEditStrControl() {
    m_displayName = "EditStr";
    m_iconId = 152;
    m_pageMask |= Page(15);
}

CMemoControl::CMemoControl() {
    m_displayName = "Memo";
    m_iconId = 158;
    m_pageMask |= Page(15);
}

CEditDoubleControl::CEditDoubleControl() {
    m_displayName = "Edit";
    m_iconId = 153;
    m_pageMask |= Page(16);
}

CTrackbarControl::CTrackbarControl() {
    m_displayName = "Trackbar";
    m_iconId = 150;
    m_windowClass = "msctls_trackbar32";
    m_pageMask |= Page(19);
    // Set here because the trackbar does not derive from CArrayControl, which gives the list kinds
    // this flag.
    m_frameFlag = 1;
}

CUpDownControl::CUpDownControl() {
    m_displayName = "UpDown";
    m_iconId = 156;
    m_windowClass = "msctls_updown32";
    m_pageMask |= Page(27);
}

CCheckboxControl::CCheckboxControl() {
    m_displayName = "Checkbox";
    m_iconId = 151;
    m_windowClass = "Button";
    m_pageMask |= Page(12);
}

CRadioBtnsControl::CRadioBtnsControl() {
    m_displayName = "Radio button";
    m_iconId = 172;
    m_windowClass = "Button";
    m_pageMask |= Page(11);
}

CProgressControl::CProgressControl() {
    m_displayName = "Progress";
    m_iconId = 174;
    m_windowClass = "msctls_progress32";
    m_pageMask |= Page(28);
}

CListboxControl::CListboxControl() {
    m_displayName = "ListBox";
    m_iconId = 166;
    m_windowClass = "ListBox";
    m_pageMask |= Page(5);
}

CComboboxControl::CComboboxControl() {
    m_displayName = "Combobox";
    m_iconId = 167;
    m_windowClass = "ComboBox";
    m_pageMask |= Page(13);
}

CTreeViewControl::CTreeViewControl() {
    m_displayName = "TreeView";
    m_iconId = 165;
    m_windowClass = "SysTreeView32";
    m_pageMask |= Page(26);
}

CListViewControl::CListViewControl() {
    m_displayName = "ListView";
    m_iconId = 168;
    m_windowClass = "SysListView32";
    m_pageMask |= Page(18) | Page(20);
}
