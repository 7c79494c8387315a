/*
 * Carries a missing value through a formula and drops it only at the end. The arithmetic and text
 * helpers return nullopt as soon as one operand is missing, so a failed division or floor reaches
 * Store or WriteSize, which then leave their targets as they were. BeginAction clears the texts
 * but not V, S, Mc or F.
 */
#include "shapes/shape_steps.h"

namespace quorvel::steps {

double ReadDim(std::string_view text, double divisor) {
    const std::optional<float> value = ReadDimension(text, divisor);
    // A text that fails becomes 0, which callers cannot tell from a typed 0 without IsNumeric.
    return value ? *value : 0.0;
}

bool IsNumeric(std::string_view text) {
    return ReadNumberStrict(text).has_value();
}

void Store(float& target, const Value& value) {
    if (!value) {
        return;
    }
    // A value can still fail here: 1e39 is a valid double but beyond single range, so the target
    // keeps its old number.
    if (const std::optional<float> single = StoreSingle(*value)) {
        target = *single;
    }
}

Value Plus(const Value& a, const Value& b) {
    if (!a || !b) {
        return std::nullopt;
    }
    return *a + *b;
}

Value Minus(const Value& a, const Value& b) {
    if (!a || !b) {
        return std::nullopt;
    }
    return *a - *b;
}

Value Quotient(const Value& a, const Value& b) {
    if (!a || !b) {
        return std::nullopt;
    }
    return Divide(*a, *b);
}

Value FloorOf(const Value& x, double k) {
    if (!x) {
        return std::nullopt;
    }
    return FloorTo(*x, k);
}

std::optional<std::string> MmText(double value, double factor) {
    const std::optional<float> single = StoreSingle(value * factor);
    if (!single) {
        return std::nullopt;
    }
    return SingleToText(*single);
}

std::optional<std::string> Join(std::initializer_list<std::optional<std::string>> parts) {
    std::string text;
    for (const std::optional<std::string>& part : parts) {
        if (!part) {
            return std::nullopt;
        }
        text += *part;
    }
    return text;
}

void WriteSize(const std::optional<std::string>& text, ShapeResult& result, ResultPanel& panel) {
    if (!text) {
        return;
    }
    // Both copies change together or not at all.
    panel.Label5 = *text;
    result.SizeText = *text;
}

void AppendHoleSuffix(double value, double factor, ShapeResult& result, ResultPanel& panel) {
    WriteSize(Join({panel.Label5, "(φ", MmText(value, factor), "穴)"}), result, panel);
}

void BeginAction(ShapeResult& result) {
    result.TypeName.clear();
    result.SizeText.clear();
    result.CountText.clear();
}

CalculateOutcome Reject(const char* message) {
    return CalculateOutcome{CalculateOutcome::Kind::Message, message};
}

}  // namespace quorvel::steps
