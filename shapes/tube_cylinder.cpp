// The tube or solid cylinder, whole or halved lengthwise through its axis.

#include <cmath>

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

namespace {

struct Tube {
    double ri = 0;  // inner radius
    double ro = 0;  // outer radius
    double h = 0;   // length along the axis
    double s = 0;   // wall thickness floored to whole millimetres (a stored single)
    double r = 1;   // 0.5 for a halved bar
};

// The shape factor from the first of four cases whose condition holds. The conditions compare
// ri*2 and ro*2*r as singles; when one of them does not fit a single the step fails.
Value ShapeFactor(const Tube& t) {
    const std::optional<float> innerDiameter = StoreSingle(t.ri * 2);
    const std::optional<float> outerSpan = StoreSingle(t.ro * 2 * t.r);
    if (!innerDiameter || !outerSpan) {
        return std::nullopt;
    }
    const double s = t.s;
    if (*innerDiameter < s) {
        if (*outerSpan >= t.h) {
            return FloorOf(Divide(t.ro * 2 + t.ro * 2 * t.r, t.h), 10);  // narrow hole, flat
        }
        return FloorOf(Divide(t.ro * 2 + t.h, t.ro * 2 * t.r), 10);  // narrow hole, long
    }
    if (t.h >= s) {
        return FloorOf(Divide((t.ro + t.ri) * kPi * t.r + t.h, s), 10);  // tube, long
    }
    return FloorOf(Divide((t.ro + t.ri) * kPi * t.r + s, t.h), 10);  // tube, flat ring
}

const char* TubeTypeName(bool half, bool solid) {
    if (half) {
        return solid ? "半円柱" : "半円筒";
    }
    return solid ? "円柱" : "円筒";
}

Value TubeVolume(const Tube& t) {
    const double tenths = (t.ro * t.ro - t.ri * t.ri) * kPi * t.h * 10 * t.r;
    if (!std::isfinite(tenths)) {
        return std::nullopt;
    }
    return std::floor(tenths) / 10;
}

}  // namespace

CalculateOutcome CalculateTubeCylinder(const ShapeInputs& inputs, ShapeResult& result,
                                       ResultPanel& panel) {
    BeginAction(result);
    Tube t;
    t.ri = ReadDim(inputs.Text[0], 20);
    t.ro = ReadDim(inputs.Text[1], 20);
    t.h = ReadDim(inputs.Text[2], 10);

    if (!IsNumeric(inputs.Text[0])) {
        return Reject(messages::kNotNumber);
    }
    if (t.ro == 0 || t.h == 0) {
        return Reject(messages::kNotNumberOrZero);
    }
    if (t.ro <= t.ri) {
        return Reject(messages::kHoleTooLarge);
    }

    float wall = 0;
    Store(wall, FloorTo(t.ro - t.ri, 10));
    t.s = wall;
    t.r = inputs.half ? 0.5 : 1.0;

    const double ro = t.ro, ri = t.ri, h = t.h, r = t.r;
    Store(result.V, TubeVolume(t));
    // One floor over the whole sum; the cut faces of a halved bar use ro - ri, not s.
    Store(result.S, FloorTo((ro + ri) * 2 * kPi * h * r + (ro * ro - ri * ri) * 2 * kPi * r +
                                h * 2 * (ro - ri) * (1 - r) * 2,
                            10));
    Store(result.Mc, FloorOf(Divide(result.V, result.S), 100));
    Store(result.F, ShapeFactor(t));

    result.TypeName = TubeTypeName(inputs.half, ri == 0);
    WriteSize(Join({"φ", MmText(ro, 20), ",h", MmText(h, 10)}), result, panel);
    if (ri > 0) {
        AppendHoleSuffix(ri, 20, result, panel);
    }
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
