// The arrangement of a form made by the new-form wizard: its children in columns or rows of about
// the form's proportions, then, when asked, a separator line with OK and Cancel below them.
#include "CZVWidget.h"

#include "AttributeEntry.h"
#include "CDisplayableClass.h"
#include "CJavaAttribute.h"
#include "CJavaItem.h"
#include "CAbstractWidget.h"
#include "CResourceProject.h"
#include "ClassEntry.h"
#include "Utilities.h"
#include "WidgetKind.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kMargin = 24;
constexpr int kHorizontalGap = 24;
constexpr int kVerticalGap = 16;
constexpr int kSeparatorHeight = 3;

// The widget library's definitions the buttons are made of.
constexpr int kProcedureButtonWidget = 1;
constexpr int kPanelWidget = 4;

const char kCaption[] = "Form Wizard";
const char kDisplayManagerClass[] = "bk.zvlocal.DisplayManager";
const char kProcedureSignature[] = "()V";

struct Extent {
    int width;
    int height;
};

// Whether the companion is the automatic label or group box placed with the widget, where
// placing the widget put it.
bool PlacedWith(const CZVUsedWidget* companion, const CZVUsedWidget* widget) {
    const CAbstractWidget* kind = widget->GetDefinition()->GetKind();
    const CPoint corner = companion->GetRect().TopLeft();
    const CRect& rect = widget->GetRect();
    if (kind && kind->HasAutoLabel() && companion->GetKindSign() == zvkind::Label)
        return corner == CPoint(rect.left, rect.top - CZVWidget::kAutoLabelRise);
    if (kind && kind->HasAutoFrame() && companion->GetKindSign() == zvkind::GroupBox)
        return corner ==
               CPoint(rect.left - CZVWidget::kAutoFrameMargin, rect.top - CZVWidget::kAutoLabelRise);
    return false;
}

// A child with the automatic label or group box that follows it: the layout places them as one,
// so that a label stays above its own widget and a group box around it.
class Cell {
public:
    explicit Cell(CZVUsedWidget* widget) : m_members{widget}, m_bounds(widget->GetRect()) {}

    bool Take(CZVUsedWidget* companion) {
        if (!PlacedWith(companion, m_members.front()))
            return false;
        m_members.push_back(companion);
        m_bounds.UnionRect(m_bounds, companion->GetRect());
        return true;
    }
    int Width() const { return m_bounds.Width(); }
    int Height() const { return m_bounds.Height(); }
    void MoveTo(int x, int y) {
        const int dx = x - m_bounds.left;
        const int dy = y - m_bounds.top;
        for (CZVUsedWidget* member : m_members)
            member->MoveTo(member->GetRect().left + dx, member->GetRect().top + dy);
        m_bounds.OffsetRect(dx, dy);
    }

private:
    std::vector<CZVUsedWidget*> m_members;
    CRect m_bounds;
};

std::vector<Cell> CellsOf(const std::vector<CZVUsedWidget*>& children) {
    std::vector<Cell> cells;
    for (CZVUsedWidget* child : children)
        if (cells.empty() || !cells.back().Take(child))
            cells.emplace_back(child);
    return cells;
}

// The limit of a column's bottom (vertical) or a row's right edge, from the cells' total and
// average sizes; columns come out about as wide as high, rows wider than high.
int LayoutLimit(const std::vector<Cell>& cells, bool vertical) {
    const int n = static_cast<int>(cells.size());
    long long totalWidth = 0;
    long long totalHeight = 0;
    for (const Cell& cell : cells) {
        totalWidth += cell.Width() + kHorizontalGap;
        totalHeight += cell.Height() + kVerticalGap;
    }
    const double aw = static_cast<double>(totalWidth / n);
    const double ah = static_cast<double>(totalHeight / n + kVerticalGap);
    if (vertical)
        return static_cast<int>((ah + std::sqrt(ah * ah + 4.0 * totalHeight * aw)) / 2) - kMargin;
    return static_cast<int>((aw + std::sqrt(aw * aw + 16.0 * totalWidth * ah)) / 2) - kMargin;
}

// Places the cells one below the other, a new column when one would pass the limit; false when a
// cell does not fit even into an empty column.
bool PlaceInColumns(std::vector<Cell>& cells, int limit) {
    int x = kMargin, y = kMargin, columnWidth = 0;
    for (size_t i = 0; i < cells.size();) {
        Cell& cell = cells[i];
        if (y + cell.Height() > limit) {
            if (columnWidth == 0)
                return false;
            x += columnWidth + kHorizontalGap;
            y = kMargin;
            columnWidth = 0;
            continue;
        }
        cell.MoveTo(x, y);
        y += cell.Height() + kVerticalGap;
        columnWidth = std::max(columnWidth, cell.Width());
        ++i;
    }
    return true;
}

bool PlaceInRows(std::vector<Cell>& cells, int limit) {
    int x = kMargin, y = kMargin, rowHeight = 0;
    for (size_t i = 0; i < cells.size();) {
        Cell& cell = cells[i];
        if (x + cell.Width() > limit) {
            if (rowHeight == 0)
                return false;
            y += rowHeight + kVerticalGap;
            x = kMargin;
            rowHeight = 0;
            continue;
        }
        cell.MoveTo(x, y);
        x += cell.Width() + kHorizontalGap;
        rowHeight = std::max(rowHeight, cell.Height());
        ++i;
    }
    return true;
}

// The client area that holds every child with the margins to its right and below.
Extent ClientAround(const std::vector<CZVUsedWidget*>& children) {
    Extent extent{0, 0};
    for (const CZVUsedWidget* child : children) {
        extent.width = std::max(extent.width, static_cast<int>(child->GetRect().right));
        extent.height = std::max(extent.height, static_cast<int>(child->GetRect().bottom));
    }
    return {extent.width + kMargin, extent.height + kMargin};
}

MethodEntry* FindProcedure(ClassEntry* owner, const char* name) {
    AttributeEntry* feature = owner ? owner->FindFeature(name, kProcedureSignature) : nullptr;
    return feature && feature->IsMethod() ? static_cast<MethodEntry*>(feature) : nullptr;
}

CZVDefaultWidget* LibraryWidget(CResourceProject* project, int number) {
    CDisplayableClass* library = project->GetStaticControls();
    return library ? library->FindFormById(number) : nullptr;
}

} // namespace

void CZVWidget::LayOutWizardForm(int vertical, int addButtons, ClassEntry* classEntry) {
    if (!m_bLoaded)
        Expand();
    if (m_children.empty())
        return;
    const std::vector<CZVUsedWidget*> children = m_children;
    std::vector<Cell> cells = CellsOf(children);
    const int limit = LayoutLimit(cells, vertical != 0);
    if (!(vertical ? PlaceInColumns(cells, limit) : PlaceInRows(cells, limit))) {
        // The children that did not fit keep their places; the form still shows all of them.
        ShowMessage("Sorry, cannot change form layout.", kCaption, MB_OK | MB_ICONWARNING);
        const Extent client = ClientAround(children);
        SetSize(client.width, client.height);
        return;
    }
    Extent client = ClientAround(children);
    if (addButtons && !AddWizardButtons(classEntry, client.width, client.height))
        return;
    // The form's size is its client area, as the designer and the run time read it.
    SetSize(client.width, client.height);
}

bool CZVWidget::AddWizardButtons(ClassEntry* classEntry, int& clientWidth, int& clientHeight) {
    CResourceProject* project = GetForm()->GetProject();
    ClassEntry* owner = project->GetProjectType() == JavaProjectType
                            ? project->FindRepositoryClass(kDisplayManagerClass)
                            : classEntry;
    MethodEntry* accept = FindProcedure(owner, "accept");
    MethodEntry* cancel = FindProcedure(owner, "cancel");
    CZVDefaultWidget* button = LibraryWidget(project, kProcedureButtonWidget);
    CZVDefaultWidget* panel = LibraryWidget(project, kPanelWidget);
    if (!accept || !cancel) {
        ShowMessage("Class DISPLAYABLE was changed!", kCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    if (!button || !panel)
        return false;
    CJavaClass ownerItem(owner, 0, 1);
    CJavaMethod acceptItem(accept, 0);
    CJavaMethod cancelItem(cancel, 0);
    acceptItem.SetParent(&ownerItem);
    cancelItem.SetParent(&ownerItem);
    CZVUsedWidget* separator = AddUsedWidget(panel, nullptr, panel->GetRect());
    CZVUsedWidget* ok = AddUsedWidget(button, &acceptItem, button->GetRect());
    CZVUsedWidget* cancelButton = AddUsedWidget(button, &cancelItem, button->GetRect());
    if (!separator || !ok || !cancelButton)
        return false;
    const int bw = ok->GetRect().Width();
    const int bh = ok->GetRect().Height();
    clientWidth = std::max(clientWidth, 2 * bw + 3 * kMargin);
    const int separatorTop = clientHeight + kVerticalGap - kMargin;
    separator->SetRect(CRect(kMargin, separatorTop, clientWidth - kMargin, separatorTop + kSeparatorHeight));
    clientHeight += bh + 2 * kMargin + kSeparatorHeight;
    const int spacing = (clientWidth - 2 * bw) / 3;
    const int top = clientHeight - bh - kMargin;
    ok->MoveTo(spacing, top);
    cancelButton->MoveTo(2 * spacing + bw, top);
    return true;
}
