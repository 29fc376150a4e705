// The readers walk a chain through its 93 children only; no node's value is ever taken as a format.
#include "ExpressionReaders.h"

#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

#include <cstring>

namespace {

stobject* NextLink(stobject* node) {
    return zvf_get_prop(node, zvid::Callback);
}

const char* FeatureNameOf(stobject* node) {
    stobject* name = zvf_get_prop(node, zvid::FeatureName);
    return name ? zvf_get_prop_str(name) : nullptr;
}

// Appends as much of the text as fits before the buffer's last byte.
void AppendBounded(char* buffer, const char* text) {
    std::size_t used = std::strlen(buffer);
    // The last byte is kept for the terminator that strncat adds: with 250 characters used, 5 more
    // fit. The text never exceeds 255 characters, so this unsigned subtraction cannot wrap.
    std::size_t room = kFeatureNameSize - 1 - used;
    std::strncat(buffer, text, room);
}

bool IsLiteral(stobject* node) {
    stobject* kind = zvf_get_prop(node, zvid::FeatureKind);
    // The tag is tested first, so the value is read as a character only from a character item.
    return kind && zvf_get_item_tag(kind) == zvid::CharacterTag && zvf_get_prop_char(kind) == 'L';
}

std::unique_ptr<char[]> LiteralText(stobject* node) {
    stobject* value = zvf_get_prop(node, zvid::Value);
    const char* text = value ? zvf_get_simple_item_value(value) : nullptr;
    const std::size_t length = text ? std::strlen(text) : 0;
    const bool quoted = value && zvf_get_item_tag(value) == zvid::StringTag;
    // The extra 3 bytes are two quotes and the terminator, which the zeroed buffer already
    // supplies: abc as a string takes 6 bytes, as another kind 4. A missing value gives an empty
    // text without quotes.
    std::unique_ptr<char[]> literal(new char[length + (quoted ? 3 : 1)]());
    char* out = literal.get();
    if (quoted)
        *out++ = '"';
    if (length)
        std::memcpy(out, text, length);
    out += length;
    if (quoted)
        *out = '"';
    return literal;
}

} // namespace

std::unique_ptr<char[]> GetFeatureValueText(stobject* node, bool all) {
    if (node && IsLiteral(node))
        return LiteralText(node);
    return GetFeatureName(node, all);
}

std::unique_ptr<char[]> GetFeatureName(stobject* node, bool all) {
    std::unique_ptr<char[]> name(new char[kFeatureNameSize]());
    for (stobject* link = node; link; link = NextLink(link)) {
        const char* text = FeatureNameOf(link);
        if (!text)
            continue;
        // The dot waits for an earlier name, so links without one leave no stray dot: a, unnamed,
        // b gives a.b.
        if (name[0] != '\0')
            AppendBounded(name.get(), ".");
        AppendBounded(name.get(), text);
        if (!all)
            break;
    }
    return name;
}

std::unique_ptr<char[]> GetFeaturePath(stobject* node) {
    return GetFeatureName(node, true);
}

stobject* FindNamedNode(stobject* node) {
    stobject* link = node;
    // The walk stops on the last link instead of running off the chain, so the result is null only
    // for a null node.
    while (link && !zvf_get_prop(link, zvid::FeatureName)) {
        stobject* next = NextLink(link);
        if (!next)
            break;
        link = next;
    }
    return link;
}

stobject* FindArgumentsNode(stobject* node) {
    for (stobject* link = node; link; link = NextLink(link))
        if (zvf_get_prop(link, zvid::Argument))
            return link;
    return nullptr;
}
