// The real Edit page.
#include "CEditRealPropPage.h"

#include "EditNumberRows.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "Utilities.h"
#include "ValueFormats.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CEditRealPropPage, CEditPropPage)

using namespace zvid;

namespace {

using Type = CEventTreeCtrl::FeatureType;

enum Code { FormatGroupCode = 39, FormatCode = 40 };

// The run time shows at most this many characters of a formatted value.
constexpr std::size_t kLongestFormat = 39;

const EditPageTables kTables = [] {
    EditPageTables tables = editnumber::Tables(
        EditRealGroup, {},
        {
            {FormatGroupCode, "Format", 0, 10, 10, false, Type::AnyType, ""},
            {FormatCode, "Format", FormatGroupCode, 3, 4, false, Type::StringType, "Format"},
        });
    tables.bindingIds = {184, 186, 187, 188, 189, 192, 199, 200, 202, 203, 204, 205, 206, 121};
    tables.valueRows.push_back(
        {FormatCode, {Properties, EditRealGroup, FormatStr, 0}, StringTag, "Format", 0});
    return tables;
}();

} // namespace

CEditRealPropPage::CEditRealPropPage()
    : CEditPropPage(IDD_EDIT_REAL_PAGE, IDC_DEFINED_CHANGE_REAL, IDC_BINDING_CAPTION, kTables) {}

bool CEditRealPropPage::AcceptsLiteral(const EditValueRow& row, const char* text) {
    if (row.code != FormatCode)
        return CEditPropPage::AcceptsLiteral(row, text);
    if (std::strlen(text) <= kLongestFormat && zvrt_format_fits(text, ZvrtFormatKind::Real))
        return true;
    // The box takes the focus from the label's edit, which ends the same edit a second time.
    if (m_bRefusing)
        return false;
    m_bRefusing = true;
    ShowMessage("The format must hold one conversion of a real number, such as %.2f, and at most 39 "
                "characters; write a percent sign as %%.",
                "Invalid input", MB_ICONERROR);
    m_bRefusing = false;
    return false;
}
