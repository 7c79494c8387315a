// The unit table as CSV for spreadsheets.

#include "composition/composition.h"

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// RFC 4180: a field with a comma, a double quote or a line break is enclosed in double quotes,
// and each double quote inside is doubled.
std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// The blank that the re-total writes before a weight is a sign position, not part of the number.
std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Row(std::string& csv, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            csv += ',';
        }
        csv += Field(field);
        first = false;
    }
    csv += kLineEnd;
}

}  // namespace

std::string UnitTableCsv(const UnitTable& table, std::string_view materialLabel) {
    std::string csv(kByteOrderMark);
    Row(csv, {"Unit", "Tipe", "Size", "Mc", "weight"});
    for (int r = 0; r < kUnitRows; ++r) {
        const UnitRow& row = table.rows[static_cast<std::size_t>(r)];
        const std::string unit = "Unit" + std::to_string(r + 1);
        Row(csv, {unit, row.UnitSyurui, row.UnitSunpo, row.UnitMc, WithoutBlanks(row.UnitWeight)});
    }
    Row(csv, {"合計", "", "", "", WithoutBlanks(table.TotalWeight)});
    Row(csv, {"材質", materialLabel, "", "", ""});
    return csv;
}

}  // namespace quorvel
