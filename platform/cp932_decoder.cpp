// The code page 932 converter on iconv.

#include <iconv.h>

#include <cerrno>

#include "platform/platform.h"

namespace quorvel {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

Cp932Decoder::~Cp932Decoder() {
    if (m_opened && m_handle != reinterpret_cast<void*>(-1)) {
        iconv_close(static_cast<iconv_t>(m_handle));
    }
}

std::string Cp932Decoder::Decode(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size() * 3 / 2 + 4);
    if (!m_opened) {
        m_handle = iconv_open("UTF-8", "CP932");
        m_opened = true;
    }
    if (m_handle == reinterpret_cast<void*>(-1)) {
        // No converter on this system: keep ASCII, mark everything else as undecodable.
        for (const char c : cp932) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else {
                out += kReplacement;
            }
        }
        return out;
    }
    auto* cd = static_cast<iconv_t>(m_handle);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
    char* in = const_cast<char*>(cp932.data());
    std::size_t inLeft = cp932.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;  // the buffer was flushed above
        }
        // EILSEQ (no such character) or EINVAL (a lead byte at the very end): replace one byte
        // and go on, so no content ever stops the reading.
        out += kReplacement;
        ++in;
        --inLeft;
    }
    return out;
}

}  // namespace quorvel
