// The feature lists of the new-form wizard: a feature of the form's class together with the
// widget definition it will be shown with, and the owner-drawn lists that show such features with
// their icons (Available sorted by text and owning its rows, Selected in the chosen order).
#pragma once

#include "CJavaAttribute.h"
#include "CListBox.h"

#include <string>
#include <vector>

class CJavaClass;
class CZVDefaultWidget;

class CWizFeature : public CJavaAttribute {
public:
    CWizFeature(AttributeEntry* feature, int icon, CZVDefaultWidget* definition, CJavaClass* classItem);

    int GetImage() override { return m_nIcon; }
    CWizFeature* Copy() const;

    int GetIcon() const { return m_nIcon; }
    CZVDefaultWidget* GetDefinition() const { return m_pDefinition; }
    CJavaClass* GetClassItem() const { return m_pClassItem; }

private:
    int m_nIcon;
    CZVDefaultWidget* m_pDefinition;
    CJavaClass* m_pClassItem;
};

class CFeaturesBox : public CListBox {
public:
    ~CFeaturesBox() override;

    // Appends the row; the list does not own the feature.
    int AddFeature(CWizFeature* feature);
    virtual void DeleteRow(int row);
    virtual void Clear();
    CWizFeature* FeatureAt(int row) const { return reinterpret_cast<CWizFeature*>(GetItemData(row)); }
    std::vector<int> SelectedRows() const;
    void SelectRows(int first, int count);

    void DrawItem(LPDRAWITEMSTRUCT draw) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override;

    static constexpr int kIconSize = 16;

protected:
    void InsertRow(int row, CWizFeature* feature);
    HICON IconFor(int id);

private:
    // A row in letters the code page lacks is shown in the font the system's tree views show such
    // texts with, at the list's height: the list's font is made for the code page.
    HFONT FontFor(const std::wstring& text) const;
    // The text's width and height in its row's font, and the row's width with the icon's room.
    SIZE TextSize(const std::wstring& text) const;
    int RowWidth(const std::wstring& text) const;
    // The horizontal scroll extent follows the widest row, so that long rows can be scrolled to.
    void FitExtent();

    std::vector<std::pair<int, HICON>> m_icons;
    // The feature of the row being inserted, which the list measures before it holds it.
    CWizFeature* m_pInserting = nullptr;
    mutable HFONT m_hLettersFont = nullptr; // made for the first row that needs it
};

// Rows kept in byte order of their texts; each row owns its feature.
class CAvailFeaturesBox : public CFeaturesBox {
public:
    ~CAvailFeaturesBox() override;

    int AddFeature(CWizFeature* feature);
    // Delete the rows' features with the rows.
    void DeleteRow(int row) override;
    void Clear() override;
};

// Reorderings of the chosen features by the rows selected (ascending); each returns the first
// row of the moved block to select again, or -1 when nothing moves.
int MoveChosenUp(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected);
int MoveChosenDown(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected);
int MoveChosenToTop(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected);
int MoveChosenToBottom(std::vector<CWizFeature*>& chosen, const std::vector<int>& selected);
