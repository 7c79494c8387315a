// The window's boxes: which ones a method and gate position use, their captions and ranges, and
// the strict reading that checks them in order.

#include <cmath>
#include <optional>

#include "gating/gating.h"
#include "numbers/numbers.h"

namespace quorvel::gating {
namespace {

// A closed range unless said otherwise; `whole` asks for an integer ("2", "2.0" and "２" are 2).
struct Rule {
    std::string_view caption;
    // Both limits are compile-time constants. A row whose upper limit depends on another box holds
    // 0 in `high`, and ReadInputs supplies the real limit on each read.
    double low;
    double high;
    // Set for the casting weight: refusing 0 keeps the poured weight, which Calculate divides by,
    // above zero.
    bool lowOpen = false;   // low < x instead of low <= x
    bool highOpen = false;  // x < high instead of x <= high
    bool whole = false;
};

// clang-format off
constexpr std::array<Rule, kFieldCount> kRules{{
    {"製品重量", 0, 1e6, true},
    {"1枠の個数", 1, 99, false, false, true},
    {"押湯重量", 0, 1e6},
    {"湯口系重量", 0, 1e6},
    {"流動性F", 1, 200},
    {"平均肉厚T", 0.1, 1000},
    {"係数K", 0.01, 100},
    {"注湯時間", 0.1, 3600},
    {"鋳込み高さH", 1, 10000},
    {"製品高さC", 1, 10000},
    {"上型側高さP", 0, 0},          // high: the casting height
    {"溶湯密度", 0.5, 25},
    {"流量係数", 0.05, 1},
    {"湯口比（湯口）", 0.01, 100},
    {"湯口比（湯道）", 0.01, 100},
    {"湯口比（堰）", 0.01, 100},
    {"湯道本数", 1, 20, false, false, true},
    {"堰数", 1, 50, false, false, true},
    {"湯道断面比", 0.1, 10},
    {"堰厚さ", 0.1, 500},
    {"受口湯面高さ", 0.1, 0, false, true},  // high: the head
    {"限界流速", 0.01, 100},
}};
// clang-format on

const Rule& RuleOf(Field field) {
    // Rows are found by position, so kRules must follow the order of Field. A row left out at the
    // end would still compile, with an empty caption and a range that admits only 0.
    return kRules[static_cast<std::size_t>(field)];
}

// `high` is passed separately because rule.high is only a placeholder in two rows. With a head of
// 200, a basin depth of 199.9 passes and 200 fails, since that row's upper end is open. A count of
// 2.5 fails because its floor is 2.
bool Within(double x, const Rule& rule, double high) {
    const bool lowOk = rule.lowOpen ? rule.low < x : rule.low <= x;
    const bool highOk = rule.highOpen ? x < high : x <= high;
    return lowOk && highOk && (!rule.whole || x == std::floor(x));
}

}  // namespace

std::string_view MethodText(Method method) {
    switch (method) {
        case Method::GreyIron:
            return "ねずみ鋳鉄 450kg未満：t=(F/40)(1.41+T/14.59)√W";
        case Method::Medium:
            return "450〜1000kg：t=K4∛(W·T)";
        case Method::Steel:
            return "鋳鋼：t=(2.4335-0.3953·logW)√W";
        case Method::SquareRoot:
            return "t=K√W";
        case Method::CubeRoot:
            return "t=K∛W";
        case Method::Direct:
            return "時間を直接入力";
    }
    // Reached only by a value outside the enumerators, which a cast from an integer can produce.
    return "";
}

std::string_view TimeBasisText(TimeBasis basis) {
    return basis == TimeBasis::Poured ? "注湯重量" : "製品重量";
}

std::string_view PositionText(Position position) {
    switch (position) {
        case Position::Top:
            return "上つぎ";
        case Position::Parting:
            return "見切り";
        case Position::Bottom:
            return "下つぎ";
    }
    return "";
}

// Besides the boxes ApplyFamily fills, the casting and feeder weights are left empty for the user.
GatingInputs StartupInputs() {
    GatingInputs in;
    in[Field::Count] = "1";
    in[Field::GatingWeight] = "0";
    in[Field::Fluidity] = "32";
    in[Field::Thickness] = "10";
    in[Field::Time] = "10";
    in[Field::Head] = "200";
    in[Field::CastingHeight] = "100";
    // Within the casting height of 100; at the parting position the effective head becomes 200 -
    // 50²/(2·100) = 187.5 mm.
    in[Field::UpperHeight] = "50";
    in[Field::Runners] = "1";
    in[Field::Ingates] = "2";
    in[Field::RunnerShape] = "2";
    in[Field::IngateThickness] = "6";
    in[Field::BasinDepth] = "50";
    in[Field::VelocityLimit] = "0.5";
    in.method = Method::GreyIron;
    in.basis = TimeBasis::Poured;
    in.position = Position::Parting;
    return in;
}

// Must agree with the boxes PouringTime and EffectiveHead read in each case: a box reported unused
// reaches them as 0. A new Field counts as used until it gets a case here.
bool IsUsed(Field field, Method method, Position position) {
    switch (field) {
        case Field::Fluidity:
            return method == Method::GreyIron;
        case Field::Thickness:
            return method == Method::GreyIron || method == Method::Medium;
        case Field::Coefficient:
            return method == Method::SquareRoot || method == Method::CubeRoot;
        case Field::Time:
            return method == Method::Direct;
        case Field::CastingHeight:
            return position != Position::Top;
        case Field::UpperHeight:
            return position == Position::Parting;
        default:
            return true;
    }
}

std::string_view Caption(Field field) {
    return RuleOf(field).caption;
}

ReadResult ReadInputs(const GatingInputs& inputs) {
    ReadResult result;
    GatingValues& v = result.values;
    v.method = inputs.method;
    v.basis = inputs.basis;
    v.position = inputs.position;
    // Field order matters beyond the choice of the first error: CastingHeight precedes UpperHeight
    // and Head precedes BasinDepth, so each limit taken from another box is already read and
    // checked.
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<Field>(i);
        if (!IsUsed(field, inputs.method, inputs.position)) {
            continue;
        }
        const Rule& rule = RuleOf(field);
        double high = rule.high;
        if (field == Field::UpperHeight) {
            // UpperHeight is used only at the parting position, where CastingHeight is used too,
            // so this limit is never the 0 of a skipped box.
            high = v[Field::CastingHeight];
        } else if (field == Field::BasinDepth) {
            high = v[Field::Head];
        }
        const std::optional<double> x = ReadNumberStrict(inputs[field]);
        // The test for a missing number must come first, as it guards the dereference.
        if (!x || !Within(*x, rule, high)) {
            result.firstInvalid = field;
            // `valid` is still false here; boxes before this one keep their numbers, while this
            // one and those after it stay 0.
            return result;
        }
        v[field] = *x;
    }
    result.valid = true;
    return result;
}

}  // namespace quorvel::gating
