// Constant files generated from a name server, so that Eiffel and C programs use the signs by
// name: a class ZV_CONSTANTS and a header ZV_CONSTANTS_H, one constant per name in name order.
#pragma once

class name_server;

// Both replace the file at path only once the new one is complete; failures raise the system
// error code or file_exception, as the streams do.
void write_eiffel_constants(const name_server& names, const char* path);
void write_c_constants(const name_server& names, const char* path);
