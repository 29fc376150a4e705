// The base of every page of the widget property sheet: it finds what the page edits (the edited
// form window, its selection, the form widget and the edited node) through the sheet that holds
// the page, and fills the page each time it becomes active, unless the sheet is changing its set
// of pages.
#pragma once

#include "CPropertyPage.h"
#include "PropertyServer.h"

class CControlPropSheet;
class CFormEditWnd;
class CWidgetSelection;
class CZVDefaultWidget;
class stobject;

class CControlPropPage : public CPropertyPage, public PropertyServer {
    DECLARE_DYNCREATE(CControlPropPage)
public:
    CControlPropPage();
    explicit CControlPropPage(UINT nIDTemplate);
    ~CControlPropPage() override;

    CControlPropSheet* GetSheet() const;
    CFormEditWnd* GetFormWindow() const;
    // Null while the sheet edits no form window.
    CWidgetSelection* GetSelection() const;
    CZVDefaultWidget* GetFormWidget() const;
    // The first selected widget's node, else the form's; null without a form window.
    stobject* GetEditedNode() const;

    BOOL OnSetActive() override;
    // Fills the page's controls and members from the edited node.
    virtual void LoadProperties();

    // Every write of a page, or of the event trees it hosts, marks the form's resource file
    // modified, so that saving writes it and closing asks, and has the selected widgets' designer
    // windows show it.
    void MarkModified() const;

protected:
    // Sets or clears the bits of the style word on every selected widget and redraws them.
    void WriteBits(int mask, bool on);
    // Clears the field on every selected widget, then sets the value's bits, and redraws them.
    void WriteField(int field, int value);
};
