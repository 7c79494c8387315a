// ReadFeederInputs: every input text checked in the dialog's order; the first invalid one names
// the status's caption.

#include <cmath>

#include "feeder/feeder.h"
#include "numbers/numbers.h"

namespace quorvel::feeder {

namespace {

// One range check: lower and upper bounds, each inclusive or not.
struct Range {
    double low;
    bool lowInclusive;
    double high;
    bool highInclusive;

    bool Contains(double x) const {
        const bool aboveLow = lowInclusive ? x >= low : x > low;
        const bool belowHigh = highInclusive ? x <= high : x < high;
        return aboveLow && belowHigh;
    }
};

constexpr Range Above(double low, double high) {
    return {low, false, high, true};  // low < x <= high
}
constexpr Range From(double low, double high) {
    return {low, true, high, true};  // low <= x <= high
}

// The reader keeps the first failure: later checks do nothing once a caption is set.
class Reader {
  public:
    bool Failed() const { return !m_caption.empty(); }
    std::string_view Caption() const { return m_caption; }

    double Number(std::string_view text, Range range, std::string_view caption) {
        if (Failed()) {
            return 0;
        }
        const std::optional<double> value = ReadNumberStrict(text);
        if (!value || !range.Contains(*value)) {
            m_caption = caption;
            return 0;
        }
        return *value;
    }

    // A whole number in low..high; "2", "2.0" and "２" all read as 2.
    int Whole(std::string_view text, int low, int high, std::string_view caption) {
        const double value = Number(text, From(low, high), caption);
        if (!Failed() && value != std::floor(value)) {
            m_caption = caption;
        }
        return Failed() ? 0 : static_cast<int>(value);
    }

    // Empty or only blanks: no value; otherwise a number in the range.
    std::optional<double> Optional(std::string_view text, Range range, std::string_view caption) {
        if (IsBlank(text)) {
            return std::nullopt;
        }
        const double value = Number(text, range, caption);
        return Failed() ? std::nullopt : std::optional<double>(value);
    }

  private:
    std::string_view m_caption;
};

}  // namespace

bool IsBlank(std::string_view text) {
    for (const char c : NormalizeNumberText(text)) {
        if (c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

ReadOutcome ReadFeederInputs(const FeederInputs& in) {
    Reader read;
    FeederValues v;
    v.Type = in.Type;
    v.Deduct = in.Deduct;
    v.Mc = read.Number(in.Mc, Above(0, 1000), "モジュラス");
    // The cooling surface matters only where the feeder's footprint is taken from it.
    if (in.Deduct && in.Type == FeederType::Top) {
        v.Surface = read.Number(in.Surface, Above(0, 1e9), "放熱面積");
    }
    v.Volume = read.Number(in.Volume, Above(0, 1e9), "補給する体積");
    v.CastWeight = read.Number(in.CastWeight, From(0, 1e6), "鋳物重量");
    v.Density = read.Number(in.Density, Above(0, 25), "密度");
    v.Ratio = read.Number(in.Ratio, Above(0, 10), "モジュラス比");
    v.NeckRatio = read.Number(in.NeckRatio, Above(0, 10), "ネック比");
    v.Shrinkage = read.Number(in.Shrinkage, {0, false, 100, false}, "体積収縮率");
    v.HeightRatio = read.Number(in.HeightRatio, Above(0, 10), "高さ/直径");
    v.Count = read.Whole(in.Count, 1, 99, "押湯の数");
    v.Mef = read.Number(in.Mef, From(1, 10), "MEF");
    v.Efficiency = read.Number(in.Efficiency, Above(0, 100), "押湯効率");
    v.Step = read.Whole(in.Step, 1, 100, "径の刻み");
    v.B = read.Optional(in.B, Above(0, 1000), "凝固定数B");
    v.GatingWeight = read.Number(in.GatingWeight, From(0, 1e6), "湯口系重量");
    ReadOutcome outcome;
    if (read.Failed()) {
        outcome.invalidCaption = read.Caption();
    } else {
        outcome.values = v;
    }
    return outcome;
}

}  // namespace quorvel::feeder
