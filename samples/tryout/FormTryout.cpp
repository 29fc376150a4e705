// A designed form tried without a program of one's own: the run time shows form FORM of CLASS from
// a resource file for an object of the test host, of the file's own kind (Eiffel or Java), whose
// classes have every attribute, constant, static feature and routine that any form, page or action
// of the file names. The object's class stands for a descendant of DISPLAYABLE (of
// bk/zvlocal/DisplayManager for a Java file): it has accept and cancel, which close the form, and
// every instance feature the file names of them. An attribute whose class the file names holds an
// object of that class, so that a tab page or a chain showing that object has one. Each call of a
// routine is logged. When the form has closed, the object's attributes are written (those of the
// objects it holds under their way, "delivery.zipCode"), and each fault of the host is told.
//   form_tryout FILE LOG [CLASS [FORM]]   (CLASS: the file's first class; FORM: its first form)
#include "FakeHost.h"
#include "zvfileio/zvfileio.h"
#include "PropertyIds.h"
#include "WidgetKind.h"
#include "zvrt/zvrt30.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zvhost;
using namespace zvid;

FILE* logFile = stdout;

void Say(const std::string& line) {
    std::fprintf(logFile, "%s\n", line.c_str());
    std::fflush(logFile);
    if (logFile != stdout)
        std::printf("%s\n", line.c_str());
}

struct Feature {
    char kind;
    std::string signature;
    bool isStatic;
    std::string holds; // an attribute's class, whose object it holds when the file names that class
};
// Class name -> feature name -> what the form asks of it.
using Features = std::map<std::string, std::map<std::string, Feature>>;

std::string Text(stobject* owner, int sign) {
    stobject* item = zvf_get_prop(owner, sign);
    const char* text = item && zvf_get_item_tag(item) == StringTag ? zvf_get_prop_str(item) : nullptr;
    return text ? text : "";
}

bool IsRoutine(char kind) {
    return kind == 'P' || kind == 'p' || kind == 'F' || kind == 'f';
}

// What an Eiffel program's feature is declared as in the test host: its routines by their kind, its
// attributes by the type the designer stored (an Eiffel class name), else by the kind of widget that
// shows them. The run time asks an Eiffel program's table for each under "I" or "D" whatever it is.
std::string EiffelSignature(char kind, const std::string& type, int widget) {
    switch (kind) {
    case 'P':
    case 'p':
        return "()V";
    case 'F':
        return "()I";
    case 'f':
        return "()D";
    case 'v':
    case 'c':
        return "D";
    default:
        break;
    }
    // A form built by code may give the descriptor itself.
    if (type.size() == 1 && std::string("ZBCSIJFD").find(type[0]) != std::string::npos)
        return type;
    if (type == "STRING" || type == "Ljava/lang/String;")
        return "Ljava/lang/String;";
    if (type == "BOOLEAN")
        return "Z";
    if (!type.empty())
        return "I";
    switch (widget) {
    case zvkind::Label:
    case zvkind::EditStr:
    case zvkind::Memo:
        return "Ljava/lang/String;";
    case zvkind::Checkbox:
    case zvkind::SecondCheckbox:
    case zvkind::RadioButton:
        return "Z";
    default:
        return "I";
    }
}

// The class an attribute's value is an object of: a Java descriptor's class, an Eiffel class name
// other than the basic types'.
std::string HeldClass(char kind, const std::string& type, bool eiffel) {
    if (kind != 'V')
        return "";
    if (eiffel)
        return EiffelSignature(kind, type, 0) == "I" ? type : "";
    const bool isClass = type.size() > 2 && type.front() == 'L' && type.back() == ';';
    return isClass ? type.substr(1, type.size() - 2) : "";
}

// Every feature link under the item: an ordered Callback with a kind, a class and a name. widget is
// the kind of the widget the item belongs to (a child of a Children list), 0 for the form's own.
void Collect(stobject* item, bool eiffel, int widget, Features& features) {
    if (zvf_get_item_sign(item) == Callback && zvf_get_item_tag(item) == OrderedTag) {
        stobject* kindItem = zvf_get_prop(item, FeatureKind);
        char kind = kindItem && zvf_get_item_tag(kindItem) == CharacterTag ? zvf_get_prop_char(kindItem) : 0;
        std::string cls = Text(item, ClassName);
        std::string name = Text(item, FeatureName);
        const std::string type = Text(item, Signature);
        const std::string signature = eiffel ? EiffelSignature(kind, type, widget) : type;
        if (kind && std::string("VvCcPpFf").find(kind) != std::string::npos && !cls.empty() &&
            !name.empty() && !signature.empty())
            features[cls].emplace(name, Feature{kind, signature, zvf_get_prop(item, IsStatic) != nullptr,
                                                HeldClass(kind, type, eiffel)});
    }
    const bool children = zvf_get_item_sign(item) == Children;
    for (int at = zvf_get_first_prop_position(item); at; at = zvf_get_next_prop_position(item, at)) {
        stobject* child = zvf_item_by_position(item, at);
        Collect(child, eiffel, children ? zvf_get_item_sign(child) : widget, features);
    }
}

MethodBody Logged(const std::string& cls, const std::string& name) {
    return [cls, name](FakeHost&, jobject self, const jvalue*) {
        Say("call " + cls + "." + name);
        if (name == "accept" || name == "cancel")
            zvrt_close_form(self, name == "accept" ? 1 : 0);
        return ZeroCell();
    };
}

// The links of every form of every class of the file: a page or an action may name what the
// shown form does not.
Features CollectFile(zvbase* file, bool eiffel) {
    Features features;
    for (int c = zvf_get_first_class(file); c; c = zvf_get_next_class(file, c)) {
        class_forms* forms = zvf_class_item(file, c);
        const char* cls = zvf_class_item_name(forms);
        for (int f = zvf_get_first_class_form(forms); f; f = zvf_get_next_class_form(forms, f))
            if (stobject* form =
                    zvf_get_form(file, cls, zvf_class_form_item_id(zvf_class_form_item(forms, f))))
                Collect(form, eiffel, 0, features);
    }
    return features;
}

void AddFeature(FakeClass& defined, const std::string& cls, const std::string& name, const Feature& feature) {
    if (IsRoutine(feature.kind) && feature.isStatic)
        defined.AddStaticMethod(name, feature.signature, Logged(cls, name));
    else if (IsRoutine(feature.kind))
        defined.AddMethod(name, feature.signature, Logged(cls, name));
    else if (feature.isStatic)
        defined.AddStaticField(name, feature.signature);
    else
        defined.AddField(name, feature.signature);
}

// The class of the object the attribute holds, when the file names that class; else empty.
std::string HeldObjectClass(const Features& features, const Feature& feature) {
    if (IsRoutine(feature.kind) || feature.isStatic || !features.count(feature.holds))
        return "";
    return feature.holds;
}

void Define(FakeHost& host, Features& features, const std::string& shown) {
    const bool java = host.Kind() == HostKind::Java;
    const std::string displayable = java ? "bk/zvlocal/DisplayManager" : "DISPLAYABLE";
    if (java)
        host.DefineClass(displayable).AddStaticField("curObject", "Ljava/lang/Object;");
    // The object's class inherits accept and cancel, and whatever else the file names of them.
    std::map<std::string, Feature>& own = features[shown];
    for (const char* closing : {"accept", "cancel"})
        own.emplace(closing, Feature{'P', "()V", false, ""});
    for (const auto& [name, feature] : features[displayable])
        if (!feature.isStatic)
            own.emplace(name, feature);
    // An Eiffel program's attribute that holds an object is a reference, whatever its class.
    if (!java)
        for (auto& [cls, members] : features)
            for (auto& [name, feature] : members)
                if (!HeldObjectClass(features, feature).empty())
                    feature.signature = "Ljava/lang/Object;";
    for (const auto& [cls, members] : features) {
        FakeClass& defined = host.DefineClass(cls);
        for (const auto& [name, feature] : members)
            AddFeature(defined, cls, name, feature);
    }
    // What the run time writes into a form's object when its class has them.
    FakeClass& shownClass = host.DefineClass(shown);
    shownClass.AddField("data_was_accepted", "Z");
    if (!java)
        shownClass.AddField("sys_id", "I");
}

// Each attribute whose class the file names holds an object of it, as the program's would, so that
// a page or a chain showing that object's features has one to show; a class met again on the way
// down holds Void, which ends the way.
void Furnish(FakeHost& host, const Features& features, jobject object, const std::string& cls,
             std::vector<std::string>& way) {
    way.push_back(cls);
    for (const auto& [name, feature] : features.at(cls)) {
        const std::string held = HeldObjectClass(features, feature);
        if (held.empty() || std::find(way.begin(), way.end(), held) != way.end())
            continue;
        jvalue value{};
        value.l = host.NewObject(held);
        host.SetFieldValue(object, name, value);
        Furnish(host, features, value.l, held, way);
    }
    way.pop_back();
}

std::string ValueText(FakeHost& host, jvalue value, const std::string& signature) {
    switch (signature[0]) {
    case 'Z':
        return value.z ? "true" : "false";
    case 'D':
        return std::to_string(value.d);
    case 'J':
        return std::to_string(value.j);
    case 'L':
        return value.l ? "\"" + host.Text(value.l) + "\"" : "Void";
    default:
        return std::to_string(value.i);
    }
}

// The object's attributes, those of each object it holds under their way ("delivery.zipCode").
void Tell(FakeHost& host, const Features& features, jobject object, const std::string& cls,
          const std::string& way) {
    for (const auto& [name, feature] : features.at(cls)) {
        if (IsRoutine(feature.kind) || feature.isStatic)
            continue;
        const jvalue value = host.FieldValue(object, name);
        const std::string held = HeldObjectClass(features, feature);
        if (!held.empty() && value.l)
            Tell(host, features, value.l, held, way + name + ".");
        else
            Say(way + name + ": " + ValueText(host, value, feature.signature));
    }
}

int Usage() {
    std::fputs("usage: form_tryout FILE LOG [CLASS [FORM]]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5)
        return Usage();
    if (!(logFile = std::fopen(argv[2], "w")))
        return Usage();
    zvbase* file = zvf_open_base(argv[1]);
    if (!file || !zvf_get_class_count(file)) {
        Say(std::string("No resource file with a form: ") + argv[1]);
        return 1;
    }
    class_forms* first = zvf_class_item(file, 1);
    std::string cls = argc > 3 ? argv[3] : zvf_class_item_name(first);
    int form = argc > 4 ? std::atoi(argv[4]) : 0;
    if (!form && zvf_get_class_forms(file, cls.c_str()))
        form = zvf_class_form_item_id(zvf_class_form_item(zvf_get_class_forms(file, cls.c_str()), 1));
    stobject* item = zvf_get_form(file, cls.c_str(), form);
    if (!item) {
        Say("No form " + std::to_string(form) + " of the class " + cls + " in " + argv[1]);
        return 1;
    }
    bool eiffel = zvf_get_project_type(file) == ZV_EIFFEL_HOST_VERSION;
    FakeHost host(eiffel ? HostKind::Eiffel : HostKind::Java);
    Features features = CollectFile(file, eiffel);
    zvf_close_base(file);
    Define(host, features, cls);
    jobject object = host.NewObject(cls);
    std::vector<std::string> way;
    Furnish(host, features, object, cls, way);
    set_ni_table(host.Env());
    zvrt_add_res_file(argv[1]);
    Say("Form " + std::to_string(form) + " of " + cls + " for an object of the test host");
    unsigned char accepted = zvrt_display_form(object, cls.c_str(), form);
    Say(std::string("accepted: ") + (accepted ? "1" : "0"));
    Tell(host, features, object, cls, "");
    for (const std::string& fault : host.Faults())
        Say("host fault: " + fault);
    return 0;
}
