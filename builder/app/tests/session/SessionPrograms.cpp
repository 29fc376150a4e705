// The session's programs and their objects at run time.
#include "SessionPrograms.h"

#include "ClassFileWriter.h"
#include "FakeHost.h"
#include "RunTimeEntries.h"
#include "SessionInput.h"

#include <windows.h>

namespace {

using namespace zvhost;

// Runs a saved form the way a program and its user would, for an Eiffel program and for a Java
// one. Each program's ShowForm sets up a FakeHost with a customer object and registers the host's
// function table, then hands over to Show. Show calls UseForm, which prepares the scripted steps
// before calling back into the program's Display, so that the steps work the form while the
// display call is running. Only after that call has returned are the table withdrawn and the
// object's fields and the host's faults read. The procedure calls gather in a vector local to
// ShowForm, which copies them into the result last.
constexpr int kEiffelProject = 0xEFFE;
constexpr int kJavaProject = 0xCAFE;
const char kFormTitle[] = "Customer";

// Makes the body of accept (1) or cancel (0): it closes the form of the object it was called on
// and passes on the flag.
MethodBody Closing(unsigned char accept) {
    return [accept](FakeHost&, jobject self, const jvalue*) {
        zvrt_close_form(self, accept);
        return ZeroCell();
    };
}

// A procedure of one INTEGER argument that the form's actions call, kept with its argument.
MethodBody Recording(const std::string& name, std::vector<std::string>& calls) {
    // The name is copied, but the vector is held by reference, so it must live as long as the
    // method can be called. Only the first argument is read, as an int, so this fits methods of
    // signature (I)V: "add_order" called with 5 appends "add_order(5)".
    return [name, &calls](FakeHost&, jobject, const jvalue* arguments) {
        calls.push_back(name + "(" + std::to_string(arguments[0].i) + ")");
        return ZeroCell();
    };
}

std::string WindowText(HWND window) {
    // A text longer than 255 characters is cut to fit, and a window without text gives an empty
    // string.
    char text[256] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::vector<std::string> MenuTexts(HMENU menu) {
    std::vector<std::string> texts;
    // A form without a menu bar has a null menu and gives an empty list.
    for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i) {
        // The buffer starts empty for each entry, so one without text, such as a separator, adds
        // an empty string instead of the text before it and keeps its place in the list.
        char text[256] = "";
        ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        texts.push_back(text);
    }
    return texts;
}

void ClickControl(HWND form, int id) {
    HWND control = ::GetDlgItem(form, id);
    RECT rect{};
    ::GetClientRect(control, &rect);
    // A client rectangle starts at 0,0, so half its right and bottom edges is the centre.
    session::Click(control, {rect.right / 2, rect.bottom / 2});
}

// Fills the shown form as a person does, photographs it filled in and presses OK; the texts it
// showed first are kept.
RunTimeResult UseForm(const std::map<std::string, int>& controls, const std::string& picture,
                      const std::function<unsigned char()>& show) {
    RunTimeResult result;
    // Gives the control bound to a feature, or 0 when the map has none. The map is captured by
    // reference and the steps below carry copies of this lambda, so they must not outlast this
    // call.
    auto id = [&controls](const char* feature) {
        const auto found = controls.find(feature);
        return found == controls.end() ? 0 : found->second;
    };
    // The control is looked up when the step runs, not here, because the form has no window yet.
    // The feature is kept as a bare pointer, which suits the string literals passed below.
    auto typing = [id](const char* feature, const char* text) {
        return session::TypingStep([id, feature](HWND form) { return ::GetDlgItem(form, id(feature)); },
                                   text);
    };
    auto clicking = [id](const char* feature) {
        return [id, feature](HWND form) {
            ClickControl(form, id(feature));
            return true;
        };
    };
    // Must be set up before show() is called. The form is recognised by its caption alone, so the
    // saved form has to carry the title in kFormTitle. The order of the steps matters: the texts
    // are read before anything is typed, vip is clicked before OK because OK's action depends on
    // it, and the picture is taken before OK closes the form.
    session::ModalSteps person(
        [] { return session::FindCaption(kFormTitle); },
        {[&result, id](HWND form) {
             // Set only from inside the form's first step, so it stays false if the form never
             // comes up.
             result.shown = true;
             ::SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
             ::SetForegroundWindow(form);
             // The same order as kShown: rating, name, age.
             for (const char* feature : {"rating", "name", "age"})
                 result.shownTexts.push_back(WindowText(::GetDlgItem(form, id(feature))));
             ::EnumChildWindows(
                 form,
                 [](HWND control, LPARAM texts) -> BOOL {
                     // A lambda passed as a Windows callback can capture nothing, so the address
                     // of formTexts travels in the LPARAM.
                     reinterpret_cast<std::vector<std::string>*>(texts)->push_back(WindowText(control));
                     return TRUE;
                 },
                 reinterpret_cast<LPARAM>(&result.formTexts));
             result.menuTexts = MenuTexts(::GetMenu(form));
             return true;
         },
         typing("rating", "7"), typing("name", "Grace Hopper"), typing("age", "41"), clicking("vip"),
         [](HWND form) {
             ::SetForegroundWindow(form);
             session::PressKey(kSessionAcceleratorKey, VK_CONTROL);
             return true;
         },
         [picture](HWND) {
             // Taken while the form still shows what was typed.
             session::PhotographScreen(picture, false);
             return true;
         },
         clicking("accept")});
    // The steps run during this call, and the result is complete only once it returns.
    result.accepted = show() != 0;
    return result;
}

std::vector<std::string> Fields(FakeHost& host, jobject customer) {
    // The reference may be null, which is reported as "(none)" instead of being read as a string.
    const jvalue name = host.FieldValue(customer, "name");
    auto flag = [&](const char* field) {
        return std::string(host.FieldValue(customer, field).z ? "true" : "false");
    };
    // The order and wording must match kAccepted, for example "age: 41" and "vip: true".
    return {"name: " + (name.l ? host.Text(name.l) : std::string("(none)")),
            "age: " + std::to_string(host.FieldValue(customer, "age").i), "vip: " + flag("vip"),
            "rating: " + std::to_string(host.FieldValue(customer, "rating").i),
            "data_was_accepted: " + flag("data_was_accepted")};
}

// The title the session binds the name field's label to.
jvalue Title(FakeHost& host, jobject, const jvalue*) {
    return MakeRef(host.NewString("Customer file"));
}

// Adds what both programs' customers have in common; the caller has already added the methods that
// differ. The Java program declares the same fields and title again in CustomerClass, so a change
// here belongs there too.
void DefineCustomer(FakeClass& customer) {
    customer.AddMethod("title", "()Ljava/lang/String;", &Title)
        .AddField("name", "Ljava/lang/String;")
        .AddField("age", "I")
        .AddField("vip", "Z")
        .AddField("rating", "I")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I");
}

jobject NewCustomer(FakeHost& host, const char* className) {
    jobject customer = host.NewObject(className);
    // These are the values the form should show first, so they go with kShown: 3, "Ada Lovelace"
    // and 36. Each differs from what UseForm types, so an edit that did not reach the object shows
    // up in the fields.
    host.SetFieldValue(customer, "name", MakeRef(host.NewString("Ada Lovelace")));
    host.SetFieldValue(customer, "age", MakeInt(36));
    host.SetFieldValue(customer, "rating", MakeInt(3));
    return customer;
}

} // namespace

// The host's table is registered: the form of the file is shown for the customer and used.
RunTimeResult SessionProgram::Show(zvhost::FakeHost& host, jobject customer, const std::string& path,
                                   int number, const std::map<std::string, int>& controls) const {
    // The picture is named after the program, such as session-Eiffel-7-form.png.
    RunTimeResult result = UseForm(controls, "session-" + std::string(name) + "-7-form.png",
                                   [&] { return Display(host, customer, path, number); });
    // The table belongs to a host that is local to ShowForm, so the run time must let go of it
    // before that host is destroyed. The fields can still be read afterwards, since Fields asks
    // the host directly.
    set_ni_table(nullptr);
    result.fields = Fields(host, customer);
    result.faults = host.Faults();
    return result;
}

namespace {

// Both programs expect the same values, whatever their language: kShown holds what NewCustomer
// set, kAccepted what UseForm typed and clicked.
const std::vector<std::string> kShown = {"3", "Ada Lovelace", "36"};
const std::vector<std::string> kAccepted = {"name: Grace Hopper", "age: 41", "vip: true", "rating: 7",
                                            "data_was_accepted: true"};

// The installation's sample universe, whose project "shop" has the class CUSTOMER; OK calls the
// class's own accept, Cancel the cancel of DISPLAYABLE.
class EiffelProgram : public SessionProgram {
public:
    EiffelProgram() : SessionProgram("Eiffel", true, kEiffelProject, "CUSTOMER") {
        // Rating is not among the wizard's features, yet UseForm types into it, so the controls
        // map given to ShowForm needs an entry for it as well.
        wizardFeatures = {"age", "name", "vip"};
        wizardChildren = {"age", "", "name", "", "vip", "", "accept", "cancel"};
        expectedShown = kShown;
        expectedFields = kAccepted;
        clickCondition = "vip";
        clickProcedure = "add_order";
        // Appears again in expectedCalls as add_order(5); change the two together.
        clickArgument = "5";
        expectedCalls = {"add_order(2)", "add_order(5)"};
    }
    void Prepare(const zvtest::ScratchFolder&) override {}
    RunTimeResult ShowForm(const std::string& path, int number,
                           const std::map<std::string, int>& controls) const override {
        FakeHost host(HostKind::Eiffel);
        std::vector<std::string> calls;
        host.DefineClass("DISPLAYABLE").AddMethod("cancel", "()V", Closing(0));
        DefineCustomer(host.DefineClass("CUSTOMER")
                           .AddMethod("accept", "()V", Closing(1))
                           .AddMethod("add_order", "(I)V", Recording("add_order", calls)));
        jobject customer = NewCustomer(host, "CUSTOMER");
        // Has to come before Show, whose display call reaches the object through this table.
        set_ni_table(host.Env());
        RunTimeResult result = Show(host, customer, path, number, controls);
        result.calls = calls;
        return result;
    }

private:
    unsigned char Display(FakeHost&, jobject customer, const std::string& path, int number) const override {
        zvrt_add_res_file(path.c_str());
        // The run time takes the class name as a writable char pointer, so it gets a local copy
        // instead of the constant.
        std::string shown = className;
        return zvrt_display_form(customer, shown.data(), number);
    }
};

const char kDisplayManager[] = "bk/zvlocal/DisplayManager";

// A class file of the program's own folder, in the root package, which the builder finds on the
// class path; its accept and cancel are those that every displayable class inherits from the run
// time's Java class. The wizard lists features by their declarations, so by type first.
class JavaProgram : public SessionProgram {
public:
    JavaProgram() : SessionProgram("Java", false, kJavaProject, "Customer") {
        wizardFeatures = {"vip", "age", "name"};
        // Vip has no label here. The empty entries are the labels of age and name and then the
        // separator before the buttons.
        wizardChildren = {"vip", "age", "", "name", "", "", "accept", "cancel"};
        expectedShown = kShown;
        expectedFields = kAccepted;
        clickCondition = "vip";
        clickProcedure = "addOrder";
        clickArgument = "5";
        expectedCalls = {"addOrder(2)", "addOrder(5)"};
    }
    void Prepare(const zvtest::ScratchFolder& scratch) override {
        const std::string classFile = scratch.File("program\\Customer.class");
        // Cuts off the last backslash and the file name, leaving the path that ends in "program"
        // for CLASSPATH and the wizard.
        folder = classFile.substr(0, classFile.find_last_of('\\'));
        zvtest::WriteBytes(classFile, CustomerClass());
        // Remembered before the builder opens a project and changes it, so that Finish can go
        // back.
        char directory[MAX_PATH] = "";
        ::GetCurrentDirectoryA(sizeof directory, directory);
        directory_ = directory;
        ::SetEnvironmentVariableA("CLASSPATH", folder.c_str());
    }
    // Opening the project made its folder the current one, which must go with the scratch folder.
    void Finish() override {
        ::SetCurrentDirectoryA(directory_.c_str());
        ::SetEnvironmentVariableA("CLASSPATH", nullptr);
    }
    RunTimeResult ShowForm(const std::string& path, int number,
                           const std::map<std::string, int>& controls) const override {
        FakeHost host(HostKind::Java);
        std::vector<std::string> calls;
        host.DefineClass(kDisplayManager).AddStaticField("curObject", "Ljava/lang/Object;");
        // A machine finds the methods that the class inherits on the class itself.
        DefineCustomer(host.DefineClass(className)
                           .AddMethod("accept", "()V", Closing(1))
                           .AddMethod("cancel", "()V", Closing(0))
                           .AddMethod("addOrder", "(I)V", Recording("addOrder", calls)));
        jobject customer = NewCustomer(host, className);
        // Takes the place of the Eiffel program's set_ni_table call. The class must already be
        // defined above, since its handle is passed here.
        Java_bk_zvlocal_DisplayManager_init(host.Env(), host.ClassHandle(kDisplayManager));
        RunTimeResult result = Show(host, customer, path, number, controls);
        result.calls = calls;
        return result;
    }

private:
    // The class names the run time's class as its superclass and leaves accept and cancel
    // undeclared, whereas ShowForm defines both directly on the fake class.
    static std::vector<unsigned char> CustomerClass() {
        const uint16_t kPublic = 0x0001;
        const std::vector<uint8_t> bytes = javafixtures::ClassFileWriter("Customer", kDisplayManager)
                                               .Field(kPublic, "name", "Ljava/lang/String;")
                                               .Field(kPublic, "age", "I")
                                               .Field(kPublic, "vip", "Z")
                                               .Field(kPublic, "rating", "I")
                                               .Field(kPublic, "data_was_accepted", "Z")
                                               .Field(kPublic, "sys_id", "I")
                                               .Method(kPublic, "<init>", "()V")
                                               .Method(kPublic, "title", "()Ljava/lang/String;")
                                               .Method(kPublic, "addOrder", "(I)V")
                                               .Bytes();
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    }
    unsigned char Display(FakeHost& host, jobject customer, const std::string& path,
                          int number) const override {
        jclass manager = host.ClassHandle(kDisplayManager);
        // The file is added first, so that its forms are known when display looks for the number.
        Java_bk_zvlocal_DisplayManager_addResourceFile(host.Env(), manager, host.NewString(path));
        return Java_bk_zvlocal_DisplayManager_display(host.Env(), manager, customer,
                                                      host.NewString(className), number);
    }

    std::string directory_;
};

} // namespace

// The programs are built on the first call and shared by all later ones, so what Prepare stores in
// one is still there for ShowForm and Finish. The pointers refer to static objects and must not be
// deleted.
const std::vector<SessionProgram*>& SessionProgram::All() {
    static EiffelProgram eiffel;
    static JavaProgram java;
    static const std::vector<SessionProgram*> all{&eiffel, &java};
    return all;
}
