// The program's side of the tests of the edit, list and list-view widgets: a LEDGER object with
// the values and arrays they show, ENTRY objects for the rows of a list view, and a form of it
// built with the fixture builder.
#pragma once

#include "BankModel.h"
#include "WidgetTestForm.h"
#include "WidgetKind.h"

#include <memory>
#include <string>
#include <vector>

// LEDGER: name (a string), count (I), rate (D), items (strings), numbers (ints), rows (ENTRYs),
// selection (I), picked (an element), ok (Z, true at first) answered by valid(), changes counted by
// changed(). ENTRY: amount (I), paid (Z), note (a string), price (D), letter (C), total() answers
// the amount. With an Eiffel host, the arrays carry their first index in "lower".
struct Ledger {
    explicit Ledger(zvhost::HostKind kind = zvhost::HostKind::Java)
        : host(kind), fixture(), form(fixture.AddForm("LEDGER", 1, "Ledger")) {
        using namespace zvhost;
        host.DefineClass("ENTRY")
            .AddField("amount", "I")
            .AddField("paid", "Z")
            .AddField("note", "Ljava/lang/String;")
            .AddField("price", "D")
            .AddField("letter", "C")
            .AddMethod("total", "()I",
                       [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "amount"); });
        host.DefineClass("LEDGER")
            .AddField("name", "Ljava/lang/String;")
            .AddField("count", "I")
            .AddField("rate", "D")
            .AddField("items", "[Ljava/lang/String;")
            .AddField("numbers", "[I")
            .AddField("rows", "[LENTRY;")
            .AddField("selection", "I")
            .AddField("picked", "Ljava/lang/Object;")
            .AddField("ok", "Z")
            .AddMethod("valid", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "ok"); })
            .AddMethod("changed", "()V", [this](FakeHost&, jobject, const jvalue*) {
                ++changes;
                return ZeroCell();
            });
        for (const char* array : {"[Ljava/lang/String;", "[I", "[LENTRY;"})
            host.DefineClass(array).AddField("lower", "I");
        object = host.NewObject("LEDGER");
        Set("ok", MakeBoolean(true));
    }

    static zvtest::Chain Field(const char* name, const char* signature) {
        return {zvtest::Attribute("LEDGER", name, signature)};
    }
    static zvtest::Chain Changed() { return {zvtest::Procedure("LEDGER", "changed", "()V")}; }
    static zvtest::Chain Valid() { return {zvtest::Function("LEDGER", "valid", "()Z")}; }

    zvtest::Widget Add(int kind, itemlayout::Rect rect = {10, 10, 120, 24}) {
        return form.Add(kind, rect, "w");
    }

    jvalue Get(const char* field) { return host.FieldValue(object, field); }
    void Set(const char* field, jvalue value) { host.SetFieldValue(object, field, value); }
    std::string Text(const char* field) {
        return Get(field).l ? host.Text(Get(field).l) : std::string("<Void>");
    }
    void SetText(const char* field, const char* text) { Set(field, zvhost::MakeRef(host.NewString(text))); }

    // An array of the texts (null for none) in the field, starting at lower for an Eiffel host.
    jobject SetStrings(const char* field, const std::vector<const char*>& texts, int lower = 1) {
        std::vector<jvalue> elements;
        for (const char* text : texts)
            elements.push_back(zvhost::MakeRef(text ? host.NewString(text) : nullptr));
        return SetArray(field, "Ljava/lang/String;", elements, lower);
    }
    jobject SetInts(const char* field, const std::vector<int>& values, int lower = 1) {
        std::vector<jvalue> elements;
        for (int value : values)
            elements.push_back(zvhost::MakeInt(value));
        return SetArray(field, "I", elements, lower);
    }
    jobject SetArray(const char* field, const char* signature, const std::vector<jvalue>& elements,
                     int lower) {
        jobject array = host.NewArray(signature, elements);
        host.SetFieldValue(array, "lower", zvhost::MakeInt(lower));
        Set(field, zvhost::MakeRef(array));
        return array;
    }

    // The form object over the form item, with its windows made and its widgets read.
    WidgetTestForm& Show() {
        shown = std::make_unique<WidgetTestForm>(form.Item(), object);
        EXPECT_TRUE(shown->Show());
        return *shown;
    }

    RegisteredHost host;
    zvtest::ResourceFixture fixture;
    zvtest::Widget form;
    jobject object = nullptr;
    int changes = 0;
    std::unique_ptr<WidgetTestForm> shown;
};

inline std::string WindowTextOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}
