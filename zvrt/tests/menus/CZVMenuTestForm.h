// A form as its menu and accelerators see it, over an EDITOR object of a fake Java program: the
// editor counts its saves, has a document or none and a caption function that fails. The form
// records its activations and updates. Menu entries and accelerators are written as the builder
// writes them.
#pragma once

#include "BankModel.h"
#include "CActionWidget.h"
#include "CZVMenuForm.h"
#include "WidgetKind.h"

#include <initializer_list>

struct EditorProgram {
    EditorProgram() : host(zvhost::HostKind::Java) {
        using namespace zvhost;
        host.DefineClass("DOCUMENT");
        host.DefineClass("EDITOR")
            .AddField("saves", "I")
            .AddField("document", "LDOCUMENT;")
            .AddMethod("save", "()V",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           h.SetFieldValue(self, "saves", MakeInt(h.FieldValue(self, "saves").i + 1));
                           return ZeroCell();
                       })
            .AddMethod("quit", "()V",
                       [](FakeHost& h, jobject self, const jvalue*) {
                           h.SetFieldValue(self, "saves", MakeInt(-1));
                           return ZeroCell();
                       })
            .AddMethod("caption", "()Ljava/lang/String;", [](FakeHost& h, jobject, const jvalue*) {
                h.Raise("java/lang/IllegalStateException");
                return ZeroCell();
            });
        editor = host.NewObject("EDITOR");
    }
    int Saves() const { return host.FieldValue(editor, "saves").i; }
    void OpenDocument() {
        host.SetFieldValue(editor, "document", zvhost::MakeRef(host.NewObject("DOCUMENT")));
    }

    RegisteredHost host;
    jobject editor;
};

class TestForm : public CZVMenuForm {
public:
    TestForm(EditorProgram& program, HWND window = nullptr)
        : item_(zvf_create_property(zvid::SortedTag, zvkind::FirstFormSign, nullptr)),
          actions_(item_.get(), window, program.editor) {}

    CZVRT_AbstractWidget& FormActions() override { return actions_; }
    void Activate() override { events_.push_back("activate"); }
    void UpdateForm() override { events_.push_back("update"); }
    const std::vector<std::string>& Events() const { return events_; }

private:
    struct Actions : CActionWidget {
        Actions(stobject* item, HWND window, jobject object) : CActionWidget(item, window, object, "Form") {}
        void FocusChild(unsigned) override {}
    };
    OwnedItem item_;
    Actions actions_;
    std::vector<std::string> events_;
};

inline zvtest::Chain EditorCall(const char* name) {
    return {zvtest::Procedure("EDITOR", name, "()V")};
}
