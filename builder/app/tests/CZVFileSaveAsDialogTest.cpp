// The name that the resource files' save dialog keeps when the user changes the file type: only
// a resource file's extension goes, in any case, and only at the end of the name.
#include "CZVFileSaveAsDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(CZVFileSaveAsDialog, ATypeChangeCutsOnlyAResourceExtensionFromTheName) {
    const struct {
        const char* name;
        const char* kept;
    } cases[] = {
        {"shop.zvf", "shop"},         {"shop.ZVT", "shop"}, {"C:\\work\\shop.Zvf", "C:\\work\\shop"},
        {"shop.txt", "shop.txt"},     {"shop", "shop"},     {"C:\\a.zvf\\shop", "C:\\a.zvf\\shop"},
        {"shop.zvf.zvt", "shop.zvf"}, {"zvf", "zvf"},       {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CZVFileSaveAsDialog::WithoutResourceExtension(c.name), CString(c.kept));
    }
}

} // namespace
