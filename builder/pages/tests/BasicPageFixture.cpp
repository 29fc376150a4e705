/*
 * Places a label and a button, sets the button's style and font properties before
 * CreateWidgetWindows runs, selects the button last, and activates the sheet's page 1 before
 * fetching it.
 */
#include "BasicPageFixture.h"

#include "PropertyIds.h"
#include "PropertyPagesIds.h"
#include "WidgetKind.h"

using namespace zvid;

namespace pagestest {

BasicPageTest::BasicPageTest() {
    second = form.Place(zvkind::Label, {20, 80, 90, 20}, "Second");
    first = form.Place(zvkind::Button, {10, 10, 80, 24}, "First");
    first->SetPropInt(WS_VISIBLE | WS_TABSTOP, Properties, Window, Style);
    first->SetPropInt4(3, Properties, Window, Font, Style);
    CreateWidgetWindows();
    Select({second, first});
    Activate(1);
    page = static_cast<CBasicPropPage*>(Sheet().PageAt(1));
}

} // namespace pagestest
