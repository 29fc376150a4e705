// The builder's widgets: views over the items of an open resource file. A CZVDefaultWidget stands
// for a widget definition (a form of a displayable class, or a predefined widget of the widget
// library), a CZVUsedWidget for a widget placed on a form or inside a container widget. Both are
// items of the project tree and own the designer window that shows them on the design surface.
// Every edit goes straight into the items; saving the resource file keeps it.
#pragma once

#include "CZVPropItem.h"
#include "PropertyServer.h"

#include "CRect.h"
#include "CString.h"

#include <iosfwd>
#include <vector>

class CAbstractWidget;
class CDisplayableClass;
class CFormEditWnd;
class CZVProjDoc;
class ClassEntry;
class MethodEntry;
class CJavaItem;
class CResourceProject;
class CZVDefaultWidget;
class CZVUsedWidget;

class CZVWidget : public CZVPropItem, public PropertyServer {
public:
    explicit CZVWidget(stobject* node);
    // Deletes the child objects and the cached brush; the items belong to the resource file.
    ~CZVWidget() override;

    // Values at paths under the widget's own item; the getters expect the path to exist.
    using PropertyServer::GetPropBool;
    using PropertyServer::GetPropInt;
    int GetPropInt2(int id1, int id2);
    int GetPropInt(int id1, int id2, int id3);
    int GetPropInt4(int id1, int id2, int id3, int id4);
    int TestPropFlag(int mask, int id1, int id2, int id3);
    const char* GetPropString4(int id1, int id2, int id3, int id4);
    int GetPropBool(int id1, int id2, int id3);
    // The setters create what is missing: inner steps as sorted containers, the last with its tag.
    void SetPropInt2(int value, int id1, int id2);
    void SetPropInt(int value, int id1, int id2, int id3);
    void SetPropInt4(int value, int id1, int id2, int id3, int id4);
    void SetPropFlag(int mask, int on, int id1, int id2, int id3);
    void SetPropString4(const char* text, int id1, int id2, int id3, int id4);
    void SetPropBool(int value, int id1, int id2, int id3);

    // The tree of widget objects.
    int GetChildCount() override;
    void ExpandAll();
    void AddChild(CZVUsedWidget* child);
    void RemoveChild(CZVUsedWidget* child);
    // Puts the child before the one at that index, or last when there is none.
    void MoveChild(CZVUsedWidget* child, int index);
    const std::vector<CZVUsedWidget*>& GetChildren() const { return m_children; }
    CZVUsedWidget* FindChildByItem(stobject* item) const;
    CZVUsedWidget* FindChildByWindow(HWND window) const;
    // Of the direct children holding the point (edges included), the smallest.
    CZVUsedWidget* HitTest(int x, int y) const;
    virtual CZVDefaultWidget* GetForm() = 0;

    // Placing widgets on this one (the form or a container). Each returns the new placed widget.
    CZVUsedWidget* AddUsedWidgetNode(CZVDefaultWidget* definition);
    CZVUsedWidget* AddUsedWidget(CZVDefaultWidget* definition, CJavaItem* feature, const CRect& rect);
    CZVUsedWidget* AddStaticWidget(CZVDefaultWidget* definition, const char* text, const CRect& rect);
    // How far right and down duplicated widgets are placed from what they copy, and pasted widgets
    // that would lie outside the form from the form's origin.
    static constexpr int kPasteOffset = 8;
    // Takes an item of no container (a pasted or duplicated copy); null for an unknown sign.
    CZVUsedWidget* CreateUsedWidgetFromNode(stobject* item, BOOL offset);
    // Destroys the child's window, deletes its item and the object.
    void RemoveUsedWidget(CZVUsedWidget* child);

    // The rectangle, relative to the parent's client area; each change is stored in the items.
    const CRect& GetRect() const { return m_rect; }
    virtual void SetRect(const CRect& rect);
    void OffsetBy(int dx, int dy);
    void MoveTo(int x, int y);
    void GrowBy(int dw, int dh);
    // Marks the document modified when the size changes.
    void SetSize(int width, int height);
    // Arguments of 0 are left as they are.
    void SetGeometry(int x, int y, int width, int height);
    virtual void StoreRect() = 0;
    // Reads the rectangle from the items, unless one is held already. A position or size that
    // no window takes (a file's or a clipboard's) is held as the window takes it; the items keep
    // theirs until the widget is moved or sized.
    virtual void LoadRect();

    // The check of the value references under a container item against the class repository;
    // throws CZVException* at the first problem.
    void CheckReferenceItems(stobject* container);
    void CheckReferences(stobject* item);

    // Arranges a wizard-made form's children in columns (vertical) or rows, adds OK and Cancel
    // bound to accept and cancel when asked, and sizes the form's client area around them.
    void LayOutWizardForm(int vertical, int addButtons, ClassEntry* classEntry);

    // The designer windows.
    HWND GetWindow() const { return m_hWnd; }
    virtual void CreateChildWindows(HWND parent);
    virtual void ApplyProperties() = 0;
    // The widget's brush for its own colour, made on first use; null for the default colour.
    HBRUSH GetBackgroundBrush();

    // The caption: a literal's text or the dotted path of the feature the title is bound to.
    CString GetCaptionText();

    HBRUSH m_hBrush = nullptr;

    // The project-tree image of a widget whose kind has no descriptor (the "Unknown" icon).
    static constexpr int kUnknownKindImage = 14;
    // How far above (and for a group box also to the left of) a widget placed from a feature its
    // automatic label and group box start.
    static constexpr int kAutoLabelRise = 20;
    static constexpr int kAutoFrameMargin = 5;

protected:
    void ExpandChildren(CZVDefaultWidget* definitionOfProject);
    // Writes the rectangle into the items (41 / 7, 22, 42, 43).
    void WriteRect();
    // A side of the rectangle item within least and the largest window coordinate.
    int ReadRectSide(int sign, int least);
    void InsertChild(CZVUsedWidget* child);
    CZVUsedWidget* PlaceClone(CZVDefaultWidget* definition, stobject* clone);
    // Binds, fills, expands, places and shows a widget just cloned from its definition.
    void CompletePlacement(CZVUsedWidget* widget, CJavaItem* feature, const CRect& rect);
    void AddAutomaticWidgets(CZVUsedWidget* widget, CJavaItem* feature, const CRect& rect);
    static void ReportUnknownSign(int sign);
    // Each returns false when the developer gave the item another class name, which is then
    // checked again from the start.
    ClassEntry* ResolveClass(stobject* item);
    bool CheckConstant(stobject* item);
    bool CheckFeature(stobject* item, int kind);
    [[noreturn]] void ThrowFeatureNotFound(ClassEntry* owner, const char* className, const char* featureName,
                                           const char* signature);
    void CheckArguments(stobject* item, MethodEntry* method, const char* className, const char* featureName);
    void CheckConformance(ClassEntry* formal, stobject* actualItem, const char* className,
                          const char* featureName);
    // The separator, OK and Cancel below the laid-out children; false when they cannot be made.
    bool AddWizardButtons(ClassEntry* classEntry, int& clientWidth, int& clientHeight);

    HWND m_hWnd = nullptr;
    CRect m_rect;
    std::vector<CZVUsedWidget*> m_children;
};

class CZVDefaultWidget : public CZVWidget {
public:
    // Over an existing item: its rectangle is loaded at once.
    CZVDefaultWidget(stobject* node, CDisplayableClass* pClass, CResourceProject* project,
                     CAbstractWidget* kind, const char* name, int number);
    // A new form: writes the new-form items at the given place, but keeps its rectangle empty, so
    // that its editor window opens at the system's default size.
    CZVDefaultWidget(stobject* node, CDisplayableClass* pClass, CResourceProject* project,
                     CAbstractWidget* kind, const char* name, int number, int left, int top, int width,
                     int height);

    void Expand() override;
    CString GetText() override;
    int GetImage() override;
    void Delete() override;
    void Open() override;
    void ApplyProperties() override;
    void StoreRect() override;
    CZVDefaultWidget* GetForm() override { return this; }
    // Checks the form and its placed widgets against the class repository; throws CZVException*
    // at the first problem, after opening the form where it lies.
    void SelfCheck();
    // The form's part of the used-features report; a predefined widget writes nothing.
    void WriteReport(std::ostream& out);

    CDisplayableClass* GetClass() const { return m_pClass; }
    CResourceProject* GetProject() const { return m_pProject; }
    CAbstractWidget* GetKind() const { return m_pKind; }
    const CString& GetName() const { return m_strName; }
    int GetNumber() const { return m_nNumber; }
    void SetNumber(int number) { m_nNumber = number; }
    BOOL IsPredefined() const { return m_bPredefined; }
    void SetPredefined(BOOL predefined) { m_bPredefined = predefined; }
    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL locked) { m_bLocked = locked; }
    // The design surface of the form's editor window is the definition's designer window.
    void SetWindow(HWND window) { m_hWnd = window; }

    // The form's open editor window in its project's document, or null.
    CFormEditWnd* FindFormWindow();
    // Activates that window, or opens one with the placed widgets.
    void ShowFormWindow();
    CFormEditWnd* CreateFormWindow(CZVProjDoc* document, BOOL withChildren);

    CString m_strWindowTitle;

private:
    // Opens the form with the widget, when there is one, as its only selected widget.
    void ShowFailedWidget(CZVUsedWidget* widget);
    // Forgets an editor window whose creation failed; null.
    CFormEditWnd* DiscardFailedEditor();
    bool FitsTheWindowsLeft();
    static bool AllWidgetWindowsMade(CZVWidget* owner);

    CDisplayableClass* m_pClass;
    CResourceProject* m_pProject;
    CAbstractWidget* m_pKind;
    CString m_strName;
    int m_nNumber;
    BOOL m_bPredefined = FALSE;
    BOOL m_bLocked = FALSE;
};

class CZVUsedWidget : public CZVWidget {
public:
    CZVUsedWidget(stobject* node, CZVDefaultWidget* definition, CZVWidget* parent, CZVDefaultWidget* form);
    // Also destroys the designer window and deletes the font.
    ~CZVUsedWidget() override;

    void Expand() override;
    CString GetText() override;
    int GetImage() override;
    void Delete() override;
    void Open() override;
    void ApplyProperties() override;
    void StoreRect() override;
    CZVDefaultWidget* GetForm() override { return m_pForm; }

    CZVWidget* GetParent() const { return m_pParent; }
    CZVDefaultWidget* GetDefinition() const { return m_pDefinition; }
    int GetKindSign() const;
    const CString& GetFeatureText() const { return m_strFeatureText; }

    // Binding to a class feature, and the caption made from its name.
    void BindToFeature(CJavaItem* feature);
    void LoadFeatureText();
    void SetAutoCaption(const char* text, bool procedure);
    // The list-view settings for the element class of an array feature.
    void AddListViewColumns(CJavaItem* feature);
    // The call that shows the form of that number inside this widget, on the bound feature's object.
    void AddDisplayCall(int formNumber);

    // The designer window, made as the run time makes the kind's window but left to the designer.
    void CreateWidgetWindow(HWND parent);
    HFONT GetWidgetFont();
    // Fits the width (and with both, the height) to the caption.
    void SizeToFit(bool both);
    void FillListViewColumns();
    void SetColumnWidth(int position, int width);
    void FillTabs();
    void FillGrid();
    // Paints an owner-drawn button in the widget's colour.
    void DrawButton(const DRAWITEMSTRUCT* draw);
    static LRESULT CALLBACK WidgetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The widget of a designer window (the one its "Resp" property names), or null.
    static CZVUsedWidget* FromWindow(HWND window);

    // The window procedure the designer's replaced; test mode swaps them.
    WNDPROC m_pSavedWindowProc = nullptr;

private:
    friend class CZVWidget;
    void DestroyDesignerWindow();
    // The widget takes the kind that its item's sign now names.
    void FollowKind();
    DWORD ReadStyle(bool clearVisible);
    void MakeWindowAgain();
    void RefillByKind();
    // Takes the item out of the resource file, anchors and references included.
    void DeleteItem();

    CZVWidget* m_pParent;
    CZVDefaultWidget* m_pForm;
    CZVDefaultWidget* m_pDefinition;
    CString m_strFeatureText;
    HFONT m_hFont = nullptr;
    // Style bits the window's class took out of the style it was made with, to draw them itself
    // (an edit draws its border inside its own area): applying the items never puts them back.
    DWORD m_dwClassOwnedStyle = 0;
    DWORD m_dwClassOwnedExStyle = 0;
    // Extended bits the class added for a style of its own (a static's sunken edge): applying the
    // items keeps them.
    DWORD m_dwClassAddedExStyle = 0;
    // The items' styles the window was made with (without WS_VISIBLE).
    DWORD m_dwMadeStyle = 0;
    DWORD m_dwMadeExStyle = 0;
};
