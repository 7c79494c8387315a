// The ten steps, in double, each evaluated left to right as the README writes it.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "gating/gating.h"

namespace quorvel::gating {
namespace {

constexpr double kGravity = 9810;  // mm/s²

// K4 of the 450–1000 kg formula, by the average wall thickness T (mm).
double MediumFactor(double thickness) {
    if (thickness <= 10) {
        return 1.00;
    }
    if (thickness <= 20) {
        return 1.35;
    }
    if (thickness <= 40) {
        return 1.50;
    }
    return 1.70;
}

double PouringTime(const GatingValues& v, double w) {
    switch (v.method) {
        case Method::GreyIron:
            return v[Field::Fluidity] / 40 * (1.41 + v[Field::Thickness] / 14.59) * std::sqrt(w);
        case Method::Medium:
            return MediumFactor(v[Field::Thickness]) * std::cbrt(w * v[Field::Thickness]);
        case Method::Steel:
            return (2.4335 - 0.3953 * std::log10(w)) * std::sqrt(w);
        case Method::SquareRoot:
            return v[Field::Coefficient] * std::sqrt(w);
        case Method::CubeRoot:
            return v[Field::Coefficient] * std::cbrt(w);
        case Method::Direct:
            return v[Field::Time];
    }
    return 0;
}

double EffectiveHead(const GatingValues& v) {
    const double h = v[Field::Head];
    switch (v.position) {
        case Position::Top:
            return h;
        case Position::Parting: {
            const double p = v[Field::UpperHeight];
            return h - p * p / (2 * v[Field::CastingHeight]);
        }
        case Position::Bottom:
            return h - v[Field::CastingHeight] / 2;
    }
    return 0;
}

// The warning for a basis weight outside the method's published range; Ok when inside.
Status RangeStatus(Method method, double w) {
    if (method == Method::GreyIron && w >= 450) {
        return Status::GreyIronRange;
    }
    if (method == Method::Medium && (w < 450 || w > 1000)) {
        return Status::MediumRange;
    }
    if (method == Method::Steel && w > 100000) {
        return Status::SteelRange;
    }
    return Status::Ok;
}

double CircleDiameter(double area) {
    return std::sqrt(4 * area / std::numbers::pi);
}

}  // namespace

int GatingResult::StepsDone() const {
    switch (status) {
        case Status::InvalidInput:
            return 0;
        case Status::NoPouringTime:
            return 1;
        case Status::NonPositiveHead:
            return 3;
        default:
            return 10;
    }
}

GatingResult Calculate(const GatingValues& v) {
    GatingResult r;
    // 1. Each casting carries its own feeders; the gating is poured once per mould.
    const double n = v[Field::Count];
    const double castWeight = v[Field::CastWeight];
    r.pouredWeight = n * (castWeight + v[Field::FeederWeight]) + v[Field::GatingWeight];
    r.yield = 100 * n * castWeight / r.pouredWeight;

    // 2, 3. The whole poured weight passes the choke during the pouring time.
    r.basisWeight = v.basis == TimeBasis::Poured ? r.pouredWeight : n * castWeight;
    r.pouringTime = PouringTime(v, r.basisWeight);
    if (!std::isfinite(r.pouringTime) || r.pouringTime <= 0) {
        r.pouringTime = 0;
        r.status = Status::NoPouringTime;
        return r;
    }
    r.pouringRate = r.pouredWeight / r.pouringTime;
    // A casting weight near the smallest double gives a rate that underflows to 0 or to a
    // subnormal, and every area and velocity after it to 0, infinity or NaN: no rate, no system.
    if (r.pouringRate < std::numeric_limits<double>::min()) {
        r.pouringTime = 0;
        r.pouringRate = 0;
        r.status = Status::NoPouringTime;
        return r;
    }

    // 4, 5. Bernoulli at the choke.
    r.effectiveHead = EffectiveHead(v);
    if (r.effectiveHead <= 0) {
        r.effectiveHead = 0;
        r.status = Status::NonPositiveHead;
        return r;
    }
    const double density = v[Field::MeltDensity] * 1e-6;  // kg/mm³
    r.chokeVelocity = v[Field::Discharge] * std::sqrt(2 * kGravity * r.effectiveHead);
    r.chokeArea = r.pouringRate / (density * r.chokeVelocity);

    // 6. The smallest ratio term is the choke; the others scale from it.
    const double s = v[Field::RatioSprue];
    const double rr = v[Field::RatioRunner];
    const double g = v[Field::RatioIngate];
    const double m = std::min({s, rr, g});
    r.sprueArea = r.chokeArea * s / m;
    r.runnerArea = r.chokeArea * rr / m;
    r.ingateArea = r.chokeArea * g / m;
    r.choke = g == m ? Choke::Ingate : rr == m ? Choke::Runner : Choke::Sprue;
    r.pressurised = g <= s;

    // 7. The stream falling from the basin needs Ac·√(H/basin depth) at the top; a sprue that is
    // not the choke stays at least as wide as its base.
    r.sprueDiameter = CircleDiameter(r.sprueArea);
    r.sprueTopArea =
        std::max(r.sprueArea, r.chokeArea * std::sqrt(v[Field::Head] / v[Field::BasinDepth]));
    r.sprueTopDiameter = CircleDiameter(r.sprueTopArea);

    // 8. Trapezoidal runners: narrow 0.65·b and wide 1.35·b keep the mean width b.
    const double shape = v[Field::RunnerShape];
    r.runnerEachArea = r.runnerArea / v[Field::Runners];
    r.runnerMeanWidth = std::sqrt(r.runnerEachArea / shape);
    r.runnerHeight = shape * r.runnerMeanWidth;
    r.runnerNarrowWidth = 0.65 * r.runnerMeanWidth;
    r.runnerWideWidth = 1.35 * r.runnerMeanWidth;

    // 9. Rectangular ingates of the given thickness.
    r.ingateEachArea = r.ingateArea / v[Field::Ingates];
    r.ingateWidth = r.ingateEachArea / v[Field::IngateThickness];

    // 10. Average velocities over full sections; with the sprue as the choke the ingates run at
    // v_c·s/g, so g/s = v_c/limit brings them to the limit.
    r.sprueVelocity = r.pouringRate / (density * r.sprueArea) / 1000;
    r.runnerVelocity = r.pouringRate / (density * r.runnerArea) / 1000;
    r.ingateVelocity = r.pouringRate / (density * r.ingateArea) / 1000;
    r.requiredIngateRatio = r.chokeVelocity / 1000 / v[Field::VelocityLimit];
    r.velocityExceeded = r.ingateVelocity > v[Field::VelocityLimit];

    r.status = RangeStatus(v.method, r.basisWeight);
    return r;
}

GatingResult Compute(const GatingInputs& inputs) {
    const ReadResult read = ReadInputs(inputs);
    if (!read.valid) {
        GatingResult r;
        r.status = Status::InvalidInput;
        r.firstInvalid = read.firstInvalid;
        return r;
    }
    return Calculate(read.values);
}

}  // namespace quorvel::gating
