#pragma once
// The step helpers the six shapes share (private to shapes/).
//
// Every statement of a calculate action is a step that either stores its value or leaves its
// target alone: a value that is missing (a text that did not convert, a zero divisor, a product
// beyond double range) or that does not fit a single is simply not stored.

#include <optional>
#include <string>
#include <string_view>

#include "numbers/numbers.h"
#include "shapes/shape_result.h"

namespace quorvel::steps {

using Value = std::optional<double>;

// A dimension of the action: starts at 0, takes ReadDimension's single when it arrives, and is
// handed to the formulas as a double so that they run in double precision.
double ReadDim(std::string_view text, double divisor);

// The number conversion of ReadDimension succeeds on the text.
bool IsNumeric(std::string_view text);

// Stores `value` rounded to single into `target` when it arrived and fits.
void Store(float& target, const Value& value);

Value Plus(const Value& a, const Value& b);
Value Minus(const Value& a, const Value& b);
Value Quotient(const Value& a, const Value& b);
Value FloorOf(const Value& x, double k);

// A length or diameter in millimetres for a size text: SingleToText(single(value * factor)).
std::optional<std::string> MmText(double value, double factor);

// Joins the parts of a size text; no value when one of them is missing.
std::optional<std::string> Join(std::initializer_list<std::optional<std::string>> parts);

// The size step: Label5 takes the text when it arrived.
void WriteSize(const std::optional<std::string>& text, ShapeResult& result, ResultPanel& panel);

// The hole suffix step: appends "(φ" + diameter + "穴)" to whatever Label5 holds.
void AppendHoleSuffix(double value, double factor, ShapeResult& result, ResultPanel& panel);

// The texts of ShapeResult are created afresh by every action.
void BeginAction(ShapeResult& result);

CalculateOutcome Reject(const char* message);

}  // namespace quorvel::steps

namespace quorvel {

CalculateOutcome CalculateBox(const ShapeInputs& inputs, ShapeResult& result, ResultPanel& panel);
CalculateOutcome CalculateTubeCylinder(const ShapeInputs& inputs, ShapeResult& result,
                                       ResultPanel& panel);
CalculateOutcome CalculateCone(const ShapeInputs& inputs, ShapeResult& result, ResultPanel& panel);
CalculateOutcome CalculateSphere(const ShapeInputs& inputs, ShapeResult& result,
                                 ResultPanel& panel);
CalculateOutcome CalculateCrossRib(const ShapeInputs& inputs, ShapeResult& result,
                                   ResultPanel& panel);
CalculateOutcome CalculateTriangularPrism(const ShapeInputs& inputs, ShapeResult& result,
                                          ResultPanel& panel);

}  // namespace quorvel
