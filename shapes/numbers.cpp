#include "shapes/numbers.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace quorvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The ASCII character for a three-byte UTF-8 sequence that NormalizeNumberText maps, or 0.
char FullWidthToAscii(unsigned char b0, unsigned char b1, unsigned char b2) {
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
        return ' ';  // U+3000 ideographic space
    }
    if (b0 != 0xEF) {
        return 0;
    }
    if (b1 == 0xBC) {
        if (b2 >= 0x90 && b2 <= 0x99) {
            return static_cast<char>('0' + (b2 - 0x90));  // U+FF10..U+FF19
        }
        switch (b2) {
            case 0x8E:
                return '.';  // U+FF0E
            case 0x8D:
                return '-';  // U+FF0D
            case 0x8B:
                return '+';  // U+FF0B
            case 0xA5:
                return 'E';  // U+FF25
            default:
                return 0;
        }
    }
    if (b1 == 0xBD && b2 == 0x85) {
        return 'e';  // U+FF45
    }
    return 0;
}

// The longest number at the start of `text` (no blanks inside): sign, digits with at most one
// point and at least one digit, then an exponent only when it has digits.
struct NumberPrefix {
    std::size_t length = 0;  // 0: the text does not begin with a number
    bool negative = false;
    // The decimal exponent of the first non-zero digit, saturated; meaningful when !allZero.
    std::int64_t magnitude = 0;
    bool allZero = true;
};

// Reads an exponent's digits, saturating far beyond any double's range.
std::int64_t ReadExponentDigits(std::string_view text, std::size_t& pos) {
    constexpr std::int64_t kCap = 1'000'000'000;
    std::int64_t value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        value = std::min(kCap, value * 10 + (text[pos] - '0'));
        ++pos;
    }
    return value;
}

NumberPrefix ScanNumber(std::string_view text) {
    NumberPrefix result;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        result.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t digits = 0;
    std::int64_t integerDigits = 0;    // significant digits before the point
    std::int64_t zerosAfterPoint = 0;  // leading zeros after the point, before any non-zero
    while (pos < text.size() && IsDigit(text[pos])) {
        if (text[pos] != '0' || !result.allZero) {
            result.allZero = false;
            ++integerDigits;
        }
        ++digits;
        ++pos;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            if (result.allZero) {
                if (text[pos] == '0') {
                    ++zerosAfterPoint;
                } else {
                    result.allZero = false;
                }
            }
            ++digits;
            ++pos;
        }
    }
    if (digits == 0) {
        return NumberPrefix{};
    }
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t expPos = pos + 1;
        bool expNegative = false;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
            expNegative = text[expPos] == '-';
            ++expPos;
        }
        if (expPos < text.size() && IsDigit(text[expPos])) {
            exponent = ReadExponentDigits(text, expPos);
            if (expNegative) {
                exponent = -exponent;
            }
            pos = expPos;
        }
    }
    result.length = pos;
    result.magnitude = (integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
    return result;
}

// The value of a prefix found by ScanNumber. Beyond double range: +-infinity (overflow) or a
// signed zero (underflow), told apart by the decimal magnitude.
double PrefixValue(std::string_view number, const NumberPrefix& prefix) {
    std::string_view digits = number.substr(0, prefix.length);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);  // from_chars takes no plus sign
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const double huge = std::numeric_limits<double>::infinity();
        const double magnitude = prefix.magnitude >= 0 ? huge : 0.0;
        return prefix.negative ? -magnitude : magnitude;
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return 0;  // cannot happen for a scanned prefix
    }
    return value;
}

// The exact decimal digits of `x` (finite, non-zero) and the decimal exponent of the first one.
struct ExactDigits {
    std::string digits;
    int exponent = 0;
};

// The number of decimals after the point that hold `x` (finite) exactly: a double is an integer
// times a power of two, and 2^-k needs exactly k decimals. Asking to_chars for just these digits
// (not a fixed 800) keeps every text form exact and fast.
int ExactDecimalPlaces(double x) {
    if (x == 0) {
        return 0;
    }
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(x), &binaryExponent);  // [0.5, 1) * 2^e
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int unitExponent = binaryExponent - 53 + std::countr_zero(mantissa);
    return unitExponent < 0 ? -unitExponent : 0;
}

ExactDigits ExactScientific(double x) {
    // Significant digits = decimal exponent + 1 + decimal places; the exponent is taken one too
    // high at most, which only adds a trailing zero.
    const int exponentBound = static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
    const int precision = std::max(exponentBound + ExactDecimalPlaces(x), 0) + 1;
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t ePos = text.find('e');
    ExactDigits exact;
    exact.digits.reserve(ePos);
    exact.digits.push_back(text[0]);
    if (ePos > 2) {
        exact.digits.append(text.substr(2, ePos - 2));  // the digits after "d."
    }
    std::string_view expText = text.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exact.exponent);
    return exact;
}

// Rounds a digit string to `count` digits, halves away from zero (the digits are exact, so a
// following digit of 5 or more means at least a half). Returns true when the carry adds a digit.
bool RoundDigits(std::string& digits, std::size_t count) {
    if (digits.size() <= count) {
        digits.append(count - digits.size(), '0');
        return false;
    }
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up) {
        return false;
    }
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

std::string NonFiniteText(double x) {
    if (std::isnan(x)) {
        return "nan";
    }
    return x < 0 ? "-inf" : "inf";
}

void TrimFractionZeros(std::string& text) {
    if (text.find('.') == std::string::npos) {
        return;
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
}

// The general text form at `significant` digits: fixed for exponents -4..maxFixedExponent.
std::string GeneralText(double x, std::size_t significant, int maxFixedExponent) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x);
    }
    if (x == 0) {
        return "0";
    }
    ExactDigits exact = ExactScientific(x);
    if (RoundDigits(exact.digits, significant)) {
        ++exact.exponent;
    }
    std::string text = x < 0 ? "-" : "";
    const int e = exact.exponent;
    const std::string& d = exact.digits;
    if (e >= -4 && e <= maxFixedExponent) {
        std::string fixed;
        if (e < 0) {
            fixed = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
        } else {
            const auto point = static_cast<std::size_t>(e) + 1;
            fixed = d.substr(0, point) + "." + d.substr(point);
        }
        TrimFractionZeros(fixed);
        return text + fixed;
    }
    std::string mantissa = d.substr(0, 1) + "." + d.substr(1);
    TrimFractionZeros(mantissa);
    const int absExp = e < 0 ? -e : e;
    std::string expDigits = std::to_string(absExp);
    if (expDigits.size() < 2) {
        expDigits.insert(expDigits.begin(), '0');
    }
    return text + mantissa + "E" + (e < 0 ? "-" : "+") + expDigits;
}

}  // namespace

std::string NormalizeNumberText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size()) {
            const char ascii = FullWidthToAscii(static_cast<unsigned char>(text[i]),
                                                static_cast<unsigned char>(text[i + 1]),
                                                static_cast<unsigned char>(text[i + 2]));
            if (ascii != 0) {
                out.push_back(ascii);
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::optional<double> ReadNumberStrict(std::string_view text) {
    const std::string normal = NormalizeNumberText(text);
    std::string_view view = normal;
    while (!view.empty() && IsBlank(view.front())) {
        view.remove_prefix(1);
    }
    while (!view.empty() && IsBlank(view.back())) {
        view.remove_suffix(1);
    }
    const NumberPrefix prefix = ScanNumber(view);
    if (prefix.length == 0 || prefix.length != view.size()) {
        return std::nullopt;
    }
    const double value = PrefixValue(view, prefix);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double ReadNumberLenient(std::string_view text) {
    std::string compact = NormalizeNumberText(text);
    std::erase_if(compact, [](char c) { return IsBlank(c) || c == '\n'; });
    const NumberPrefix prefix = ScanNumber(compact);
    if (prefix.length == 0) {
        return 0;
    }
    return PrefixValue(compact, prefix);
}

std::optional<float> StoreSingle(double x) {
    // Doubles below the midpoint between FLT_MAX and 2^128 round to FLT_MAX; the midpoint itself
    // rounds to even, which is 2^128, out of range.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!std::isfinite(x) || std::fabs(x) >= limit) {
        return std::nullopt;
    }
    return static_cast<float>(x);
}

std::optional<double> Divide(double a, double b) {
    if (b == 0) {
        return std::nullopt;
    }
    return a / b;
}

std::optional<double> FloorTo(double x, double k) {
    const double product = x * k;
    if (!std::isfinite(product)) {
        return std::nullopt;
    }
    return std::floor(product) / k;
}

std::optional<float> ReadDimension(std::string_view text, double divisor) {
    const std::optional<double> number = ReadNumberStrict(text);
    if (!number) {
        return std::nullopt;
    }
    const std::optional<double> quotient = Divide(*number, divisor);
    if (!quotient) {
        return std::nullopt;
    }
    return StoreSingle(*quotient);
}

std::string SingleToText(float x) {
    return GeneralText(x, 7, 6);
}

std::string DoubleToText(double x) {
    return GeneralText(x, 15, 14);
}

std::string FormatFixed(float x, int n) {
    const double value = x;
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const auto decimals = static_cast<std::size_t>(std::max(n, 0));
    // The exact decimals of the single (at most 149), and at least the n that are shown.
    char buffer[256];
    const int places = std::max(ExactDecimalPlaces(value), static_cast<int>(decimals)) + 1;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, places);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1);
    const std::size_t integerCount = point;
    if (RoundDigits(digits, integerCount + decimals)) {
        digits.push_back('0');  // the carry made one more integer digit: 9.96 -> 10.0
    }
    const std::size_t newIntegerCount = digits.size() - decimals;
    std::string out = digits.substr(0, newIntegerCount);
    if (decimals > 0) {
        out += "." + digits.substr(newIntegerCount);
    }
    const bool isZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    if (value < 0 && !isZero) {
        out.insert(out.begin(), '-');
    }
    return out;
}

std::string SignedNumberText(int value) {
    const std::string text = std::to_string(value);
    return value < 0 ? text : " " + text;
}

std::string SignedNumberText(float value) {
    const std::string text = SingleToText(value);
    return text.front() == '-' ? text : " " + text;
}

std::string SignedNumberText(double value) {
    const std::string text = DoubleToText(value);
    return text.front() == '-' ? text : " " + text;
}

}  // namespace quorvel
