// Deep equality of items, by which the collapse of references knows the copies it made.
#pragma once

class stobject;

// Same sign, tag and value, and children equal in position order.
bool same_item(const stobject& a, const stobject& b);
