// The binding map's layout and the code to binding id table.
#include "BindingMap.h"

#include "PropertyIds.h"
#include "PropertyServer.h"
#include "zvfileio/zvfileio.h"

using namespace zvid;

namespace {

// Translates item codes into binding ids and keeps the binding nodes stored under Properties,
// Window, Bindings. EnsureBindings creates nodes, while FindBindingNode only looks them up and may
// return null, which the expression and marker functions accept. Whether a binding is in force is
// stored solely as the presence of a DefinedChange child.
struct CodeRange {
    int firstCode, lastCode;
    int bindingId;
};

// Codes of a choice share the binding of their group.
constexpr CodeRange kBindingsOfCodes[] = {
    {1, 1, 184},     {2, 2, 186},     {3, 3, 187},     {4, 4, 188},     {5, 5, 189},     {6, 6, 190},
    {7, 7, 191},     {8, 8, 192},     {9, 9, 193},     {19, 21, 193},   {10, 10, 194},   {11, 11, 195},
    {12, 12, 196},   {13, 13, 197},   {14, 18, 198},   {23, 23, 199},   {24, 26, 200},   {27, 27, 201},
    {28, 32, 141},   {34, 34, 202},   {35, 35, 203},   {36, 36, 204},   {37, 37, 205},   {38, 38, 206},
    {40, 40, 121},   {41, 41, 211},   {43, 43, 207},   {44, 44, 208},   {45, 45, 209},   {46, 46, 210},
    {48, 48, 220},   {49, 49, 221},   {50, 50, 222},   {51, 51, 213},   {52, 52, 214},   {53, 53, 215},
    {54, 54, 216},   {55, 55, 217},   {56, 56, 218},   {57, 57, 219},   {58, 58, 229},   {59, 59, 230},
    {60, 60, 231},   {61, 65, 232},   {67, 74, 234},   {88, 88, 248},   {89, 89, 249},   {90, 90, 250},
    {91, 91, 251},   {92, 92, 252},   {93, 93, 253},   {104, 104, 255}, {105, 105, 257}, {106, 106, 258},
    {107, 110, 259}, {111, 111, 260}, {112, 112, 261}, {113, 113, 262}, {114, 114, 263}, {115, 115, 264},
    {116, 116, 265}, {117, 117, 266}, {118, 118, 267},
};

// "Title bar" to "Clip children" of the form: one id each, in order.
constexpr int kFirstFormFlagCode = 75;
// Inclusive, like the ranges above. Code 87 gives 235 + 87 - 75 = 247, just below the 248 that the
// table holds for code 88.
constexpr int kLastFormFlagCode = 87;
constexpr int kFirstFormFlagBinding = 235;

} // namespace

int BindingIdOfCode(int code) {
    if (code >= kFirstFormFlagCode && code <= kLastFormFlagCode)
        return kFirstFormFlagBinding + code - kFirstFormFlagCode;
    // The bounds are inclusive and several ranges may share an id: codes 9 and 20 both give 193.
    // Code 22 falls in no range and gives 0.
    for (const CodeRange& range : kBindingsOfCodes)
        if (code >= range.firstCode && code <= range.lastCode)
            return range.bindingId;
    return 0;
}

// Safe to repeat: nodes that exist keep their contents. With a count of 0 the map itself is still
// made.
stobject* EnsureBindings(stobject* node, const int* bindingIds, int count) {
    stobject* map = PropertyServer::GetProp3(node, Properties, Window, Bindings);
    if (!map)
        map = PropertyServer::GetOrAddProp3(node, Properties, Window, Bindings, SortedTag);
    for (int i = 0; i < count; ++i)
        PropertyServer::GetOrAddProp(map, bindingIds[i], OrderedTag);
    return map;
}

stobject* FindBindingNode(stobject* node, int bindingId) {
    // Id 0 means no binding, so the result of BindingIdOfCode can be passed in unchecked.
    return bindingId ? PropertyServer::GetProp4(node, Properties, Window, Bindings, bindingId) : nullptr;
}

bool HasBindingExpression(stobject* binding) {
    return binding && zvf_get_prop(binding, Callback);
}

bool IsBindingInForce(stobject* binding) {
    return binding && zvf_get_prop(binding, DefinedChange);
}

void AddDefinedChange(stobject* binding) {
    // Without an expression there is nothing to put in force, and the second test keeps repeated
    // calls from piling up markers.
    if (HasBindingExpression(binding) && !IsBindingInForce(binding))
        zvf_add_property(binding, OrderedTag, DefinedChange, nullptr);
}

void RemoveDefinedChange(stobject* binding) {
    // The marker is looked up again on each pass because the previous one has just been deleted. A
    // null binding ends the loop at once.
    while (stobject* marker = binding ? zvf_get_prop(binding, DefinedChange) : nullptr)
        zvf_delete_property(marker);
}
