#pragma once
// The number rules of Quorvel, in one place: reading typed text (reading.cpp), the storage
// points (rounding.cpp) and the text forms (text_forms.cpp). The exact decimal arithmetic of the
// weights and the total is Decimal (decimal.h).
//
// Dimensions and stored results are single precision; formulas run in double precision in the
// order they are written. A value is rounded to single only where it is stored (a dimension, V,
// S, Mc, F, a number that goes into a size text): StoreSingle is that rounding point, and it
// fails (no value) when the double does not fit a single, so the caller keeps its old value.
// FloorTo cuts toward minus infinity, never rounds. The text forms round the *exact* binary
// value of the stored number to nearest with halves away from zero: a Mc stored from 0.38 holds
// 0.3799999952... and must show "0.38", which truncation would get wrong.
//
// Reading is independent of the process locale ("." is the only decimal separator) and takes the
// Japanese input habits: full-width digits, "．", "－", "＋", "Ｅ"/"ｅ" and the ideographic space
// read as their ASCII forms.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Full-width digits, "．", "－", "＋", "Ｅ", "ｅ" and U+3000 to ASCII; every other byte unchanged.
std::string NormalizeNumberText(std::string_view text);

// A whole text as a number: blanks (space, tab, ideographic space) around it allowed, an optional
// sign, digits with at most one decimal point, an optional exponent ("e"/"E", optional sign,
// digits). Fails on empty text, "abc", "1,000", "inf", "nan", hexadecimal and on a value beyond
// double range. A value below the smallest double reads as 0.
std::optional<double> ReadNumberStrict(std::string_view text);

// The longest number at the start of the text; blanks, tabs and line feeds anywhere are ignored;
// 0 when the text does not begin with a number. Never fails: a value beyond double range gives
// +-infinity, which no later single-precision store accepts.
double ReadNumberLenient(std::string_view text);

// The text ReadNumberLenient reads its number from: the Japanese forms mapped, blanks, tabs and
// line feeds removed, cut to the longest number at the start ("" when there is none). For a
// caller that needs the exact decimal digits rather than the nearest double.
std::string LeadingNumberText(std::string_view text);

// Rounds a double to single precision; no value when it is not finite or beyond single range.
std::optional<float> StoreSingle(double x);

// a / b, no value for a zero divisor (x/0 and 0/0 fail as steps).
std::optional<double> Divide(double a, double b);

// floor(x*k)/k in double precision; no value when x*k is not finite.
std::optional<double> FloorTo(double x, double k);

// ReadDimension(text, divisor): a typed millimetre value to single-precision centimetres.
// No value when the text does not convert or the quotient does not fit a single; the shape
// keeps the dimension at 0 then.
std::optional<float> ReadDimension(std::string_view text, double divisor);

// General text form of a single: 7 significant digits, fixed for decimal exponents -4..6,
// otherwise "1.08E+07" / "1E-05"; trailing zeros removed; "0" for zero (also negative zero).
std::string SingleToText(float x);

// The same at 15 significant digits for a double (fixed for decimal exponents -4..14).
std::string DoubleToText(double x);

// Fixed-point text with exactly n decimals ("0.0" for n = 1, "0.00" for n = 2), the exact value
// rounded to nearest, halves away from zero. A value that rounds to zero shows without a sign.
std::string FormatFixed(float x, int n);

// printf's "%.nf" of a double in the C locale, whatever the process locale: the exact value
// rounded to nearest with a tie to even, the sign kept ("-0.00"); "inf", "-inf", "nan" (or
// "-nan") as to_chars writes them.
std::string PrintfFixed(double x, int n);

// The general text at the value's own precision, with one leading blank when it is not negative:
// " 4.5", " 0", " 10", "-3".
std::string SignedNumberText(int value);  // a 16-bit integer, exactly
std::string SignedNumberText(float value);
std::string SignedNumberText(double value);

}  // namespace quorvel
