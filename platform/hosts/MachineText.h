// A Java machine's strings: UTF-16 characters inside, UTF-8 at its native interface, in the
// machine's own form of it (NUL as C0 80, a character beyond U+FFFF as its two surrogates, each
// encoded on its own). The fake Java host keeps its strings so, and the tests speak plain UTF-8.
#pragma once

#include <string>

namespace zvhost {

enum class Utf8Form { Machine, Standard };

// The characters of the bytes; false when they are no UTF-8 of that form. Each byte that begins no
// valid sequence stands as U+FFFD, the character a machine shows for it.
bool DecodeUtf8(const std::string& bytes, Utf8Form form, std::u16string& characters);
std::string EncodeUtf8(const std::u16string& characters, Utf8Form form);

} // namespace zvhost
