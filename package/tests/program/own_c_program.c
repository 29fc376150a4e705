/* A C program of one's own over the installed set (C99): it builds form 1 of its class OWN by code
   with the names header (a check box bound to the BOOLEAN attribute subscribed), saves it, reads it
   back, and shows it over a native-interface table of its own for one object, as an Eiffel
   program's externals would; once the form is shown its box is ticked and the form cancelled as
   the program's own code would. It then prints what the object holds.
     own_c_program FILE    prints "accepted: 0", "subscribed: 1" and "data_was_accepted: 0" */
#include <zvfileio/zvfileio.h>
#include <zvnames.h>
#include <zvrt/zvrt30.h>

#include <windows.h>

#include <stdio.h>
#include <string.h>

/* The handles are this program's own: it says what they point to. An Eiffel program's BOOLEAN is
   read and written through the long slots (zvjni.h). */
struct ZvJniObject {
    jlong subscribed;
    jboolean data_was_accepted;
};
struct ZvJniFieldId {
    const char* name;
};

static struct ZvJniObject own_class;
static struct ZvJniObject own;
static struct ZvJniFieldId subscribed_field = {"subscribed"};
static struct ZvJniFieldId accepted_field = {"data_was_accepted"};

/* Any slot this program does not answer ends it, so that nothing is answered by chance. */
static void unanswered(void) {
    fputs("the run time called a slot this program does not answer\n", stderr);
    fflush(stderr);
    ExitProcess(3);
}

static jint JNICALL get_version(JNIEnv* env) {
    (void)env;
    return ZV_EIFFEL_HOST_VERSION;
}
static jclass JNICALL find_class(JNIEnv* env, const char* name) {
    (void)env;
    return strcmp(name, "OWN") == 0 ? &own_class : NULL;
}
static jthrowable JNICALL exception_occurred(JNIEnv* env) {
    (void)env;
    return NULL;
}
static void JNICALL exception_clear(JNIEnv* env) {
    (void)env;
}
static jboolean JNICALL is_same_object(JNIEnv* env, jobject a, jobject b) {
    (void)env;
    return a == b;
}
static jobject JNICALL new_global_ref(JNIEnv* env, jobject object) {
    (void)env;
    return object;
}
static void JNICALL delete_global_ref(JNIEnv* env, jobject object) {
    (void)env;
    (void)object;
}
static jclass JNICALL get_object_class(JNIEnv* env, jobject object) {
    (void)env;
    (void)object;
    return &own_class;
}
static jfieldID JNICALL get_field_id(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    (void)env;
    (void)cls;
    if (strcmp(name, "subscribed") == 0 && strcmp(signature, "I") == 0)
        return &subscribed_field;
    if (strcmp(name, "data_was_accepted") == 0 && strcmp(signature, "Z") == 0)
        return &accepted_field;
    return NULL;
}
static jmethodID JNICALL get_method_id(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    (void)env;
    (void)cls;
    (void)name;
    (void)signature;
    return NULL;
}
static jlong JNICALL get_long_field(JNIEnv* env, jobject object, jfieldID id) {
    (void)env;
    return id == &subscribed_field ? object->subscribed : 0;
}
static void JNICALL set_long_field(JNIEnv* env, jobject object, jfieldID id, jlong value) {
    (void)env;
    if (id == &subscribed_field)
        object->subscribed = value;
}
static void JNICALL set_boolean_field(JNIEnv* env, jobject object, jfieldID id, jboolean value) {
    (void)env;
    if (id == &accepted_field)
        object->data_was_accepted = value;
}

static struct JniFunctionTable table;
static JNIEnv env = &table;

static void fill_table(void) {
#define OWN_RESERVED(n) table.reserved##n = NULL;
#define OWN_TRAP(n, result, name, params) table.name = (result(JNICALL*) params)unanswered;
    ZV_JNI_FUNCTION_TABLE(OWN_RESERVED, OWN_TRAP)
#undef OWN_RESERVED
#undef OWN_TRAP
    table.GetVersion = get_version;
    table.FindClass = find_class;
    table.ExceptionOccurred = exception_occurred;
    table.ExceptionClear = exception_clear;
    table.IsSameObject = is_same_object;
    table.NewGlobalRef = new_global_ref;
    table.DeleteGlobalRef = delete_global_ref;
    table.GetObjectClass = get_object_class;
    table.GetFieldID = get_field_id;
    table.GetMethodID = get_method_id;
    table.GetLongField = get_long_field;
    table.SetLongField = set_long_field;
    table.SetBooleanField = set_boolean_field;
}

static void add_int(stobject* owner, int sign, int value) {
    zvf_set_prop_int(zvf_add_property(owner, ZV_TAG_INTEGER, sign, NULL), value);
}
static void add_text(stobject* owner, int sign, const char* text) {
    zvf_set_prop_str(zvf_add_property(owner, ZV_TAG_STRING, sign, NULL), text);
}
/* Where a form or widget lies, in dialog units. */
static void add_rect(stobject* item, int x, int y, int width, int height) {
    stobject* size = zvf_add_property(item, ZV_TAG_SORTED, ZV_Size, NULL);
    add_int(size, ZV_X, x);
    add_int(size, ZV_Y, y);
    add_int(size, ZV_Width, width);
    add_int(size, ZV_Height, height);
}

/* How a form or widget's window looks: its window styles, and the system's colours and the dialog
   font in 8 points. */
#define OWN_DEFAULT_COLOUR 0x40000000
static void add_window(stobject* item, int style) {
    stobject* properties = zvf_add_property(item, ZV_TAG_ORDERED, ZV_Properties, NULL);
    stobject* window = zvf_add_property(properties, ZV_TAG_SORTED, ZV_Window, NULL);
    add_int(window, ZV_Style, style);
    add_int(window, ZV_ExStyle, 0);
    add_int(window, ZV_Color, OWN_DEFAULT_COLOUR);
    stobject* font = zvf_add_property(window, ZV_TAG_SORTED, ZV_Font, NULL);
    add_text(font, ZV_FontName, "MS Sans Serif");
    add_int(font, ZV_Size, 8);
    add_int(font, ZV_Style, 0);
    add_int(font, ZV_Color, OWN_DEFAULT_COLOUR);
}

/* Form 1 of OWN: one check box whose value is the attribute subscribed of the form's object. */
static void write_form(const char* path) {
    zvbase* file = zvf_new_base("own", ZV_EIFFEL_HOST_VERSION);
    stobject* form = zvf_add_form(file, "OWN", 1, "A form built by code");
    add_rect(form, 10, 10, 300, 120);
    add_window(form, WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
    stobject* children = zvf_add_property(form, ZV_TAG_ORDERED, ZV_Children, NULL);
    stobject* box = zvf_add_property(children, ZV_TAG_ORDERED, ZV_KIND_Checkbox, NULL);
    add_rect(box, 10, 10, 160, 20);
    add_window(box, WS_TABSTOP | BS_AUTOCHECKBOX);
    stobject* value = zvf_add_property(box, ZV_TAG_ORDERED, ZV_Action, NULL);
    stobject* link = zvf_add_property(value, ZV_TAG_ORDERED, ZV_Callback, NULL);
    zvf_set_prop_char(zvf_add_property(link, ZV_TAG_CHARACTER, ZV_FeatureKind, NULL), 'V');
    add_text(link, ZV_ClassName, "OWN");
    add_text(link, ZV_FeatureName, "subscribed");
    add_text(link, ZV_Signature, "Z");
    zvf_saveas_base(file, path);
    zvf_close_base(file);
}

/* The file as read back holds the form with its check box first among its children. */
static int has_check_box(const char* path) {
    zvbase* file = zvf_open_base(path);
    if (!file)
        return 0;
    stobject* form = zvf_get_form(file, "OWN", 1);
    stobject* children = form ? zvf_get_prop(form, ZV_Children) : NULL;
    int found = children && zvf_get_children_count(children) == 1 &&
                zvf_get_item_sign(zvf_item_by_position(children, 1)) == ZV_KIND_Checkbox;
    zvf_close_base(file);
    return found;
}

/* The first widget of the shown form: control id 100 of a shown window of this thread. */
static BOOL CALLBACK find_box(HWND window, LPARAM found) {
    HWND child = IsWindowVisible(window) ? GetDlgItem(window, 100) : NULL;
    *(HWND*)found = child;
    return child ? FALSE : TRUE;
}

/* A shown window of this thread that is no form of ours: a box of the run time, whose caption and
   texts say why the form did not come. */
static BOOL CALLBACK print_texts(HWND window, LPARAM shown) {
    char text[512];
    if (!shown && !IsWindowVisible(window))
        return TRUE;
    if (GetWindowTextA(window, text, sizeof text) > 0)
        fprintf(stderr, "  %s\n", text);
    if (!shown)
        EnumChildWindows(window, print_texts, 1);
    return TRUE;
}

/* Once the form is shown its box is ticked and the form cancelled; a form that does not come (a box
   of the run time in its place) ends the program rather than wait for a person. */
static void CALLBACK fill(HWND window, UINT message, UINT_PTR timer, DWORD time) {
    static int ticks = 0;
    HWND box = NULL;
    (void)window;
    (void)message;
    (void)time;
    EnumThreadWindows(GetCurrentThreadId(), find_box, (LPARAM)&box);
    if (!box) {
        if (++ticks == 300) {
            fputs("the form was not shown within 30 seconds; shown instead:\n", stderr);
            EnumThreadWindows(GetCurrentThreadId(), print_texts, 0);
            fflush(stderr);
            ExitProcess(4);
        }
        return;
    }
    KillTimer(NULL, timer);
    SendMessageA(box, BM_CLICK, 0, 0);
    zvrt_close_form(&own, 0);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: own_c_program FILE\n", stderr);
        return 2;
    }
    write_form(argv[1]);
    if (!has_check_box(argv[1])) {
        fprintf(stderr, "%s does not hold the form as written\n", argv[1]);
        return 1;
    }
    fill_table();
    set_ni_table(&env);
    zvrt_add_res_file(argv[1]);
    SetTimer(NULL, 0, 100, fill);
    char class_name[] = "OWN";
    own.data_was_accepted = 1;
    unsigned char accepted = zvrt_display_form(&own, class_name, 1);
    printf("accepted: %d\nsubscribed: %d\ndata_was_accepted: %d\n", accepted, (int)own.subscribed,
           own.data_was_accepted);
    fflush(stdout);
    return accepted == 0 && own.subscribed == 1 && own.data_was_accepted == 0 ? 0 : 1;
}
