// The Date Time page.
#include "CDateTimePropPage.h"

#include "AfxMsgMap.h"
#include "CDataExchange.h"
#include "EditPagesIds.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

#include <commctrl.h>

#include <iterator>

// Edits the style word and the initial date and time of pickers. The constructor registers the
// check boxes and drop edits with the base page. Loading turns the style word into a radio index,
// and a click on a radio button goes the other way, through WriteFormat, which writes the format
// bits back.
IMPLEMENT_DYNCREATE(CDateTimePropPage, CStyleActionPage)

using namespace zvid;

namespace {

constexpr StyleBox kBoxes[] = {{IDC_RIGHT_ALIGN, DTS_RIGHTALIGN, false},
                               {IDC_SHOW_NONE, DTS_SHOWNONE, false},
                               {IDC_UPDOWN_STYLE, DTS_UPDOWN, false}};

// The parts of the initial date and time hang under the value item, from Year on.
constexpr int kYear = 166;
struct Part {
    int id;
    int sign;
};
constexpr Part kParts[] = {
    {IDC_YEAR, kYear},       {IDC_MONTH, kYear + 1},       {IDC_DAY_OF_WEEK, kYear + 2},
    {IDC_DAY, kYear + 3},    {IDC_HOUR, kYear + 4},        {IDC_MINUTE, kYear + 5},
    {IDC_SECOND, kYear + 6}, {IDC_MILLISECONDS, kYear + 7}};

enum Format { TimeFormat, ShortDateFormat, LongDateFormat };
// The time format shares its up-down bit with the option, so a format rewrites it.
constexpr int kFormatField = DTS_TIMEFORMAT | DTS_LONGDATEFORMAT;
// Indexed by Format, so the order must match the enum and the radio buttons. Short date is 0:
// choosing it clears every bit of kFormatField, the up-down bit included.
constexpr int kFormatValues[] = {DTS_TIMEFORMAT, 0, DTS_LONGDATEFORMAT};

} // namespace

BEGIN_MESSAGE_MAP(CDateTimePropPage, CStyleActionPage)
ON_BN_CLICKED(IDC_TIME_FORMAT, &CDateTimePropPage::OnTimeFormat)
ON_BN_CLICKED(IDC_SHORT_DATE_FORMAT, &CDateTimePropPage::OnShortDateFormat)
ON_BN_CLICKED(IDC_LONG_DATE_FORMAT, &CDateTimePropPage::OnLongDateFormat)
END_MESSAGE_MAP()

CDateTimePropPage::CDateTimePropPage() : CStyleActionPage(IDD_DATETIME_PAGE) {
    AddBoxes(kBoxes, static_cast<int>(std::size(kBoxes)));
    for (size_t i = 0; i < std::size(kParts); ++i) {
        // Each part is one step under Action; the hour, for example, is kept at Action, 169.
        const int path[] = {Action, kParts[i].sign, 0};
        AddDropEdit(m_parts[i], kParts[i].id, path);
    }
}

void CDateTimePropPage::DoDataExchange(CDataExchange* pDX) {
    CStyleActionPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_TIME_FORMAT, m_nFormat);
}

void CDateTimePropPage::LoadProperties() {
    CStyleActionPage::LoadProperties();
    const int style = StyleWord();
    // DTS_TIMEFORMAT is 9 and contains DTS_UPDOWN, which is 1. A plain non-zero test would take a
    // short date with the up-down option for a time, so both bits must be set.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
        m_nFormat = TimeFormat;
    else if (style & DTS_LONGDATEFORMAT)
        m_nFormat = LongDateFormat;
    else
        m_nFormat = ShortDateFormat;
}

void CDateTimePropPage::WriteFormat(int index) {
    m_nFormat = index;
    UpdateData(TRUE);
    WriteField(kFormatField, kFormatValues[index]);
}

void CDateTimePropPage::OnTimeFormat() {
    WriteFormat(TimeFormat);
}

void CDateTimePropPage::OnShortDateFormat() {
    WriteFormat(ShortDateFormat);
}

void CDateTimePropPage::OnLongDateFormat() {
    WriteFormat(LongDateFormat);
}
