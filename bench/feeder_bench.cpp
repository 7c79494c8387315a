// The feeder check's worst case: a 1 mm step through every diameter up to 3000 mm without a
// feeder that passes, with the deduction (a division per diameter), from texts to texts.
#include <benchmark/benchmark.h>

#include "feeder/feeder.h"

namespace {

using namespace quorvel::feeder;

FeederInputs WorstCase() {
    FeederInputs in;
    in.Mc = "2.30";
    in.Surface = "1300";
    in.Volume = "1e9";  // no diameter up to 3000 mm holds enough
    in.CastWeight = "23.4";
    in.Density = "7.8";
    in.Ratio = "1.2";
    in.NeckRatio = "1.1";
    in.Shrinkage = "5";
    in.Step = "1";
    in.Deduct = true;
    return in;
}

void BM_CheckFeederEveryMillimetre(benchmark::State& state) {
    const FeederInputs in = WorstCase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckFeeder(in));
    }
}
BENCHMARK(BM_CheckFeederEveryMillimetre);

// The search alone on numbers, as the dialog repeats it on every keystroke.
void BM_SizeFeederEveryMillimetre(benchmark::State& state) {
    const FeederValues values = *ReadFeederInputs(WorstCase()).values;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SizeFeeder(values));
    }
}
BENCHMARK(BM_SizeFeederEveryMillimetre);

// The worked check at the start-up step of 5 mm: the common case.
void BM_CheckFeederWorkedCheck(benchmark::State& state) {
    FeederInputs in = WorstCase();
    in.Volume = "3000";
    in.Step = "5";
    in.Deduct = false;
    in.HeightRatio = "1";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckFeeder(in));
    }
}
BENCHMARK(BM_CheckFeederWorkedCheck);

}  // namespace
