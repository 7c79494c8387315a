// The Windows profile (INI) format, read once into maps: "[section]" lines, "key=value" lines,
// ";" comment lines. Everything the reader does not understand is skipped, so no content of the
// file can stop it.

#include <algorithm>
#include <charconv>
#include <limits>

#include "composition/composition.h"
#include "composition/text_encoding.h"

namespace quorvel {

namespace {

// The longest value the platform reader hands back: a 1024-byte buffer with its NUL.
constexpr std::size_t kValueBytes = 1023;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The position of the last `ch` that is a character of its own (not the trail byte of a
// double-byte character), or npos.
std::size_t FindLastChar(std::string_view line, char ch, bool cp932) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (line[i] == ch) {
            found = i;
        }
        const bool lead = cp932 && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
        i += lead ? 2 : 1;
    }
    return found;
}

// How the bytes of a file are turned into text.
enum class FileEncoding {
    Utf8,          // valid UTF-8
    RepairedUtf8,  // a UTF-8 byte order mark, yet invalid bytes: those become U+FFFD
    Cp932,         // anything else
};

// Turns names and values in the file's own encoding into UTF-8.
class FileText {
  public:
    FileText(FileEncoding encoding, const ProfileFile::Cp932ToUtf8& cp932ToUtf8)
        : m_encoding(encoding), m_cp932ToUtf8(cp932ToUtf8) {}

    std::string Name(std::string_view raw) { return AsciiLower(Decode(Trim(raw))); }

    std::string Value(std::string_view raw) {
        std::string_view value = Unquote(Trim(raw));
        value = value.substr(0, value.find('\0'));
        value = m_encoding == FileEncoding::Cp932 ? CutCp932(value, kValueBytes)
                                                  : CutUtf8(value, kValueBytes);
        return Decode(value);
    }

  private:
    std::string Decode(std::string_view raw) {
        switch (m_encoding) {
            case FileEncoding::Utf8:
                return std::string(raw);
            case FileEncoding::RepairedUtf8:
                return RepairUtf8(raw);
            case FileEncoding::Cp932:
                break;
        }
        return m_cp932ToUtf8(raw);
    }

    FileEncoding m_encoding;
    const ProfileFile::Cp932ToUtf8& m_cp932ToUtf8;
};

}  // namespace

ProfileFile ProfileFile::FromBytes(std::string_view bytes, const Cp932ToUtf8& cp932ToUtf8) {
    ProfileFile profile;
    FileEncoding encoding = FileEncoding::Utf8;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        if (!IsValidUtf8(bytes)) {
            encoding = FileEncoding::RepairedUtf8;
        }
    } else if (!IsValidUtf8(bytes)) {
        encoding = FileEncoding::Cp932;
    }
    profile.m_cp932 = encoding == FileEncoding::Cp932;
    FileText text(encoding, cp932ToUtf8);

    Section* current = nullptr;  // null before the first section and inside a repeated one
    while (!bytes.empty()) {
        const auto end =
            std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
        const auto length = static_cast<std::size_t>(end - bytes.begin());
        const std::string_view line = Trim(bytes.substr(0, length));
        bytes.remove_prefix(end == bytes.end() ? length : length + 1);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = FindLastChar(line, ']', profile.m_cp932);
            if (close != std::string_view::npos) {
                auto [it, added] =
                    profile.m_sections.try_emplace(text.Name(line.substr(1, close - 1)));
                current = added ? &it->second : nullptr;
                continue;
            }
        }
        const std::size_t equals = line.find('=');  // '=' is never a trail byte in code page 932
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        auto [it, added] = current->try_emplace(text.Name(line.substr(0, equals)));
        if (added) {
            it->second = text.Value(line.substr(equals + 1));
        }
    }
    return profile;
}

const std::string* ProfileFile::Find(std::string_view section, std::string_view key) const {
    const auto s = m_sections.find(AsciiLower(section));
    if (s == m_sections.end()) {
        return nullptr;
    }
    const auto k = s->second.find(AsciiLower(key));
    return k == s->second.end() ? nullptr : &k->second;
}

std::int64_t ProfileFile::GetInt(std::string_view section, std::string_view key,
                                 std::int64_t fallback) const {
    const std::string* value = Find(section, key);
    if (value == nullptr) {
        return fallback;
    }
    const bool negative = !value->empty() && value->front() == '-';
    const char* first = value->data() + (negative ? 1 : 0);
    const char* last = value->data() + value->size();
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (end == first) {
        return fallback;  // no digit: not a number (from_chars takes no sign here)
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (error == std::errc::result_out_of_range || magnitude > kMax) {
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return negative ? -signedMagnitude : signedMagnitude;
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    const std::string* value = Find(section, key);
    return value == nullptr ? std::string(fallback) : *value;
}

}  // namespace quorvel
