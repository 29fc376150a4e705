// Descriptors of the widget kinds: what the designer needs to know of a kind (its name and icon in
// the project tree, the window class of its designer window, the property pages the sheet offers
// for it, and whether a widget placed from a feature gets an automatic label or group box). Each
// class only sets values in its constructor on top of its base's; descriptors hold no per-widget
// state.
#pragma once

#include "PropertyServer.h"

#include <cstdint>

class stobject;

class CAbstractWidget : public PropertyServer {
public:
    CAbstractWidget();
    virtual ~CAbstractWidget() = default;
    CAbstractWidget(const CAbstractWidget&) = delete;
    CAbstractWidget& operator=(const CAbstractWidget&) = delete;

    // The item is the widget's own; no kind looks at it.
    virtual const char* GetDisplayName(stobject* item) const;
    virtual int GetIconId(stobject* item) const;
    // The property sheet's name for the kind's display name.
    const char* GetKindName(stobject* item) const { return GetDisplayName(item); }

    const char* GetWindowClass() const { return m_windowClass; }
    std::uint64_t GetPageMask() const { return m_pageMask; }
    bool HasAutoLabel() const { return m_labelFlag != 0; }
    bool HasAutoFrame() const { return m_frameFlag != 0; }

    // The first icon of the kinds; a tree image index is an icon id minus this.
    static constexpr int kFirstIconId = 150;

protected:
    static constexpr std::uint64_t Page(int number) { return std::uint64_t{1} << number; }

    const char* m_displayName = nullptr;
    int m_iconId = 0;
    const char* m_windowClass = nullptr;
    std::uint64_t m_pageMask = 0;
    int m_labelFlag = 0;
    int m_frameFlag = 0;
};

class CZVForm : public CAbstractWidget {
public:
    CZVForm();
};

class CCommonControl : public CAbstractWidget {
public:
    CCommonControl();
};

class CStaticControl : public CCommonControl {};

class CDynamicControl : public CCommonControl {};

class CEditableControl : public CDynamicControl {
public:
    CEditableControl();
};

class CEditControl : public CEditableControl {
public:
    CEditControl();
};

class CArrayControl : public CEditableControl {
public:
    CArrayControl();
};

class CButtonControl : public CStaticControl {
public:
    CButtonControl();
};

class CLabelControl : public CStaticControl {
public:
    CLabelControl();
};

class CGroupBoxControl : public CStaticControl {
public:
    CGroupBoxControl();
};

class CPanelControl : public CStaticControl {
public:
    CPanelControl();
};

class CTabsControl : public CStaticControl {
public:
    CTabsControl();
};

class CDateTimeControl : public CStaticControl {
public:
    CDateTimeControl();
};

class CSplittedAreaControl : public CStaticControl {
public:
    CSplittedAreaControl();
};

class CDisplayableObjectControl : public CStaticControl {
public:
    CDisplayableObjectControl();
};

class CEnumComboboxControl : public CDynamicControl {
public:
    CEnumComboboxControl();
};

class CEditIntControl : public CEditControl {
public:
    CEditIntControl();
};

class CEditStrControl : public CEditControl {
public:
    CEditStrControl();
};

class CMemoControl : public CEditControl {
public:
    CMemoControl();
};

class CEditDoubleControl : public CEditControl {
public:
    CEditDoubleControl();
};

class CTrackbarControl : public CEditableControl {
public:
    CTrackbarControl();
};

class CUpDownControl : public CEditableControl {
public:
    CUpDownControl();
};

class CCheckboxControl : public CEditableControl {
public:
    CCheckboxControl();
};

class CRadioBtnsControl : public CEditableControl {
public:
    CRadioBtnsControl();
};

class CProgressControl : public CEditableControl {
public:
    CProgressControl();
};

class CListboxControl : public CArrayControl {
public:
    CListboxControl();
};

class CComboboxControl : public CArrayControl {
public:
    CComboboxControl();
};

class CTreeViewControl : public CArrayControl {
public:
    CTreeViewControl();
};

class CListViewControl : public CArrayControl {
public:
    CListViewControl();
};
