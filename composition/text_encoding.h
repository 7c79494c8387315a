#pragma once
// Byte-level text helpers for the settings file: which encoding a file is in, cutting a value to
// a byte budget without splitting a character, and decoding code page 932 into UTF-8.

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

// Code page 932 to UTF-8 through iconv; a byte sequence that does not decode becomes U+FFFD.
// One converter serves a whole file: opening it costs more than converting a short value.
class Cp932Decoder {
  public:
    Cp932Decoder();
    ~Cp932Decoder();
    Cp932Decoder(const Cp932Decoder&) = delete;
    Cp932Decoder& operator=(const Cp932Decoder&) = delete;

    std::string Decode(std::string_view cp932);

  private:
    void* m_handle;  // iconv_t, or (void*)-1 when the converter is not available
};

}  // namespace quorvel
