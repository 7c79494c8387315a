#pragma once
// A 128-bit unsigned integer for exact products in the text forms and in Decimal: the only place
// that names the compiler's own integer type, with the powers of ten that fit it.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel::wide {

__extension__ using Wide = unsigned __int128;  // GCC's and Clang's 128-bit integer

constexpr int kMaxPowerOfTen = 38;  // 10^38 < 2^127

constexpr std::array<Wide, kMaxPowerOfTen + 1> kPowersOfTen = [] {
    std::array<Wide, kMaxPowerOfTen + 1> powers{};
    Wide value = 1;
    for (auto& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

// 10^n for 0 <= n <= 38.
constexpr Wide PowerOfTen(int n) {
    return kPowersOfTen[static_cast<std::size_t>(n)];
}

// The number of bits needed to hold n (0 for 0).
constexpr int BitWidth(Wide n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(n));
}

// The decimal digits of n, without leading zeros ("0" for 0).
inline std::string ToDigits(Wide n) {
    constexpr auto kLow = static_cast<std::uint64_t>(PowerOfTen(19));
    const auto low = static_cast<std::uint64_t>(n % kLow);
    const Wide high = n / kLow;
    if (high == 0) {
        return std::to_string(low);
    }
    const std::string lowDigits = std::to_string(low);
    return ToDigits(high) + std::string(19 - lowDigits.size(), '0') + lowDigits;
}

}  // namespace quorvel::wide
