// The program's side of the widgets' tests: an ACCOUNT object with the fields that widgets show
// and write, and a form of it built with the fixture builder.
#pragma once

#include "BankModel.h"
#include "WidgetTestForm.h"
#include "WidgetKind.h"

#include <memory>
#include <string>
#include <vector>

// ACCOUNT: active (Z), choice (I), colour (I), wide (Z), label (a string), ok (Z, true at first)
// answered by valid(), ticks counted by tick(), calls of down(), up() and click() recorded in
// order, fail() raises in the program.
struct Account {
    Account() : host(zvhost::HostKind::Java), fixture(), form(fixture.AddForm("ACCOUNT", 1, "Accounts")) {
        using namespace zvhost;
        host.DefineClass("ACCOUNT")
            .AddField("active", "Z")
            .AddField("choice", "I")
            .AddField("colour", "I")
            .AddField("wide", "Z")
            .AddField("ok", "Z")
            .AddField("label", "Ljava/lang/String;")
            .AddMethod("valid", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "ok"); })
            .AddMethod("tick", "()V",
                       [this](FakeHost&, jobject, const jvalue*) {
                           ++ticks;
                           return ZeroCell();
                       })
            .AddMethod("down", "()V", Recording("down"))
            .AddMethod("up", "()V", Recording("up"))
            .AddMethod("click", "()V", Recording("click"))
            .AddMethod("fail", "()V", [](FakeHost& h, jobject, const jvalue*) {
                h.Raise("java/lang/IllegalStateException");
                return ZeroCell();
            });
        object = host.NewObject("ACCOUNT");
        Set("ok", MakeBoolean(true));
    }

    zvhost::MethodBody Recording(const char* name) {
        return [this, name](zvhost::FakeHost&, jobject, const jvalue*) {
            calls.push_back(name);
            return zvhost::ZeroCell();
        };
    }

    static zvtest::Chain Field(const char* name, const char* signature) {
        return {zvtest::Attribute("ACCOUNT", name, signature)};
    }
    static zvtest::Chain Calling(const char* name) { return {zvtest::Procedure("ACCOUNT", name, "()V")}; }
    static zvtest::Chain Valid() { return {zvtest::Function("ACCOUNT", "valid", "()Z")}; }

    zvtest::Widget Add(int kind, const char* caption = "w", itemlayout::Rect rect = {10, 10, 80, 20}) {
        return form.Add(kind, rect, caption);
    }
    // A check box of active whose validity is ok(), which is made false: it fails its validation.
    zvtest::Widget AddInvalidCheckbox(bool messageOn) {
        Set("ok", zvhost::MakeBoolean(false));
        zvtest::Widget box = Add(zvkind::Checkbox).Bind(Field("active", "Z"));
        box.SetBool({zvid::Properties, zvid::Validate, zvid::MessageOn}, messageOn);
        box.Event(zvid::State, zvid::IsValid).Call(Valid());
        return box;
    }
    jvalue Get(const char* field) { return host.FieldValue(object, field); }
    void Set(const char* field, jvalue value) { host.SetFieldValue(object, field, value); }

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
    int ticks = 0;
    std::vector<std::string> calls; // of down(), up() and click()
    std::unique_ptr<WidgetTestForm> shown;
};
