/*
 * Reads an argument's value from its item and replaces it with a dropped feature or with typed
 * text. ReadValue derives the label and the fields that describe the value from the store, so a
 * change runs ClearValue, writes the new value under the argument's item, then calls ReadValue and
 * Relabel. SetArgument and SetLiteral finish their checks before ClearValue, so a refused input
 * leaves the old value in place. The view itself stays; its value and child views are what gets
 * replaced.
 */
#include "CArgument.h"

#include "CCallback.h"
#include "CJavaAttribute.h"
#include "CTreeCtrl.h"
#include "ClassEntry.h"
#include "CurrentRepository.h"
#include "EiffelClassEntry.h"
#include "ExpressionReaders.h"
#include "FormLayout.h"
#include "PackageEntry.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

using namespace zvid;

namespace {

// The literal tag of a basic class, 0 for any other.
int LiteralTagOf(ClassEntry* type) {
    // Real and double share one tag, so a literal for either is checked and stored as a double.
    const struct {
        ClassEntry* basic;
        int tag;
    } tags[] = {{IntegerClass, IntegerTag},     {BooleanClass, BooleanTag}, {StringClass, StringTag},
                {CharacterClass, CharacterTag}, {RealClass, DoubleTag},     {DoubleClass, DoubleTag}};
    for (const auto& entry : tags)
        if (type && IsSameEntry(type, entry.basic))
            return entry.tag;
    return 0;
}

bool IsExpandedClass(ClassEntry* type) {
    auto* eiffel = dynamic_cast<EiffelClassEntry*>(type);
    return eiffel && eiffel->IsExpanded();
}

bool OnlyBlanksFrom(const char* end) {
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    return *end == '\0';
}

// The store takes any text as a number, the part it cannot read as 0; a literal typed by the
// developer must be a number as a whole.
bool IsWholeNumber(const char* text, int tag) {
    // The end pointer tells how far the number reached: "12 " passes because blanks follow, "12a"
    // fails at the "a", and empty text fails because nothing was read. Base 0 also takes "0x1F" as
    // 31 and "010" as octal 8.
    char* end = nullptr;
    if (tag == IntegerTag)
        std::strtoul(text, &end, 0);
    else if (tag == DoubleTag)
        std::strtod(text, &end);
    else
        return true;
    return end != text && OnlyBlanksFrom(end);
}

// Tries the text on a temporary property without a parent, so the argument's own value is
// untouched whatever the outcome. The probe is deleted on both results.
bool StoreAccepts(int tag, const char* text) {
    stobject* probe = zvf_create_property(tag, Value, nullptr);
    const bool accepted = IsWholeNumber(text, tag) && zvf_set_simple_item_value(probe, text) != 0;
    zvf_delete_property(probe);
    return accepted;
}

} // namespace

CArgument::CArgument(stobject* node) : CEventItem(node) {
    stobject* name = GetProp(node, ArgumentName);
    stobject* cls = GetProp(node, ClassName);
    m_strName = KeepText(name ? zvf_get_prop_str(name) : "");
    m_strClass = KeepText(cls ? zvf_get_prop_str(cls) : "");
    ReadValue();
}

// Starts by resetting each field about the value, because it also runs after the value was deleted
// and must leave no pointer to the old nodes.
void CArgument::ReadValue() {
    m_pValue = GetProp(GetNode(), Callback);
    m_pLiteral = nullptr;
    m_nLiteralTag = 0;
    m_bLiteral = false;
    m_bHasChildren = false;
    m_strValueText.clear();
    // A literal is stored as a callback too, told apart by the feature kind 'L'; its text and tag
    // then come from the value item inside it.
    if (m_pValue && GetPropCharDef(GetProp(m_pValue, FeatureKind), 0) == 'L') {
        m_bLiteral = true;
        m_pLiteral = GetProp(m_pValue, Value);
        if (m_pLiteral) {
            m_nLiteralTag = zvf_get_item_tag(m_pLiteral);
            m_strValueText = KeepText(zvf_get_simple_item_value(m_pLiteral));
        }
    } else if (m_pValue) {
        m_strValueText = KeepText(GetFeaturePath(m_pValue).get());
        m_bHasChildren = CCallback::ChainHasArguments(m_pValue);
    }
    // The precisions keep the label within the buffer: at most 64 + 3 + 32 + 1 characters and the
    // terminator, 101 of 128 bytes. The full value text stays in m_strValueText.
    char text[128];
    if (m_pValue)
        std::snprintf(text, sizeof text, "%.64s", m_strValueText.c_str());
    else
        std::snprintf(text, sizeof text, "%.64s : %.32s ", m_strName.c_str(), m_strClass.c_str());
    m_strText = text;
}

int CArgument::GetImage() {
    if (!m_pValue)
        return ArgumentWithoutValueImage;
    // The last link of the chain decides the image, since its result is what gets passed: in
    // "a.b.c" the kind of c counts.
    const char kind = GetPropCharDef(GetProp(CCallback::InnermostLink(m_pValue), FeatureKind), 0);
    return kind == 'F' || kind == 'f' ? ArgumentCallingFunctionImage : ArgumentWithValueImage;
}

// BeginExpansion is tested last, so an argument without a value or with a literal is not marked as
// expanded.
void CArgument::Expand() {
    if (!m_pValue || m_bLiteral || !BeginExpansion())
        return;
    stobject* first = FindNamedNode(m_pValue);
    CCallback::AppendArguments(this, first);
    // The label already shows the whole path, so the prefix for folded links keeps just its first
    // step: "a.b.c" gives "a.", and a path without a dot is taken as it is.
    const std::size_t dot = m_strValueText.find('.');
    const std::string prefix = dot == std::string::npos ? m_strValueText : m_strValueText.substr(0, dot + 1);
    for (int pos = zvf_get_first_prop_position(first); pos; pos = zvf_get_next_prop_position(first, pos)) {
        stobject* child = zvf_item_by_position(first, pos);
        if (zvf_get_item_sign(child) == Callback)
            CCallback::PlaceFolded(this, child, prefix, true);
    }
}

// The child views point at nodes inside the value, so they go before the store deletes it. The
// collapse with reset makes the tree control forget that the row was ever opened, and the last
// ReadValue brings back the "name : class" label.
void CArgument::ClearValue() {
    DiscardChildren();
    MarkNotExpanded();
    if (GetTree() && GetTreeItem())
        GetTree()->Expand(GetTreeItem(), TVE_COLLAPSE | TVE_COLLAPSERESET);
    if (m_pValue)
        zvf_delete_property(m_pValue);
    ReadValue();
}

// The argument's view survives, and false tells the caller that nothing outside it changed.
bool CArgument::Delete() {
    if (!m_pValue)
        return Refuse();
    ClearValue();
    Relabel();
    return false;
}

ClassEntry* CArgument::FindArgumentClass() const {
    return CurrentRepository ? CurrentRepository->FindClass(m_strClass.c_str()) : nullptr;
}

bool CArgument::RefuseFeature(const char* expanded, const char* featureClass, const char* relation,
                              const char* argumentClass) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s%s%s%s", expanded, featureClass, relation, argumentClass);
    ShowBox(text, "Error", MB_OK | MB_ICONERROR);
    return false;
}

bool CArgument::SetArgument(CJavaAttribute* feature) {
    ClassEntry* argumentClass = FindArgumentClass();
    if (!argumentClass)
        return false;
    ClassEntry* featureClass = feature->GetFeature()->GetTypeClass();
    const char* argumentName = FullNameOf(argumentClass);
    // A feature without a type class (a procedure, or a type the repository lacks) conforms to nothing.
    if (!featureClass)
        return RefuseFeature("", feature->GetTypeName(), " does not conform to ", argumentName);
    // When either class is expanded, conformance is not enough and both must be the same class; an
    // expanded argument refuses even a descendant. Other pairs go on to the ConformsTo test.
    const bool featureExpanded = IsExpandedClass(featureClass);
    const bool argumentExpanded = IsExpandedClass(argumentClass);
    if ((featureExpanded || argumentExpanded) && !IsSameEntry(featureClass, argumentClass))
        return RefuseFeature(featureExpanded ? "Expanded " : "", FullNameOf(featureClass),
                             argumentExpanded ? " does not conform to expanded " : " does not conform to ",
                             argumentName);
    if (!featureClass->ConformsTo(argumentClass))
        return RefuseFeature("", FullNameOf(featureClass), " does not conform to ", argumentName);
    // The old value must be gone before DescribeQualified writes the new chain under the same
    // item, because ReadValue looks up a single callback there.
    ClearValue();
    feature->DescribeQualified(GetNode());
    ReadValue();
    Relabel();
    if (m_bHasChildren)
        ExpandInTree();
    return true;
}

bool CArgument::CanEditLiteral() {
    return LiteralTagOf(FindArgumentClass()) != 0;
}

bool CArgument::SetLiteral(const char* text) {
    if (!text)
        text = "";
    // An existing literal already gives the tag, so editing it needs no repository lookup. The tag
    // is copied to a local because ClearValue resets the field.
    int tag = m_nLiteralTag;
    if (!tag) {
        ClassEntry* argumentClass = FindArgumentClass();
        if (!argumentClass) {
            ShowBox(m_strClass.c_str(), "Class does not found", MB_OK | MB_ICONERROR);
            return false;
        }
        tag = LiteralTagOf(argumentClass);
        if (!tag) {
            ShowBox("You can type literal parameters only for primary types\n(int, boolean, String, char, "
                    "double, ...)",
                    "Error", MB_OK | MB_ICONERROR);
            return false;
        }
    }
    // The text is tested before ClearValue, so a typing error does not cost the developer the old
    // value. The text must not point into this view's own value text, which ClearValue empties.
    if (!StoreAccepts(tag, text)) {
        ShowBox("Invalid value or incorrect type\nUse Del key if you want to delete parameter.",
                "Input error", MB_OK | MB_ICONERROR);
        return false;
    }
    ClearValue();
    itemlayout::AppendLiteral(GetNode(), OrderedTag, tag, text);
    ReadValue();
    Relabel();
    return true;
}
