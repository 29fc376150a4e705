// The integer Edit page.
#include "CEditIntPropPage.h"

#include "EditNumberRows.h"
#include "PropertyIds.h"
#include "PropertyPagesIds.h"

// Supplies the tables of the integer page, while CEditPropPage does the work. The table set is
// built once from the common number rows plus the base rows, and is then handed to the base
// constructor.
IMPLEMENT_DYNCREATE(CEditIntPropPage, CEditPropPage)

using namespace zvid;

namespace {

using Type = CEventTreeCtrl::FeatureType;

enum Code { BaseCode = 28, DecimalCode = 29, BinaryCode = 30, OctalCode = 31, HexadecimalCode = 32 };

// The values are the radix itself, stored as it is: choosing Octal writes 8.
constexpr StyleOption kBases[] = {{DecimalCode, 10}, {BinaryCode, 2}, {OctalCode, 8}, {HexadecimalCode, 16}};

// Must keep static lifetime, because the base page holds a reference to it and not a copy.
const EditPageTables kTables = [] {
    EditPageTables tables = editnumber::Tables(
        EditIntGroup,
        {
            {BaseCode, "Base", 0, 10, 11, false, Type::IntegerType, "Base"},
            {DecimalCode, "Decimal (Default)", BaseCode, 12, 13, false, Type::IntegerType, "Base"},
            {BinaryCode, "Binary", BaseCode, 14, 15, false, Type::IntegerType, "Base"},
            {OctalCode, "Octal", BaseCode, 16, 17, false, Type::IntegerType, "Base"},
            {HexadecimalCode, "Hexadecimal", BaseCode, 18, 19, false, Type::IntegerType, "Base"},
        },
        {});
    // Assigning replaces whatever list the common tables brought, so an id needed here has to be
    // listed.
    tables.bindingIds = {184, 186, 187, 188, 189, 192, 141, 199, 200, 202, 203, 204, 205, 206};
    // A base the run time cannot use shows as decimal, which it then uses.
    tables.valueChoices.push_back(
        {BaseCode, {Properties, EditIntGroup, Base, 0}, kBases, 4, DecimalCode, false});
    return tables;
}();

} // namespace

CEditIntPropPage::CEditIntPropPage()
    : CEditPropPage(IDD_EDIT_INT_PAGE, IDC_DEFINED_CHANGE, IDC_BINDING_CAPTION, kTables) {}
