// Create Blank of the new-form wizard makes a form at left 0 and top 0, 400 wide and 250 high: its
// editor window opens at that size and the saved file says so.
#include "BuilderAppFixture.h"

#include "AfxIds.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "CZVWidget.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WindowScript.h"
#include "zvfileio/zvfileio.h"

#include <string>
#include <vector>

namespace {

constexpr int kBackButton = 0x3023; // the wizard's "Create Blank" on its first step

// Left, top, width and height of a form's items.
std::vector<int> StoredRect(stobject* form) {
    // A missing item reads as -1, so it cannot pass for the 0 that the left and top are expected
    // to have.
    std::vector<int> rect;
    for (int side : {zvid::X, zvid::Y, zvid::Width, zvid::Height})
        rect.push_back(PropertyServer::GetPropIntDef(PropertyServer::GetProp2(form, zvid::Size, side), -1));
    return rect;
}

class BlankFormTest : public BuilderAppTest {};

TEST_F(BlankFormTest, CreateBlankMakesAFormAtTheOrigin400By250) {
    zvtest::ResourceFixture file(0xEFFE, "shop");
    // The class already has form 1, which is why the blank form is looked up as number 2 below.
    file.AddForm("CUSTOMER", 1, "Customer");
    const std::string path = scratch_.File("shop.zvf");
    file.SaveAs(path);
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(nullptr, document);
    ASSERT_TRUE(SelectClass("CUSTOMER"));
    // The script is set up before the command is sent, so that it is waiting when the wizard's
    // window appears and can press the button there.
    WindowScript blank("New Form - Step 1", [](HWND wizard) {
        ::SendMessageA(::GetDlgItem(wizard, kBackButton), BM_CLICK, 0, 0);
    });

    Frame()->SendMessage(WM_COMMAND, ID_NEW_FORM);
    Pump();

    ASSERT_TRUE(blank.Ran());
    CZVDefaultWidget* form = document->GetProject()->FindDisplayableClass("CUSTOMER")->FindFormById(2);
    ASSERT_NE(nullptr, form) << "the wizard proposed number 2";
    CFormEditWnd* editor = form->FindFormWindow();
    ASSERT_NE(nullptr, editor);
    CRect client;
    editor->GetClientRect(&client);
    // The client area is compared, since the stored width and height do not include the editor
    // window's frame.
    EXPECT_EQ(CSize(400, 250), client.Size());
    CRect place;
    // GetWindowRect gives screen coordinates, while the form's left and top are relative to the
    // editor's parent. The rectangle is mapped as its two corner points.
    editor->GetWindowRect(&place);
    ::MapWindowPoints(nullptr, ::GetParent(editor->GetSafeHwnd()), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(CPoint(0, 0), place.TopLeft());
    EXPECT_EQ((std::vector<int>{0, 0, 400, 250}), StoredRect(form->GetNode()));

    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    EXPECT_FALSE(document->IsModified());
    // The file is opened afresh, so the values come from what was saved and not from the
    // document's memory.
    zvbase* saved = zvf_open_base(path.c_str());
    ASSERT_NE(nullptr, saved);
    stobject* savedForm = zvf_get_form(saved, "CUSTOMER", 2);
    // A fatal check would leave the test before zvf_close_base, so a missing form is only recorded
    // here and the comparison skipped.
    EXPECT_NE(nullptr, savedForm);
    if (savedForm)
        EXPECT_EQ((std::vector<int>{0, 0, 400, 250}), StoredRect(savedForm));
    zvf_close_base(saved);
}

} // namespace
