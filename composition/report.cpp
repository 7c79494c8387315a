// The composition report: the ten units, the largest modulus, the material and the total; and
// the default name of a saved report.

#include "composition/composition.h"
#include "numbers/numbers.h"

namespace quorvel {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kBlanksBeforeDate = 82;

// The width counts digits only, because the minus sign goes on after the padding: -5 at width 2
// gives "-05".
std::string Padded(int value, std::size_t width) {
    // Widening comes before the negation, since negating the smallest int would overflow an int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

// "yyyy/mm/dd"
std::string DateText(const Date& date) {
    return Padded(date.year, 4) + "/" + Padded(date.month, 2) + "/" + Padded(date.day, 2);
}

std::string TwoDigits(int value) {
    // The remainder of a negative value is negative, so 100 is added and reduced again: -1 gives
    // 99, while 2005 gives 5 and prints as "05".
    const int v = ((value % 100) + 100) % 100;
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

std::string UnitLine(int r, const UnitRow& row) {
    return " unit" + SignedNumberText(r + 1) + ": " + row.UnitSyurui + "(" + row.UnitSunpo +
           "), Mc=" + row.UnitMc + ", " + row.UnitWeight + "kg";
}

}  // namespace

std::string CompositionReport(const UnitTable& table, const CompositionRun& run, const Date& date) {
    std::string report;
    // Appends to the report by reference and ends each line, the last one included, with CR LF.
    const auto line = [&report](const std::string& text) {
        report += text;
        report += kLineEnd;
    };
    line("[構成]");
    for (int r = 0; r < kUnitRows; ++r) {
        line(UnitLine(r, table.rows[static_cast<std::size_t>(r)]));
    }
    line("");
    line("[最大モジュラス]");
    line(" unit" + SignedNumberText(run.LargestModulusUnit) + " : " +
         SignedNumberText(run.LargestModulusValue) + "cm");
    line("[材質 : 密度］");
    line(" " + run.MaterialLabel + "g/cm3");
    line("[重量] ");
    // The gap has a fixed length, so the date moves right as the total grows longer.
    line(run.TotalWeightSigned + "kg" + std::string(kBlanksBeforeDate, ' ') + DateText(date));
    return report;
}

// Years a century apart share their two digits, so 2005 and 2105 give equal names for the same
// month and day.
std::string DefaultReportFileName(const Date& today) {
    return "Data_" + TwoDigits(today.year) + TwoDigits(today.month) + TwoDigits(today.day);
}

}  // namespace quorvel
