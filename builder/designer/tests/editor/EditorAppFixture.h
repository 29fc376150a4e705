// The builder started in-process on a resource file of the sample project, one of whose forms the
// test fills and opens in its editor window, as the forms list opens it.
#pragma once

#include "BuilderAppFixture.h"
#include "CFormEditWnd.h"
#include "CZVWidget.h"
#include "FormFixture.h"

#include <functional>

class CZVProjDoc;

class EditorAppTest : public BuilderAppTest {
protected:
    // Writes form 1 of CUSTOMER at that place as the function fills it and opens the file; the form.
    CZVDefaultWidget* OpenCustomerFile(const std::function<void(zvtest::Widget)>& fill,
                                       const itemlayout::Rect& place = {0, 0, 360, 240});
    // The same, with the form opened in its editor window as the forms list opens it.
    CFormEditWnd* OpenCustomerForm(const std::function<void(zvtest::Widget)>& fill);
    // The command as the main frame gets it from a menu or a key, and what follows from it.
    void Command(UINT id);
    // The form's placed widget whose caption is that text, or null.
    CZVUsedWidget* Captioned(const char* caption) const;
    bool SheetShown() const;

    CZVProjDoc* document = nullptr;
    CZVDefaultWidget* form = nullptr;
};
