// Writes the sample's resource file.
#include "CustomerForm.h"

#include "FormFixture.h"
#include "PropertyIds.h"
#include "WidgetKind.h"

#include <windows.h>

using namespace zvtest;

namespace {

Chain Field(const char* name, const char* signature) {
    return {Attribute("CUSTOMER", name, signature)};
}

Chain Calling(const char* name) {
    return {Procedure("CUSTOMER", name, "()V")};
}

} // namespace

void WriteCustomerFile(const std::string& path) {
    ResourceFixture fixture;
    Widget form = fixture.AddForm("CUSTOMER", 1, "Customer", {40, 40, 320, 220});
    form.Add(zvkind::Label, {16, 16, 280, 20}, "A new customer of the shop");
    form.Add(zvkind::Label, {16, 44, 60, 20}, "Name:");
    form.Add(zvkind::EditStr, {80, 42, 216, 22}, "").Bind(Field("name", "Ljava/lang/String;"));
    form.Add(zvkind::Checkbox, {16, 72, 200, 20}, "VIP customer").Bind(Field("vip", "Z"));
    form.Add(zvkind::GroupBox, {16, 100, 280, 56}, "Kind");
    const char* kinds[][2] = {{"Private", "1"}, {"Business", "2"}};
    int x = 32;
    for (const auto& kind : kinds) {
        form.Add(zvkind::RadioButton, {x, 122, 110, 20}, kind[0])
            .Bind(Field("kind", "I"))
            .SetValue({zvid::Properties, zvid::RadioGroup, zvid::Action}, Literal{zvid::IntegerTag, kind[1]});
        x += 130;
    }
    form.Add(zvkind::Button, {120, 168, 80, 26}, "OK")
        .SetInt({zvid::Properties, zvid::Window, zvid::Style}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)
        .Bound()
        .Call(Calling("ok"));
    form.Add(zvkind::Button, {216, 168, 80, 26}, "Cancel")
        .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, true)
        .Bound()
        .Call(Calling("cancel"));
    form.Event(zvid::General, zvid::OnEnter).Call(Calling("enter"));
    fixture.SaveAs(path);
}
