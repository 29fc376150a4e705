// The shared rows of the number edit pages.
#include "EditNumberRows.h"

#include "PropertyIds.h"

#include <iterator>

using namespace zvid;

namespace editnumber {

namespace {

using Type = CEventTreeCtrl::FeatureType;
// Builds the tables that describe the common rows of the number edit pages. The constant arrays
// give each row its code, label and parent; Tables copies them around the caller's own rows and
// then ties the same codes to style bits, property paths or choices. A row's code is thus the key
// that joins its entries across the tables. WhenBeyond supplies the one choice and can also be
// called on its own.
constexpr int kFlag = CTwoTreePropPage::kFlagImages;

constexpr TwoTreeItem kFlagItems[] = {
    {ReadOnlyCode, "Read-only", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {PasswordCode, "Password", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {NoHideSelectionCode, "No Hide Selection", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {ReturnAcceptedCode, "Return accepted", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {AutoHScrollCode, "Auto HScroll", 0, kFlag, 2, false, Type::BooleanType, nullptr},
    {BorderCode, "Border", 0, kFlag, 2, false, Type::BooleanType, nullptr},
};

// The third field is the parent's code, 0 for a top row, and parents stand before their children:
// Message hangs under Error text, which hangs under Range.
constexpr TwoTreeItem kLimitAndRange[] = {
    {LimitationCode, "Text limitation", 0, 5, 5, false, Type::AnyType, ""},
    {TextLimitCode, "Text limit", LimitationCode, 3, 4, false, Type::IntegerType, "Text limit"},
    {WhenBeyondCode, "When beyond", LimitationCode, 6, 7, false, Type::IntegerType, "When Beyond"},
    {NothingCode, "Nothing", WhenBeyondCode, 8, 9, false, Type::IntegerType, "When Beyond"},
    {GoToNextCode, "Go to the following widget", WhenBeyondCode, 6, 7, false, Type::IntegerType,
     "When Beyond"},
    {RangeCode, "Range", 0, 20, 20, false, Type::AnyType, ""},
    {MinCode, "Min", RangeCode, 21, 22, false, Type::IntegerType, "Min"},
    {MaxCode, "Max", RangeCode, 23, 24, false, Type::IntegerType, "Max"},
    {BeepCode, "Beep on error", RangeCode, kFlag, 2, false, Type::BooleanType, nullptr},
    {ErrorTextCode, "Error text", RangeCode, kFlag, 2, false, Type::BooleanType, nullptr},
    {MessageCode, "Message", ErrorTextCode, 3, 4, false, Type::StringType, "Error text"},
};

// The numbers are the property values: 0 for Nothing, 1 for going to the following widget.
constexpr StyleOption kWhenBeyond[] = {{NothingCode, 0}, {GoToNextCode, 1}};

} // namespace

EditPageTables Tables(int group, const std::vector<TwoTreeItem>& afterFlags,
                      const std::vector<TwoTreeItem>& atEnd) {
    EditPageTables tables;
    tables.items.assign(std::begin(kFlagItems), std::end(kFlagItems));
    tables.items.insert(tables.items.end(), afterFlags.begin(), afterFlags.end());
    tables.items.insert(tables.items.end(), std::begin(kLimitAndRange), std::end(kLimitAndRange));
    tables.items.insert(tables.items.end(), atEnd.begin(), atEnd.end());
    // Positions run from 0 to 24, and 24 is also the highest image number in kLimitAndRange, so an
    // entry taken out or put in shifts the later ones.
    tables.imageBitmaps = {479, 481, 480, 492, 507, 500, 499, 508, 501, 509, 516, 517, 511,
                           519, 513, 518, 514, 521, 512, 520, 510, 522, 523, 524, 525};
    tables.stateBitmaps = {489, 488, 489};
    // Beep and Error text have no style bit, hence the 0; their state is a property, given under
    // the same codes in booleanFlags.
    tables.flags = {{ReadOnlyCode, ES_READONLY},
                    {PasswordCode, ES_PASSWORD},
                    {NoHideSelectionCode, ES_NOHIDESEL},
                    {ReturnAcceptedCode, ES_WANTRETURN},
                    {AutoHScrollCode, ES_AUTOHSCROLL},
                    {BorderCode, WS_BORDER},
                    {BeepCode, 0},
                    {ErrorTextCode, 0}};
    // The group enters only the range paths: with EditIntGroup the minimum lies at Properties,
    // EditIntGroup, Range, RangeMin, while the text limit lies under Action for either group.
    tables.valueRows = {
        {TextLimitCode, {Properties, Action, TextLimit, 0}, IntegerTag, "Text limit", 0},
        {MinCode, {Properties, group, Range, RangeMin, 0}, IntegerTag, "Min", 0},
        {MaxCode, {Properties, group, Range, RangeMax, 0}, IntegerTag, "Max", 0},
        {MessageCode, {Properties, group, Range, RescueMessage, 0}, StringTag, "Message", ErrorTextCode}};
    // The zvid:: prefix keeps the property id apart from the Windows function Beep.
    tables.booleanFlags = {{BeepCode, {Properties, group, Range, zvid::Beep, 0}, 1, false},
                           {ErrorTextCode, {Properties, group, Range, MessageOn, 0}, 1, false}};
    tables.valueChoices = {WhenBeyond(false)};
    return tables;
}

ValueChoice WhenBeyond(bool everyWidget) {
    // Inside this namespace the plain name WhenBeyond is this function, so the property id needs
    // its prefix. The 2 is the length of kWhenBeyond and must follow it.
    return {WhenBeyondCode, {Properties, Action, zvid::WhenBeyond, 0}, kWhenBeyond, 2, GoToNextCode,
            everyWidget};
}

} // namespace editnumber
