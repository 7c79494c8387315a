// The material list: [DENSITY] N is the index of the last entry, DEN(0)..DEN(N) the entries.

#include <string>

#include "composition/composition.h"

namespace quorvel {

namespace {

constexpr std::string_view kDefaultEntry = "FCD_7.0";
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Blanks around an entry: space, tab and the ideographic space that Japanese input leaves.
std::string_view TrimBlanks(std::string_view s) {
    for (;;) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
            s.remove_prefix(1);
        } else if (s.starts_with(kIdeographicSpace)) {
            s.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
            s.remove_suffix(1);
        } else if (s.ends_with(kIdeographicSpace)) {
            s.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return s;
}

// The last `count` characters (code points) of a UTF-8 text, or all of it when shorter.
std::string_view LastCharacters(std::string_view s, int count) {
    std::size_t start = s.size();
    while (start > 0 && count > 0) {
        --start;
        if ((static_cast<unsigned char>(s[start]) & 0xC0) != 0x80) {
            --count;
        }
    }
    return s.substr(start);
}

}  // namespace

// The density text of an entry: the last three characters of the trimmed entry ("7.0").
std::string DensityTextOf(std::string_view entry) {
    return std::string(LastCharacters(TrimBlanks(entry), 3));
}

MaterialTable LoadMaterials(const ProfileFile& profile) {
    MaterialTable table;
    const std::int64_t last = profile.GetInt("DENSITY", "N", 0);
    table.materialLast = static_cast<float>(last);
    // The loop bound is a 16-bit integer; a value beyond it lists nothing.
    if (last < -32768 || last > 32767) {
        return table;
    }
    const int count = static_cast<int>(last) + 1;
    table.entries.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        std::string entry =
            profile.GetString("DENSITY", "DEN(" + std::to_string(i) + ")", kDefaultEntry);
        if (i < kDensitySlots) {
            table.densityTable[static_cast<std::size_t>(i)] = DensityTextOf(entry);
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

}  // namespace quorvel
