// The Progress page.
#include "CProgressPropPage.h"

#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <iterator>

// Builds the page by registration alone: the constructor adds one style check box and two drop
// edits, and no message handlers are needed here.
IMPLEMENT_DYNCREATE(CProgressPropPage, CStyleActionPage)

using namespace zvid;

namespace {

constexpr StyleBox kBoxes[] = {{IDC_BORDER, WS_BORDER, false}};
// Both paths go through the Range group and differ only in the last sign before the closing 0.
constexpr int kMinPath[] = {Properties, ProgressGroup, Range, RangeMin, 0};
constexpr int kMaxPath[] = {Properties, ProgressGroup, Range, RangeMax, 0};

} // namespace

CProgressPropPage::CProgressPropPage() : CStyleActionPage(IDD_PROGRESS_PAGE) {
    AddBoxes(kBoxes, static_cast<int>(std::size(kBoxes)));
    AddDropEdit(m_min, IDC_RANGE_MIN, kMinPath);
    AddDropEdit(m_max, IDC_RANGE_MAX, kMaxPath);
}
