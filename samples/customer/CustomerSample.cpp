// The sample program: a Java-like program over the fake host that shows its Customer form.
//   customer_sample [--auto FOLDER]
// With --auto it fills the form by itself, waiting at two points for FOLDER\shown.done and
// FOLDER\filled.done after it wrote FOLDER\shown.ready and FOLDER\filled.ready (so that a script
// can take a screenshot), and then accepts the form. Either way it prints the object's fields when
// the form has closed, to standard output and to FOLDER\fields.txt.
#include "CustomerForm.h"
#include "FakeHost.h"
#include "zvrt/zvrt30.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zvhost;

constexpr UINT kStepMilliseconds = 250;
constexpr int kWaitSteps = 120; // 30 seconds for the screenshot script at each point

// Stays empty when the program gets fewer than two arguments, and Print then writes no file. The
// --auto branch needs a second argument, so Exists and Touch have a folder to work in whenever
// FillStep runs.
std::string folder;
// How far FillStep has come: 0 before the form is filled, 1 once it is filled, 2 after the accept
// was posted, when neither branch matches any more.
int step = 0;
// Counts the checks that failed at the current point; 0 also means that the point's .ready file is
// still to be written.
int waited = 0;

bool Exists(const std::string& name) {
    return GetFileAttributesA((folder + "\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Touch(const std::string& name) {
    if (FILE* file = std::fopen((folder + "\\" + name).c_str(), "w"))
        std::fclose(file);
}

// Waits at a point until the script is done there, or has taken too long.
bool Released(const char* point) {
    // Later checks at the same point find waited above 0, so the .ready file is written once per
    // point, before the first look for .done.
    if (waited == 0)
        Touch(std::string(point) + ".ready");
    // The count goes up only when .done is missing. Checks 1 to 120 return false; the 121st makes
    // waited 121, which is over kWaitSteps, and releases the point without the file.
    if (Exists(std::string(point) + ".done") || ++waited > kWaitSteps) {
        // The reset makes the next point begin with its own .ready file and a full waiting time.
        waited = 0;
        return true;
    }
    return false;
}

// A widget's window has the control id 100 plus its index in child order, so kVip (3) is looked up
// as 103. The message is sent, not posted, so the click has been handled when this returns.
void Click(HWND form, int control) {
    SendMessageA(GetDlgItem(form, 100 + control), BM_CLICK, 0, 0);
}

// Types into an edit as a person would: the focus comes to it, so the edit before it writes.
void Type(HWND form, int control, const char* text) {
    HWND edit = GetDlgItem(form, 100 + control);
    SetFocus(edit);
    // The cast to unsigned char keeps a character above 127 from being sign-extended into a wrong
    // WM_CHAR code.
    for (const char* c = text; *c; ++c)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

// Runs from the message loop on each timer tick and does at most one step, so the form keeps
// painting and answering between ticks. The step number is tested before Released is called,
// because Released writes files and counts.
void CALLBACK FillStep(HWND, UINT, UINT_PTR timer, DWORD) {
    // Gives null while no window of this thread is active. Such a tick is skipped without counting
    // towards the wait, and the next one tries again.
    HWND form = GetActiveWindow();
    if (!form)
        return;
    if (step == 0 && Released("shown")) {
        Type(form, kName, "Ada Lovelace");
        Type(form, kAge, "36");
        Click(form, kVip);
        Click(form, kBusiness);
        HWND rating = GetDlgItem(form, 100 + kRating);
        SendMessageA(rating, TBM_SETPOS, TRUE, 7);
        // TBM_SETPOS moves the thumb without notifying the parent, so the scroll message that a
        // user's drag would cause is sent by hand.
        SendMessageA(form, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(rating));
        ++step;
    } else if (step == 1 && Released("filled")) {
        // A timer made without a window is known by the id that SetTimer chose, which arrives here
        // as the timer argument.
        KillTimer(nullptr, timer);
        // Posted, so that this callback returns before the form begins to handle the accept.
        PostMessageA(form, WM_COMMAND, IDOK, 0);
        ++step;
    }
}

// Makes the body for both ok (1) and cancel (0). accept is captured by value because the body runs
// long after this call has returned.
MethodBody Closing(int accept) {
    return [accept](FakeHost&, jobject self, const jvalue*) {
        zvrt_close_form(self, static_cast<unsigned char>(accept));
        return ZeroCell();
    };
}

// NODE: a caption and children, offered through the node protocol the tree view asks; its nodes
// have no bitmaps.
struct Node {
    std::string text;
    std::vector<jobject> children;
};
// The children and captions live here and not in fields of the host's objects. The NODE methods
// find them by self, so self must equal the handle that NewObject gave. An object without an entry
// gets an empty one on lookup and counts 0 children.
std::map<jobject, Node> nodes;

void DefineNodes(FakeHost& host) {
    host.DefineClass("NODE")
        .AddAgreedMethod("zv_count", "()I",
                         [](FakeHost&, jobject self, const jvalue*) {
                             return MakeInt(static_cast<jint>(nodes[self].children.size()));
                         })
        .AddAgreedMethod("zv_item", "(I)Ljava/lang/Object;",
                         [](FakeHost&, jobject self, const jvalue* args) {
                             const auto& children = nodes[self].children;
                             // A negative index turns into a huge unsigned number, so the single
                             // comparison below answers null for -1 as well as for an index past
                             // the end.
                             std::size_t index = static_cast<std::size_t>(args[0].i);
                             return MakeRef(index < children.size() ? children[index] : nullptr);
                         })
        .AddAgreedMethod(
            "text", "()Ljava/lang/String;",
            [](FakeHost& h, jobject self, const jvalue*) { return MakeRef(h.NewString(nodes[self].text)); })
        .AddAgreedMethod("bitmap_handle", "()J",
                         [](FakeHost&, jobject, const jvalue*) { return MakeLong(0); })
        .AddAgreedMethod("bitmap_selected_handle", "()J",
                         [](FakeHost&, jobject, const jvalue*) { return MakeLong(0); });
}

jobject AddNode(FakeHost& host, jobject parent, const char* text) {
    jobject node = host.NewObject("NODE");
    nodes[node].text = text;
    // A null parent makes a root, which no other node lists.
    if (parent)
        nodes[parent].children.push_back(node);
    return node;
}

// Builds Shop with Books, Music and Travel below it. The caller gets the root alone; the rest is
// reached through zv_count and zv_item, and Travel, having no children, answers 0.
jobject NewDepartments(FakeHost& host) {
    jobject root = AddNode(host, nullptr, "Shop");
    jobject books = AddNode(host, root, "Books");
    AddNode(host, books, "Novels");
    AddNode(host, books, "Poetry");
    jobject music = AddNode(host, root, "Music");
    AddNode(host, music, "Records");
    AddNode(host, root, "Travel");
    return root;
}

// Defines ORDER before making objects of it, and returns an array whose element type matches the
// "[LORDER;" signature of CUSTOMER's orders field.
jvalue NewOrders(FakeHost& host) {
    host.DefineClass("ORDER")
        .AddField("number", "I")
        .AddField("article", "Ljava/lang/String;")
        .AddField("price", "D");
    struct Row {
        int number;
        const char* article;
        double price;
    };
    const Row rows[] = {
        {1001, "Atlas of the seas", 24.5}, {1002, "Piano sonatas", 12.0}, {1003, "Rail pass", 89.9}};
    std::vector<jvalue> orders;
    for (const Row& row : rows) {
        jobject order = host.NewObject("ORDER");
        host.SetFieldValue(order, "number", MakeInt(row.number));
        host.SetFieldValue(order, "article", MakeRef(host.NewString(row.article)));
        host.SetFieldValue(order, "price", MakeDouble(row.price));
        orders.push_back(MakeRef(order));
    }
    return MakeRef(host.NewArray("LORDER;", orders));
}

std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    // Cuts at the last backslash, so C:\bin\customer_sample.exe becomes C:\bin.
    if (char* slash = std::strrchr(path, '\\'))
        *slash = '\0';
    return path;
}

// Each value is read through the union member that fits the field's signature: l for a reference,
// z for Z, i for I. A null name is printed as (none), and a text beyond the 512-byte buffer is cut
// by snprintf.
void Print(FakeHost& host, jobject customer, unsigned char accepted) {
    char text[512];
    jvalue name = host.FieldValue(customer, "name");
    std::string typed = name.l ? host.Text(name.l) : "(none)";
    int kind = host.FieldValue(customer, "kind").i;
    std::snprintf(
        text, sizeof text,
        "accepted: %d\ndata_was_accepted: %s\nname: %s\nvip: %s\nkind: %d (%s)\nage: %d\nrating: %d\n",
        accepted, host.FieldValue(customer, "data_was_accepted").z ? "true" : "false", typed.c_str(),
        host.FieldValue(customer, "vip").z ? "true" : "false", kind,
        kind == 1   ? "Private"
        : kind == 2 ? "Business"
                    : "none",
        host.FieldValue(customer, "age").i, host.FieldValue(customer, "rating").i);
    std::fputs(text, stdout);
    std::fflush(stdout);
    if (folder.empty())
        return;
    if (FILE* file = std::fopen((folder + "\\fields.txt").c_str(), "w")) {
        std::fputs(text, file);
        std::fclose(file);
    }
}

} // namespace

int main(int argc, char** argv) {
    bool automatic = argc > 2 && std::strcmp(argv[1], "--auto") == 0;
    if (argc > 2)
        folder = argv[2];
    // The resource file is written anew beside the program at each start, and has to exist before
    // it is registered with the run time below.
    std::string file = ProgramFolder() + "\\customer.zvf";
    WriteCustomerFile(file);

    FakeHost host(HostKind::Java);
    DefineNodes(host);
    host.DefineClass("bk/zvlocal/DisplayManager").AddStaticField("curObject", "Ljava/lang/Object;");
    host.DefineClass("CUSTOMER")
        .AddField("name", "Ljava/lang/String;")
        .AddField("vip", "Z")
        .AddField("kind", "I")
        .AddField("age", "I")
        .AddField("interests", "[Ljava/lang/String;")
        .AddField("rating", "I")
        .AddField("joined_year", "I")
        .AddField("joined_month", "I")
        .AddField("joined_day", "I")
        .AddField("orders", "[LORDER;")
        .AddField("departments", "Ljava/lang/Object;")
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        .AddMethod("ok", "()V", Closing(1))
        .AddMethod("cancel", "()V", Closing(0))
        .AddMethod("toggle_vip", "()V",
                   [](FakeHost& h, jobject self, const jvalue*) {
                       // Reads the field and stores its opposite, so two calls restore the first
                       // value.
                       h.SetFieldValue(self, "vip", MakeBoolean(!h.FieldValue(self, "vip").z));
                       return ZeroCell();
                   })
        .AddMethod("enter", "()V", [automatic](FakeHost&, jobject, const jvalue*) {
            // The filling starts from the form's enter method, since FillStep needs a form on
            // screen and a running message loop to deliver its ticks.
            if (automatic)
                SetTimer(nullptr, 0, kStepMilliseconds, FillStep);
            return ZeroCell();
        });
    jobject customer = host.NewObject("CUSTOMER");
    // Print names kind 1 Private. An automatic run clicks kBusiness and moves the rating from 3 to
    // 7, so these starting values differ from what it enters.
    host.SetFieldValue(customer, "kind", MakeInt(1));
    host.SetFieldValue(customer, "rating", MakeInt(3));
    host.SetFieldValue(customer, "joined_year", MakeInt(2024));
    host.SetFieldValue(customer, "joined_month", MakeInt(5));
    host.SetFieldValue(customer, "joined_day", MakeInt(17));
    std::vector<jvalue> interests;
    for (const char* interest : {"Books", "Music", "Travel"}) {
        jvalue text{};
        text.l = host.NewString(interest);
        interests.push_back(text);
    }
    jvalue list{};
    list.l = host.NewArray("Ljava/lang/String;", interests);
    host.SetFieldValue(customer, "interests", list);
    host.SetFieldValue(customer, "orders", NewOrders(host));
    host.SetFieldValue(customer, "departments", MakeRef(NewDepartments(host)));

    Java_bk_zvlocal_DisplayManager_init(host.Env(), host.ClassHandle("bk/zvlocal/DisplayManager"));
    zvrt_add_res_file(file.c_str());
    char className[] = "CUSTOMER";
    // Returns once the form has closed, so the fields that Print reads afterwards are final.
    unsigned char accepted = zvrt_display_form(customer, className, 1);
    Print(host, customer, accepted);
    // Written after Print has closed fields.txt, so whoever waits for this file finds the results
    // complete.
    if (!folder.empty())
        Touch("finished");
    return 0;
}
