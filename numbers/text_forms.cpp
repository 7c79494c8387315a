// The text forms of a stored number: the general form at 7 or 15 significant digits, the fixed
// form with n decimals and the signed form of the report. Every form rounds the exact binary
// value, halves away from zero, by integer arithmetic where it fits 128 bits.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/numbers.h"
#include "numbers/wide.h"

namespace quorvel {

namespace {

using wide::BitWidth;
using wide::PowerOfTen;
using wide::Wide;

// |x| (finite) as an odd integer times a power of two; zero gives {0, 0}.
struct BinaryParts {
    std::uint64_t odd = 0;
    int exponent = 0;
};

BinaryParts Decompose(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) {
        return {};
    }
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

// |x| / 10^shift truncated to an integer, and whether the rest is at least one half (a tie
// rounds away from zero). Exact: |x| = odd * 2^exponent, so this is integer arithmetic on at
// most 128 bits. No value when the operands do not fit or the quotient reaches 2^63; the caller
// then takes the general path.
struct Quotient {
    std::uint64_t truncated = 0;
    bool roundsUp = false;
    bool tie = false;  // the rest is exactly one half
};

std::optional<Quotient> DivideByPowerOfTen(BinaryParts parts, int shift) {
    const int k = parts.exponent;
    if (shift <= 0) {
        if (shift < -38) {
            return std::nullopt;
        }
        const Wide power = PowerOfTen(-shift);
        if (std::bit_width(parts.odd) + BitWidth(power) > 127) {
            return std::nullopt;
        }
        const Wide n = parts.odd * power;
        if (k >= 0) {
            if (BitWidth(n) + k > 63) {
                return std::nullopt;
            }
            return Quotient{static_cast<std::uint64_t>(n << k), false};
        }
        if (k < -126) {
            return std::nullopt;
        }
        const Wide q = n >> -k;
        if (q >> 63 != 0) {
            return std::nullopt;
        }
        const Wide rest = n - (q << -k);
        const Wide half = Wide{1} << (-k - 1);
        return Quotient{static_cast<std::uint64_t>(q), rest >= half, rest == half};
    }
    // Dividing: only whole values below 2^64 (a fraction would need a wider divisor).
    if (shift > 19 || k < 0 || std::bit_width(parts.odd) + k > 64) {
        return std::nullopt;
    }
    const auto power = static_cast<std::uint64_t>(PowerOfTen(shift));
    const std::uint64_t n = parts.odd << k;
    return Quotient{n / power, n % power >= power / 2, n % power == power / 2};  // even power
}

// An exact tie of rounding to `count` significant digits: the exact decimal form of |x| (finite,
// non-zero) has exactly count + 1 significant digits and the last one is 5. Gives those digits
// as an integer and the decimal exponent of the last one. A binary fraction m * 2^-j is
// m * 5^j * 10^-j and always ends in 5; an integer m * 2^k ends in a 5 only as n * 10^k with
// n = m / 5^k. So a tie needs no digits at all, only the odd part and the binary exponent.
struct Tie {
    std::uint64_t digits = 0;
    int lastExponent = 0;
};

std::optional<Tie> ExactTie(double x, int count) {
    const BinaryParts parts = Decompose(x);
    const auto upper = static_cast<std::uint64_t>(PowerOfTen(count + 1));  // count <= 17
    std::uint64_t n = parts.odd;
    if (parts.exponent < 0) {
        for (int i = parts.exponent; i < 0; ++i) {
            if (n > upper / 5) {
                return std::nullopt;  // more digits than count + 1
            }
            n *= 5;
        }
    } else {
        for (int i = 0; i < parts.exponent; ++i) {
            if (n % 5 != 0) {
                return std::nullopt;
            }
            n /= 5;
        }
        if (n % 5 != 0) {
            return std::nullopt;  // n is odd: it ends in 5 exactly when 5 divides it
        }
    }
    if (n < upper / 10 || n >= upper) {
        return std::nullopt;
    }
    return Tie{n, parts.exponent};
}

// Significant digits (without trailing zeros) and the decimal exponent of the first one.
struct Digits {
    char text[24];
    std::size_t size = 0;
    int exponent = 0;
};

void TrimTrailingZeros(Digits& d) {
    while (d.size > 1 && d.text[d.size - 1] == '0') {
        --d.size;
    }
}

// |x| (finite, non-zero) rounded to `count` significant digits (at most 17), halves away from
// zero, for any exponent. to_chars rounds the exact value correctly but breaks a tie to even;
// ties are rare and recognised beforehand, and then rounded up from their exact digits.
Digits RoundedDigitsByToChars(double x, int count) {
    Digits d;
    if (const std::optional<Tie> tie = ExactTie(x, count)) {
        const std::uint64_t up = tie->digits / 10 + 1;
        const auto result = std::to_chars(d.text, d.text + sizeof d.text, up);
        d.size = static_cast<std::size_t>(result.ptr - d.text);
        d.exponent = tie->lastExponent + static_cast<int>(d.size);  // one carry digit at most
        TrimTrailingZeros(d);
        return d;
    }
    char buffer[40];  // "d.dddddddddddddddde-308"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, count - 1);
    const char* p = buffer;
    d.text[d.size++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) {
            d.text[d.size++] = *p;
        }
    }
    ++p;  // 'e'
    const bool negative = *p++ == '-';
    int exponent = 0;
    for (; p != result.ptr; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    d.exponent = negative ? -exponent : exponent;
    TrimTrailingZeros(d);
    return d;
}

// The decimal exponent of 2^e, floor(e * log10(2)); exact for |e| <= 1100.
int FloorLog10OfPowerOfTwo(int e) {
    return (e * 78913) >> 18;
}

// The same rounding by exact integer arithmetic on at most 128 bits, for all but extreme
// exponents (no value there). The first guess of the decimal exponent, from the binary one, is
// the true one or one too low; the quotient tells which.
std::optional<Digits> RoundedDigitsExactly(double x, int count) {
    const BinaryParts parts = Decompose(x);
    const int binaryExponent = parts.exponent + std::bit_width(parts.odd) - 1;
    if (binaryExponent < -1000 || binaryExponent > 1000) {
        return std::nullopt;
    }
    int exponent = FloorLog10OfPowerOfTwo(binaryExponent);
    const auto limit = static_cast<std::uint64_t>(PowerOfTen(count));
    std::optional<Quotient> q = DivideByPowerOfTen(parts, exponent - (count - 1));
    if (q && q->truncated >= limit) {
        ++exponent;
        q = DivideByPowerOfTen(parts, exponent - (count - 1));
    }
    if (!q || q->truncated >= limit || q->truncated < limit / 10) {
        return std::nullopt;
    }
    std::uint64_t rounded = q->truncated + (q->roundsUp ? 1 : 0);
    if (rounded == limit) {
        rounded /= 10;  // 9.9999995 -> 10.00000
        ++exponent;
    }
    Digits d;
    const auto result = std::to_chars(d.text, d.text + sizeof d.text, rounded);
    d.size = static_cast<std::size_t>(result.ptr - d.text);
    d.exponent = exponent;
    TrimTrailingZeros(d);
    return d;
}

Digits RoundedDigits(double x, int count) {
    if (const std::optional<Digits> d = RoundedDigitsExactly(x, count)) {
        return *d;
    }
    return RoundedDigitsByToChars(x, count);
}

std::string NonFiniteText(double x) {
    if (std::isnan(x)) {
        return "nan";
    }
    return x < 0 ? "-inf" : "inf";
}

// The general text form at `significant` digits: fixed for exponents -4..maxFixedExponent,
// otherwise "d.dddE+XX".
std::string GeneralText(double x, int significant, int maxFixedExponent) {
    if (!std::isfinite(x)) {
        return NonFiniteText(x);
    }
    if (x == 0) {
        return "0";
    }
    const Digits d = RoundedDigits(x, significant);
    const std::string_view digits(d.text, d.size);
    const int e = d.exponent;
    char out[48];
    std::size_t size = 0;
    const auto put = [&](std::string_view part) {
        part.copy(out + size, part.size());
        size += part.size();
    };
    if (x < 0) {
        put("-");
    }
    if (e >= -4 && e <= maxFixedExponent) {
        if (e < 0) {
            put("0.");
            put(std::string_view("0000", static_cast<std::size_t>(-e - 1)));
            put(digits);
        } else {
            const auto integerCount = static_cast<std::size_t>(e) + 1;
            put(digits.substr(0, integerCount));
            for (std::size_t i = digits.size(); i < integerCount; ++i) {
                put("0");
            }
            if (digits.size() > integerCount) {
                put(".");
                put(digits.substr(integerCount));
            }
        }
        return std::string(out, size);
    }
    put(digits.substr(0, 1));
    if (digits.size() > 1) {
        put(".");
        put(digits.substr(1));
    }
    put(e < 0 ? "E-" : "E+");
    const int absExp = e < 0 ? -e : e;
    if (absExp < 10) {
        put("0");
    }
    const auto result = std::to_chars(out + size, out + sizeof out, absExp);
    size = static_cast<std::size_t>(result.ptr - out);
    return std::string(out, size);
}

// Adds one unit in the last digit of the fixed text [first, last), carrying over the point;
// a carry out of the first digit writes a '1' just before it: "9.9" -> "10.0".
char* IncrementDecimal(char* first, char* last) {
    for (char* p = last; p != first;) {
        --p;
        if (*p == '.') {
            continue;
        }
        if (*p != '9') {
            ++*p;
            return first;
        }
        *p = '0';
    }
    *--first = '1';
    return first;
}

// The fixed text of scaled / 10^decimals (decimals <= 38): "0.05" for 5 and 2 decimals.
std::string FixedText(std::uint64_t scaled, int decimals, bool negative) {
    char digitBuffer[24];
    const auto result = std::to_chars(digitBuffer, digitBuffer + sizeof digitBuffer, scaled);
    const std::string_view digits(digitBuffer, static_cast<std::size_t>(result.ptr - digitBuffer));
    const auto places = static_cast<std::size_t>(decimals);
    char out[64];
    std::size_t size = 0;
    const auto put = [&](std::string_view part) {
        part.copy(out + size, part.size());
        size += part.size();
    };
    if (negative && scaled != 0) {
        put("-");
    }
    if (digits.size() <= places) {
        put("0.");
        for (std::size_t i = digits.size(); i < places; ++i) {
            put("0");
        }
        put(digits);
    } else {
        put(digits.substr(0, digits.size() - places));
        if (places > 0) {
            put(".");
            put(digits.substr(digits.size() - places));
        }
    }
    return std::string(out, size);
}

}  // namespace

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
    const int decimals = std::max(n, 0);
    if (const std::optional<Quotient> q = DivideByPowerOfTen(Decompose(value), -decimals)) {
        return FixedText(q->truncated + (q->roundsUp ? 1 : 0), decimals, value < 0);
    }
    // Beyond 2^63 units of the last decimal. The exact value ends in a 5 just after the last shown
    // decimal exactly when it is an odd integer times 2^-(decimals + 1); to_chars would break that
    // tie to even.
    const bool tie = value != 0 && Decompose(value).exponent + 1 == -decimals;
    // A single has at most 39 integer digits; two places in front for a carry and a sign.
    char small[96];
    std::string large;
    char* buffer = small;
    std::size_t capacity = sizeof small;
    if (decimals > 40) {
        large.resize(static_cast<std::size_t>(decimals) + 48);
        buffer = large.data();
        capacity = large.size();
    }
    char* first = buffer + 2;
    const auto result = std::to_chars(first, buffer + capacity, std::fabs(value),
                                      std::chars_format::fixed, decimals + (tie ? 1 : 0));
    char* last = result.ptr;
    if (tie) {
        --last;  // the 5
        if (last[-1] == '.') {
            --last;
        }
        first = IncrementDecimal(first, last);
    }
    const bool isZero = std::all_of(first, last, [](char c) { return c == '0' || c == '.'; });
    if (value < 0 && !isZero) {
        *--first = '-';
    }
    return std::string(first, last);
}

std::string PrintfFixed(double x, int n) {
    const int decimals = std::max(n, 0);
    if (std::isfinite(x)) {
        if (const std::optional<Quotient> q = DivideByPowerOfTen(Decompose(x), -decimals)) {
            const bool up = q->roundsUp && !(q->tie && q->truncated % 2 == 0);
            const std::string text = FixedText(q->truncated + (up ? 1 : 0), decimals, false);
            return std::signbit(x) ? "-" + text : text;
        }
    }
    // Beyond 2^63 units of the last decimal, and infinities and NaN: to_chars is printf in the
    // C locale there too, only slower.
    std::string text(static_cast<std::size_t>(decimals) + 330, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), x,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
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
