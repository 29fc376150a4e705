// The four resource-store calls that the migration needs; each one records a failure in
// zvf_last_operation_failed instead of passing it on, and then acts as if it produced nothing.
#pragma once

#include <string>

class zvbase;

class ZVFILEIO {
public:
    virtual ~ZVFILEIO() = default;

    zvbase* zvf_open_base(const std::string& path);
    void zvf_saveasbinary_base(zvbase* base, const std::string& path);
    void zvf_saveastext_base(zvbase* base, const std::string& path);
    void zvf_close_base(zvbase* base);

    bool zvf_last_operation_failed = false;
};
