// The check of a form against the program's current classes: every value reference of the form
// and of its placed widgets must still name a class and a feature of the kind, type and arguments
// it was made for. The first problem ends the check with its message, after the form was opened
// where the developer can see it; a renamed class and a changed constant can be mended on the way.
#include "CZVWidget.h"

#include "ArgumentEntry.h"
#include "AttributeEntry.h"
#include "CDisplayableClass.h"
#include "CFormEditWnd.h"
#include "CFormPanelWnd.h"
#include "CResourceProject.h"
#include "CWidgetSelection.h"
#include "CZVException.h"
#include "ClassEntry.h"
#include "ClassNotFound.h"
#include "EiffelClassEntry.h"
#include "JavaClassEntry.h"
#include "JavaMachine.h"
#include "PropertyIds.h"

#include "zvfileio/zvfileio.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace zvid;

namespace {

bool IsContainer(stobject* item) {
    const int tag = zvf_get_item_tag(item);
    return tag == OrderedTag || tag == SortedTag;
}

// Takes the children into a list first, so the callers' loops hold no positions while the checks
// run. Position 0 marks the end of the walk.
std::vector<stobject*> ChildrenOf(stobject* item) {
    std::vector<stobject*> children;
    for (int pos = zvf_get_first_prop_position(item); pos; pos = zvf_get_next_prop_position(item, pos))
        children.push_back(zvf_item_by_position(item, pos));
    return children;
}

// Keeps the order of the items, because CheckArguments pairs them with the formal arguments by
// index.
std::vector<stobject*> ArgumentsOf(stobject* item) {
    std::vector<stobject*> arguments;
    for (stobject* child : ChildrenOf(item))
        if (zvf_get_item_sign(child) == Argument)
            arguments.push_back(child);
    return arguments;
}

// Gives null when the item has no such property, so a caller that requires the string has to test
// for it.
const char* StringAt(stobject* item, int id) {
    stobject* found = zvf_get_prop(item, id);
    return found ? zvf_get_prop_str(found) : nullptr;
}

// A null entry or a class that is not Eiffel's counts as not expanded. CheckConformance relies on
// this when it passes classes that were not found.
bool IsExpandedClass(ClassEntry* entry) {
    auto* eiffel = dynamic_cast<EiffelClassEntry*>(entry);
    return eiffel && eiffel->IsExpanded();
}

// Compares the values as text, with null read as empty. Booleans ignore case, so "True" matches
// "true", while for other tags "10" and "010" differ.
bool ValuesMatch(stobject* valueItem, const char* programValue) {
    const char* resourceValue = zvf_get_simple_item_value(valueItem);
    const std::string stored = resourceValue ? resourceValue : "";
    const std::string program = programValue ? programValue : "";
    if (zvf_get_item_tag(valueItem) != BooleanTag)
        return stored == program;
    // Equal lengths are established first, so one index stays within both strings below.
    if (stored.size() != program.size())
        return false;
    for (size_t i = 0; i < stored.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(stored[i])) !=
            std::tolower(static_cast<unsigned char>(program[i])))
            return false;
    return true;
}

// The chain's reference as the check sees it: the class it names, resolved, and its feature.
struct Reference {
    ClassEntry* owner;
    const char* className;
    const char* featureName;
    AttributeEntry* feature;
};

} // namespace

// Checks the form's class, then the form's own lists, then the placed widgets in child order.
// Exceptions are caught only to bring the failing place into view and are then rethrown, so the
// caller still receives the message and the ownership of the exception.
void CZVDefaultWidget::SelfCheck() {
    if (IsPredefined())
        return;
    const CString className = m_pClass ? m_pClass->GetName() : CString();
    // This is thrown outside the try blocks, so a missing form class is reported without the form
    // being opened.
    if (!m_pProject->FindRepositoryClass(className))
        ThrowZVException("Class\n\"%s\"\nnot found.", className);
    ExpandAll();
    try {
        // Each of these lists is optional, and one that is absent is passed over.
        const int formIds[] = {Actions, Properties, OnException};
        for (int id : formIds)
            if (stobject* item = zvf_get_prop(m_pNode, id))
                CheckReferenceItems(item);
    } catch (CZVException*) {
        Open();
        throw;
    }
    stobject* children = zvf_get_prop(m_pNode, Children);
    if (!children)
        return;
    for (stobject* child : ChildrenOf(children)) {
        try {
            CheckReferenceItems(child);
        } catch (CZVException*) {
            // When no widget is found for the item, ShowFailedWidget only opens the form.
            ShowFailedWidget(FindChildByItem(child));
            throw;
        }
    }
}

// Searches nested containers for Callback items, skipping simple values. The search does not go
// below a Callback, since CheckReferences follows the chain and the arguments inside it.
void CZVWidget::CheckReferenceItems(stobject* container) {
    for (stobject* child : ChildrenOf(container)) {
        if (!IsContainer(child))
            continue;
        if (zvf_get_item_sign(child) == Callback)
            CheckReferences(child);
        else
            CheckReferenceItems(child);
    }
}

// Checks one link of a reference chain and then the link nested in it, so an owner is verified
// before the feature reached through it.
void CZVWidget::CheckReferences(stobject* item) {
    stobject* kindItem = zvf_get_prop(item, FeatureKind);
    // The letter is compared in upper case, so 'f' and 'F' are the same kind. An item without a
    // kind gives 0 and ends in the default branch.
    const int kind = std::toupper(static_cast<unsigned char>(kindItem ? zvf_get_prop_char(kindItem) : 0));
    stobject* link = zvf_get_prop(item, Callback);
    switch (kind) {
    case '*':
        return;
    case 'L':
        if (link)
            ThrowZVException("Literal has SubValue");
        return;
    // This kind names no class or feature that is looked up here; only the rest of its chain is
    // checked.
    case 'T':
        break;
    case 'C':
        if (link)
            ThrowZVException("Constant has SubValue");
        // False means that the developer gave another class name, now written into the item, so
        // the same item is checked again from the start. The repetition ends when a class is found
        // or when the dialog goes unanswered, which throws.
        if (!CheckConstant(item))
            return CheckReferences(item);
        break;
    case 'F':
    case 'P':
    case 'V':
        // As with constants, false asks for a new pass over this item under its replaced class
        // name.
        if (!CheckFeature(item, kind))
            return CheckReferences(item);
        break;
    default:
        ThrowZVException("Unknown feature tag");
    }
    if (link)
        CheckReferences(link);
}

// Has three outcomes: the class entry; null after a new name was stored, upon which the caller
// must return false and let the item be read afresh; or an exception when the name is missing or
// the developer gives no new one.
ClassEntry* CZVWidget::ResolveClass(stobject* item) {
    const char* className = StringAt(item, ClassName);
    if (!className)
        ThrowZVException("Internal Error: Class handle is missed.");
    CResourceProject* project = GetForm()->GetProject();
    if (ClassEntry* found = project->FindRepositoryClass(className))
        return found;
    ClassNotFound dialog;
    dialog.SetClassName(className);
    // An empty name would be asked about again and again: it counts as no answer.
    if (dialog.DoModal() != IDOK || dialog.GetNewName().IsEmpty())
        ThrowZVException("Class\n\"%s\"\nnot found in the project.", className);
    // Only this item is renamed. Another reference to the same lost class brings up the dialog for
    // itself.
    zvf_set_prop_str(zvf_get_prop(item, ClassName), dialog.GetNewName());
    return nullptr;
}

// Returns false only when the class was renamed. A changed value does not end the check: it is put
// to the project and the method still returns true.
bool CZVWidget::CheckConstant(stobject* item) {
    ClassEntry* owner = ResolveClass(item);
    if (!owner)
        return false;
    // ResolveClass has already thrown if this name was missing, so it needs no test before it goes
    // into the messages.
    const char* className = StringAt(item, ClassName);
    const char* featureName = StringAt(item, FeatureName);
    if (!featureName)
        ThrowZVException("Internal Error: Feature handle is missed.");
    AttributeEntry* feature = owner->FindFeature(featureName, StringAt(item, Signature));
    if (!feature || !feature->IsField())
        ThrowZVException("Attribute \n\"%s\"\nis not found in the class\n\"%s\"", featureName, className);
    // The IsField test above is what makes this cast valid.
    auto* field = static_cast<FieldEntry*>(feature);
    if (!field->IsConstant())
        ThrowZVException("Feature\n\"%s.%s\"\n is not constant.", className, featureName);
    stobject* value = zvf_get_prop(item, Value);
    if (!value)
        ThrowZVException("Constant \n\"%s.%s\"\nhas no value in the resource file.", className, featureName);
    // Held in a local because its characters are still used in the call that reports a difference.
    const MyString programValue = field->GetConstantValue();
    if (!ValuesMatch(value, programValue.c_str())) {
        const std::string resourceValue =
            zvf_get_simple_item_value(value) ? zvf_get_simple_item_value(value) : "";
        GetForm()->GetProject()->AskCorrectConstantValue(
            "Constant \n\"%s.%s\"\nwas changed.\n%s - resource value\n%s - project value", className,
            featureName, resourceValue.c_str(), programValue.c_str(), value);
    }
    return true;
}

namespace {

// The classes a Java descriptor names: "Lshop/util/Money;", "(ILjava/lang/String;)V".
std::vector<std::string> DescriptorClasses(const char* descriptor) {
    // In "(ILjava/lang/String;)V" the scan skips '(' and 'I', takes "java/lang/String" from
    // between 'L' and ';', and goes on at ')'. Slashes are kept. A null descriptor gives an empty
    // list.
    std::vector<std::string> classes;
    for (const char* at = descriptor; at && *at; ++at) {
        if (*at != 'L')
            continue;
        const char* end = std::strchr(at, ';');
        // A name without its closing ';' ends the scan, and the classes found before it are kept.
        if (!end)
            break;
        classes.emplace_back(at + 1, end);
        // Continuing from the ';' keeps a capital L inside a class name from being taken for the
        // start of another.
        at = end;
    }
    return classes;
}

// Compares the name alone, so a feature that FindFeature missed because of its signature is still
// noticed.
bool HasFeatureNamed(ClassEntry* owner, const char* name) {
    for (int i = 0; i < owner->GetCount(); ++i)
        if (AttributeEntry* feature = owner->ItemAt(i))
            if (std::strcmp(feature->GetName().c_str(), name) == 0)
                return true;
    return false;
}

} // namespace

// A Java feature whose type (or argument type) the class path lacks cannot be read whole, so it is
// not found under its signature: the developer is told which class is missing and where it was
// looked for, not that the feature is gone.
void CZVWidget::ThrowFeatureNotFound(ClassEntry* owner, const char* className, const char* featureName,
                                     const char* signature) {
    // Stops at the first class of the signature that cannot be found. If all are found, or the
    // class is not Java's, or it has no feature of that name, the plain message below is thrown.
    if (dynamic_cast<JavaClassEntry*>(owner) && HasFeatureNamed(owner, featureName))
        for (const std::string& needed : DescriptorClasses(signature))
            if (!GetForm()->GetProject()->FindRepositoryClass(needed.c_str()))
                ThrowZVException((std::string("Feature\n\"") + featureName + "\"\nof the class\n\"" +
                                  className + "\"\nneeds the class\n\"" + needed +
                                  "\",\nwhich is not on the class path\n" + JavaMachine::ClassPath())
                                     .c_str());
    ThrowZVException("Feature\n\"%s\"\nis not found in the class\n\"%s\"", featureName, className);
}

// Returns false only when ResolveClass stored a new class name. Otherwise the saved kind must
// still fit the feature: 'V' for a field, 'F' for a function, 'P' for a procedure, and any other
// pairing throws.
bool CZVWidget::CheckFeature(stobject* item, int kind) {
    ClassEntry* owner = ResolveClass(item);
    if (!owner)
        return false;
    const char* className = StringAt(item, ClassName);
    const char* featureName = StringAt(item, FeatureName);
    if (!featureName)
        ThrowZVException("Internal Error: Feature handle is missed.");
    AttributeEntry* feature = owner->FindFeature(featureName, StringAt(item, Signature));
    if (!feature)
        ThrowFeatureNotFound(owner, className, featureName, StringAt(item, Signature));
    // Null stands for a field, which always yields a value and has no arguments to check.
    auto* method = feature->IsMethod() ? static_cast<MethodEntry*>(feature) : nullptr;
    const bool yieldsValue = !method || method->IsFunction();
    if (yieldsValue) {
        if (kind == 'P')
            ThrowZVException("Feature\n\"%s.%s\"\n is not procedure.", className, featureName);
        if (method && kind != 'F')
            ThrowZVException("Feature\n\"%s.%s\"\n is not a function.", className, featureName);
        if (!method && kind != 'V')
            ThrowZVException("Feature\n\"%s.%s\"\n is not a variable.", className, featureName);
    } else if (kind != 'P') {
        ThrowZVException("Feature\n\"%s.%s\"\nhas no type.", className, featureName);
    }
    if (method)
        CheckArguments(item, method, className, featureName);
    return true;
}

// The developer is shown the widget that failed, and only that one, whatever was selected before.
void CZVDefaultWidget::ShowFailedWidget(CZVUsedWidget* widget) {
    // The form has to be open before its window is looked up. If the widget, window or selection
    // is missing, the open form is all that is shown.
    Open();
    CFormEditWnd* editor = widget ? FindFormWindow() : nullptr;
    CWidgetSelection* selection = editor ? editor->GetSurface()->GetSelection() : nullptr;
    if (!selection)
        return;
    selection->Add(widget, true, true);
    selection->RefreshAll();
}

void CZVWidget::CheckArguments(stobject* item, MethodEntry* method, const char* className,
                               const char* featureName) {
    MyList<ArgumentEntry*>& formals = method->GetArguments();
    const std::vector<stobject*> actuals = ArgumentsOf(item);
    // The counts are compared before the loop, so each index below is valid in both lists. Two
    // saved arguments against three formal ones throw here.
    if (static_cast<int>(actuals.size()) != formals.GetCount())
        ThrowZVException("Number of arguments was changed.\nFeature: \"%s.%s\"", className, featureName);
    for (size_t i = 0; i < actuals.size(); ++i) {
        stobject* actual = actuals[i];
        const char* argumentName = StringAt(actual, ArgumentName);
        stobject* value = zvf_get_prop(actual, Callback);
        if (!value)
            ThrowZVException("Parameter missed.\nFeature: \"%s.%s\"\nArgument: \"%s\"", className,
                             featureName, argumentName ? argumentName : "");
        // The argument's declared class is checked first, then the references of its value. That
        // value may be a call with arguments of its own, which leads back into this method.
        CheckConformance(formals[static_cast<int>(i)]->GetTypeClass(), actual, className, featureName);
        CheckReferences(value);
    }
}

void CZVWidget::CheckConformance(ClassEntry* formal, stobject* actualItem, const char* className,
                                 const char* featureName) {
    // The class is looked up without the rename dialog: an unknown one fails the conformance test
    // and is named in the message.
    const char* actualName = StringAt(actualItem, ClassName);
    ClassEntry* actual = actualName ? GetForm()->GetProject()->FindRepositoryClass(actualName) : nullptr;
    // An argument of a class the program no longer has cannot conform to anything.
    const bool expanded = IsExpandedClass(formal) || IsExpandedClass(actual);
    // If either class is expanded, both must be the same class; conformance is asked about only
    // between two classes that are not expanded.
    const bool conforms =
        formal && actual && (expanded ? formal->IsSame(actual) : formal->ConformsTo(actual));
    if (conforms)
        return;
    // For an expanded formal INTEGER and an actual STRING the text reads "Expanded INTEGER does
    // not conform to STRING".
    std::string message = IsExpandedClass(formal) ? "Expanded " : "";
    message += formal ? formal->GetName().c_str() : "?Unknown";
    message += IsExpandedClass(actual) ? " does not conform to expanded " : " does not conform to ";
    message += actual ? actual->GetName().c_str() : (actualName ? actualName : "?Unknown");
    const char* argumentName = StringAt(actualItem, ArgumentName);
    // snprintf cuts names that are too long for the buffer and still terminates the text.
    char where[CZVException::MessageSize];
    std::snprintf(where, sizeof where, "\nFeature: \"%s.%s\"\nArgument: \"%s\"", className, featureName,
                  argumentName ? argumentName : "");
    // The class names stay text: they never serve as a format.
    ThrowZVException("%s%s", message.c_str(), where);
}
