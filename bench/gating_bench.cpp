// One recomputation of the gating window: reading and checking every box, the ten steps and
// the label texts, for the worked grey-iron example and a parting-line steel case.
#include <benchmark/benchmark.h>

#include "gating/gating.h"

namespace {

using namespace quorvel::gating;

GatingInputs Example(quorvel::feeder::Family family, Position position) {
    GatingInputs in = StartupInputs();
    ApplyFamily(family, "", in);
    in[Field::CastWeight] = "25";
    in[Field::FeederWeight] = "3";
    in[Field::GatingWeight] = "2";
    in.position = position;
    return in;
}

void Recompute(benchmark::State& state, const GatingInputs& in) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatOutputs(Compute(in)));
    }
}

void BM_GatingGreyIronTop(benchmark::State& state) {
    Recompute(state, Example(quorvel::feeder::Family::GreyIron, Position::Top));
}
void BM_GatingSteelParting(benchmark::State& state) {
    Recompute(state, Example(quorvel::feeder::Family::Steel, Position::Parting));
}

}  // namespace

BENCHMARK(BM_GatingGreyIronTop);
BENCHMARK(BM_GatingSteelParting);
