#pragma once
// The calculation core: six simple solids and the result panel "計算値①".
//
// A designer reduces a casting to boxes, tubes, cones, spheres, cross ribs and triangular
// prisms. CalculateShape runs one calculate action for one panel: the shape reads its input
// texts (numbers/numbers.h), makes its checks in its fixed order, stores V, S, Mc and F one step at
// a time, writes its size text into Label5, and ShowShapeResult writes the other result texts.
//
// Every step that fails (a text that does not convert, a division by zero, a value that does not
// fit single precision) leaves its target as it was. That is why ShapeResult and ResultPanel
// belong to the caller and live for the whole run: V, S, Mc and F can survive from an earlier
// action, also from another shape, and a rejected action changes no text of the panel.
//
// The unit table (composition/) reads the result panel as texts, so every text here is binding.

#include <array>
#include <string>

namespace quorvel {

// The index of a shape panel and of its elements in the panel control arrays.
enum class ShapeKind {
    Box = 0,
    TubeCylinder = 1,
    Cone = 2,
    Sphere = 3,
    CrossRib = 4,
    TriangularPrism = 5
};

constexpr int kShapeCount = 6;
constexpr double kPi = 3.141592;  // this decimal, not the full value of pi

// The record of the calculations. V, S, Mc and F persist for the whole run (start at 0); the
// texts are created afresh, empty, by every action.
struct ShapeResult {
    float V = 0;
    float S = 0;
    float Mc = 0;
    float F = 0;  // 0 means the shape has none; shown as "?"
    std::string TypeName;
    std::string SizeText;
    std::string CountText;
};

// The texts of the result panel, with their initial texts.
struct ResultPanel {
    std::string Label0 = "0";  // F
    std::string Label1 = "0";  // V
    std::string Label2 = "0";  // S
    std::string Label3 = "0";  // Mc
    std::string Label4;        // type
    std::string Label5;        // size
    std::string lblN = "1";    // count, as typed
};

// The input texts of one shape panel: Text1..Text5 (index 0..4; a panel without a box keeps
// "0" there and never reads it), txtN, and the panel's half-shape check box (chkHan(0) on the
// tube panel, chkHan(1) on the sphere panel; ignored elsewhere).
struct ShapeInputs {
    std::array<std::string, 5> Text = {"0", "0", "0", "0", "0"};
    std::string txtN = "1";
    bool half = false;
};

// How many of Text1..Text5 each panel has, by ShapeKind: box 5, tube/cylinder 3, cone 4,
// sphere 1, cross rib 5, triangular prism 4. Panel k has Text(b + 1) exactly when
// b < kInputBoxes[k]; the rest of its ShapeInputs::Text is never shown nor cleared.
inline constexpr std::array<int, kShapeCount> kInputBoxes = {5, 3, 4, 1, 5, 4};

// How one calculate action ended.
struct CalculateOutcome {
    enum class Kind {
        Shown,       // all checks passed; the panel texts were written
        Message,     // a check failed: show `message` (ShowMessage); the panel texts stay
        SilentStop,  // ended without a message; nothing changed (sphere)
    };
    Kind kind = Kind::Shown;
    std::string message;
};

// The validation messages of the six shapes, verbatim.
namespace messages {
inline constexpr const char* kNotNumberOrZero = "数値ですか？0かNullですか？";
inline constexpr const char* kNotNumberOrZeroCone = "数値ですか？0かNullですか？。";
inline constexpr const char* kNotNumber = "数値ですか？";
inline constexpr const char* kCoreMustPierce = "丸芯は貫通させて！";
inline constexpr const char* kThinnestIsT = "一番薄いところをTにして！";
inline constexpr const char* kHoleTooLarge = "穴が大きすぎます！";
inline constexpr const char* kCoreTooThick = "丸芯が太すぎます！";
inline constexpr const char* kLengthAboveZero = "長さを0以上に";
inline constexpr const char* kZero = "0ですよ。";
}  // namespace messages

// ApplicationTitle: the caption of every message box.
inline constexpr const char* kApplicationTitle = "Quorvel（簡易版）";

// The calculate action of panel `kind` (the Click of enter(kind)). Reads only `inputs`, updates
// `result` step by step and, when the action is accepted, writes `panel`.
CalculateOutcome CalculateShape(ShapeKind kind, const ShapeInputs& inputs, ShapeResult& result,
                                ResultPanel& panel);

// The common tail of an accepted action: Label0 (F, "?" for 0), Label1, Label2, Label3, Label4
// and lblN from `result`. Label5 was written by the shape.
void ShowShapeResult(const ShapeResult& result, ResultPanel& panel);

}  // namespace quorvel
