// The store passes its failures as owned pointers to its exception objects or as a bare system
// error code; each is freed here and counts as a failed operation.
#include "ZVFILEIO.h"

#include "STORE_NAME.h"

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

// A file that no ANSI name reaches fails as a file the store cannot open or write.
zvbase* ZVFILEIO::zvf_open_base(const std::string& path) {
    STORE_NAME name(path, true);
    zvbase* base = nullptr;
    zvf_last_operation_failed = !name.name() || raised([&] { base = ::zvf_open_base(name.name()); });
    return zvf_last_operation_failed ? nullptr : base;
}

void ZVFILEIO::zvf_saveasbinary_base(zvbase* base, const std::string& path) {
    STORE_NAME name(path, false);
    zvf_last_operation_failed = !name.name() || raised([&] { ::zvf_saveas_base(base, name.name()); });
}

void ZVFILEIO::zvf_saveastext_base(zvbase* base, const std::string& path) {
    STORE_NAME name(path, false);
    zvf_last_operation_failed = !name.name() || raised([&] { ::zvf_saveastext_base(base, name.name()); });
}

void ZVFILEIO::zvf_close_base(zvbase* base) {
    zvf_last_operation_failed = raised([&] { ::zvf_close_base(base); });
}
