// The in-process builder with a form of the sample project in its editor window.
#include "EditorAppFixture.h"

#include "CDisplayableClass.h"
#include "CPropSheetFrame.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"

#include <string>

// Writes a resource file with form 1 of CUSTOMER, opens it in the running builder and keeps the
// document and the form in the fixture's members, which the other methods read. A document or
// class that is not found ends in a null form, and OpenCustomerForm then returns null without
// opening a window. Finding a widget by its caption needs a form that was opened first. Messages
// are pumped after a form opens and after a command, so a test can check the result straight away.
CZVDefaultWidget* EditorAppTest::OpenCustomerFile(const std::function<void(zvtest::Widget)>& fill,
                                                  const itemlayout::Rect& place) {
    const std::string path = scratch_.File("shop.zvf");
    {
        // The inner block ends the file fixture's life before the builder opens what it wrote.
        zvtest::ResourceFixture file(0xEFFE, "shop");
        fill(file.AddForm("CUSTOMER", 1, "Customer", place));
        file.SaveAs(path);
    }
    document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    CDisplayableClass* customer =
        document ? document->GetProject()->FindDisplayableClass("CUSTOMER") : nullptr;
    form = customer ? customer->FindFormById(1) : nullptr;
    return form;
}

CFormEditWnd* EditorAppTest::OpenCustomerForm(const std::function<void(zvtest::Widget)>& fill) {
    if (!OpenCustomerFile(fill))
        return nullptr;
    form->Open();
    Pump();
    return form->FindFormWindow();
}

void EditorAppTest::Command(UINT id) {
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    Pump();
}

CZVUsedWidget* EditorAppTest::Captioned(const char* caption) const {
    for (CZVUsedWidget* widget : form->GetChildren())
        if (widget->GetCaptionText() == caption)
            return widget;
    return nullptr;
}

bool EditorAppTest::SheetShown() const {
    return Frame()->GetPropSheetFrame() && Frame()->GetPropSheetFrame()->IsWindowVisible();
}
