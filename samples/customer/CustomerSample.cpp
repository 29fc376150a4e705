// The sample program: a Java-like program over the fake host that shows its Customer form.
//   customer_sample [--auto FOLDER]
// With --auto it fills the form by itself, waiting at two points for FOLDER\shown.done and
// FOLDER\filled.done after it wrote FOLDER\shown.ready and FOLDER\filled.ready (so that a script
// can take a screenshot), and then accepts the form. Either way it prints the object's fields when
// the form has closed, to standard output and to FOLDER\fields.txt.
#include "CustomerForm.h"
#include "FakeHost.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
__declspec(dllimport) JNIEnv* Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass cls);
__declspec(dllimport) unsigned char zvrt_display_form(jobject object, char* className, int formNumber);
__declspec(dllimport) int zvrt_close_form(jobject object, unsigned char accept);
__declspec(dllimport) void zvrt_add_res_file(const char* name);
}

namespace {

using namespace zvhost;

constexpr UINT kStepMilliseconds = 250;
constexpr int kWaitSteps = 120; // 30 seconds for the screenshot script at each point

std::string folder;
int step = 0;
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
    if (waited == 0)
        Touch(std::string(point) + ".ready");
    if (Exists(std::string(point) + ".done") || ++waited > kWaitSteps) {
        waited = 0;
        return true;
    }
    return false;
}

void Click(HWND form, int control) {
    SendMessageA(GetDlgItem(form, 100 + control), BM_CLICK, 0, 0);
}

// Types into an edit as a person would: the focus comes to it, so the edit before it writes.
void Type(HWND form, int control, const char* text) {
    HWND edit = GetDlgItem(form, 100 + control);
    SetFocus(edit);
    for (const char* c = text; *c; ++c)
        SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(*c), 0);
}

void CALLBACK FillStep(HWND, UINT, UINT_PTR timer, DWORD) {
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
        SendMessageA(form, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(rating));
        ++step;
    } else if (step == 1 && Released("filled")) {
        KillTimer(nullptr, timer);
        PostMessageA(form, WM_COMMAND, IDOK, 0);
        ++step;
    }
}

MethodBody Closing(int accept) {
    return [accept](FakeHost&, jobject self, const jvalue*) {
        zvrt_close_form(self, static_cast<unsigned char>(accept));
        return ZeroCell();
    };
}

std::string ProgramFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    if (char* slash = std::strrchr(path, '\\'))
        *slash = '\0';
    return path;
}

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
    std::string file = ProgramFolder() + "\\customer.zvf";
    WriteCustomerFile(file);

    FakeHost host(HostKind::Java);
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
        .AddField("data_was_accepted", "Z")
        .AddField("sys_id", "I")
        .AddMethod("ok", "()V", Closing(1))
        .AddMethod("cancel", "()V", Closing(0))
        .AddMethod("enter", "()V", [automatic](FakeHost&, jobject, const jvalue*) {
            if (automatic)
                SetTimer(nullptr, 0, kStepMilliseconds, FillStep);
            return ZeroCell();
        });
    jobject customer = host.NewObject("CUSTOMER");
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

    Java_bk_zvlocal_DisplayManager_init(host.Env(), host.ClassHandle("bk/zvlocal/DisplayManager"));
    zvrt_add_res_file(file.c_str());
    char className[] = "CUSTOMER";
    unsigned char accepted = zvrt_display_form(customer, className, 1);
    Print(host, customer, accepted);
    if (!folder.empty())
        Touch("finished");
    return 0;
}
