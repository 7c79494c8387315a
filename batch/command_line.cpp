// The command line of quorvel-batch and its date option.

#include "batch/script.h"

namespace quorvel::batch {

namespace {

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

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<Date> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = Digits(text.substr(0, 4));
    const std::optional<int> month = Digits(text.substr(5, 2));
    const std::optional<int> day = Digits(text.substr(8, 2));
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return Date{*year, *month, *day};
}

std::variant<CommandLine, Error> ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool haveScript = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!optionsEnded && (arg == "--date" || arg.starts_with("--date="))) {
            std::string_view value;
            if (arg != "--date") {
                value = arg.substr(std::string_view("--date=").size());
            } else if (i + 1 == args.size()) {
                return Error{"--date needs a date as YYYY-MM-DD"};
            } else {
                value = args[++i];
            }
            line.date = ParseIsoDate(value);
            if (!line.date) {
                return Error{"--date: \"" + std::string(value) +
                             "\" is not a calendar date as YYYY-MM-DD"};
            }
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            line.help = true;
        } else if (!optionsEnded && arg == "--version") {
            line.version = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return Error{"unknown option \"" + std::string(arg) + "\""};
        } else if (arg.empty()) {
            return Error{"the SCRIPT name is empty"};
        } else if (haveScript) {
            return Error{"only one SCRIPT can be given"};
        } else {
            line.script = std::string(arg);
            haveScript = true;
        }
    }
    return line;
}

}  // namespace quorvel::batch
