// The Save As dialog of a resource document proposes the document's own name and format: a text
// file its .zvt name with the text type chosen, a binary file its .zvf name with the binary type,
// so that Enter saves the file in the format it had.
#include "BuilderAppFixture.h"

#include "CResourceProject.h"
#include "CZVProjDoc.h"
#include "FormFixture.h"
#include "IBAppResource.h"
#include "WindowScript.h"
#include "zvfileio/zvfileio.h"

#include <dlgs.h>

#include <string>

namespace {

struct FormatCase {
    const char* name;
    const char* file;
    bool text;
    int shownType; // index in the dialog's list of types
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveAsFormatTest : public BuilderAppTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SaveAsFormatTest, ProposesTheDocumentsOwnNameAndFormatAndEnterKeepsThem) {
    zvtest::ResourceFixture file(0xEFFE, "shop");
    file.AddForm("CUSTOMER", 1, "Customer");
    const std::string path = scratch_.File(GetParam().file);
    if (GetParam().text)
        file.SaveAsText(path);
    else
        file.SaveAs(path);
    auto* document = static_cast<CZVProjDoc*>(app_->OpenDocumentFile(path.c_str()));
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
    boxes_->Answer(IDYES); // the dialog's own question: the file exists
    std::string shownName;
    int shownType = -1;
    WindowScript save("Save ZV Resource file As", [&shownName, &shownType](HWND dialog) {
        char name[MAX_PATH] = "";
        ::GetDlgItemTextA(dialog, ::GetDlgItem(dialog, cmb13) ? cmb13 : edt1, name, sizeof name);
        shownName = name;
        shownType = static_cast<int>(::SendDlgItemMessageA(dialog, cmb1, CB_GETCURSEL, 0, 0));
        ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });

    Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS_RESOURCE);

    ASSERT_TRUE(save.Ran());
    EXPECT_EQ(shownName, GetParam().file);
    EXPECT_EQ(shownType, GetParam().shownType);
    EXPECT_STRCASEEQ(document->GetProject()->GetPath(), path.c_str());
    EXPECT_FALSE(document->IsModified());
    zvbase* saved = zvf_open_base(path.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(zvf_is_text_base(saved) != 0, GetParam().text);
    zvf_close_base(saved);
    EXPECT_EQ(::GetFileAttributesA(
                  CResourceProject::WithExtension(path.c_str(), GetParam().text ? ".zvf" : ".zvt")),
              INVALID_FILE_ATTRIBUTES)
        << "no file of the other format";
}

INSTANTIATE_TEST_SUITE_P(Formats, SaveAsFormatTest,
                         ::testing::Values(FormatCase{"Text", "shop.zvt", true, 1},
                                           FormatCase{"Binary", "shop.zvf", false, 0}),
                         [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

} // namespace
