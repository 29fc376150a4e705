// name_table: the entries of a loaded name server by name and by sign, each found in a probe or
// a few. A text file names every item it holds, a million in a large project; the table is made
// once for a read or a write and holds while its server is not changed.
#pragma once

#include "name_server.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class name_table {
public:
    explicit name_table(const name_server& names);

    // The entry of the name's length bytes at name, or null.
    const NameId* named(const char* name, std::size_t length) const;
    // The entry of the sign, or null.
    const IdName* of_sign(int sign) const;

private:
    struct name_slot {
        const NameId* entry = nullptr;
        const char* text = nullptr;
        std::size_t length = 0;
        std::uint32_t hash = 0;
    };
    std::vector<name_slot> by_name;
    std::vector<const IdName*> by_sign;
    std::size_t mask = 0; // both tables have the same power-of-two size
};
