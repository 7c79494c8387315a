// The cross rib: two plates of a common length crossing along it. Its modulus is the larger
// plate modulus times a junction factor that depends on the ratio of the two plate moduli.

#include "shapes/shape_steps.h"

namespace quorvel {

using namespace steps;

namespace {

// The plate values of one action; all start at 0, so a failing step leaves 0.
struct Plates {
    float V1 = 0, V2 = 0, Vx = 0;
    float S1 = 0, S2 = 0;
    float M1 = 0, M2 = 0;
    float k = 0, Mmax = 0, f = 0;
};

Plates ComputePlates(double a, double b, double c, double d, double l) {
    Plates p;
    Store(p.V1, FloorTo(a * b * l, 10));
    Store(p.V2, FloorTo(c * d * l, 10));
    Store(p.Vx, FloorTo(a * c * l, 10));
    Store(p.S1, FloorTo((b * l + l * a) * 2, 10));
    Store(p.S2, FloorTo((d * l + l * c) * 2, 10));
    Store(p.M1, FloorOf(Divide(p.V1, p.S1), 100));
    Store(p.M2, FloorOf(Divide(p.V2, p.S2), 100));
    if (p.M1 >= p.M2) {
        Store(p.k, Divide(p.M2, p.M1));
        p.Mmax = p.M1;
    }
    if (p.M2 > p.M1) {
        Store(p.k, Divide(p.M1, p.M2));
        p.Mmax = p.M2;
    }
    const double k = p.k;
    Store(p.f, -0.1875 * k * k + k * 0.7675 + 0.9215);
    return p;
}

}  // namespace

CalculateOutcome CalculateCrossRib(const ShapeInputs& inputs, ShapeResult& result,
                                   ResultPanel& panel) {
    BeginAction(result);
    const double a = ReadDim(inputs.Text[0], 10);
    const double b = ReadDim(inputs.Text[1], 10);
    const double c = ReadDim(inputs.Text[2], 10);
    const double d = ReadDim(inputs.Text[3], 10);
    const double l = ReadDim(inputs.Text[4], 10);

    if (a == 0 || b == 0 || c == 0 || d == 0) {
        return Reject(messages::kZero);
    }
    if (!IsNumeric(inputs.Text[4])) {
        return Reject(messages::kNotNumber);
    }
    if (l == 0) {
        return Reject(messages::kLengthAboveZero);
    }

    const Plates p = ComputePlates(a, b, c, d, l);
    Store(result.Mc, FloorTo(static_cast<double>(p.Mmax) * p.f, 100));
    result.F = 0;
    Store(result.V, static_cast<double>(p.V1) + p.V2 - p.Vx);
    result.S = 0;

    result.TypeName = "リブ";
    WriteSize(Join({"(", MmText(a, 10), "×", MmText(b, 10), ")×(", MmText(c, 10), "×",
                    MmText(d, 10), ")×", MmText(l, 10)}),
              result, panel);
    result.CountText = inputs.txtN;
    return {};
}

}  // namespace quorvel
