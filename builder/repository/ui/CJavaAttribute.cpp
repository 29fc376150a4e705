#include "CJavaAttribute.h"

#include "ClassEntry.h"
#include "CurrentRepository.h"
#include "JavaClassEntry.h"
#include "Modifiers.h"
#include "PropertyIds.h"
#include "ShownText.h"
#include "zvfileio/zvfileio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Texts a class tree keeps of a class name.
constexpr std::size_t kClassNameLength = 255;
// Argument names are cut to what the run time's argument records hold.
constexpr std::size_t kArgumentNameLength = 31;

int KindLetter(AttributeEntry* feature) {
    const bool isDouble = IsSameEntry(feature->GetTypeClass(), DoubleClass);
    if (feature->IsMethod())
        return static_cast<MethodEntry*>(feature)->IsFunction() ? (isDouble ? 'f' : 'F') : 'P';
    if (static_cast<FieldEntry*>(feature)->IsConstant())
        return isDouble ? 'c' : 'C';
    return isDouble ? 'v' : 'V';
}

// The item kind of a constant's value. A type the store has no kind for (a Java byte, short or
// long constant) keeps its value as text.
int ValueTag(ClassEntry* type) {
    const struct {
        ClassEntry* basic;
        int tag;
    } tags[] = {{IntegerClass, zvid::IntegerTag}, {BooleanClass, zvid::BooleanTag},
                {StringClass, zvid::StringTag},   {CharacterClass, zvid::CharacterTag},
                {RealClass, zvid::DoubleTag},     {DoubleClass, zvid::DoubleTag}};
    for (const auto& entry : tags)
        if (IsSameEntry(type, entry.basic))
            return entry.tag;
    return zvid::StringTag;
}

// A Java argument's class goes to the host's class lookup by its slash-separated name, and its
// signature is the type's descriptor ("I", "Ljava/lang/String;", "[I"); an Eiffel argument's
// class is named as the program names it.
void DescribeArgumentType(stobject* argument, ClassEntry* type) {
    if (!dynamic_cast<JavaClassEntry*>(type)) {
        zvf_add_property(argument, zvid::StringTag, zvid::ClassName, type->GetName().c_str());
        zvf_add_property(argument, zvid::StringTag, zvid::Signature, FullNameOf(type));
        return;
    }
    std::string name = FullNameOf(type);
    std::replace(name.begin(), name.end(), '.', '/');
    const bool bare = type->IsArray() || (type->GetPackage() == nullptr && name.size() == 1);
    const std::string descriptor = bare ? name : "L" + name + ";";
    zvf_add_property(argument, zvid::StringTag, zvid::ClassName, name.c_str());
    zvf_add_property(argument, zvid::StringTag, zvid::Signature, descriptor.c_str());
}

// A row longer than the tree's room keeps the feature's name: the package of the class that declares
// the feature goes first, then what stands before the class's name, marked by "...".
template <typename Text> Text FittedText(Text text, const Text& owner, const Text& name, size_t room) {
    const typename Text::value_type dot = '.';
    const size_t at = text.size() > room ? text.find(owner + dot + name) : Text::npos;
    if (at == Text::npos)
        return text.substr(0, room);
    const size_t package = owner.rfind(dot);
    if (package != Text::npos)
        text.erase(at, package + 1);
    const Text tail = text.substr(at);
    if (text.size() <= room || tail.size() + 3 >= room)
        return (text.size() <= room ? text : tail).substr(0, room);
    return text.substr(0, room - 3 - tail.size()) + Text(3, dot) + tail;
}

// The feature's row, its parts converted by shown (to the code page or to UTF-16) before it is
// fitted, so that the room counts the characters a person reads.
template <typename Shown> auto FeatureRow(AttributeEntry* feature, Shown shown) {
    auto owner = shown(FullNameOf(feature->GetOwner()));
    std::replace(owner.begin(), owner.end(), '/', '.');
    return FittedText(shown(feature->GetText().c_str()), owner, shown(feature->GetName().c_str()),
                      CJavaAttribute::kTextLength);
}

std::string ArgumentName(const ArgumentEntry& argument, int position) {
    if (argument.IsUnnamed() || argument.GetName().GetLength() == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "arg%d", position);
        return name;
    }
    return std::string(argument.GetName().c_str()).substr(0, kArgumentNameLength);
}

} // namespace

CJavaAttribute::CJavaAttribute(AttributeEntry* feature, int index)
    : CJavaItem(index), feature_(feature), kind_(KindLetter(feature)) {}

bool CJavaAttribute::IsStatic() const {
    return (feature_->GetModifiers() & ModifierStatic) != 0;
}

int CJavaAttribute::GetChildCount() {
    ClassEntry* type = IsProcedure() ? nullptr : feature_->GetTypeClass();
    if (!type)
        return 0;
    FullNameOf(type); // loads the type class, which a Java class is not until asked
    return type->GetCount();
}

int CJavaAttribute::HasChildren() {
    ClassEntry* type = IsProcedure() ? nullptr : feature_->GetTypeClass();
    return type ? ClassHasChildren(type, GetChildCount()) : 0;
}

void CJavaAttribute::Expand(CTreeCtrl* tree) {
    if (!BeginExpansion() || IsProcedure())
        return;
    ClassEntry* type = feature_->GetTypeClass();
    if (!type)
        return;
    InsertAncestors(tree, type);
    InsertFeatures(tree, type, false);
}

bool CJavaAttribute::ShowsClass(ClassEntry* classEntry) {
    return !IsProcedure() && IsSameEntry(feature_->GetTypeClass(), classEntry);
}

bool CJavaAttribute::IsFeatureOf(ClassEntry* classEntry) {
    return IsSameEntry(feature_->GetOwner(), classEntry);
}

const char* CJavaAttribute::GetText() {
    if (!text_) {
        const std::string text = FeatureRow(feature_, ShownText);
        text_.reset(new char[kTextLength + 1]());
        std::strncpy(text_.get(), text.c_str(), kTextLength);
    }
    return text_.get();
}

std::wstring CJavaAttribute::GetShownText() {
    if (shownText_.empty())
        shownText_ = FeatureRow(feature_, ShownWideText);
    return shownText_;
}

const char* CJavaAttribute::GetTypeName() {
    return FullNameOf(feature_->GetTypeClass());
}

const char* CJavaAttribute::GetOwnerClassName() {
    return FullNameOf(feature_->GetOwner());
}

bool CJavaAttribute::Describe(stobject* node) {
    zvf_add_property(node, zvid::StringTag, zvid::ClassName, GetOwnerClassName());
    zvf_add_property(node, zvid::StringTag, zvid::FeatureName, GetName());
    zvf_add_property(node, zvid::StringTag, zvid::Signature, GetTypeText());
    const char kind[2] = {static_cast<char>(kind_), '\0'};
    zvf_add_property(node, zvid::CharacterTag, zvid::FeatureKind, kind);
    if (kind_ == 'C' || kind_ == 'c')
        DescribeConstantValue(node);
    if (IsStatic())
        zvf_add_property(node, zvid::BooleanTag, zvid::IsStatic, "true");
    if (feature_->IsMethod())
        DescribeArguments(node);
    return IsStatic();
}

void CJavaAttribute::DescribeConstantValue(stobject* node) {
    if (!feature_->IsField())
        return;
    const MyString value = static_cast<FieldEntry*>(feature_)->GetConstantValue();
    zvf_add_property(node, ValueTag(feature_->GetTypeClass()), zvid::Value, value.c_str());
}

void CJavaAttribute::DescribeArguments(stobject* node) {
    MyList<ArgumentEntry*>& arguments = static_cast<MethodEntry*>(feature_)->GetArguments();
    for (int i = 0; i < arguments.GetCount(); ++i) {
        stobject* argument = zvf_add_property(node, zvid::OrderedTag, zvid::Argument, nullptr);
        ClassEntry* type = arguments[i]->GetTypeClass();
        if (!type)
            continue;
        DescribeArgumentType(argument, type);
        zvf_add_property(argument, zvid::StringTag, zvid::ArgumentName,
                         ArgumentName(*arguments[i], i).c_str());
    }
}

int CJavaField::GetImage() {
    const int kind = GetKindLetter();
    return kind == 'C' || kind == 'c' ? ConstantImage : AttributeImage;
}

int CJavaMethod::GetImage() {
    const int kind = GetKindLetter();
    return kind == 'F' || kind == 'f' ? FunctionImage : ProcedureImage;
}

CJavaCurrent::CJavaCurrent(ClassEntry* classEntry, const char* className)
    : CJavaAttribute(new CurrentEntry(classEntry), CurrentIndex),
      entry_(static_cast<CurrentEntry*>(GetFeature())),
      className_(std::string(className ? className : "").substr(0, kClassNameLength)),
      text_(("Current: " + ShownText(className_.c_str())).substr(0, kClassNameLength)) {}

std::wstring CJavaCurrent::GetShownText() {
    return (L"Current: " + ShownWideText(className_.c_str())).substr(0, kClassNameLength);
}

bool CJavaCurrent::Describe(stobject* node) {
    zvf_add_property(node, zvid::StringTag, zvid::ClassName, className_.c_str());
    zvf_add_property(node, zvid::StringTag, zvid::FeatureName, "Current");
    zvf_add_property(node, zvid::StringTag, zvid::Signature, className_.c_str());
    zvf_add_property(node, zvid::CharacterTag, zvid::FeatureKind, "*");
    return true;
}
