// The program's side of the tests of the range, date and tree widgets: a GAUGE object with the
// integer fields they show and write, a tree of NODE objects that answer the node protocol, and a
// form of the gauge built with the fixture builder, for either kind of program.
#pragma once

#include "FormFixture.h"
#include "PropertyIds.h"
#include "RegisteredHost.h"
#include "WidgetTestForm.h"
#include "WidgetKind.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// GAUGE: the integer fields below, root and picked (objects); tick() counts the change actions and
// click() the click actions.
// NODE: its caption (or none), children, bitmaps; zv_item records every index it is asked for.
struct Gauge {
    static constexpr const char* kIntegers[] = {"level",   "low", "high", "from",   "to",     "year", "month",
                                                "weekday", "day", "hour", "minute", "second", "ms"};

    struct Node {
        std::string text;
        bool hasText = true;
        std::vector<jobject> children;
        jlong bitmap = 0;
        jlong selectedBitmap = 0;
    };

    explicit Gauge(zvhost::HostKind kind = zvhost::HostKind::Java)
        : host(kind), fixture(), form(fixture.AddForm("GAUGE", 1, "Gauges", {0, 0, 400, 300})) {
        using namespace zvhost;
        FakeClass& gauge = host.DefineClass("GAUGE");
        for (const char* name : kIntegers)
            gauge.AddField(name, "I");
        gauge.AddField("root", "Ljava/lang/Object;")
            .AddField("picked", "Ljava/lang/Object;")
            .AddMethod("tick", "()V", Counting(ticks))
            .AddMethod("click", "()V", Counting(clicks));
        DefineNodes();
        object = host.NewObject("GAUGE");
    }

    zvhost::MethodBody Counting(int& counter) {
        return [&counter](zvhost::FakeHost&, jobject, const jvalue*) {
            ++counter;
            return zvhost::ZeroCell();
        };
    }

    // A node is asked through whatever reference the run time holds of it. Its class gives its
    // bitmaps with the signature given: "()J" whole, "()I" in 32 bits.
    void DefineNodes(const std::string& cls = "NODE", const std::string& bitmapSignature = "()J") {
        using namespace zvhost;
        const bool wide = bitmapSignature == "()J";
        auto handle = [wide](jlong bitmap) {
            return wide ? MakeLong(bitmap) : MakeInt(static_cast<jint>(bitmap));
        };
        host.DefineClass(cls)
            .AddAgreedMethod("zv_count", "()I",
                             [this](FakeHost& h, jobject self, const jvalue*) {
                                 return MakeInt(static_cast<jint>(NodeOf(h, self).children.size()));
                             })
            .AddAgreedMethod("zv_item", "(I)Ljava/lang/Object;",
                             [this](FakeHost& h, jobject self, const jvalue* args) {
                                 asked.push_back(args[0].i);
                                 std::size_t index = args[0].i - (h.Kind() == HostKind::Eiffel ? 1 : 0);
                                 const auto& children = NodeOf(h, self).children;
                                 return MakeRef(index < children.size() ? children[index] : nullptr);
                             })
            .AddAgreedMethod("text", "()Ljava/lang/String;",
                             [this](FakeHost& h, jobject self, const jvalue*) {
                                 const Node& node = NodeOf(h, self);
                                 return MakeRef(node.hasText ? h.NewString(node.text) : nullptr);
                             })
            .AddAgreedMethod("bitmap_handle", bitmapSignature,
                             [this, handle](FakeHost& h, jobject self, const jvalue*) {
                                 return handle(NodeOf(h, self).bitmap);
                             })
            .AddAgreedMethod("bitmap_selected_handle", bitmapSignature,
                             [this, handle](FakeHost& h, jobject self, const jvalue*) {
                                 return handle(NodeOf(h, self).selectedBitmap);
                             });
    }

    Node& NodeOf(const zvhost::FakeHost& h, jobject self) { return nodes[h.LocalOf(self)]; }

    // A node of the class under the parent (or a root when there is none).
    jobject AddNode(jobject parent, const std::string& text, const std::string& cls = "NODE") {
        jobject node = host.NewObject(cls);
        nodes[node].text = text;
        if (parent)
            nodes[parent].children.push_back(node);
        return node;
    }

    static zvtest::Chain Field(const char* name) { return {zvtest::Attribute("GAUGE", name, "I")}; }
    static zvtest::Chain Reference(const char* name) {
        return {zvtest::Attribute("GAUGE", name, "Ljava/lang/Object;")};
    }
    static zvtest::Chain Calling(const char* name) { return {zvtest::Procedure("GAUGE", name, "()V")}; }
    static zvtest::Literal Number(int value) { return {zvid::IntegerTag, std::to_string(value)}; }

    zvtest::Widget Add(int kind, itemlayout::Rect rect = {10, 10, 200, 30}, const char* caption = "w") {
        return form.Add(kind, rect, caption);
    }
    int Get(const char* field) { return host.FieldValue(object, field).i; }
    void Set(const char* field, int value) { host.SetFieldValue(object, field, zvhost::MakeInt(value)); }
    jobject GetObject(const char* field) { return host.FieldValue(object, field).l; }
    void SetObject(const char* field, jobject value) {
        host.SetFieldValue(object, field, zvhost::MakeRef(value));
    }
    // How often the program was asked to write the field.
    int Writes(const char* field) const {
        int writes = 0;
        for (const zvhost::HostCall& call : host.Log())
            writes += call.slot >= 104 && call.slot <= 112 && call.name == field;
        return writes;
    }

    // The form object over the form item, with its windows made and its widgets read.
    WidgetTestForm& Show() {
        shown = std::make_unique<WidgetTestForm>(form.Item(), object);
        EXPECT_TRUE(shown->Show());
        return *shown;
    }
    HWND Window(int index) { return shown->Child(index)->WindowHandle(); }

    RegisteredHost host;
    zvtest::ResourceFixture fixture;
    zvtest::Widget form;
    jobject object = nullptr;
    int ticks = 0;
    int clicks = 0;
    std::map<jobject, Node> nodes;
    std::vector<jint> asked; // the indices zv_item was asked for
    std::unique_ptr<WidgetTestForm> shown;
};
