/*
 * Checks that converting a resource file of version 29 moves its function bindings into the
 * binding map and brings the file to version 30. WriteOldFile builds the input in a scratch
 * folder, the conversion rewrites it in place, and OpenedFile opens the result so that items can
 * be read back by their property path. Other tests convert a file twice, convert a text file and
 * compare its backup with the old bytes. The backup's name is checked on path strings alone,
 * without touching a file.
 */
#include "ConvertOldResourceFile.h"

#include "FormFixture.h"
#include "ItemDump.h"
#include "OldResourceFiles.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvid;
using zvtest::Attribute;

namespace {

// A version-29 file: a form whose caption is bound to a function, a label bound likewise and an
// integer edit whose minimum is bound and whose rescue message is a literal.
void WriteOldFile(const std::string& path, bool asText = false) {
    zvtest::ResourceFixture file;
    zvtest::Widget form = file.AddForm("CUSTOMER", 1, "Customer");
    form.SetValue({Properties, Window, Title}, zvtest::Chain{Attribute("CUSTOMER", "title", "STRING")});
    form.Add(zvkind::Label, {10, 10, 80, 20}, "Name")
        .SetValue({Properties, Window, Title}, zvtest::Chain{Attribute("CUSTOMER", "name", "STRING")});
    form.Add(zvkind::EditInt, {10, 40, 80, 20}, "")
        .SetValue({Properties, EditIntGroup, Range, RangeMin},
                  zvtest::Chain{Attribute("CUSTOMER", "lowest", "I")})
        .SetValue({Properties, EditIntGroup, Range, RescueMessage}, zvtest::Literal{StringTag, "Too small"});
    if (asText)
        file.SaveAsText(path);
    else
        file.SaveAs(path);
    // The version is set on the finished file, so this has to follow the save in either format.
    zvtest::SetResourceVersion(path, 29);
}

// Keeps the file open for the length of a scope. base is null if opening failed, which the
// destructor allows for; Form and Widget hand it on unchecked and need an open file.
struct OpenedFile {
    explicit OpenedFile(const std::string& path) : base(zvf_open_base(path.c_str())) {}
    ~OpenedFile() {
        if (base)
            zvf_close_base(base);
    }
    stobject* Form() const { return zvf_get_form(base, "CUSTOMER", 1); }
    // Positions count from 1 in the order of adding: 1 is the label, 2 the integer edit.
    stobject* Widget(int pos) const {
        stobject* children = zvf_get_prop(Form(), Children);
        return zvf_item_by_position(children, pos);
    }
    zvbase* base;
};

// A missing chain gives the text "(none)", so the comparison fails with a readable value and no
// null is looked into.
std::string FeatureOf(stobject* chain) {
    return chain ? zvf_get_prop_str(zvf_get_prop(chain, FeatureName)) : "(none)";
}

TEST(ConvertOldResourceFileTest, BindingsMoveIntoTheBindingMapAndStringsKeepABlankLiteral) {
    zvtest::ScratchFolder folder;
    const std::string path = folder.File("forms.zvf");
    WriteOldFile(path);

    ConvertOldResourceFile(path.c_str());

    OpenedFile file(path);
    ASSERT_NE(nullptr, file.base);
    // Just the low 16 bits are compared with the version number.
    EXPECT_EQ(30, zvf_get_resource_version(file.base) & 0xFFFF);
    struct Case {
        const char* what;
        stobject* item;
        int binding;
        const char* feature;
    } cases[] = {
        {"form caption", file.Form(), binding::Title, "title"},
        {"label caption", file.Widget(1), binding::Title, "name"},
        {"edit minimum", file.Widget(2), 202, "lowest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry is found under Window for the integer edit too, although its minimum was set
        // under EditIntGroup: the map is one place for the bindings of a widget.
        stobject* entry = PropertyServer::GetProp4(c.item, Properties, Window, Bindings, c.binding);
        ASSERT_NE(nullptr, entry);
        EXPECT_NE(nullptr, zvf_get_prop(entry, DefinedChange));
        EXPECT_EQ(c.feature, FeatureOf(zvf_get_prop(entry, Callback)));
    }
    // The function has left the caption itself. In its place stands a literal of kind 'L' holding
    // a single space, not an empty chain.
    stobject* caption = PropertyServer::GetProp4(file.Form(), Properties, Window, Title, Callback);
    EXPECT_STREQ(" ", zvf_get_prop_str(zvf_get_prop(caption, Value)));
    EXPECT_EQ('L', zvf_get_prop_char(zvf_get_prop(caption, FeatureKind)));
    // A numeric property keeps no expression; a literal stays where it was.
    stobject* range = PropertyServer::GetProp3(file.Widget(2), Properties, EditIntGroup, Range);
    EXPECT_EQ(nullptr, PropertyServer::GetProp2(range, RangeMin, Callback));
    EXPECT_STREQ("Too small",
                 zvf_get_prop_str(PropertyServer::GetProp3(range, RescueMessage, Callback, Value)));
    // The literal message has an entry in the map as well, but without DefinedChange. So it is
    // that mark, and not the entry, that tells a bound property from an unbound one.
    stobject* rescueBinding = PropertyServer::GetProp4(file.Widget(2), Properties, Window, Bindings, 206);
    ASSERT_NE(nullptr, rescueBinding);
    EXPECT_EQ(nullptr, zvf_get_prop(rescueBinding, DefinedChange));
}

TEST(ConvertOldResourceFileTest, ConvertingTwiceChangesNothingTheSecondTime) {
    zvtest::ScratchFolder folder;
    const std::string path = folder.File("forms.zvf");
    WriteOldFile(path);
    ConvertOldResourceFile(path.c_str());
    std::string once;
    {
        // The inner scope closes the file before it is converted again.
        OpenedFile file(path);
        once = zvtest::DumpItem(zvf_get_form_root(file.base));
    }
    ConvertOldResourceFile(path.c_str());
    OpenedFile file(path);
    // The dump starts at the form root, so a change in any of the forms would show, not just in
    // the bindings.
    EXPECT_EQ(once, zvtest::DumpItem(zvf_get_form_root(file.base)));
}

TEST(ConvertOldResourceFileTest, ATextFileStaysTextAndKeepsItsBackup) {
    zvtest::ScratchFolder folder;
    const std::string path = folder.File("forms.zvt");
    WriteOldFile(path, true);
    // Read before the conversion, since the file is overwritten in place; the backup has to match
    // these old bytes exactly.
    const auto before = zvtest::ReadBytes(path);

    ConvertOldResourceFile(path.c_str());

    EXPECT_EQ(before, zvtest::ReadBytes(folder.File("forms.bak")));
    OpenedFile file(path);
    ASSERT_NE(nullptr, file.base);
    EXPECT_TRUE(zvf_is_text_base(file.base));
    EXPECT_NE(nullptr, PropertyServer::GetProp4(file.Form(), Properties, Window, Bindings, binding::Title));
}

TEST(ConvertOldResourceFileTest, TheBackupReplacesOnlyTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* backup;
    } cases[] = {
        {"C:\\work\\forms.zvf", "C:\\work\\forms.bak"},
        {"C:\\work\\forms", "C:\\work\\forms.bak"},
        {"C:\\my.projects\\forms", "C:\\my.projects\\forms.bak"},
        {"C:\\my.projects\\forms.v2.zvt", "C:\\my.projects\\forms.v2.bak"},
        {"forms.zvf", "forms.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.backup, BackupPathOf(c.path));
    }
}

} // namespace
