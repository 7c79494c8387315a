#pragma once
// Small helpers of the composition tests: the shared scratch files, and CP932 bytes.

#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/scratch_files.h"

namespace quorvel::test {

// UTF-8 to code page 932, as a settings file written on Windows holds it.
inline std::string ToCp932(std::string_view utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error("no CP932 converter");
    }
    std::string out(utf8.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        throw std::runtime_error("text has no CP932 form");
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace quorvel::test
