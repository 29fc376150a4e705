// Reading the program's arrays for the widgets that show them: length, first index, elements and
// their texts. Every operation throws a run-time exception (by pointer) when the program raises or
// answers nothing usable, so callers run them under the guard and report the pending exception.
#pragma once

#include "zvjni.h"

#include <string>
#include <vector>

jsize zvrt_array_length(jobject array);
// The index of the first element in the program's numbering: an Eiffel array's "lower", else 0.
int zvrt_array_lower(jobject array);
jobject zvrt_array_object(jobject array, jsize index);
// The elements of an integer array, read once; nothing is copied back.
std::vector<jint> zvrt_array_ints(jobject array);
jint zvrt_array_int(jobject array, jsize index);
// The text of a string element; the null text for no element.
std::string zvrt_element_text(jobject element, const char* nullText);
// Hands the 0-based indices and their count to the Eiffel array's "from_c".
void zvrt_array_from_c(jobject array, const std::vector<jint>& indices);
// A new integer array of a Java program holding the values.
jobject zvrt_new_int_array(const std::vector<jint>& values);
