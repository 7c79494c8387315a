// The right-triangular prism: legs b and h, thickness t, optionally a round hole of diameter d
// through the thickness.

#include <cmath>

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

namespace {

// The prism's own volume term: the block b*h*t floored to tenths, then halved (a multiple of
// 0.05), not the half floored.
Value HalfBlockVolume(double b, double h, double t) {
    const double tenths = b * h * t * 10;
    if (!std::isfinite(tenths)) {
        return std::nullopt;
    }
    return std::floor(tenths) / 20;
}

}  // namespace

CalculateOutcome CalculateTriangularPrism(const ShapeInputs& inputs, ShapeResult& result,
                                          ResultPanel& panel) {
    BeginAction(result);
    const double b = ReadDim(inputs.Text[0], 10);
    const double h = ReadDim(inputs.Text[1], 10);
    const double t = ReadDim(inputs.Text[2], 10);
    const double d = ReadDim(inputs.Text[3], 10);

    if (b == 0 || h == 0 || t == 0) {
        return Reject(messages::kNotNumberOrZero);
    }

    Store(result.V, Minus(HalfBlockVolume(b, h, t), FloorTo(d * d * t * kPi / 4, 10)));
    const double hypotenuse = std::sqrt(b * b + h * h);
    Store(result.S, Plus(FloorTo(b * h + t * (b + h + hypotenuse), 10),
                         FloorTo(d * t * kPi - d * d * kPi / 2, 10)));
    Store(result.Mc, FloorOf(Divide(result.V, result.S), 100));
    Store(result.F, FloorOf(Divide(b + h, t), 10));

    WriteSize(Join({MmText(b, 10), "⊥", MmText(h, 10), "×ｔ", MmText(t, 10)}), result, panel);
    if (d > 0) {
        AppendHoleSuffix(d, 10, result, panel);
    }
    result.TypeName = "三角柱";
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
