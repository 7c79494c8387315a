#pragma once
// Byte-level text helpers for the settings file: which encoding a file is in and cutting a value
// to a byte budget without splitting a character. Decoding code page 932 is platform/'s.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Every byte that does not start a valid UTF-8 sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view bytes);

// The longest prefix of at most `limit` bytes that ends on a character boundary.
std::string_view CutUtf8(std::string_view utf8, std::size_t limit);
std::string_view CutCp932(std::string_view cp932, std::size_t limit);

}  // namespace quorvel
