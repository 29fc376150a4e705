/*
 * Checks how a widget server turns the number of a control kind into the prototype that new
 * widgets are cloned from. Each test builds its own server, so what one registers does not reach
 * the next. The last test goes through LookupItem, which takes a whole item of the property tree
 * because the kind alone does not settle the answer.
 */
#include "CWidgetServer.h"

#include "CZVRT_AbstractWidget.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvfileio/zvfileio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

TEST(WidgetServer, EachKindClonesANewWidgetOfItsClassWithItsWindowClass) {
    const std::pair<int, const char*> kinds[] = {
        {zvkind::Button, "Button"}, {zvkind::Label, "Static"},    {zvkind::GroupBox, "Button"},
        {zvkind::Panel, "Static"},  {zvkind::Checkbox, "Button"}, {zvkind::RadioButton, "Button"},
    };
    CWidgetServer server;
    for (const auto& [sign, windowClass] : kinds) {
        SCOPED_TRACE(sign);
        CZVRT_AbstractWidget* prototype = server.Lookup(sign);
        ASSERT_NE(nullptr, prototype);
        std::unique_ptr<CZVRT_AbstractWidget> clone(prototype->Clone());
        EXPECT_NE(prototype, clone.get());
        // Compares the dynamic types, so a widget class that inherits Clone from its base instead
        // of overriding it fails here.
        EXPECT_EQ(typeid(*prototype), typeid(*clone));
        EXPECT_EQ(std::string(windowClass), clone->WindowClassName());
    }
    for (int sign : {0, -1, 9999})
        EXPECT_EQ(nullptr, server.Lookup(sign)) << sign;
}

TEST(WidgetServer, ASignIsRegisteredOnce) {
    CWidgetServer server;
    CZVRT_AbstractWidget* first = server.Lookup(zvkind::Label);
    // Register answers 0 for a sign already taken and keeps the first prototype; a free sign such
    // as 9001 gives 1.
    EXPECT_EQ(0, server.Register(zvkind::Label, first->Clone()));
    EXPECT_EQ(first, server.Lookup(zvkind::Label));
    EXPECT_EQ(1, server.Register(9001, first->Clone()));
    EXPECT_NE(nullptr, server.Lookup(9001));
}

TEST(WidgetServer, TheEnumeratedComboBoxShowsAsTheComboBoxOfItsValueType) {
    CWidgetServer server;
    CZVRT_AbstractWidget* strings = server.Lookup(zvkind::Label);
    // Label clones stand under both combo box signs, so that the comparison below cannot hold
    // merely because both lookups give null.
    server.Register(zvkind::Combobox, strings->Clone());
    server.Register(zvkind::ComboboxInt, strings->Clone());
    struct Case {
        const char* signature;
        int kind;
    } cases[] = {{"I", zvkind::ComboboxInt}, {"Ljava/lang/String;", zvkind::Combobox}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        stobject* item = zvf_create_property(zvid::OrderedTag, zvkind::EnumCombobox, nullptr);
        stobject* action = zvf_add_property(item, zvid::OrderedTag, zvid::Action, nullptr);
        // The signature of the bound attribute decides: "I" leads to ComboboxInt, the string class
        // to Combobox.
        zvtest::WriteChain(action, {zvtest::Attribute("ACCOUNT", "size", c.signature)});
        EXPECT_EQ(server.Lookup(c.kind), server.LookupItem(item));
        zvf_delete_property(item);
    }
    EXPECT_EQ(nullptr, server.Lookup(zvkind::EnumCombobox));
}
