// Dates as "YYYY-MM-DD": the batch tool's --date and the save date of a composition file.

#include "composition/composition.h"

namespace quorvel {

namespace {

// Accepts digits only, so a sign or blank fails. Empty text would give 0, and there is no overflow
// check: callers pass short, fixed-width pieces.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table unchecked. February has 29 days in 2000 and
// 2024, 28 in 1900.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    // The comparison comes first because the unsigned subtraction would wrap for a number longer
    // than `width`; such a number stays whole.
    digits.insert(0, digits.size() < width ? width - digits.size() : 0, '0');
    return digits;
}

}  // namespace

std::optional<Date> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    // The order matters: the month's range is tested before DaysInMonth uses it. "2023-02-29"
    // fails here, as 29 > 28.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Date{*year, *month, *day};
}

std::string IsoDateText(const Date& date) {
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
}

}  // namespace quorvel
