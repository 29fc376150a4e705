// The program's side of the forms' tests: a CUSTOMER object of either kind of program whose form 1
// has a VIP check box, an OK button (the default one, calling ok(), which accepts the form) and a
// Cancel button (the escape one, calling cancel()), and whose OnEnter calls enter(), which runs
// what the test scripted. The resource file is saved in a folder of the test's own.
#pragma once

#include "CZVRT_Form.h"
#include "FormFixture.h"
#include "PropertyIds.h"
#include "RegisteredHost.h"
#include "ScratchFolder.h"
#include "WidgetKind.h"
#include "zvrt30.h"

#include <functional>
#include <string>

struct Customer {
    explicit Customer(zvhost::HostKind kind, const char* className = "CUSTOMER")
        : host(kind), name(className), form(fixture.AddForm(className, 1, "Customer", {10, 10, 300, 160})) {
        using namespace zvhost;
        host.DefineClass("bk/zvlocal/DisplayManager").AddStaticField("curObject", "Ljava/lang/Object;");
        host.DefineClass(className)
            .AddField("vip", "Z")
            .AddField("data_was_accepted", "Z")
            .AddField("sys_id", "I")
            .AddMethod("ok", "()V", Closing(1))
            .AddMethod("cancel", "()V", Closing(0))
            .AddMethod("valid", "()Z",
                       [](FakeHost& h, jobject self, const jvalue*) { return h.FieldValue(self, "vip"); })
            .AddMethod("enter", "()V", [this](FakeHost&, jobject, const jvalue*) {
                ++entered;
                if (script)
                    script();
                return ZeroCell();
            });
        object = host.NewObject(className);
        checkBox = Add(zvkind::Checkbox, "VIP", {10, 10, 120, 20}).Bind(Field("vip", "Z"));
        AddOk(form, {10, 100, 80, 24});
        Add(zvkind::Button, "Cancel", {100, 100, 80, 24})
            .SetBool({zvid::Properties, zvid::ButtonGroup, zvid::InvokeOnEscape}, true)
            .Bound()
            .Call(Calling("cancel"));
        form.Event(zvid::General, zvid::OnEnter).Call(Calling("enter"));
    }

    void AddOk(zvtest::Widget owner, itemlayout::Rect rect) {
        owner.Add(zvkind::Button, rect, "OK")
            .SetInt({zvid::Properties, zvid::Window, zvid::Style}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON)
            .Bound()
            .Call(Calling("ok"));
    }

    zvhost::MethodBody Closing(int accept) {
        return [accept](zvhost::FakeHost&, jobject self, const jvalue*) {
            zvrt_close_form(self, static_cast<unsigned char>(accept));
            return zvhost::ZeroCell();
        };
    }

    zvtest::Chain Field(const char* field, const char* signature) const {
        return {zvtest::Attribute(name, field, signature)};
    }
    zvtest::Chain Calling(const char* method) const { return {zvtest::Procedure(name, method, "()V")}; }
    zvtest::Chain Valid() const { return {zvtest::Function(name, "valid", "()Z")}; }
    zvtest::Widget Add(int kind, const char* caption, itemlayout::Rect rect) {
        return form.Add(kind, rect, caption);
    }

    // Saves the resource file and names it to the run time.
    std::string Save(const char* file = "customer.zvf") {
        std::string path = folder.File(file);
        fixture.SaveAs(path);
        zvrt_add_res_file(path.c_str());
        return path;
    }

    unsigned char Display(int number = 1, jobject shown = nullptr) {
        std::string className = name;
        return zvrt_display_form(shown ? shown : object, className.data(), number);
    }

    bool Get(const char* field) const { return host.FieldValue(object, field).z != 0; }

    // The window of the form being shown, and a control of it by its index.
    static HWND FormWindow() {
        CZVRT_Form* form = CZVRT_Form::ActiveForm() ? CZVRT_Form::ActiveForm() : CZVRT_Form::TopForm();
        return form ? form->WindowHandle() : nullptr;
    }
    static HWND Control(int index) { return GetDlgItem(FormWindow(), 100 + index); }

    RegisteredHost host;
    std::string name;
    zvtest::ScratchFolder folder;
    zvtest::ResourceFixture fixture;
    zvtest::Widget form;
    zvtest::Widget checkBox{nullptr};
    jobject object = nullptr;
    std::function<void()> script;
    int entered = 0;
};
