// The program's side of the tests of forms shown inside a form for other objects: the customer of
// a Java program (CustomerModel.h) holds two entries, first (count 1) and second (count 2), and
// shows them on its form beside the VIP check box, OK and Cancel, either on the pages "First" and
// "Second" of a tab control (forms 1 and 2 of the entries' class), whose page follows the
// customer's page, or in a widgets panel (form 1 for first). Each form of an entry holds one count
// edit, which refuses more than 5.
#pragma once

#include "CZVRT_TabsControl.h"
#include "CZVRT_WidgetsPanel.h"
#include "CustomerModel.h"
#include "EmbeddedFormsModel.h"

#include <commctrl.h>

#include <string>

// How the customer's form and its links name the entries' class.
struct EntryNaming {
    std::string hostClass = "ENTRY"; // the program's class
    std::string formClass = "ENTRY"; // the class the resource file's forms are written for
    bool byFunction = false;         // the link is the function entry() rather than the field
};

struct EntryPages : Customer {
    enum { kShown = 3 }; // the tab control or the panel, after VIP, OK and Cancel

    explicit EntryPages(bool panel = false, const EntryNaming& naming = EntryNaming())
        : Customer(zvhost::HostKind::Java), entryClass(naming.hostClass) {
        const std::string descriptor = "L" + entryClass + ";";
        host.DefineClass(entryClass).AddField("count", "I");
        host.DefineClass("CUSTOMER")
            .AddField("first", descriptor)
            .AddField("second", descriptor)
            .AddField("page", "I")
            .AddMethod("entry", "()" + descriptor, [](zvhost::FakeHost& h, jobject self, const jvalue*) {
                return h.FieldValue(self, "first");
            });
        for (auto [field, count] : {std::pair{"first", 1}, {"second", 2}}) {
            jobject entry = host.NewObject(entryClass.c_str());
            host.SetFieldValue(entry, "count", zvhost::MakeInt(count));
            host.SetFieldValue(object, field, zvhost::MakeRef(entry));
        }
        form.SetInt({zvid::Size, zvid::Width}, 420).SetInt({zvid::Size, zvid::Height}, 260);
        for (auto [number, title] : {std::pair{1, "First"}, {2, "Second"}})
            fixture.AddForm(naming.formClass.c_str(), number, title, {0, 0, 200, 100})
                .Add(zvkind::EditInt, {10, 10, 60, 22}, "")
                .Bind({zvtest::Attribute(entryClass, "count", "I")})
                .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMax},
                          zvtest::Literal{zvid::IntegerTag, "5"})
                .SetValue({zvid::Properties, zvid::EditIntGroup, zvid::Range, zvid::RangeMin},
                          zvtest::Literal{zvid::IntegerTag, "0"});
        auto link = [&](const char* field) {
            return zvtest::Chain{naming.byFunction ? zvtest::Function(name, "entry", "()" + descriptor)
                                                   : zvtest::Attribute(name, field, descriptor)};
        };
        if (panel) {
            zvtest::Widget shown = Add(zvkind::WidgetsPanel, "panel", {190, 10, 200, 100});
            itemlayout::AddInt(shown.Item(), zvid::FormGroup, 1);
            zvtest::WriteChain(shown.Item(), link("first"));
            return;
        }
        zvtest::Widget tabs = Add(zvkind::Tabs, "tabs", {190, 10, 220, 140});
        stobject* group = zvf_get_prop(zvf_get_prop(tabs.Item(), zvid::Properties), zvid::TabsGroup);
        zvtest::WriteChain(zvf_add_property(group, zvid::OrderedTag, zvid::Selection, nullptr),
                           Field("page", "I"));
        zvtest::WriteChain(EmbeddedForms::AddEntry(tabs, 1), link("first"));
        zvtest::WriteChain(EmbeddedForms::AddEntry(tabs, 2), link("second"));
    }

    int Count(const char* field) const {
        return host.FieldValue(host.FieldValue(object, field).l, "count").i;
    }

    static CZVRT_TabsControl* Tabs() {
        CZVRT_Form* shown = CZVRT_Form::ActiveForm();
        return shown ? dynamic_cast<CZVRT_TabsControl*>(shown->Child(kShown)) : nullptr;
    }
    // The count edit of the form shown on that page, or in the panel.
    static HWND CountEdit(int page = 0) {
        CZVRT_Form* shown = CZVRT_Form::ActiveForm();
        CZVRT_AbstractWidget* widget = shown ? shown->Child(kShown) : nullptr;
        CZVRT_WidgetsPanel* form = dynamic_cast<CZVRT_WidgetsPanel*>(widget);
        if (auto* tabs = dynamic_cast<CZVRT_TabsControl*>(widget))
            form = page < tabs->PageCount() ? tabs->Page(page) : nullptr;
        return form && form->ChildCount() == 1 ? form->Child(0)->WindowHandle() : nullptr;
    }
    // The index of the tab the tab control shows chosen.
    static int ShownTab() {
        return static_cast<int>(SendMessageA(Tabs()->WindowHandle(), TCM_GETCURSEL, 0, 0));
    }
    // Where the tab control shows the tab of that index, in its client area.
    static LPARAM TabPoint(int index) {
        RECT tab{};
        SendMessageA(Tabs()->WindowHandle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        return MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    }

    std::string entryClass;
};
