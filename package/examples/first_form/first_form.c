/* A first form of one's own, in C over the installed set: form 1 of the class OWN is built by code
   with the names header (captions, a string edit, an integer edit with a range, a check box, OK
   and Cancel), saved into a resource file, and then shown read from that file for one object of
   the program, through a native-interface table of the program's own, as an Eiffel program's
   externals would answer it. When the form closes the program prints what the object holds.
     first_form FILE          shows the form; change the values, then OK or Cancel
     first_form FILE --auto   presses OK once the form is shown */
#include <zvfileio/zvfileio.h>
#include <zvnames.h>
#include <zvrt/zvrt30.h>

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The handles are this program's own: it says what they point to. An Eiffel program's INTEGER,
   BOOLEAN and STRING attributes are read and written through the long slots (zvjni.h): a string
   travels as its handle. */
struct ZvJniObject {
    jlong name;
    jlong age;
    jlong subscribed;
    jboolean data_was_accepted;
};
struct ZvJniFieldId {
    const char* name;
};
struct ZvJniMethodId {
    unsigned char accept;
};
/* A string of the program: its UTF-8 text. */
struct OwnString {
    struct ZvJniObject header;
    char* text;
};

static struct ZvJniObject own_class;
static struct ZvJniObject own;
static struct ZvJniFieldId fields[] = {{"name"}, {"age"}, {"subscribed"}};
static struct ZvJniFieldId accepted_field = {"data_was_accepted"};
static struct ZvJniMethodId accept_method = {1};
static struct ZvJniMethodId cancel_method = {0};

static jstring new_string(const char* text) {
    struct OwnString* string = calloc(1, sizeof *string);
    size_t length = strlen(text);
    string->text = malloc(length + 1);
    memcpy(string->text, text, length + 1);
    return (jstring)&string->header;
}
static const char* text_of(jlong handle) {
    return handle ? ((struct OwnString*)(intptr_t)handle)->text : "";
}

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
/* Every attribute of an Eiffel program is asked for under "I". */
static jfieldID JNICALL get_field_id(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    (void)env;
    (void)cls;
    for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i)
        if (strcmp(name, fields[i].name) == 0 && strcmp(signature, "I") == 0)
            return &fields[i];
    if (strcmp(name, "data_was_accepted") == 0 && strcmp(signature, "Z") == 0)
        return &accepted_field;
    return NULL;
}
static jlong* field_of(jobject object, jfieldID id) {
    if (id == &fields[0])
        return &object->name;
    if (id == &fields[1])
        return &object->age;
    return id == &fields[2] ? &object->subscribed : NULL;
}
static jlong JNICALL get_long_field(JNIEnv* env, jobject object, jfieldID id) {
    (void)env;
    jlong* field = field_of(object, id);
    return field ? *field : 0;
}
static void JNICALL set_long_field(JNIEnv* env, jobject object, jfieldID id, jlong value) {
    (void)env;
    jlong* field = field_of(object, id);
    if (field)
        *field = value;
}
static void JNICALL set_boolean_field(JNIEnv* env, jobject object, jfieldID id, jboolean value) {
    (void)env;
    if (id == &accepted_field)
        object->data_was_accepted = value;
}
/* The procedures accept and cancel, which OK and Cancel call, close the form. */
static jmethodID JNICALL get_method_id(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    (void)env;
    (void)cls;
    if (strcmp(signature, "()V") != 0)
        return NULL;
    if (strcmp(name, "accept") == 0)
        return &accept_method;
    return strcmp(name, "cancel") == 0 ? &cancel_method : NULL;
}
static void JNICALL call_void_method(JNIEnv* env, jobject object, jmethodID method, const jvalue* args) {
    (void)env;
    (void)args;
    zvrt_close_form(object, method->accept);
}
static jstring JNICALL new_string_utf(JNIEnv* env, const char* text) {
    (void)env;
    return new_string(text);
}
static jsize JNICALL get_string_utf_length(JNIEnv* env, jstring string) {
    (void)env;
    return (jsize)strlen(((struct OwnString*)string)->text);
}
static const char* JNICALL get_string_utf_chars(JNIEnv* env, jstring string, jboolean* copied) {
    (void)env;
    if (copied)
        *copied = 0;
    return ((struct OwnString*)string)->text;
}
static void JNICALL release_string_utf_chars(JNIEnv* env, jstring string, const char* chars) {
    (void)env;
    (void)string;
    (void)chars;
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
    table.CallVoidMethodA = call_void_method;
    table.NewStringUTF = new_string_utf;
    table.GetStringUTFLength = get_string_utf_length;
    table.GetStringUTFChars = get_string_utf_chars;
    table.ReleaseStringUTFChars = release_string_utf_chars;
}

/* The form's items, through the store's functions and the names header. */
static void add_int(stobject* owner, int sign, int value) {
    zvf_set_prop_int(zvf_add_property(owner, ZV_TAG_INTEGER, sign, NULL), value);
}
static void add_text(stobject* owner, int sign, const char* text) {
    zvf_set_prop_str(zvf_add_property(owner, ZV_TAG_STRING, sign, NULL), text);
}
static void add_kind(stobject* owner, char kind) {
    zvf_set_prop_char(zvf_add_property(owner, ZV_TAG_CHARACTER, ZV_FeatureKind, NULL), kind);
}
/* A literal value: an ordered ZV_Callback of kind 'L' holding ZV_Value. */
static void add_literal(stobject* owner, int tag, const char* text) {
    stobject* literal = zvf_add_property(owner, ZV_TAG_ORDERED, ZV_Callback, NULL);
    zvf_set_simple_item_value(zvf_add_property(literal, tag, ZV_Value, NULL), text);
    add_kind(literal, 'L');
}
/* A feature of OWN: an ordered ZV_Callback with its kind ('V' attribute, 'P' procedure), class,
   name and signature, which in an Eiffel file is the feature's type as the designer writes it
   (STRING, INTEGER, BOOLEAN; empty for a procedure): the run time asks an Eiffel program's table
   under the signatures zvjni.h names, whatever the file holds. */
static void add_feature(stobject* owner, char kind, const char* name, const char* signature) {
    stobject* link = zvf_add_property(owner, ZV_TAG_ORDERED, ZV_Callback, NULL);
    add_kind(link, kind);
    add_text(link, ZV_ClassName, "OWN");
    add_text(link, ZV_FeatureName, name);
    add_text(link, ZV_Signature, signature);
}
/* Where a form or widget lies, in dialog units. */
static void add_rect(stobject* item, int x, int y, int width, int height) {
    stobject* size = zvf_add_property(item, ZV_TAG_SORTED, ZV_Size, NULL);
    add_int(size, ZV_X, x);
    add_int(size, ZV_Y, y);
    add_int(size, ZV_Width, width);
    add_int(size, ZV_Height, height);
}
/* How a form or widget's window looks: its caption, its window styles, and the system's colours
   and the dialog font in 8 points. Gives the widget's ZV_Properties. */
#define OWN_DEFAULT_COLOUR 0x40000000
static stobject* add_window(stobject* item, const char* caption, int style) {
    stobject* properties = zvf_add_property(item, ZV_TAG_ORDERED, ZV_Properties, NULL);
    stobject* window = zvf_add_property(properties, ZV_TAG_SORTED, ZV_Window, NULL);
    add_literal(zvf_add_property(window, ZV_TAG_SORTED, ZV_Title, NULL), ZV_TAG_STRING, caption);
    add_int(window, ZV_Style, style);
    add_int(window, ZV_ExStyle, 0);
    add_int(window, ZV_Color, OWN_DEFAULT_COLOUR);
    stobject* font = zvf_add_property(window, ZV_TAG_SORTED, ZV_Font, NULL);
    add_text(font, ZV_FontName, "MS Sans Serif");
    add_int(font, ZV_Size, 8);
    add_int(font, ZV_Style, 0);
    add_int(font, ZV_Color, OWN_DEFAULT_COLOUR);
    return properties;
}
/* A widget of a kind among the form's children; its ZV_Properties. */
static stobject* add_widget(stobject* children, int kind, const char* caption, int style, int x, int y,
                            int width, int height) {
    stobject* widget = zvf_add_property(children, ZV_TAG_ORDERED, kind, NULL);
    add_rect(widget, x, y, width, height);
    return add_window(widget, caption, style);
}
/* The widget's value, or what its click calls: its ZV_Action. */
static void bind_to(stobject* properties, char kind, const char* name, const char* signature) {
    stobject* widget = zvf_get_parent_prop(properties);
    add_feature(zvf_add_property(widget, ZV_TAG_ORDERED, ZV_Action, NULL), kind, name, signature);
}
/* An integer edit's range: ZV_EditIntGroup / ZV_Range with ZV_RangeMin and ZV_RangeMax. */
static void add_range(stobject* properties, const char* minimum, const char* maximum) {
    stobject* group = zvf_add_property(properties, ZV_TAG_SORTED, ZV_EditIntGroup, NULL);
    stobject* range = zvf_add_property(group, ZV_TAG_SORTED, ZV_Range, NULL);
    add_literal(zvf_add_property(range, ZV_TAG_ORDERED, ZV_RangeMin, NULL), ZV_TAG_INTEGER, minimum);
    add_literal(zvf_add_property(range, ZV_TAG_ORDERED, ZV_RangeMax, NULL), ZV_TAG_INTEGER, maximum);
}

#define OWN_EDIT (WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL)

/* Form 1 of OWN. */
static void write_form(const char* path) {
    zvbase* file = zvf_new_base("own", ZV_EIFFEL_HOST_VERSION);
    stobject* form = zvf_add_form(file, "OWN", 1, "First form");
    add_rect(form, 10, 10, 220, 110);
    add_window(form, "A first form", WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
    stobject* children = zvf_add_property(form, ZV_TAG_ORDERED, ZV_Children, NULL);
    add_widget(children, ZV_KIND_Label, "Name:", 0, 10, 12, 60, 10);
    bind_to(add_widget(children, ZV_KIND_EditStr, "", OWN_EDIT, 80, 10, 130, 14), 'V', "name", "STRING");
    add_widget(children, ZV_KIND_Label, "Age (0 to 150):", 0, 10, 32, 60, 10);
    stobject* age = add_widget(children, ZV_KIND_EditInt, "", OWN_EDIT, 80, 30, 40, 14);
    bind_to(age, 'V', "age", "INTEGER");
    add_range(age, "0", "150");
    bind_to(
        add_widget(children, ZV_KIND_Checkbox, "Subscribed", WS_TABSTOP | BS_AUTOCHECKBOX, 80, 50, 100, 12),
        'V', "subscribed", "BOOLEAN");
    bind_to(add_widget(children, ZV_KIND_Button, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 80, 70, 16), 'P',
            "accept", "");
    stobject* cancel = add_widget(children, ZV_KIND_Button, "Cancel", WS_TABSTOP, 140, 80, 70, 16);
    bind_to(cancel, 'P', "cancel", "");
    stobject* group = zvf_add_property(cancel, ZV_TAG_SORTED, ZV_ButtonGroup, NULL);
    zvf_set_prop_boo(zvf_add_property(group, ZV_TAG_BOOLEAN, ZV_InvokeOnEscape, NULL), 1);
    zvf_saveas_base(file, path);
    zvf_close_base(file);
}

/* The OK button of the shown form: the sixth widget, control id 105. */
static BOOL CALLBACK find_ok(HWND window, LPARAM found) {
    HWND child = IsWindowVisible(window) ? GetDlgItem(window, 105) : NULL;
    *(HWND*)found = child;
    return child ? FALSE : TRUE;
}
static void CALLBACK press_ok(HWND window, UINT message, UINT_PTR timer, DWORD time) {
    static int ticks = 0;
    HWND ok = NULL;
    (void)window;
    (void)message;
    (void)time;
    EnumThreadWindows(GetCurrentThreadId(), find_ok, (LPARAM)&ok);
    if (ok) {
        KillTimer(NULL, timer);
        SendMessageA(ok, BM_CLICK, 0, 0);
    } else if (++ticks == 300) {
        fputs("the form was not shown within 30 seconds\n", stderr);
        ExitProcess(4);
    }
}

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && strcmp(argv[2], "--auto") != 0)) {
        fputs("usage: first_form FILE [--auto]\n", stderr);
        return 2;
    }
    write_form(argv[1]);
    fill_table();
    set_ni_table(&env);
    own.name = (jlong)(intptr_t)new_string("Ada");
    own.age = 36;
    zvrt_add_res_file(argv[1]);
    if (argc == 3)
        SetTimer(NULL, 0, 100, press_ok);
    unsigned char accepted = zvrt_display_form(&own, "OWN", 1);
    printf("accepted: %d\nname: %s\nage: %d\nsubscribed: %d\n", accepted, text_of(own.name), (int)own.age,
           (int)own.subscribed);
    fflush(stdout);
    return 0;
}
