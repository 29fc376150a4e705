// Owns one GDI object (font, palette, bitmap) and deletes it with its owner, so no drawing object
// outlives the splash window.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct GdiObjectDeleter {
    template <typename Object> void operator()(Object* object) const { DeleteObject(object); }
};

template <typename Handle> using GdiHandle = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
