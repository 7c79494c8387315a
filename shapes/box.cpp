// The box: a block L x W x T, optionally with one round core hole of diameter d and length lh
// running along one of its edges.

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

CalculateOutcome CalculateBox(const ShapeInputs& inputs, ShapeResult& result, ResultPanel& panel) {
    BeginAction(result);
    const double L = ReadDim(inputs.Text[0], 10);
    const double W = ReadDim(inputs.Text[1], 10);
    const double T = ReadDim(inputs.Text[2], 10);
    const double d = ReadDim(inputs.Text[3], 10);  // a diameter: divided by 10, not 20
    const double lh = ReadDim(inputs.Text[4], 10);

    if (L == 0 || W == 0) {
        return Reject(messages::kNotNumberOrZero);
    }
    if (d > 0 && lh != L && lh != W && lh != T) {
        return Reject(messages::kCoreMustPierce);
    }
    if (L < T || W < T) {
        return Reject(messages::kThinnestIsT);
    }

    // Each term is floored by itself; only the combined value is rounded to single.
    Store(result.V, Minus(FloorTo(L * W * T, 10), FloorTo(d * d * lh * kPi / 4, 10)));
    Store(result.S, Plus(FloorTo((L * W + W * T + T * L) * 2, 10),
                         FloorTo(d * lh * kPi - d * d * kPi / 2, 10)));
    Store(result.Mc, FloorOf(Divide(result.V, result.S), 100));
    Store(result.F, FloorOf(Divide(L + W, T), 10));  // fails for T = 0: F keeps its value

    WriteSize(Join({MmText(L, 10), "×", MmText(W, 10), "×", MmText(T, 10)}), result, panel);
    if (d > 0) {
        AppendHoleSuffix(d, 10, result, panel);
    }
    result.TypeName = "直方体";
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
