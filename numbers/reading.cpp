// Reading numbers from typed text: the strict whole-text reader of the input boxes, the lenient
// leading-number reader of the weight texts and the settings file, and the exact decimal of a
// lenient reading. One scanner serves them all.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "numbers/decimal.h"
#include "numbers/numbers.h"

namespace quorvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
// Only bytes below 0x80: no full-width form to map.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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
    // Where the digits are: [integerBegin, integerEnd) before the point, [fractionBegin,
    // fractionEnd) after it (empty without a point), and the exponent written after them.
    std::size_t integerBegin = 0;
    std::size_t integerEnd = 0;
    std::size_t fractionBegin = 0;
    std::size_t fractionEnd = 0;
    std::int64_t exponent = 0;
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
    result.integerBegin = pos;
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
    result.integerEnd = pos;
    result.fractionBegin = pos;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        result.fractionBegin = pos;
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
    result.fractionEnd = pos;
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
    result.exponent = exponent;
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
    // Plain ASCII, the usual case, needs no normalised copy.
    std::string normal;
    std::string_view view = text;
    if (!IsAscii(text)) {
        normal = NormalizeNumberText(text);
        view = normal;
    }
    while (!view.empty() && IsBlank(view.front())) {
        view.remove_prefix(1);
    }
    while (!view.empty() && IsBlank(view.back())) {
        view.remove_suffix(1);
    }
    // from_chars reads the same grammar except a plus sign, "inf" and "nan" (not finite) and
    // values beyond double range; a whole finite reading is the answer, the rest is scanned.
    double direct = 0;
    const auto [end, error] =
        std::from_chars(view.data(), view.data() + view.size(), direct, std::chars_format::general);
    if (error == std::errc() && end == view.data() + view.size() && std::isfinite(direct)) {
        return direct;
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

namespace {

// The text ReadNumberLenient scans: the input itself when nothing needs mapping or removing.
std::string_view CompactForLenient(std::string_view text, std::string& storage) {
    const auto isIgnored = [](char c) { return IsBlank(c) || c == '\n'; };
    if (IsAscii(text) && std::none_of(text.begin(), text.end(), isIgnored)) {
        return text;
    }
    storage = NormalizeNumberText(text);
    std::erase_if(storage, isIgnored);
    return storage;
}

}  // namespace

double ReadNumberLenient(std::string_view text) {
    std::string storage;
    const std::string_view view = CompactForLenient(text, storage);
    const NumberPrefix prefix = ScanNumber(view);
    if (prefix.length == 0) {
        return 0;
    }
    return PrefixValue(view, prefix);
}

std::string LeadingNumberText(std::string_view text) {
    std::string storage;
    const std::string_view view = CompactForLenient(text, storage);
    return std::string(view.substr(0, ScanNumber(view).length));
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

Decimal ReadDecimalLenient(std::string_view text) {
    std::string storage;
    const std::string_view view = CompactForLenient(text, storage);
    const NumberPrefix prefix = ScanNumber(view);
    if (prefix.length == 0 || prefix.allZero) {
        return {};
    }
    const std::string_view integer =
        view.substr(prefix.integerBegin, prefix.integerEnd - prefix.integerBegin);
    const std::string_view fraction =
        view.substr(prefix.fractionBegin, prefix.fractionEnd - prefix.fractionBegin);
    std::string digits;
    digits.reserve(integer.size() + fraction.size());
    digits.append(integer).append(fraction);
    return Decimal(prefix.negative, std::move(digits),
                   prefix.exponent - static_cast<std::int64_t>(fraction.size()));
}

}  // namespace quorvel
