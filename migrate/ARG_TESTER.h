// Tests switch values against a list of allowed values of the same kind.
#pragma once

#include <vector>

template <class VALUE> class ARG_TESTER {
public:
    static bool test(const std::vector<VALUE>& values, const std::vector<VALUE>& allowed) {
        for (const VALUE& v : values)
            if (!test_once(v, allowed))
                return false;
        return true;
    }
    static bool test_once(const VALUE& value, const std::vector<VALUE>& allowed) {
        for (const VALUE& a : allowed)
            if (a == value)
                return true;
        return false;
    }
};
