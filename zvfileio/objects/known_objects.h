// The registry of prototypes: every item the store creates by tag is a clone of the prototype of
// that tag, so a new boolean item is true until a value is set.
#pragma once

class stobject;

// The prototype of a tag; a tag without one raises mexception code 8 with the tag as value.
const stobject* prototype_of(int tag);
// A new item of that tag and sign, in no container.
stobject* create_item(int tag, int sign);
