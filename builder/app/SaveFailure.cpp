// The store raises a system error code for a file it cannot create or put in place, and a
// stream exception, which may carry one, for a write that fails.
#include "SaveFailure.h"

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"

#include <windows.h>

#include <memory>
#include <new>

namespace {

// Turns the exception being handled into a sentence for a message box. SaveFailureReason rethrows
// it, sorts it by type and passes numeric codes down to SystemMessage. A stream failure whose
// value is 0 has no system code and is worded from its kind.
std::string SystemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : std::string();
    if (text)
        ::LocalFree(text);
    // When only line ends and blanks are left, find_last_not_of gives npos and npos + 1 wraps to
    // 0, so erase empties the text and the code number is shown instead.
    message.erase(message.find_last_not_of("\r\n ") + 1);
    return message.empty() ? "System error " + std::to_string(code) + "." : message;
}

std::string StreamMessage(const file_exception& failure) {
    if (failure.value != 0)
        return SystemMessage(static_cast<DWORD>(failure.value));
    return failure.code == file_exception::NoMemory ? "Not enough memory." : "The file could not be written.";
}

} // namespace

std::string SaveFailureReason() {
    try {
        // A bare throw with no exception being handled ends the program through std::terminate.
        throw;
    } catch (unsigned code) {
        return SystemMessage(code);
    } catch (file_exception* failure) {
        // Holds the object until StreamMessage has read it, then frees it.
        const std::unique_ptr<file_exception> owned(failure);
        return StreamMessage(*failure);
    } catch (mexception* failure) {
        delete failure;
        return "An item of the file could not be written.";
    } catch (const std::bad_alloc&) {
        return "Not enough memory.";
    } catch (...) {
        return "Unknown failure.";
    }
}
