// The sphere or hemisphere (its flat face is not counted in the surface).

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

CalculateOutcome CalculateSphere(const ShapeInputs& inputs, ShapeResult& result,
                                 ResultPanel& panel) {
    // A diameter that is not a positive number ends the action silently, before anything changes.
    const std::optional<double> diameter = ReadNumberStrict(inputs.Text[0]);
    if (!diameter || !(*diameter > 0)) {
        return CalculateOutcome{CalculateOutcome::Kind::SilentStop, {}};
    }
    BeginAction(result);
    const double r = inputs.half ? 0.5 : 1.0;
    const double R = ReadDim(inputs.Text[0], 20);

    Store(result.V, FloorTo(4.0 / 3 * R * R * R * kPi * r, 10));
    Store(result.S, FloorTo(4 * R * R * kPi * r, 10));
    Store(result.Mc, FloorOf(Divide(result.V, result.S), 10));  // tenths on this panel
    Store(result.F, FloorOf(Divide(R + R, R), 10));

    // Only a positive diameter too small or too large for a single radius gets here with R = 0;
    // V and S are already 0 then, Mc and F kept their values.
    if (R == 0) {
        return Reject(messages::kNotNumberOrZero);
    }

    result.TypeName = inputs.half ? "半球" : "球";
    WriteSize(Join({"φ", MmText(R, 20)}), result, panel);
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
