// The values that expression items store themselves: literals, and the constants whose value the
// resource keeps, read into a value cell by the tag of their value item.
#pragma once

#include "zvjni.h"

class stobject;

// True when the item's kind letter is 'L'.
bool zvrt_internal_is_literal(stobject* item);

// The value of the item's value child; an expected tag other than 0 must be the child's tag. A
// string comes back as the stored text itself (owned by the item, valid while its resource file is
// open), or with the host-string flag as a new string of the program.
jvalue zvrt_internal_get_literal_value(stobject* item, int expectedTag, bool hostString);
