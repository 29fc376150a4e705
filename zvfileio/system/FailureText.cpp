// FailureText over the store's exception classes and the system's messages.
#include "FailureText.h"

#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/system/FileSystem.h"

#include <memory>
#include <new>

namespace {

std::string StreamFailureText(const file_exception& failure) {
    switch (failure.code) {
    case file_exception::ReadFailed:
        // The exception carries the system code as an int, so it is cast back to the unsigned
        // number the message lookup takes.
        return "the file could not be read: " + system_error_text(static_cast<unsigned>(failure.value));
    case file_exception::PastTheEnd:
        return "the file ends before its data does (it is cut short, or no resource file)";
    case file_exception::NoMemory:
        return "there is not enough memory";
    default:
        return "a stream failed (code " + std::to_string(failure.code) + ")";
    }
}

// The message's line break reads as a comma in one line of text.
std::string OneLine(const char* text) {
    std::string line;
    for (const char* c = text; *c; ++c)
        if (*c == '\n')
            line += ' ';
        else
            line += *c;
    return line;
}

} // namespace

std::string handled_failure_text() {
    try {
        // Rethrows the exception in flight so that the handlers below can sort it by type. With no
        // exception being handled, this would end the program through std::terminate.
        throw;
    } catch (unsigned code) {
        return "the file could not be opened: " + system_error_text(code);
    } catch (file_exception* failure) {
        // Streams throw these objects with new, so the handler must delete them. The returned text
        // is built before owned goes out of scope, so failure is still valid while it is read.
        std::unique_ptr<file_exception> owned(failure);
        return StreamFailureText(*failure);
    } catch (mexception* failure) {
        std::unique_ptr<mexception> owned(failure);
        return "no resource file this store reads (" + OneLine(failure->message) + ")";
    } catch (const std::bad_alloc&) {
        return "there is not enough memory";
    } catch (...) {
        return "an unknown failure";
    }
}
