/*
 * Runs the calculator for the chosen shape and, only when it reports Shown, copies the result into
 * the panel's labels. The result and the panel are passed by reference through both steps, so a
 * calculator may already have changed them when it stops with another outcome. That outcome goes
 * back to the caller unchanged.
 */
#include "shapes/shape_result.h"

#include "numbers/numbers.h"
#include "shapes/shape_steps.h"

namespace quorvel {

CalculateOutcome CalculateShape(ShapeKind kind, const ShapeInputs& inputs, ShapeResult& result,
                                ResultPanel& panel) {
    // Stands when kind holds a value that matches no case: nothing is calculated or shown.
    CalculateOutcome outcome{CalculateOutcome::Kind::SilentStop, {}};
    switch (kind) {
        case ShapeKind::Box:
            outcome = CalculateBox(inputs, result, panel);
            break;
        case ShapeKind::TubeCylinder:
            outcome = CalculateTubeCylinder(inputs, result, panel);
            break;
        case ShapeKind::Cone:
            outcome = CalculateCone(inputs, result, panel);
            break;
        case ShapeKind::Sphere:
            outcome = CalculateSphere(inputs, result, panel);
            break;
        case ShapeKind::CrossRib:
            outcome = CalculateCrossRib(inputs, result, panel);
            break;
        case ShapeKind::TriangularPrism:
            outcome = CalculateTriangularPrism(inputs, result, panel);
            break;
    }
    if (outcome.kind == CalculateOutcome::Kind::Shown) {
        ShowShapeResult(result, panel);
    }
    return outcome;
}

void ShowShapeResult(const ShapeResult& result, ResultPanel& panel) {
    // F is 0 when the shape has none (or none was computed yet): "?" replaces the number.
    panel.Label0 = result.F == 0 ? std::string(1, '?') : FormatFixed(result.F, 1);
    panel.Label1 = SingleToText(result.V);
    panel.Label2 = SingleToText(result.S);
    panel.Label3 = FormatFixed(result.Mc, 2);
    panel.Label4 = result.TypeName;
    panel.lblN = result.CountText;
}

}  // namespace quorvel
