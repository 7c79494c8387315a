#pragma once
// The feeder check (押湯計算): the smallest cylindrical feeder that freezes after the casting's
// largest-modulus section and holds enough liquid to feed the casting's volumetric shrinkage.
//
// Two rules decide the diameter. The modulus rule: the feeder's effective modulus
// M_F = MEF·k·D (k = h/(4h+1) for a top feeder whose contact face does not cool, h/(4h+2) for a
// side feeder) must reach Ratio times the casting modulus. The volume rule: the fraction ε of the
// feeder that can flow (Efficiency) must cover the shrinkage β of the fed volume and of the
// feeder itself. SizeFeeder steps D through the multiples of the rounding step up to 3000 mm and
// takes the first that meets both; the deduction option makes the casting modulus grow with D
// (each feeder's footprint no longer cools), so the rule is not monotone and no closed form is
// used.
//
// The pieces: ReadFeederInputs checks the dialog's texts in a fixed order and names the first
// invalid one; SizeFeeder is the search on numbers; CheckFeeder gives the output texts. The
// family list, the material -> family rule and the density text are shared with the gating
// window, which shows the same families.
//
// Output texts use the fixed-point form of printf ("%.2f" rounds the exact binary value to
// nearest) through PrintfFixed, so the process locale never turns the point into a comma.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::feeder {

// ---- Alloy families ----------------------------------------------------------------------

// The positions of the family list.
enum class Family {
    Steel = 0,
    DuctileIron = 1,
    GreyIron = 2,
    Aluminium = 3,
    Copper = 4,
    Other = 5
};
inline constexpr int kFamilyCount = 6;

// "鋳鋼", "ダクタイル鋳鉄", "ねずみ鋳鉄", "アルミニウム合金", "銅合金", "その他", by position.
const std::array<std::string_view, kFamilyCount>& FamilyTexts();
std::string_view FamilyText(Family family);
// The position as a family; Other for a position outside the list.
Family FamilyAt(int position);

// The family of a material list entry: its whole text with only a-z upper-cased, beginning with
// "FCD" -> ductile iron, "FC" -> grey iron, "SC" -> steel, "ADC"/"AC"/"AD" -> aluminium,
// "CAC"/"BC"/"YBSC" -> copper, anything else -> Other.
Family FamilyOfEntry(std::string_view entry);

// The material the family rule looks at: the selected list entry while the custom density is
// off, the custom density as the weights use it while it is on. Two openings compare these.
struct MaterialInForce {
    bool custom = false;
    int position = -1;                    // the selected list position; -1 for none
    std::string entry;                    // that entry's text
    std::optional<double> customDensity;  // while custom
    friend bool operator==(const MaterialInForce&, const MaterialInForce&) = default;
};

// FamilyOfEntry of the entry; Other for the custom density or no selection.
Family FamilyOf(const MaterialInForce& material);

// The starting texts a family sets: modulus ratio feeder : casting, neck : casting, and the
// volumetric shrinkage in %.
struct FamilyDefaults {
    std::string_view ratio;
    std::string_view neckRatio;
    std::string_view shrinkage;
};
FamilyDefaults DefaultsOf(Family family);

// The density text of the windows: the shortest decimal that reads back to the same double,
// without a trailing ".0" ("7.3", "7.25", "7"); "" without a density.
std::string DensityText(std::optional<double> density);

// ---- Feeder type and sleeves -------------------------------------------------------------

enum class FeederType { Top = 0, Side = 1 };
inline constexpr int kFeederTypeCount = 2;
// "上置き押湯", "横押湯"
const std::array<std::string_view, kFeederTypeCount>& FeederTypeTexts();

enum class Sleeve { None = 0, Insulating = 1, Exothermic = 2, Custom = 3 };
inline constexpr int kSleeveCount = 4;
// "なし", "保温スリーブ", "発熱スリーブ", "任意"
const std::array<std::string_view, kSleeveCount>& SleeveTexts();

// The modulus extension factor and the feeder efficiency (%) a sleeve sets; none for Custom,
// which keeps the boxes.
struct SleeveDefaults {
    std::string_view mef;
    std::string_view efficiency;
};
std::optional<SleeveDefaults> DefaultsOf(Sleeve sleeve);

// ---- The check ---------------------------------------------------------------------------

// The dialog's input texts (the combos as values), with their start-up texts.
struct FeederInputs {
    std::string Mc;
    std::string Surface;
    std::string Volume;
    std::string CastWeight;
    std::string Density;
    std::string Ratio;
    std::string NeckRatio;
    std::string Shrinkage;
    FeederType Type = FeederType::Top;
    std::string HeightRatio = "1.5";
    std::string Count = "1";
    std::string Mef = "1";
    std::string Efficiency = "14";
    std::string Step = "5";
    bool Deduct = false;
    std::string B;
    std::string GatingWeight = "0";
    friend bool operator==(const FeederInputs&, const FeederInputs&) = default;
};

// The inputs as numbers, every one inside its range.
struct FeederValues {
    double Mc = 0;       // cm
    double Surface = 0;  // cm2, read only with Deduct on a top feeder
    double Volume = 0;   // cm3
    double CastWeight = 0;
    double Density = 0;  // g/cm3
    double Ratio = 0;
    double NeckRatio = 0;
    double Shrinkage = 0;  // %
    FeederType Type = FeederType::Top;
    double HeightRatio = 0;
    int Count = 1;
    double Mef = 1;
    double Efficiency = 0;  // %
    int Step = 1;           // mm
    bool Deduct = false;
    std::optional<double> B;  // min/cm2
    double GatingWeight = 0;
};

// The numbers, or the caption of the first invalid input ("モジュラス", "放熱面積", ...).
struct ReadOutcome {
    std::optional<FeederValues> values;
    std::string_view invalidCaption;
};
ReadOutcome ReadFeederInputs(const FeederInputs& inputs);

enum class Governing { Modulus, Volume, Both };

// The sized feeder.
struct FeederSize {
    enum class Outcome {
        Found,
        NoFeed,    // Efficiency <= Shrinkage: no feeder can feed
        NotFound,  // no diameter up to 3000 mm meets both rules
    };
    Outcome outcome = Outcome::NotFound;
    double requiredModulus = 0;  // Ratio·Mc'(D); Ratio·Mc when not found
    // The rest only when found.
    int diameterMm = 0;
    double castingModulus = 0;  // Mc'(D)
    double effectiveModulus = 0;
    double feederVolume = 0;
    double feederWeight = 0;
    double feedAvailable = 0;
    double feedNeeded = 0;
    Governing governing = Governing::Both;
    double neckSideMm = 0;  // side feeders
    double pouredWeight = 0;
};

FeederSize SizeFeeder(const FeederValues& values);

// Whether a rule left ≥ right holds as the search decides it: within a relative 1e-9 of its
// right side, so that a diameter meeting it exactly is not lost to binary rounding.
bool RuleHolds(double left, double right);

enum class StatusKind { None, Error, Warning };

// The output texts ("" where not computed).
struct FeederOutputs {
    std::string RequiredModulus;
    std::string Diameter;
    std::string Height;
    std::string EffectiveModulus;
    std::string ModulusRatio;
    std::string FeederVolume;
    std::string FeederWeight;
    std::string TotalFeederWeight;
    std::string FeedAvailable;
    std::string FeedNeeded;
    std::string Governing;
    std::string NeckModulus;
    std::string NeckSide;
    std::string TimeRatio;
    std::string CastingTime;
    std::string FeederTime;
    std::string PouredWeight;
    std::string Yield;
    std::string Status;
    StatusKind statusKind = StatusKind::None;
    friend bool operator==(const FeederOutputs&, const FeederOutputs&) = default;
};

// What a drawing of the chosen feeder needs; only when a diameter was found.
struct FeederShape {
    FeederType type = FeederType::Top;
    int count = 1;
    double diameterMm = 0;
    double heightMm = 0;
    double neckSideMm = 0;  // side feeders
    friend bool operator==(const FeederShape&, const FeederShape&) = default;
};

struct FeederCheck {
    FeederOutputs texts;
    std::optional<FeederShape> shape;
};

// Reads, sizes and writes the texts: the whole recomputation of the dialog.
FeederCheck CheckFeeder(const FeederInputs& inputs);

// Empty or only blanks (space, tab, ideographic space): a box left empty.
bool IsBlank(std::string_view text);

}  // namespace quorvel::feeder
