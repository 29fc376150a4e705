// The widget library that the build writes for the installation.
#include "BuilderInstallation.h"
#include "PropertyIds.h"
#include "PropertyServer.h"
#include "WidgetDefinitions.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

namespace {

TEST(WidgetLibraryTest, ClassQuestionMarkHoldsThePredefinedWidgetOfEveryKindUnderItsSign) {
    const std::string path = zvtest::BuilderInstallation::BuiltBaseDir() + "\\ZVLIB.zvl";
    zvbase* library = zvf_open_base(path.c_str());
    ASSERT_NE(nullptr, library) << path;
    EXPECT_FALSE(zvf_is_text_base(library));
    EXPECT_EQ(1, zvf_get_class_count(library));
    class_forms* predefined = zvf_get_class_forms(library, "?");
    ASSERT_NE(nullptr, predefined);
    EXPECT_EQ(27, zvf_get_class_forms_count(predefined));
    for (int kind = 1; kind <= 27; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(kind, zvf_get_form_sign(library, "?", kind));
        stobject* widget = zvf_get_form(library, "?", kind);
        ASSERT_NE(nullptr, widget);
        EXPECT_EQ(kind, zvf_get_item_sign(widget));
        // The items every placed widget is copied with: its rectangle and its appearance.
        EXPECT_NE(nullptr, PropertyServer::GetProp(widget, zvid::Size));
        EXPECT_NE(nullptr, PropertyServer::GetProp2(widget, zvid::Properties, zvid::Window));
        EXPECT_STRNE("", zvf_get_form_alias(library, "?", kind));
    }
    zvf_close_base(library);
}

} // namespace
