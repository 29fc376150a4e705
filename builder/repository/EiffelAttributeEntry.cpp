// Types and texts of Eiffel features.
#include "EiffelAttributeEntry.h"

#include "EiffelClassEntry.h"
#include "EiffelProject.h"
#include "Modifiers.h"

namespace {

// Null covers three cases alike: the feature has no Eiffel owner, the id is 0, or no loaded class
// has that id.
ClassEntry* FindById(const AttributeEntry& feature, int classId) {
    EiffelProject* project = ProjectOfFeature(feature);
    return project ? project->FindClassById(classId) : nullptr;
}

} // namespace

// The cast also yields null for a missing owner, so a feature not yet added to a class can be
// asked without a check beforehand.
EiffelProject* ProjectOfFeature(const AttributeEntry& feature) {
    auto* owner = dynamic_cast<EiffelClassEntry*>(feature.GetOwner());
    return owner ? owner->GetProject() : nullptr;
}

EiffelFieldEntry::EiffelFieldEntry(const char* name, const char* typeName, int modifiers, int typeId,
                                   const char* value)
    : FieldEntry(name, typeName, modifiers), typeId_(typeId), constantValue_(value ? value : "") {}

ClassEntry* EiffelFieldEntry::GetTypeClass() {
    return FindById(*this, typeId_);
}

MyString EiffelFieldEntry::GetText() {
    MyString text(name_);
    ClassEntry* type = GetTypeClass();
    text += ": ";
    // The class is looked up at the time of the call, so the text follows the project's present
    // content and not the type name given to the constructor.
    text += type ? type->GetText() : MyString("?");
    return text;
}

EiffelMethodEntry::EiffelMethodEntry(const char* name, const char* typeName, int modifiers, int resultTypeId)
    : MethodEntry(name, typeName, modifiers), resultTypeId_(resultTypeId) {}

void EiffelMethodEntry::AddArgument(const char* name, int typeId) {
    arguments_.Add(new ArgumentEntry(name, typeId));
}

ClassEntry* EiffelMethodEntry::GetTypeClass() {
    // Id 0 marks a procedure, which is also what IsFunction tests.
    return resultTypeId_ ? FindById(*this, resultTypeId_) : nullptr;
}

// Looks up the classes again on each call and stores them in the arguments, a null included, so a
// caller must expect arguments without a class.
MyList<ArgumentEntry*>& EiffelMethodEntry::GetArguments() {
    for (int i = 0; i < arguments_.GetCount(); ++i) {
        ClassEntry* type = FindById(*this, arguments_[i]->GetTypeId());
        arguments_[i]->SetTypeClass(type);
        if (!type)
            unresolvedArguments_ = 1;
    }
    return arguments_;
}

MyString EiffelMethodEntry::GetText() {
    MyString text(name_);
    // Fetched through GetArguments, not from the field, because that call gives the arguments the
    // classes their texts may need.
    MyList<ArgumentEntry*>& arguments = GetArguments();
    for (int i = 0; i < arguments.GetCount(); ++i) {
        text += i == 0 ? "(" : ",";
        text += arguments[i]->GetText();
    }
    if (!arguments.IsEmpty())
        text += ")";
    // A function whose result class is not found is printed like a procedure, for example "item(i:
    // INTEGER)" without a result part.
    ClassEntry* result = IsFunction() ? GetTypeClass() : nullptr;
    if (result) {
        text += ": ";
        text += result->GetText();
    }
    return text;
}
