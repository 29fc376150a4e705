// The program's side of the tab pages' tests: the customer (CustomerModel.h) whose form holds a tab
// control of two pages that are embedded forms, beside fields of its own bound to the same
// features as fields of the first page.
#pragma once

#include "CZVRT_TabsControl.h"
#include "CustomerModel.h"
#include "EmbeddedFormsModel.h"

#include <commctrl.h>

#include <string>

// The customer's form with the label "&Name:" and the name, count and flag beside the tab control
// "Address" / "More". Page "Address" (form 2) holds the label "S&treet:", the street, count and
// flag; page "More" (form 3) the label "&Note:", an edit that is disabled while vip is false,
// then the note.
struct TabbedCustomer : Customer {
    enum { kName = 4, kCount = 5, kFlag = 6, kTabs = 7 };
    enum { kStreet = 1, kPageCount = 2, kPageFlag = 3 };
    enum { kNote = 2 };

    TabbedCustomer() : Customer(zvhost::HostKind::Java) {
        host.DefineClass("CUSTOMER")
            .AddField("name", "Ljava/lang/String;")
            .AddField("street", "Ljava/lang/String;")
            .AddField("note", "Ljava/lang/String;")
            .AddField("count", "I")
            .AddField("flag", "Z");
        host.SetFieldValue(object, "name", zvhost::MakeRef(host.NewString("Ann")));
        form.SetInt({zvid::Size, zvid::Width}, 560).SetInt({zvid::Size, zvid::Height}, 320);
        Add(zvkind::Label, "&Name:", {200, 10, 50, 20});
        Add(zvkind::EditStr, "", {260, 10, 120, 22}).Bind(Field("name", "Ljava/lang/String;"));
        Add(zvkind::EditInt, "", {200, 40, 60, 22}).Bind(Field("count", "I"));
        Add(zvkind::Checkbox, "Flag", {270, 40, 80, 20}).Bind(Field("flag", "Z"));
        zvtest::Widget tabs = Add(zvkind::Tabs, "tabs", {200, 70, 340, 220});
        EmbeddedForms::AddEntry(tabs, 2);
        EmbeddedForms::AddEntry(tabs, 3);

        zvtest::Widget address = fixture.AddForm("CUSTOMER", 2, "Address", {0, 0, 320, 180});
        address.Add(zvkind::Label, {5, 5, 50, 20}, "S&treet:");
        address.Add(zvkind::EditStr, {60, 5, 120, 22}, "").Bind(Field("street", "Ljava/lang/String;"));
        address.Add(zvkind::EditInt, {5, 35, 60, 22}, "").Bind(Field("count", "I"));
        address.Add(zvkind::Checkbox, {70, 35, 80, 20}, "Flag").Bind(Field("flag", "Z"));

        zvtest::Widget more = fixture.AddForm("CUSTOMER", 3, "More", {0, 0, 320, 180});
        more.Add(zvkind::Label, {5, 5, 50, 20}, "&Note:");
        more.Add(zvkind::EditStr, {60, 5, 120, 22}, "")
            .Bind(Field("street", "Ljava/lang/String;"))
            .Event(zvid::State, zvid::IsEnabled)
            .Call(Valid());
        more.Add(zvkind::EditStr, {60, 35, 120, 22}, "").Bind(Field("note", "Ljava/lang/String;"));
    }

    static CZVRT_TabsControl* Tabs() {
        CZVRT_Form* shown = CZVRT_Form::ActiveForm();
        return shown ? dynamic_cast<CZVRT_TabsControl*>(shown->Child(kTabs)) : nullptr;
    }
    static HWND PageControl(int page, int index) {
        CZVRT_TabsControl* tabs = Tabs();
        if (!tabs || page >= tabs->PageCount() || index >= tabs->Page(page)->ChildCount())
            return nullptr;
        return tabs->Page(page)->Child(index)->WindowHandle();
    }
    // Where the tab control shows the tab of that index, in its client area.
    static POINT TabPoint(int index) {
        RECT tab{};
        SendMessageA(Tabs()->WindowHandle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        return {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    }

    std::string Text(const char* field) const {
        jvalue value = host.FieldValue(object, field);
        return value.l ? host.Text(value.l) : "";
    }
};

inline std::string TextOf(HWND window) {
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}
