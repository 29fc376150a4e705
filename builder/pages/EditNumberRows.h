// The rows that the pages of integer and real edit fields share: the edit styles, the text
// limitation and the range check, whose items hang under the page's own group of the widget
// (EditIntGroup or EditRealGroup), with the images both pages show.
#pragma once

#include "CEditPropPage.h"

#include <vector>

namespace editnumber {

enum Code {
    ReadOnlyCode = 1,
    PasswordCode = 2,
    NoHideSelectionCode = 3,
    ReturnAcceptedCode = 4,
    AutoHScrollCode = 5,
    BorderCode = 8,
    LimitationCode = 22,
    TextLimitCode = 23,
    WhenBeyondCode = 24,
    NothingCode = 25,
    GoToNextCode = 26,
    RangeCode = 33,
    MinCode = 34,
    MaxCode = 35,
    BeepCode = 36,
    ErrorTextCode = 37,
    MessageCode = 38,
};

// The tables of a page over the group: the rows of the flags, then the page's own rows, then the
// text limitation and the range, then the page's rows of the end; the page adds its binding ids
// and its own values.
EditPageTables Tables(int group, const std::vector<TwoTreeItem>& afterFlags,
                      const std::vector<TwoTreeItem>& atEnd);
// What happens when the text limit is reached, kept with the edit settings where the run time
// reads it; the string page writes it to every selected widget, the number pages to the edited one.
ValueChoice WhenBeyond(bool everyWidget);

} // namespace editnumber
