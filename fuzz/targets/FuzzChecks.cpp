// The checks shared by the fuzz targets.
#include "FuzzChecks.h"

#include "ByteStream.h"
#include "host/HostResources.h"

#include "zvfileio/BinaryFormat.h"
#include "zvfileio/exceptions/file_exception.h"
#include "zvfileio/exceptions/mexception.h"
#include "zvfileio/names/name_server.h"
#include "zvfileio/zvbase.h"

// True when read threw a file_exception or mexception by pointer, which is then deleted here;
// false when it returned normally. Other exceptions pass on to the caller.
bool fuzz_refused(const std::function<void()>& read) {
    try {
        read();
        return false;
    } catch (file_exception* e) {
        delete e;
    } catch (mexception* e) {
        delete e;
    }
    return true;
}

zvbase* fuzz_open_carried(const std::string& path, const void* data, std::size_t size) {
    host_carry_resource(path.c_str(), data, size);
    zvbase* base = zvbase::open(path.c_str());
    // Hands over the same path with null and zero as soon as open returns, and does so also when
    // base is null.
    host_carry_resource(path.c_str(), nullptr, 0);
    return base;
}

std::vector<char> fuzz_binary_file_of(const zvbase& base, const std::string& path) {
    ByteStream stream;
    write_binary_file(base, stream, path);
    return stream.Bytes();
}

std::vector<char> fuzz_binary_names_of(const name_server& names) {
    ByteStream stream;
    names.write_binary(stream);
    return stream.Bytes();
}
