// The handle's text operations over the writer and the reader.
#include "TextResourceFile.h"

#include "CReaderTextFormFile.h"
#include "CWriterTextFormFile.h"

#include "zvfileio/classlib/Contract.h"
#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/streams/CBinFile.h"
#include "zvfileio/system/FileSystem.h"
#include "zvfileio/zvbase.h"

#include <memory>
#include <string>
#include <utility>

void save_text_file(zvbase& base, const char* path, const name_file_paths& names) {
    ZV_REQUIRE(path, "path");
    // The handle takes the new name before anything is written and keeps it if the write fails,
    // while is_text changes only after the file has been replaced.
    base.file_name = path;
    std::string full = full_path(path);
    replace_file_safely(path, [&](CBinFile& file) { CWriterTextFormFile(names).write(base, full, file); });
    base.is_text = 1;
}

long read_text_file(zvbase& base, const char* path, const name_file_paths& names) {
    // The scope is opened before the reader makes its first item and lasts until read_into has
    // returned, so the whole read runs inside it.
    item_arena::reading_scope scope(base.memory.get());
    return CReaderTextFormFile(path, names).read_into(base, full_path(path));
}

long read_text_window(zvbase& base, file_window& window, const std::string& resource_file,
                      const name_file_paths& names) {
    // Opens no reading scope of its own: zvbase::open already holds one on the handle's memory
    // when it gets here through read_from.
    return CReaderTextFormFile(window, names).read_into(base, resource_file);
}

void append_text_file(zvbase& base, const char* path, const name_file_paths& names) {
    ZV_REQUIRE(path, "path");
    item_arena::reading_scope scope(base.memory.get());
    try {
        CReaderTextFormFile(path, names).append_to(base);
    } catch (mexception* e) {
        // A failure that already has the promised code goes on as the same object, so its line
        // number and message survive and the caller takes over the pointer.
        if (e->code == mexception::ReadingFile)
            throw;
        // Exceptions travel as pointers, so one that is replaced must be freed here.
        std::unique_ptr<mexception> owned(e);
        throw new mexception(mexception::ReadingFile, -1);
    } catch (file_exception* e) {
        std::unique_ptr<file_exception> owned(e);
        // The value is copied into the new exception before owned frees the old one.
        throw new mexception(mexception::ReadingFile, e->value, mexception::Value::SystemError,
                             "the file could not be read");
    } catch (unsigned error) {
        throw new mexception(mexception::ReadingFile, static_cast<int>(error), mexception::Value::SystemError,
                             "the file could not be opened");
    }
}
