// The items the store creates by tag: each new item has the default value of its kind, so a new
// boolean item is true until a value is set.
#pragma once

class stobject;

// A new item of that tag and sign, in no container; a tag of no kind raises mexception code 8
// with the tag as value.
stobject* create_item(int tag, int sign);
