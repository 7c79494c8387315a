#include "composition/decimal_sum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "shapes/numbers.h"

namespace quorvel {

namespace {

// A decimal number: (-1)^negative * digits * 10^exponent, digits without leading zeros ("" is 0).
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Far beyond any double, so an exponent this size needs no exact arithmetic.
constexpr std::int64_t kExponentCap = 1'000'000;
// The widest sum done digit by digit; wider ones fall back to doubles.
constexpr std::int64_t kMaxSpan = 20'000;

// The decimal parts of a number text as LeadingNumberText cuts it: sign, digits with at most one
// point, an optional exponent.
Decimal ScanLeadingNumber(std::string_view text) {
    Decimal number;
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    std::size_t digitCount = 0;
    std::int64_t fractionDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        number.digits += text[pos++];
        ++digitCount;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            number.digits += text[pos++];
            ++digitCount;
            ++fractionDigits;
        }
    }
    if (digitCount == 0) {
        return {};
    }
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t e = pos + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        while (e < text.size() && IsDigit(text[e])) {
            exponent = std::min(kExponentCap, exponent * 10 + (text[e++] - '0'));
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    number.exponent = exponent - fractionDigits;
    // Zeros at either end carry no value: 100.000...0 sums as cheaply as 100.
    const std::size_t firstNonZero = number.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return {};
    }
    const std::size_t lastNonZero = number.digits.find_last_not_of('0');
    number.exponent += static_cast<std::int64_t>(number.digits.size() - 1 - lastNonZero);
    number.digits = number.digits.substr(firstNonZero, lastNonZero + 1 - firstNonZero);
    return number;
}

Decimal ReadLenientDecimal(std::string_view text) {
    return ScanLeadingNumber(LeadingNumberText(text));
}

// Magnitudes as digit strings of equal length (most significant first).
int CompareMagnitudes(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string sum(a.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    sum[0] = static_cast<char>('0' + carry);
    return sum;
}

// a - b for a >= b, equal lengths.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + d + borrow * 10);
    }
    return difference;
}

// The double nearest to the decimal; infinity or 0 beyond double range.
double NearestDouble(const Decimal& d) {
    const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return std::nan("");  // never equal to what the reader gives
    }
    return end == text.data() + text.size() ? value : std::nan("");
}

std::string StripLeadingZeros(std::string s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// A signed sum of aligned magnitudes.
struct Signed {
    bool negative = false;
    std::string magnitude;  // fixed width
};

Signed Add(const Signed& a, const Signed& b) {
    if (a.negative == b.negative) {
        std::string sum = AddMagnitudes(a.magnitude, b.magnitude);
        return {a.negative, sum.substr(sum.size() - a.magnitude.size())};
    }
    if (CompareMagnitudes(a.magnitude, b.magnitude) >= 0) {
        return {a.negative, SubtractMagnitudes(a.magnitude, b.magnitude)};
    }
    return {b.negative, SubtractMagnitudes(b.magnitude, a.magnitude)};
}

// The exact sum of the terms as a count of 10^low, `width` digits wide plus room for carries.
Signed AlignedSum(const std::vector<Decimal>& terms, std::int64_t low, std::size_t width) {
    const std::size_t total = width + std::to_string(terms.size()).size() + 1;
    Signed sum{false, std::string(total, '0')};
    for (const Decimal& term : terms) {
        std::string aligned =
            term.digits + std::string(static_cast<std::size_t>(term.exponent - low), '0');
        aligned.insert(0, total - aligned.size(), '0');
        sum = Add(sum, Signed{term.negative, aligned});
    }
    return sum;
}

// The count of hundredths, cut toward minus infinity, from a sum counted in 10^low (low <= -2).
std::string FloorToHundredths(const Signed& sum, std::int64_t low) {
    const std::size_t kept = sum.magnitude.size() - static_cast<std::size_t>(-2 - low);
    std::string hundredths = sum.magnitude.substr(0, kept);
    const bool cutSomething = sum.magnitude.find_first_not_of('0', kept) != std::string::npos;
    if (sum.negative && cutSomething) {
        std::string one(hundredths.size(), '0');
        one.back() = '1';
        hundredths = AddMagnitudes(hundredths, one);
    }
    return hundredths;
}

// "-12.34" from a count of hundredths.
std::string HundredthsText(bool negative, std::string hundredths) {
    hundredths = StripLeadingZeros(hundredths);
    if (hundredths.size() < 3) {
        hundredths.insert(0, 3 - hundredths.size(), '0');
    }
    const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    return text + hundredths.substr(0, hundredths.size() - 2) + "." +
           hundredths.substr(hundredths.size() - 2);
}

std::optional<std::string> DoubleFallback(const std::vector<std::string_view>& texts) {
    double sum = 0;
    for (const std::string_view text : texts) {
        sum += ReadNumberLenient(text);
    }
    const std::optional<double> floored = FloorTo(sum, 100);
    if (!floored) {
        return std::nullopt;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *floored);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<std::string> FlooredHundredthsSum(const std::vector<std::string_view>& texts) {
    std::vector<Decimal> terms;
    std::int64_t low = -2;  // the last digit of the sum: 10^-2 or a term's last digit below it
    std::int64_t high = 1;  // one past the first digit of the largest term
    for (const std::string_view text : texts) {
        Decimal term = ReadLenientDecimal(text);
        if (term.digits.empty()) {
            continue;
        }
        // A term beyond double range has no exact sum worth the digits; and should the two
        // readings ever disagree, the shared reader decides.
        if (ReadNumberLenient(text) != NearestDouble(term)) {
            return DoubleFallback(texts);
        }
        low = std::min(low, term.exponent);
        high = std::max(high, term.exponent + static_cast<std::int64_t>(term.digits.size()));
        terms.push_back(std::move(term));
    }
    if (high - low > kMaxSpan) {
        return DoubleFallback(texts);
    }
    const Signed sum = AlignedSum(terms, low, static_cast<std::size_t>(high - low));
    return HundredthsText(sum.negative, FloorToHundredths(sum, low));
}

}  // namespace quorvel
