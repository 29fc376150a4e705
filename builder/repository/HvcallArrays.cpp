// Reading list results through pass_array_* and pass_string_array_*.
#include "HvcallArrays.h"

#include "CompilerLibrary.h"
#include "Exceptions.h"

#include <cstdio>

namespace {

// The text is formatted into 64 bytes and cut if longer; throwing by value lets the exception
// carry the message on after this buffer is gone.
[[noreturn]] void ThrowOutOfBounds(const char* format, int i) {
    char message[64];
    std::snprintf(message, sizeof message, format, i);
    throw ArrayOutOfBoundsException(message);
}

} // namespace

HVCALL_IntArray::HVCALL_IntArray() {
    // The library numbers its elements from 1 and item() from 0, so element k lands at position k
    // - 1.
    const int count = pass_array_count_to_external();
    for (int k = 1; k <= count; ++k)
        elements_.push_back(pass_array_element_to_extrenal(k));
}

int HVCALL_IntArray::item(int i) const {
    if (i < 0 || i >= count())
        ThrowOutOfBounds("HVCALL_IntArray.item(%d)", i);
    return elements_[i];
}

HVCALL_StringArray::HVCALL_StringArray() {
    const int count = pass_string_array_count_to_external();
    for (int k = 1; k <= count; ++k) {
        const char* text = pass_string_array_element_to_extrenal(k);
        // A null text is kept as "", since a std::string cannot be built from null and skipping it
        // would shift later positions.
        texts_.push_back(text ? text : "");
    }
}

const char* HVCALL_StringArray::item(int i) const {
    if (i < 0 || i >= count())
        ThrowOutOfBounds("HVCALL_StringArray.item(%d)", i);
    return texts_[i].c_str();
}
