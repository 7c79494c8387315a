// One calculate action of each shape panel, with inputs from the worked examples.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "shapes/shape_result.h"

namespace {

using quorvel::CalculateOutcome;
using quorvel::ShapeKind;

struct Case {
    ShapeKind kind;
    std::vector<std::string> texts;  // Text1.. of the panel
    bool half = false;
};

const Case kCases[] = {
    {ShapeKind::Box, {"100", "100", "20", "20", "20"}},
    {ShapeKind::TubeCylinder, {"40", "60", "100"}, true},
    {ShapeKind::Cone, {"40", "80", "50", "20"}},
    {ShapeKind::Sphere, {"33"}, true},
    {ShapeKind::CrossRib, {"20", "60", "10", "40", "100"}},
    {ShapeKind::TriangularPrism, {"100", "50", "10", "10"}},
};

void BM_CalculateShape(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    quorvel::ShapeInputs inputs;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        inputs.Text[i] = c.texts[i];
    }
    inputs.txtN = std::string(1, '2');  // not = "2": GCC 12 warns falsely (-Wrestrict)
    inputs.half = c.half;
    quorvel::ShapeResult result;
    quorvel::ResultPanel panel;
    if (CalculateShape(c.kind, inputs, result, panel).kind != CalculateOutcome::Kind::Shown) {
        state.SkipWithError("the inputs were rejected");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateShape(c.kind, inputs, result, panel));
        benchmark::DoNotOptimize(panel);
    }
    state.SetLabel(panel.Label4);
}

}  // namespace

BENCHMARK(BM_CalculateShape)->DenseRange(0, quorvel::kShapeCount - 1)->ArgName("kind");

namespace {

// The text forms, which a calculation calls about ten times.
void BM_SingleToText(benchmark::State& state) {
    float x = 0.38f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(quorvel::SingleToText(x));
    }
}
BENCHMARK(BM_SingleToText);

void BM_FormatFixed(benchmark::State& state) {
    float x = 193.8f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(quorvel::FormatFixed(x, 2));
    }
}
BENCHMARK(BM_FormatFixed);

void BM_ReadDimension(benchmark::State& state) {
    const std::string text = "１２．５";
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::ReadDimension(text, 10));
    }
}
BENCHMARK(BM_ReadDimension);

}  // namespace

namespace {

// Plain ASCII, as most typed dimensions are: no normalised copy is made.
void BM_ReadDimensionAscii(benchmark::State& state) {
    const std::string text = "12.5";
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::ReadDimension(text, 10));
    }
}
BENCHMARK(BM_ReadDimensionAscii);

// The 15-digit form of the report's totals.
void BM_DoubleToText(benchmark::State& state) {
    double x = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(quorvel::DoubleToText(x));
    }
}
BENCHMARK(BM_DoubleToText);

}  // namespace
