#pragma once

#include <string>
#include <string_view>

namespace lumetra {

// Texts are UTF-8 inside the program and Windows-1252 in a project file. Every byte
// reads as one character (the five bytes the code page leaves open as the control
// characters of the same number), so any file text comes back byte for byte.
std::string cp1252_to_utf8(std::string_view bytes);

// One byte per character; a character the code page lacks, or a byte that is no
// UTF-8, becomes "?".
std::string utf8_to_cp1252(std::string_view text);

}  // namespace lumetra
