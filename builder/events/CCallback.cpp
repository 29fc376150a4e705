/*
 * Turns a chain of nested links into a short tree: links without arguments are joined into a
 * dotted label, and a level opens where a link carries arguments. Expand starts at the first named
 * link, Fold runs over what can be joined, and PlaceFolded or AppendArgumentsAndLinks adds
 * argument views and chained calls to the holder. The order of a link's children decides the
 * shape: a further link before any argument can be folded, one behind an argument may get a
 * chained call.
 */
#include "CCallback.h"

#include "CArgument.h"
#include "ExpressionReaders.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <utility>

using namespace zvid;

namespace {

std::string NameOf(stobject* link) {
    stobject* name = zvf_get_prop(link, FeatureName);
    return CEventItem::KeepText(name ? zvf_get_prop_str(name) : "");
}

// Links without a name add nothing to a folded label.
std::string NameWithDot(stobject* link) {
    const std::string name = NameOf(link);
    return name.empty() ? name : name + ".";
}

bool HasArguments(stobject* link) {
    return zvf_get_prop(link, Argument) != nullptr;
}

bool HasFurtherLink(stobject* link) {
    return zvf_get_prop(link, Callback) != nullptr;
}

// Null means that folding stops here, either because an argument comes first or because the chain
// ends.
stobject* FurtherLinkBeforeArguments(stobject* link) {
    for (int pos = zvf_get_first_prop_position(link); pos; pos = zvf_get_next_prop_position(link, pos)) {
        stobject* child = zvf_item_by_position(link, pos);
        const int sign = zvf_get_item_sign(child);
        if (sign == Argument)
            return nullptr;
        if (sign == Callback)
            return child;
    }
    return nullptr;
}

// Returns the link where folding stopped and the dotted names before it, without that link's own
// name. For a, b and c(x) with an empty prefix the result is c and "a.b.", so callers add the name
// of c themselves.
std::pair<stobject*, std::string> Fold(stobject* link, std::string prefix) {
    while (stobject* further = FurtherLinkBeforeArguments(link)) {
        prefix += NameWithDot(link);
        link = further;
    }
    return {link, prefix};
}

// The link's arguments under the holder, then, for each further link behind an argument, a
// chained call when what it folds to opens.
void AppendArgumentsAndLinks(CEventItem* holder, stobject* link) {
    CCallback::AppendArguments(holder, link);
    // A further link in front of the arguments is left out here, as Expand hands that one to
    // PlaceFolded.
    bool behindArgument = false;
    for (int pos = zvf_get_first_prop_position(link); pos; pos = zvf_get_next_prop_position(link, pos)) {
        stobject* child = zvf_item_by_position(link, pos);
        const int sign = zvf_get_item_sign(child);
        behindArgument = behindArgument || sign == Argument;
        if (sign != Callback || !behindArgument)
            continue;
        auto [reached, prefix] = Fold(child, "");
        if (HasArguments(reached) || HasFurtherLink(reached))
            holder->AddChild(new CCallbackExtender(reached, prefix + NameOf(reached)), nullptr, true);
    }
}

} // namespace

CCallback::CCallback(stobject* node)
    : CCallback(node, KeepText(GetFeatureName(node, true).get()), ChainHasArguments(node)) {}

CCallback::CCallback(stobject* node, std::string name, bool hasChildren)
    : CEventItem(node), m_strName(std::move(name)),
      m_strFirstName(KeepText(GetFeatureName(node, false).get())), m_bHasChildren(hasChildren) {}

// Goes inward from the first named link and stops at the first argument found; a chain without a
// named link answers false.
bool CCallback::ChainHasArguments(stobject* chain) {
    for (stobject* link = FindNamedNode(chain); link; link = zvf_get_prop(link, Callback))
        if (HasArguments(link))
            return true;
    return false;
}

stobject* CCallback::InnermostLink(stobject* chain) {
    while (stobject* further = zvf_get_prop(chain, Callback))
        chain = further;
    return chain;
}

stobject* CCallback::FirstNamedLink() {
    return FindNamedNode(GetNode());
}

void CCallback::AppendArguments(CEventItem* holder, stobject* link) {
    for (int pos = zvf_get_first_prop_position(link); pos; pos = zvf_get_next_prop_position(link, pos)) {
        stobject* child = zvf_item_by_position(link, pos);
        if (zvf_get_item_sign(child) == Argument)
            holder->AddChild(new CArgument(child), nullptr, true);
    }
}

void CCallback::PlaceFolded(CEventItem* holder, stobject* link, std::string prefix, bool direct) {
    auto [reached, folded] = Fold(link, std::move(prefix));
    // A chain that folds to its end without arguments adds no view, since the label of the call
    // already names it.
    if (!HasArguments(reached) && !HasFurtherLink(reached))
        return;
    // With nothing behind the arguments, a level of its own would hold nothing else, so they stand
    // directly under the holder.
    if (direct && !HasFurtherLink(reached)) {
        AppendArguments(holder, reached);
        return;
    }
    // The chained call is added before it is filled, so that its children find a tree and a parent
    // row. BeginExpansion marks it as expanded first, because it discards children and would
    // otherwise do so on a later Expand.
    auto* chained = new CCallbackExtender(reached, folded + NameOf(reached));
    holder->AddChild(chained, nullptr, true);
    chained->BeginExpansion();
    AppendArgumentsAndLinks(chained, reached);
}

void CCallback::Expand() {
    if (!BeginExpansion())
        return;
    stobject* first = FirstNamedLink();
    if (stobject* further = FurtherLinkBeforeArguments(first))
        PlaceFolded(this, further, NameWithDot(first), TakesArgumentsDirectly());
    else
        AppendArgumentsAndLinks(this, first);
}

CCallbackExtender::CCallbackExtender(stobject* link, std::string label)
    : CCallback(link, KeepText(label.c_str()), HasArguments(link) || HasFurtherLink(link)) {}

// The parent decides the image, so the view must have been added to its holder before its row is
// made.
int CCallbackExtender::GetImage() {
    return dynamic_cast<CCallbackExtender*>(GetParent()) ? ChainedInChainedImage : ChainedUnderCallImage;
}

// The label is fixed, and whether it opens depends on this node alone, matching FirstNamedLink,
// which returns the node itself.
CSetFocus::CSetFocus(stobject* node)
    : CCallback(node, "Set focus", HasArguments(node) || HasFurtherLink(node)) {}
