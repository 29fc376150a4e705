// Property-path access over the store's items: a child by id, the item at a path of ids, typed
// values, and creation along a path. Every model class of the builder and every widget class of
// the run time inherits it; the operations keep no state, so they are static.
#pragma once

#include <memory>

// Win32 declares GetProp as a macro for its window-property call. The property-path operation
// keeps that name, so the macro is taken away here whatever the include order; window
// properties are read with GetPropA.
#ifdef _WIN32
#include <windows.h>
#undef GetProp
#endif

class stobject;

class PropertyServer {
public:
    static stobject* GetProp(stobject* item, int id);
    static stobject* GetProp2(stobject* item, int id1, int id2);
    static stobject* GetProp3(stobject* item, int id1, int id2, int id3);
    static stobject* GetProp4(stobject* item, int id1, int id2, int id3, int id4);
    static stobject* GetProp5(stobject* item, int id1, int id2, int id3, int id4, int id5);

    // The item at the path under the first item, else at the same path under the second, else null.
    static stobject* GetPropOr(stobject* first, stobject* second, int id);
    static stobject* GetPropOr2(stobject* first, stobject* second, int id1, int id2);
    static stobject* GetPropOr3(stobject* first, stobject* second, int id1, int id2, int id3);
    static stobject* GetPropOr4(stobject* first, stobject* second, int id1, int id2, int id3, int id4);
    static stobject* GetPropOr5(stobject* first, stobject* second, int id1, int id2, int id3, int id4,
                                int id5);

    // The item must exist: these are for paths every item of its kind carries.
    static int GetPropInt(stobject* item);
    static int GetPropBool(stobject* item);
    static const char* GetPropStr(stobject* item);
    static char GetPropChar(stobject* item);

    static int GetPropIntDef(stobject* item, int def);
    static int GetPropBoolDef(stobject* item, int def);
    static char GetPropCharDef(stobject* item, char def);

    static stobject* GetOrAddProp(stobject* item, int id, int tag);
    // Inner steps are found or made as sorted containers; the last step is always made anew, so
    // callers look the full path up first.
    static stobject* GetOrAddProp2(stobject* item, int id1, int id2, int tag);
    static stobject* GetOrAddProp3(stobject* item, int id1, int id2, int id3, int tag);
    static stobject* GetOrAddProp4(stobject* item, int id1, int id2, int id3, int id4, int tag);
    static stobject* GetOrAddPath(stobject* item, const int* ids, int tag);
    static int PathLength(const int* ids);

    // The dotted feature path of an expression item, or a literal's text: at most 255 characters
    // in a 256-byte buffer.
    static std::unique_ptr<char[]> GetQualifiedName(stobject* item);

    static constexpr int kQualifiedNameSize = 256;
};
