// Resources "carried by the calling program" on the host: a fuzz target lays its input out as
// the resource of a type, so opening that type reads it from memory by the store's own path.
#pragma once

#include <cstddef>

// Replaces what the type carried; a null data carries nothing.
void host_carry_resource(const char* type, const void* data, std::size_t size);
