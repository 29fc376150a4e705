// The store passes its failures as owned pointers to its exception objects or as a bare system
// error code; each is freed here and counts as a failed operation.
#include "ZVFILEIO.h"

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/zvfileio.h"

namespace {
// Runs call, and tells whether it raised anything.
template <class CALL> bool raised(CALL call) {
    try {
        call();
        return false;
    } catch (file_exception* failure) {
        delete failure;
    } catch (mexception* failure) {
        delete failure;
    } catch (...) {
        // a system error code or anything else: the operation failed all the same
    }
    return true;
}
} // namespace

zvbase* ZVFILEIO::zvf_open_base(const std::string& path) {
    zvbase* base = nullptr;
    zvf_last_operation_failed = raised([&] { base = ::zvf_open_base(path.c_str()); });
    return zvf_last_operation_failed ? nullptr : base;
}

void ZVFILEIO::zvf_saveasbinary_base(zvbase* base, const std::string& path) {
    zvf_last_operation_failed = raised([&] { ::zvf_saveas_base(base, path.c_str()); });
}

void ZVFILEIO::zvf_saveastext_base(zvbase* base, const std::string& path) {
    zvf_last_operation_failed = raised([&] { ::zvf_saveastext_base(base, path.c_str()); });
}

void ZVFILEIO::zvf_close_base(zvbase* base) {
    zvf_last_operation_failed = raised([&] { ::zvf_close_base(base); });
}
