// The forms shown inside the account's form 1: forms 2, 3 and 4 of ACCOUNT, captioned "Two",
// "Three" and "Four", each with a check box of active, saved in a resource file of the test's own
// that the run time looks forms up in.
#pragma once

#include "AccountModel.h"
#include "FormLayout.h"
#include "ScratchFolder.h"
#include "zvfileio/zvfileio.h"
#include "zvrt30.h"

#include <string>

// The window's rectangle in the client coordinates of the parent window.
inline RECT PlacedIn(HWND window, HWND parent) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

struct EmbeddedForms : Account {
    EmbeddedForms() {
        for (auto [number, title] : {std::pair{2, "Two"}, {3, "Three"}, {4, "Four"}})
            fixture.AddForm("ACCOUNT", number, title, {0, 0, 200, 120})
                .Add(zvkind::Checkbox, {5, 5, 100, 20}, title)
                .Bind(Field("active", "Z"));
    }
    ~EmbeddedForms() {
        if (!path.empty())
            zvrt_remove_res_file(path.c_str());
    }

    // A tab page entry of a tab control or sub-window showing the form of that number.
    static stobject* AddEntry(zvtest::Widget tabs, int number) {
        stobject* entries = zvf_get_prop(
            zvf_get_prop(zvf_get_prop(tabs.Item(), zvid::Properties), zvid::TabsGroup), zvid::Children);
        stobject* entry = zvf_add_property(entries, zvid::OrderedTag, zvid::Entry, nullptr);
        itemlayout::AddInt(entry, zvid::FormGroup, number);
        return entry;
    }
    static void FollowChoice(zvtest::Widget tabs) {
        stobject* group = zvf_get_prop(zvf_get_prop(tabs.Item(), zvid::Properties), zvid::TabsGroup);
        zvtest::WriteChain(zvf_add_property(group, zvid::OrderedTag, zvid::Selection, nullptr),
                           Field("choice", "I"));
    }

    void Save() {
        path = folder.File("embedded.zvf");
        fixture.SaveAs(path);
        zvrt_add_res_file(path.c_str());
    }

    zvtest::ScratchFolder folder;
    std::string path;
};
