// Hostile texts in every input box of the window, through the window model: texts of 100,000
// characters, control characters, NUL and invalid UTF-8.
//
// Each hostile text must act exactly as a short text that reads the same way: a long number
// with trailing zeros as the short number, a text that is no number as "a", an endless run of
// digits as a value beyond range ("1e999"). The model keeps what was typed, whole.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/hostile/hostile_support.h"

namespace quorvel::hostile {
namespace {

using model::Control;
using model::ControlId;
using model::ControlType;

constexpr std::size_t kLong = 100'000;

// Inputs a panel accepts, so that only the box under test can make the action differ.
const std::vector<std::vector<std::string>> kPanelInputs = {
    {"100", "50", "10", "0", "0"},    // box
    {"40", "60", "100"},              // tube / cylinder
    {"40", "80", "50", "20"},         // cone
    {"100"},                          // sphere
    {"10", "50", "10", "40", "100"},  // cross rib
    {"100", "50", "10", "0"},         // triangular prism
};

bool ReadsLeniently(ControlId box) {
    return box.control == Control::UnitWeight || box.control == Control::txtUser;
}

ControlId TextBox(Control c, int index) {
    return {c, index};
}

void FillPanel(model::MainModel& m, int panel) {
    const std::vector<std::string>& texts = kPanelInputs[static_cast<std::size_t>(panel)];
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m.EditText(TextBox(static_cast<Control>(static_cast<int>(Control::Text1) + i), panel),
                   texts[i]);
    }
    m.EditText({Control::txtN, panel}, "3");
}

// What the designer sees after the text went in: the message, the results, the weights.
struct Seen {
    std::string message;
    std::vector<std::string> texts;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os) {
    *os << "message \"" << seen.message << "\", texts";
    for (const std::string& text : seen.texts) {
        *os << " \"" << text << "\"";
    }
}

// The texts of every result except the box under test, which holds what was typed.
Seen Observe(const model::MainModel& m, ControlId box, const std::string& message) {
    Seen seen{message, {}};
    for (const char* name : {"Label0", "Label1", "Label2", "Label3", "TotalWeight"}) {
        seen.texts.push_back(TextOf(m, name));
    }
    for (int r = 0; r < kUnitRows; ++r) {
        if (box != ControlId{Control::UnitWeight, r}) {
            seen.texts.push_back(TextOf(m, "UnitWeight(" + std::to_string(r) + ")"));
        }
        seen.texts.push_back(TextOf(m, "UnitMc(" + std::to_string(r) + ")"));
    }
    return seen;
}

// Types `text` into `box` and runs the actions that read it.
Seen Drive(ControlId box, const std::string& text) {
    model::MainModel m = StartedModel(kTwoMaterials);
    std::string message;
    switch (box.control) {
        case Control::UnitWeight: {
            FillPanel(m, 0);
            m.Click({Control::enter, 0});
            m.Click({Control::Unit, box.index});
            m.EditText(box, text);
            m.Click({Control::Unit, (box.index + 1) % kUnitRows});  // the next run counts it
            break;
        }
        case Control::txtUser: {
            FillPanel(m, 0);
            m.Click({Control::enter, 0});
            m.Click({Control::Unit, 0});
            m.SetChecked({Control::chkDen, -1}, true);
            m.EditText(box, text);
            break;
        }
        default: {
            FillPanel(m, box.index);
            m.EditText(box, text);
            message = m.Click({Control::enter, box.index}).message.value_or("");
            m.Click({Control::Unit, 0});
            break;
        }
    }
    EXPECT_EQ(m.Text(box), text) << "the box must hold what was typed, whole";
    const std::string& report = m.ReportText();
    EXPECT_TRUE(report.ends_with("\r\n"));
    return Observe(m, box, message);
}

struct HostileText {
    const char* name;
    std::string text;
    std::string strictAlike;   // acts as this in a box read as a whole number
    std::string lenientAlike;  // acts as this in a weight or density box (leading number)
};

std::string Repeat(std::string_view unit, std::size_t bytes) {
    std::string out;
    while (out.size() < bytes) {
        out += unit;
    }
    return out;
}

std::string LongNumber() {  // "100.000…0", 100,000 characters
    std::string text = "100.";
    text.append(kLong - text.size(), '0');
    return text;
}

const std::vector<HostileText>& HostileTexts() {
    static const std::vector<HostileText> texts = {
        {"long_number", LongNumber(), "100", "100"},
        {"long_digits", std::string(kLong, '9'), "1e999", "1e999"},
        {"long_letters", std::string(kLong, 'a'), "a", "a"},
        {"long_japanese", Repeat("鋳", kLong), "a", "a"},
        {"long_fullwidth_number", "１" + Repeat("０", kLong - 3), "a", "1e99999"},
        {"long_blanks_around", std::string(kLong / 2, ' ') + "12" + std::string(kLong / 2, ' '),
         "12", "12"},
        {"nul_inside",
         std::string("12\0"
                     "5",
                     4),
         "a", "12"},
        {"nul_only", std::string(1, '\0'), "a", "a"},
        {"control_characters", "\x01\x02\x1b[31m12", "a", "a"},
        {"delete_after", "12\x7f", "a", "12"},
        {"cr_lf_inside", "1\r\n2", "a", "1"},
        {"lf_inside", "1\n2", "a", "12"},
        {"invalid_utf8", "\xff\xfe\xfd", "a", "a"},
        {"cut_fullwidth_digit", "12\xef\xbc", "a", "12"},
        {"overlong_digit", "\xc0\xb1", "a", "a"},
        {"lone_surrogate", "\xed\xa0\x80", "a", "a"},
    };
    return texts;
}

std::vector<ControlId> InputBoxes() {
    std::vector<ControlId> boxes;
    for (const ControlId& id : model::AllControls()) {
        if (model::TypeOf(id) == ControlType::TextBox) {
            boxes.push_back(id);
        }
    }
    return boxes;
}

class HostileInputTest : public testing::TestWithParam<std::tuple<ControlId, std::size_t>> {};

TEST_P(HostileInputTest, ActsAsTheShortTextThatReadsTheSame) {
    const auto [box, which] = GetParam();
    const HostileText& hostile = HostileTexts()[which];
    const std::string& alike = ReadsLeniently(box) ? hostile.lenientAlike : hostile.strictAlike;
    EXPECT_EQ(Drive(box, hostile.text), Drive(box, alike));
}

std::string CaseName(const testing::TestParamInfo<HostileInputTest::ParamType>& info) {
    const auto [box, which] = info.param;
    std::string name;
    for (const char c : model::ControlName(box)) {
        if (c != ')') {
            name.push_back(c == '(' ? '_' : c);
        }
    }
    return name + "_" + HostileTexts()[which].name;
}

INSTANTIATE_TEST_SUITE_P(EveryBox, HostileInputTest,
                         testing::Combine(testing::ValuesIn(InputBoxes()),
                                          testing::Range<std::size_t>(0, HostileTexts().size())),
                         CaseName);

TEST(HostileInputTest, EveryInputBoxIsCovered) {
    // 22 dimension boxes on the six panels, six counts, ten weights and the custom density.
    EXPECT_EQ(InputBoxes().size(), 22u + 6u + 10u + 1u);
}

}  // namespace
}  // namespace quorvel::hostile
