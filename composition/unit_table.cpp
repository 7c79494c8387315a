// UpdateUnitTable: register a result into a unit row or re-total every row, then the totals and
// the report. Each step that fails leaves its target as it was and the run goes on.

#include <charconv>
#include <cmath>
#include <cstdint>

#include "composition/composition.h"
#include "numbers/decimal.h"
#include "numbers/numbers.h"

namespace quorvel {

namespace {

struct DensityInForce {
    std::optional<double> density;  // g/cm3; none: no weight text is rewritten
    std::string label;              // MaterialLabel
};

// The typed decimal floored to 0.01, so that 8.7 stays 8.7 (flooring its binary form, just
// below 8.7, would give 8.69).
std::optional<double> CustomDensity(const std::string& text) {
    if (const std::optional<std::string> floored = FlooredHundredthsSum({text})) {
        if (const std::optional<double> density = ReadNumberStrict(*floored)) {
            return density;
        }
    }
    return FloorTo(ReadNumberLenient(text), 100);
}

// Step 1. The custom density lives in its own slot, so the material at list position 9 keeps
// its own density after the custom one was used.
DensityInForce ChooseDensity(const DensityChoice& choice, MaterialTable& materials) {
    DensityInForce inForce;
    inForce.density = WeighingDensity(choice, materials);
    inForce.label = MaterialLabelOf(choice, materials);
    if (choice.chkDen) {
        materials.customDensity = inForce.density;
    }
    return inForce;
}

constexpr std::int64_t kExactHundredthsLimit = std::int64_t{1} << 53;

// floor(d × v / 10) in hundredths of a kilogram (g/cm3 × cm3 × 100 / 1000), exactly, from the
// decimals the designer sees of the density and of the stored volume; no value for a volume that
// is not finite or a weight beyond 2^53 hundredths.
std::optional<std::int64_t> ExactHundredths(double density, float volume) {
    const std::optional<Decimal> d = Decimal::Shortest(density);
    const std::optional<Decimal> v = Decimal::Shortest(volume);
    if (!d || !v) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> hundredths = (*d * *v).Shifted(-1).FloorSteps(0);
    if (!hundredths || *hundredths > kExactHundredthsLimit ||
        *hundredths < -kExactHundredthsLimit) {
        return std::nullopt;
    }
    return hundredths;
}

// Step 4: grams to kilograms, cut toward minus infinity to 0.01 kg. The product of the decimals
// is taken exactly, so 100 cm3 at 8.7 g/cm3 weighs 0.87 kg, not the 0.86 of binary arithmetic,
// and 57.6 cm3 at 6.25 g/cm3 weighs 0.36 kg, not 0.35; a weight beyond 2^53 hundredths, where
// a double has no hundredths left, is taken left to right in double.
std::optional<double> UnitWeightOf(const std::optional<double>& density, float volume) {
    if (!density) {
        return std::nullopt;
    }
    if (std::isfinite(*density)) {
        if (const std::optional<std::int64_t> exact = ExactHundredths(*density, volume)) {
            return static_cast<double>(*exact) / 100;
        }
    }
    const double weight = std::floor(*density * volume * 100 / 1000) / 100;
    if (!std::isfinite(weight)) {
        return std::nullopt;
    }
    return weight;
}

// Step 2: the result panel's texts into row r. A count or volume that is no number, or whose
// product does not fit a single, gives the row a volume of 0: a row's volume always belongs to
// its latest registration.
void Register(int r, const ResultPanel& panel, const std::optional<double>& density,
              UnitTable& table) {
    UnitRow& row = table.rows[static_cast<std::size_t>(r)];
    row.UnitSyurui = panel.Label4;
    row.UnitSunpo = panel.Label5 + " (" + panel.lblN + "ヶ) [F=" + panel.Label0 + "]";
    row.UnitMc = panel.Label3;
    row.RegisteredSurface = panel.Label2;
    float& volume = table.UnitVolume[static_cast<std::size_t>(r)];
    const std::optional<double> one = ReadNumberStrict(panel.Label1);
    const std::optional<double> count = ReadNumberStrict(panel.lblN);
    const std::optional<float> stored =
        one && count ? StoreSingle(*one * *count) : std::optional<float>();
    volume = stored.value_or(0.0f);
    if (const auto weight = UnitWeightOf(density, volume)) {
        row.UnitWeight = DoubleToText(*weight);
    }
}

// Step 3: every row from its stored volume, in the signed form (" 0.14"); typed weights go.
void ReTotal(const std::optional<double>& density, UnitTable& table) {
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (const auto weight = UnitWeightOf(density, table.UnitVolume[r])) {
            table.rows[r].UnitWeight = SignedNumberText(*weight);
        }
    }
}

std::optional<float> AsSingle(const std::optional<double>& value) {
    return value ? StoreSingle(*value) : std::nullopt;
}

// Step 5.1: the largest modulus; of equal moduli the later row wins, so a table without any
// modulus above 0 names unit 10.
void FindLargestModulus(const UnitTable& table, CompositionRun& run) {
    run.LargestModulusUnit = 1;
    run.LargestModulusValue = AsSingle(ReadNumberStrict(table.rows[0].UnitMc)).value_or(0.0f);
    for (int r = 0; r < kUnitRows; ++r) {
        const std::string& mc = table.rows[static_cast<std::size_t>(r)].UnitMc;
        const std::optional<float> lenient = StoreSingle(ReadNumberLenient(mc));
        if (lenient && *lenient >= run.LargestModulusValue) {
            run.LargestModulusUnit = r + 1;
            if (const auto strict = AsSingle(ReadNumberStrict(mc))) {
                run.LargestModulusValue = *strict;
            }
        }
    }
}

// Steps 5.2 and 6: the exact sum of the weight texts, floored to 0.01 kg. A total beyond single
// range shows at double precision; one beyond that leaves TotalWeight as it was.
void TotalWeights(UnitTable& table, CompositionRun& run) {
    std::vector<std::string_view> texts;
    for (const UnitRow& row : table.rows) {
        texts.push_back(row.UnitWeight);
    }
    const std::optional<std::string> total = FlooredHundredthsSum(texts);
    if (!total) {
        const bool negative = table.TotalWeight.starts_with('-');
        run.TotalWeightSigned = (negative ? "" : " ") + table.TotalWeight;
        return;
    }
    const char* first = total->data();
    const char* last = first + total->size();
    float single = 0;
    if (const auto parsed = std::from_chars(first, last, single); parsed.ec == std::errc()) {
        table.TotalWeight = SingleToText(single);
        run.TotalWeightSigned = SignedNumberText(single);
        return;
    }
    double wide = 0;
    std::from_chars(first, last, wide);
    table.TotalWeight = DoubleToText(wide);
    run.TotalWeightSigned = SignedNumberText(wide);
}

}  // namespace

std::string MaterialLabelOf(const DensityChoice& choice, const MaterialTable& materials) {
    if (choice.chkDen) {
        return "任意 : " + choice.txtUser;
    }
    const int index = choice.selected;
    if (index >= 0 && static_cast<std::size_t>(index) < materials.entries.size()) {
        return materials.entries[static_cast<std::size_t>(index)];
    }
    return {};
}

std::optional<double> WeighingDensity(const DensityChoice& choice, const MaterialTable& materials) {
    if (choice.chkDen) {
        // 7.256 weighs as 7.25; a text that is no number weighs as 0. A density beyond double
        // range weighs nothing, rather than with an older custom density.
        return CustomDensity(choice.txtUser);
    }
    const int index = choice.selected;
    if (index >= 0 && index < kDensitySlots) {
        const auto& text = materials.densityTable[static_cast<std::size_t>(index)];
        if (text) {
            return ReadNumberStrict(*text);
        }
    }
    return std::nullopt;
}

std::string UpdateUnitTable(int index, const ResultPanel& panel, const DensityChoice& choice,
                            MaterialTable& materials, UnitTable& table, const Date& today) {
    const DensityInForce inForce = ChooseDensity(choice, materials);
    if (index >= 0 && index < kUnitRows) {
        Register(index, panel, inForce.density, table);
    } else if (index == kReTotal) {
        ReTotal(inForce.density, table);
    }
    CompositionRun run;
    run.MaterialLabel = inForce.label;
    FindLargestModulus(table, run);
    table.LargestModulusUnit = run.LargestModulusUnit;
    TotalWeights(table, run);
    return CompositionReport(table, run, today);
}

}  // namespace quorvel
