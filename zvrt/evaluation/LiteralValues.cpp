// Literal and constant values of expression items.
#include "LiteralValues.h"

#include "CZVException.h"
#include "HostText.h"
#include "NativeInterface.h"
#include "PropertyIds.h"
#include "zvfileio/zvfileio.h"

namespace {

// A stored text as a new string of the program; a text the item holds as null stays Void.
jobject HostString(const char* text) {
    if (!text)
        return nullptr;
    return zvrt_new_host_string(zvrt_host_text_of_resource(text).c_str(), "Can't get literal ");
}

} // namespace

bool zvrt_internal_is_literal(stobject* item) {
    if (!item)
        throw new CDescriptionException("InternalError (zvrt_internal_is_literal).\nHandle is Void");
    stobject* kind = zvf_get_prop(item, zvid::FeatureKind);
    if (!kind)
        throw new CDescriptionException("Tag missed");
    return zvf_get_prop_char(kind) == 'L';
}

jvalue zvrt_internal_get_literal_value(stobject* item, int expectedTag, bool hostString) {
    if (!item || !zvf_get_prop(item, zvid::FeatureKind))
        throw new CDescriptionException("Tag missed");
    stobject* value = zvf_get_prop(item, zvid::Value);
    if (!value)
        throw new CDescriptionException(
            "InternalError (zvrt_internal_get_literal_value).\nLiteral handle is Void");
    int tag = zvf_get_item_tag(value);
    if (expectedTag && expectedTag != tag)
        throw new CDescriptionException("Uncompatible tags");
    jvalue cell = zvrt_zero_cell();
    switch (tag) {
    case zvid::IntegerTag:
        cell.i = zvf_get_prop_int(value);
        break;
    case zvid::BooleanTag:
        cell.z = zvf_get_prop_boo(value) ? JNI_TRUE : JNI_FALSE;
        break;
    case zvid::CharacterTag:
        // Characters above 127 keep their code: they widen without sign, as the character setter does.
        cell.c = static_cast<unsigned char>(zvf_get_prop_char(value));
        break;
    case zvid::DoubleTag:
        cell.d = zvf_get_prop_double(value);
        break;
    case zvid::StringTag: {
        const char* text = zvf_get_prop_str(value);
        cell.l = hostString ? HostString(text) : reinterpret_cast<jobject>(const_cast<char*>(text));
        break;
    }
    default:
        throw new CDescriptionException("Unknown literal value");
    }
    return cell;
}
