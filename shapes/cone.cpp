// The cone, truncated cone or cylinder between two parallel circular faces, optionally with an
// axial hole through its whole height.

#include <cmath>

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

namespace {

// The naming rules, in order, a later one replacing what an earlier one set. A negative small
// radius that differs from the large one meets none of them: the type name stays empty and
// Label5 keeps its old text.
void NameCone(double r1, double r2, double h, ShapeResult& result, ResultPanel& panel) {
    const std::optional<std::string> D2 = MmText(r2, 20);
    const std::optional<std::string> H = MmText(h, 10);
    if (r1 == 0) {
        result.TypeName = "円錐";
        WriteSize(Join({"φ", D2, ",h", H}), result, panel);
    }
    if (r1 > 0) {
        result.TypeName = "円錐台";
        WriteSize(Join({"φ", MmText(r1, 20), "→", "φ", D2, ",h", H}), result, panel);
    }
    if (r1 == r2) {
        result.TypeName = "円柱";
        WriteSize(Join({"φ", D2, ",h", H}), result, panel);
    }
}

}  // namespace

CalculateOutcome CalculateCone(const ShapeInputs& inputs, ShapeResult& result, ResultPanel& panel) {
    BeginAction(result);
    const double r1 = ReadDim(inputs.Text[0], 20);
    const double r2 = ReadDim(inputs.Text[1], 20);
    const double h = ReadDim(inputs.Text[2], 10);
    const double rh = ReadDim(inputs.Text[3], 20);

    if (!IsNumeric(inputs.Text[0])) {
        return Reject(messages::kNotNumber);
    }
    if (r2 == 0 || h == 0) {
        return Reject(messages::kNotNumberOrZeroCone);
    }
    if (r1 < rh) {
        return Reject(messages::kCoreTooThick);
    }

    float slant = 0;
    Store(slant, std::pow((r2 - r1) * (r2 - r1) + h * h, 0.5));
    const double L = slant;

    Store(result.V, Minus(FloorTo(h * kPi * (r1 * r1 + r1 * r2 + r2 * r2) / 3, 10),
                          FloorTo(rh * rh * h * kPi, 10)));
    Store(result.S, Plus(FloorTo((r1 * r1 + r2 * r2 + (r1 + r2) * L) * kPi, 10),
                         FloorTo(2 * rh * h * kPi - rh * rh * kPi * 2, 10)));
    Store(result.Mc, FloorOf(Divide(result.V, result.S), 100));
    result.F = 0;

    NameCone(r1, r2, h, result, panel);
    if (rh > 0) {
        AppendHoleSuffix(rh, 20, result, panel);
    }
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
