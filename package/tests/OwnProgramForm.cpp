// Writes the resource file that the out-of-tree program shows, as a designer would have saved it:
// form 1 of OWN with a check box bound to the attribute subscribed.
//   own_program_form FILE
#include "FormFixture.h"
#include "WidgetKind.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: own_program_form FILE\n", stderr);
        return 2;
    }
    zvtest::ResourceFixture file(0xEFFE, "own");
    zvtest::Widget form = file.AddForm("OWN", 1, "A program of your own", {10, 10, 300, 120});
    form.Add(zvkind::Checkbox, {10, 10, 160, 20}, "Subscribed")
        .Bind({zvtest::Attribute("OWN", "subscribed", "Z")});
    file.SaveAs(argv[1]);
    return 0;
}
