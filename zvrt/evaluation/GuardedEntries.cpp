// The guarded entry routines and the string buffer of the string getter.
#include "GuardedEntries.h"

#include "CZVException.h"
#include "Evaluator.h"
#include "HostText.h"
#include "LiteralValues.h"
#include "NativeInterface.h"
#include "PendingException.h"
#include "PropertyIds.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// Holds the last string of the program that the string getter converted; never released.
std::unique_ptr<char[]> stringBuffer;

// The expected tag matters for literals only; the value of a chain comes back unchecked, and the
// caller picks the member of the cell to read. The object is both current and root of the chain.
jvalue ValueOf(jobject object, stobject* item, int expectedTag) {
    if (zvrt_internal_is_literal(item))
        return zvrt_internal_get_literal_value(item, expectedTag, false);
    return zvrt_evaluate(object, object, item);
}

// The buffer stays whenever the text it holds is at least as long as the new one.
char* BufferFor(std::size_t length) {
    // Compares with the text held, not with the size allocated. After "abcdef", "abc" reuses the 7
    // bytes; "abcd" then gets a new buffer, because the text held is only 3 long. Either way, a
    // pointer handed out earlier is freed or overwritten.
    if (stringBuffer && std::strlen(stringBuffer.get()) < length)
        stringBuffer.reset();
    if (!stringBuffer)
        stringBuffer = std::make_unique<char[]>(length + 1);
    return stringBuffer.get();
}

const char* Buffered(const std::string& text) {
    char* buffer = BufferFor(text.size());
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

const char* ConvertedString(jstring string) {
    std::string text;
    if (!zvrt_host_string_text(string, text))
        throw new CDescriptionException("Can't get string");
    return Buffered(text);
}

// A literal is written in the code page: where the program's strings take another form, the text
// is given in that form, so that the windows show both alike.
const char* LiteralString(stobject* item) {
    // Asked for without a program string, the literal comes as a plain character pointer in the
    // reference member, hence the cast.
    auto* stored =
        reinterpret_cast<const char*>(zvrt_internal_get_literal_value(item, zvid::StringTag, false).l);
    if (!stored)
        return nullptr;
    std::string text = zvrt_host_text_of_resource(stored);
    // When the conversion changes nothing, the stored text itself is returned and the buffer stays
    // untouched, so a string handed out before remains valid.
    return text == stored ? stored : Buffered(text);
}

// A void string gives null without an exception; only a string that cannot be converted throws.
const char* StringOf(jobject object, stobject* item) {
    if (zvrt_internal_is_literal(item))
        return LiteralString(item);
    jobject string = zvrt_evaluate(object, object, item).l;
    return string ? ConvertedString(static_cast<jstring>(string)) : nullptr;
}

// Throws on null text, so it has to be called inside a guard.
jobject NewHostString(const char* text) {
    if (!text)
        throw new CDescriptionException("Incorrect string value");
    return zvrt_new_host_string(text, "Can't set string ");
}

void Assign(const char* routine, jobject object, stobject* item, jvalue value) {
    zvrt_guarded(routine, [&] { zvrt_assign(object, object, item, value); });
}

} // namespace

int zvrt_get_integer(jobject object, stobject* item) {
    return zvrt_guarded("zvrt_get_integer", 0, [&] { return ValueOf(object, item, zvid::IntegerTag).i; });
}

bool zvrt_get_boolean(jobject object, stobject* item) {
    // Only the one-byte member counts; the other bytes of the cell are ignored.
    return zvrt_guarded("zvrt_get_boolean", false,
                        [&] { return ValueOf(object, item, zvid::BooleanTag).z != JNI_FALSE; });
}

char zvrt_get_character(jobject object, stobject* item) {
    return zvrt_guarded("zvrt_get_character", '\0', [&] {
        // The program's character has 16 bits and only the low byte is kept: 0x0141 comes back as
        // 0x41.
        return static_cast<char>(ValueOf(object, item, zvid::CharacterTag).c & 0xFF);
    });
}

const char* zvrt_get_string(jobject object, stobject* item) {
    return zvrt_guarded("zvrt_get_string", static_cast<const char*>(nullptr),
                        [&] { return StringOf(object, item); });
}

double zvrt_get_double(jobject object, stobject* item) {
    return zvrt_guarded("zvrt_get_double", 0.0, [&] { return ValueOf(object, item, zvid::DoubleTag).d; });
}

void zvrt_set_integer(jobject object, stobject* item, int value) {
    // Sign-extended over the whole cell, so that a negative value stays negative through a long slot.
    jvalue cell = zvrt_zero_cell();
    // Written through the int member, -1 would leave the upper half zero and read as 4294967295 in
    // a long slot.
    cell.j = value;
    Assign("zvrt_set_integer", object, item, cell);
}

void zvrt_set_boolean(jobject object, stobject* item, bool value) {
    jvalue cell = zvrt_zero_cell();
    // The rest of the cell stays zero, so a long slot sees exactly 1 or 0.
    cell.z = value ? JNI_TRUE : JNI_FALSE;
    Assign("zvrt_set_boolean", object, item, cell);
}

void zvrt_set_character(jobject object, stobject* item, char value) {
    jvalue cell = zvrt_zero_cell();
    // Without the cast, a signed char such as 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    cell.c = static_cast<unsigned char>(value);
    Assign("zvrt_set_character", object, item, cell);
}

void zvrt_set_string(jobject object, stobject* item, const char* text) {
    // Does not use Assign, because creating the string can throw too and must happen under the
    // same guard as the assignment.
    zvrt_guarded("zvrt_set_string", [&] {
        jvalue cell = zvrt_zero_cell();
        cell.l = NewHostString(text);
        zvrt_assign(object, object, item, cell);
    });
}

void zvrt_set_double(jobject object, stobject* item, double value) {
    jvalue cell = zvrt_zero_cell();
    cell.d = value;
    Assign("zvrt_set_double", object, item, cell);
}

// The cell is passed on as given, so the caller must have filled the member that fits the field.
void zvrt_set_field_value(jobject object, stobject* item, jvalue value) {
    Assign("zvrt_set_field_value", object, item, value);
}

void zvrt_eif_call_proc(jobject object, stobject* item) {
    zvrt_guarded("zvrt_eif_call_proc", [&] { zvrt_call(object, object, item); });
}

// A zero cell can also be a genuine value; a caller that must tell the two apart asks
// zvrt_exception_pending afterwards, as ChainIsTrue does.
jvalue zvrt_get_eif_field_value(jobject object, stobject* item) {
    return zvrt_guarded("zvrt_get_eif_field_value", zvrt_zero_cell(),
                        [&] { return zvrt_evaluate(object, object, item); });
}

bool zvrt_is_literal(stobject* item) {
    return zvrt_guarded("zvrt_is_literal", false, [&] { return zvrt_internal_is_literal(item); });
}

jvalue zvrt_get_literal_value(stobject* item, int expectedTag, bool hostString) {
    return zvrt_guarded("zvrt_get_literal_value", zvrt_zero_cell(),
                        [&] { return zvrt_internal_get_literal_value(item, expectedTag, hostString); });
}
