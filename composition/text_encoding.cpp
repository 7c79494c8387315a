#include "composition/text_encoding.h"

namespace quorvel {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The lead bytes of a double-byte character in code page 932.
bool IsCp932Lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of the UTF-8 sequence starting at `i`, or 0 when it is not valid there.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = c == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (s.size() - i < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(s[i + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) {
            return 0;
        }
    }
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string_view CutUtf8(std::string_view utf8, std::size_t limit) {
    if (utf8.size() <= limit) {
        return utf8;
    }
    // Step back to the lead byte of the character at the cut (at most three bytes) and drop it
    // when it does not end before the cut; stray continuation bytes are cut like any byte.
    std::size_t start = limit;
    while (start > 0 && limit - start < 3 &&
           IsContinuation(static_cast<unsigned char>(utf8[start]))) {
        --start;
    }
    const std::size_t length = Utf8SequenceLength(utf8, start);
    if (length > 1 && start + length > limit) {
        return utf8.substr(0, start);
    }
    return utf8.substr(0, limit);
}

std::string RepairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string_view CutCp932(std::string_view cp932, std::size_t limit) {
    if (cp932.size() <= limit) {
        return cp932;
    }
    // Character boundaries are only known by walking from the start: a trail byte can look like
    // a lead byte or like ASCII.
    std::size_t end = 0;
    while (end < limit) {
        const std::size_t width = IsCp932Lead(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
        if (end + width > limit) {
            break;
        }
        end += width;
    }
    return cp932.substr(0, end);
}

}  // namespace quorvel
