// SizeFeeder: the search for the first diameter that meets the modulus and the volume rule.

#include <cmath>
#include <numbers>

#include "feeder/feeder.h"

namespace quorvel::feeder {

namespace {

constexpr int kLargestDiameterMm = 3000;
constexpr double kPi = std::numbers::pi;

// The two rules at one diameter, as the search needs them.
class Rules {
  public:
    // m_k is the modulus of a cylinder of height HeightRatio · D, divided by D: its volume over
    // the side and one end for a top feeder, or both ends for a side feeder. At ratio 1 that is
    // 1/5 or 1/6.
    explicit Rules(const FeederValues& v)
        : m_v(v),
          m_k(v.Type == FeederType::Top ? v.HeightRatio / (4 * v.HeightRatio + 1)
                                        : v.HeightRatio / (4 * v.HeightRatio + 2)),
          m_deduct(v.Deduct && v.Type == FeederType::Top),
          m_surfacePerFeeder(v.Surface / v.Count) {}

    double EffectiveModulus(double d) const { return (m_v.Mef * m_k) * d; }

    // Mc'(D): with the deduction each feeder stands on its N-th of the section, whose cooling
    // surface loses the footprint. No value once the footprint covers that share.
    std::optional<double> CastingModulus(double d) const {
        if (!m_deduct) {
            return m_v.Mc;
        }
        const double contact = kPi * (d * d) / 4;
        // Equality counts as covered too, since the division below would then be by zero.
        if (contact >= m_surfacePerFeeder) {
            return std::nullopt;
        }
        return m_v.Mc * m_surfacePerFeeder / (m_surfacePerFeeder - contact);
    }

    double FeederVolume(double d) const { return kPi * m_v.HeightRatio * (d * d * d) / 4; }
    double FeedAvailable(double vf) const { return (m_v.Efficiency / 100) * vf; }
    double FeedNeeded(double vf) const {
        return (m_v.Shrinkage / 100) * (m_v.Volume / m_v.Count + vf);
    }

    bool ModulusHolds(double d) const {
        const std::optional<double> mc = CastingModulus(d);
        return mc && RuleHolds(EffectiveModulus(d), m_v.Ratio * *mc);
    }
    bool VolumeHolds(double d) const {
        const double vf = FeederVolume(d);
        return RuleHolds(FeedAvailable(vf), FeedNeeded(vf));
    }

  private:
    // Held by reference, so the FeederValues must outlive this object.
    const FeederValues& m_v;
    double m_k;
    bool m_deduct;
    double m_surfacePerFeeder;
};

}  // namespace

bool RuleHolds(double left, double right) {
    // The slack scales with the right side, so a rule met exactly on paper is not lost to binary
    // rounding.
    return left >= right - 1e-9 * std::fabs(right);
}

FeederSize SizeFeeder(const FeederValues& v) {
    FeederSize size;
    // Stands for the two outcomes without a feeder; a found one replaces it with the value from
    // the deducted modulus.
    size.requiredModulus = v.Ratio * v.Mc;
    // Each cm3 of feeder would then need at least as much feed as it gives, leaving nothing for
    // the casting at any size.
    if (v.Efficiency <= v.Shrinkage) {
        size.outcome = FeederSize::Outcome::NoFeed;
        return size;
    }
    const Rules rules(v);
    int modulusMm = 0;
    int volumeMm = 0;
    int foundMm = 0;
    // Step must be positive or the loop would not advance. Both rules are tested at each diameter,
    // because with the deduction the modulus rule can hold and then fail again as D grows.
    for (int dMm = v.Step; dMm <= kLargestDiameterMm; dMm += v.Step) {
        const double d = dMm / 10.0;
        const bool modulus = rules.ModulusHolds(d);
        const bool volume = rules.VolumeHolds(d);
        if (modulus && modulusMm == 0) {
            modulusMm = dMm;
        }
        if (volume && volumeMm == 0) {
            volumeMm = dMm;
        }
        if (modulus && volume) {
            foundMm = dMm;  // both first diameters are known by now
            break;
        }
    }
    if (foundMm == 0) {
        size.outcome = FeederSize::Outcome::NotFound;
        return size;
    }
    const double d = foundMm / 10.0;
    size.outcome = FeederSize::Outcome::Found;
    size.diameterMm = foundMm;
    // ModulusHolds was true at this diameter, so the optional has a value.
    size.castingModulus = *rules.CastingModulus(d);
    size.requiredModulus = v.Ratio * size.castingModulus;
    size.effectiveModulus = rules.EffectiveModulus(d);
    size.feederVolume = rules.FeederVolume(d);
    size.feederWeight = v.Density * size.feederVolume / 1000;
    size.feedAvailable = rules.FeedAvailable(size.feederVolume);
    size.feedNeeded = rules.FeedNeeded(size.feederVolume);
    // The rule first met at the larger diameter governs: 55 mm for the modulus and 90 mm for the
    // volume give Volume.
    size.governing = modulusMm > volumeMm   ? Governing::Modulus
                     : volumeMm > modulusMm ? Governing::Volume
                                            : Governing::Both;
    // A long square bar has the modulus side/4, hence the 4; the 10 turns cm into mm.
    size.neckSideMm = 4 * v.NeckRatio * v.Mc * 10;
    size.pouredWeight = (v.CastWeight + v.Count * size.feederWeight) + v.GatingWeight;
    return size;
}

}  // namespace quorvel::feeder
