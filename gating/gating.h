#pragma once
// Gating system sizing (湯口方案): from the casting, feeder and gating weights to the pouring
// time, the choke area by Bernoulli, the sprue, runner and ingate sizes, their average
// velocities and the yield, in one chain.
//
// The window hands its box texts and combo positions over as GatingInputs. ReadInputs checks
// them in a fixed order (a box the chosen method or gate position does not use is not read) and
// names the first one that fails by its caption; Calculate runs the ten steps in double,
// evaluated as written; FormatOutputs turns the result into the label texts and the status line.
// ApplyFamily sets the boxes a material family starts with. Nothing here holds state, reads a
// global or depends on the process locale.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "feeder/feeder.h"

namespace quorvel::gating {

// The text boxes of the window, in the order they are checked.
// clang-format off
enum class Field {
    CastWeight, Count, FeederWeight, GatingWeight, Fluidity, Thickness, Coefficient, Time,
    Head, CastingHeight, UpperHeight, MeltDensity, Discharge, RatioSprue, RatioRunner,
    RatioIngate, Runners, Ingates, RunnerShape, IngateThickness, BasinDepth, VelocityLimit,
};
// clang-format on
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::VelocityLimit) + 1;

// The pouring-time formulas, in the positions of the method combo.
enum class Method { GreyIron = 0, Medium = 1, Steel = 2, SquareRoot = 3, CubeRoot = 4, Direct = 5 };
inline constexpr int kMethodCount = 6;
// Which weight W enters the pouring-time formula.
enum class TimeBasis { Poured = 0, Castings = 1 };
inline constexpr int kTimeBasisCount = 2;
// Where the ingates enter the casting: 上つぎ, 見切り, 下つぎ.
enum class Position { Top = 0, Parting = 1, Bottom = 2 };
inline constexpr int kPositionCount = 3;

// The combo item texts (positions 0..count-1).
std::string_view MethodText(Method method);
std::string_view TimeBasisText(TimeBasis basis);
std::string_view PositionText(Position position);

struct GatingInputs {
    std::array<std::string, kFieldCount> texts;
    Method method = Method::GreyIron;
    TimeBasis basis = TimeBasis::Poured;
    Position position = Position::Parting;

    std::string& operator[](Field f) { return texts[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Field f) const { return texts[static_cast<std::size_t>(f)]; }
    friend bool operator==(const GatingInputs&, const GatingInputs&) = default;
};

// The inputs with the window's start-up texts. The boxes a family sets are empty (and the method
// at position 0) until the first opening sets a family.
GatingInputs StartupInputs();

// True when the method and gate position use the box: Fluidity for method 0, Thickness for 0
// and 1, Coefficient for 3 and 4, Time for 5, CastingHeight for 見切り and 下つぎ, UpperHeight for
// 見切り; every other box always. An unused box is neither read nor checked, and the window
// disables it.
bool IsUsed(Field field, Method method, Position position);

// The caption the status names for an invalid box ("製品重量", "1枠の個数", ...).
std::string_view Caption(Field field);

// The checked numbers of every box (0 for a box that is not used).
struct GatingValues {
    std::array<double, kFieldCount> values{};
    Method method = Method::GreyIron;
    TimeBasis basis = TimeBasis::Poured;
    Position position = Position::Parting;

    double operator[](Field f) const { return values[static_cast<std::size_t>(f)]; }
    double& operator[](Field f) { return values[static_cast<std::size_t>(f)]; }
};

struct ReadResult {
    GatingValues values;
    bool valid = false;
    Field firstInvalid = Field::CastWeight;  // meaningful only when not valid
};

// Reads every used box with the strict number reading (full-width forms accepted, blanks around
// the number ignored) and checks its range, in Field order; stops at the first that fails.
ReadResult ReadInputs(const GatingInputs& inputs);

enum class Status {
    Ok,
    InvalidInput,     // "入力を確認してください：" + caption; no output
    NoPouringTime,    // t not finite or <= 0, or no normal rate W_p/t; step 1 shown
    NonPositiveHead,  // effective head <= 0; steps 1 to 3 shown
    GreyIronRange,    // method 0 with W >= 450 kg (a warning: all outputs shown)
    MediumRange,      // method 1 with W < 450 or W > 1000 kg
    SteelRange,       // method 2 with W > 100000 kg
};

enum class Choke { Sprue, Runner, Ingate };

// Every step's numbers in their working units: kg, s, kg/s, mm, mm², mm/s; velocities in m/s.
struct GatingResult {
    Status status = Status::InvalidInput;
    Field firstInvalid = Field::CastWeight;  // for InvalidInput
    // 1. weights
    double pouredWeight = 0, yield = 0;
    // 2, 3. basis weight, pouring time, pouring rate
    double basisWeight = 0, pouringTime = 0, pouringRate = 0;
    // 4, 5. effective head, choke velocity (mm/s), choke area
    double effectiveHead = 0, chokeVelocity = 0, chokeArea = 0;
    // 6. total areas
    Choke choke = Choke::Ingate;
    bool pressurised = false;
    double sprueArea = 0, runnerArea = 0, ingateArea = 0;
    // 7. sprue
    double sprueDiameter = 0, sprueTopArea = 0, sprueTopDiameter = 0;
    // 8. each runner: area, mean width, height, narrow and wide width
    double runnerEachArea = 0, runnerMeanWidth = 0, runnerHeight = 0, runnerNarrowWidth = 0,
           runnerWideWidth = 0;
    // 9. each ingate's area and width
    double ingateEachArea = 0, ingateWidth = 0;
    // 10. average velocities (m/s), the ingate ratio g/s at the limit, the limit check
    double sprueVelocity = 0, runnerVelocity = 0, ingateVelocity = 0, requiredIngateRatio = 0;
    bool velocityExceeded = false;

    // The steps whose numbers hold: 0 for an invalid input, 1 when the pouring time fails, 3
    // when the head fails, 10 otherwise.
    int StepsDone() const;
};

// Steps 1 to 10 on checked values (g = 9810 mm/s²).
GatingResult Calculate(const GatingValues& values);
// ReadInputs, then Calculate when every used box is valid.
GatingResult Compute(const GatingInputs& inputs);

// The output labels, in the window's order; Status last.
// clang-format off
enum class Output {
    PouredWeight, Yield, PouringTime, PouringRate, EffectiveHead, ChokeVelocity, ChokeArea,
    Choke, System, SprueArea, SprueDiameter, SprueTopDiameter, RunnerArea, RunnerHeight,
    RunnerNarrowWidth, RunnerWideWidth, IngateArea, IngateWidth, SprueVelocity, RunnerVelocity,
    IngateVelocity, RequiredIngateRatio, VelocityNote, Status,
};
// clang-format on
inline constexpr std::size_t kOutputCount = static_cast<std::size_t>(Output::Status) + 1;
using OutputTexts = std::array<std::string, kOutputCount>;

// The label texts: numbers as printf's "%.Nf" in the C locale gives them (PrintfFixed), whatever
// the process locale; "" for an output whose step did not run.
OutputTexts FormatOutputs(const GatingResult& result);
std::string StatusText(const GatingResult& result);

// Error (red), warning (dark orange) or none, for the status line's colour.
feeder::StatusKind KindOf(Status status);

// Sets MeltDensity, Discharge, Method, Coefficient and the three ratio boxes to the family's
// starting values (the families of the feeder window). その他 takes `otherDensity` as its melt
// density: the solid density text of the material in force.
void ApplyFamily(feeder::Family family, std::string_view otherDensity, GatingInputs& inputs);

}  // namespace quorvel::gating
