// The six shape panels, one table row each; a panel is its frame, its drawing, its input boxes
// with their captions and unit marks, its half-shape check box and its calculate button.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <vector>

#include "model/main_model.h"
#include "shapes/shape_result.h"
#include "shell/form_panels.h"
#include "shell/form_widgets.h"
#include "shell/pictures.h"

namespace quorvel::shell {

namespace {

using model::Control;

// Lengths are in twips. kPanelLeft counts from the container's edge, kEnterLeft from the panel's:
// the button ends at 4680 + 612 = 5292, inside even the narrowest panel, which is 5484 wide.
constexpr int kPanelLeft = 120;
constexpr int kBoxWidth = 555;
constexpr int kCountWidth = 492;
constexpr int kBoxHeight = 270;
constexpr int kEnterLeft = 4680;
constexpr int kEnterWidth = 612;
constexpr int kCheckWidth = 675;
constexpr int kCheckHeight = 255;

// The choice also sets the origin of the box's left and top: Text1 of the cross rib has left 360
// in Frame17, which itself starts at 2160, so it stands at 2520 in the panel.
enum class Inner { Panel, Frame17, Frame18 };  // where an input box of the cross rib sits

// Rows fill these fields by position, so a row that sets inner has to write out dim as well. The
// captions are UTF-8 and hold no coordinates of their own; AddInput derives them from the box.
struct InputLayout {
    Control control;
    int left;
    int top;
    int width;
    const char* before;  // caption to its left, nullptr for none
    const char* after;   // unit mark to its right, nullptr for none
    bool dim = false;    // the optional hole inputs: dimmer text
    Inner inner = Inner::Panel;
};

// The index is a numbering of its own and goes into the control name in place of the panel's
// index.
struct CheckLayout {
    int index;  // chkHan(0) on the tube panel, chkHan(1) on the sphere panel
    const char* caption;
    int left;
    int top;
};

// A free caption: a note or a column heading. `beforeCheck` places it left of the check box.
struct NoteLayout {
    // With beforeCheck, left and top are those of the check box, not of the text. The sphere's
    // note therefore repeats its check box's 3375, 225, and the two must be changed together.
    const char* text;
    int left;
    int top;
    bool beforeCheck = false;
};

struct PictureLayout {
    // Written out in each row, because its number follows neither the row nor the kind: the prism
    // has Picture1(4), the sphere below it Picture1(3).
    const char* name;
    const char* resource;
    int left;
    int top;
    // Both width and height, as the drawings are placed in a square.
    int size;
};

struct PanelLayout {
    ShapeKind kind;
    const char* frame;
    const char* caption;
    // Counted from the container, while every other top in the row counts from a frame. A panel
    // must end above the next one's top: the box panel ends at 60 + 1752 = 1812 and the tube panel
    // starts at 1920. A taller panel means moving those below it.
    int top;
    int height;
    int width;
    PictureLayout picture;
    std::vector<InputLayout> inputs;
    std::optional<CheckLayout> check;
    std::vector<NoteLayout> notes;
    int enterTop;
    int enterHeight;
};

// Top to bottom as the panels stand; the prism (index 5) stands fourth.
const std::vector<PanelLayout>& Panels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PanelLayout> panels = {
        {ShapeKind::Box,
         "Frame13",
         "直方体",
         60,
         1752,
         5499,
         {"Picture1(0)", pictures::kBox, 72, 240, 840},
         {{Control::Text1, 1785, 180, kBoxWidth, "L=", "mm"},
          {Control::Text2, 1785, 480, kBoxWidth, "W=", "mm"},
          {Control::Text3, 1785, 780, kBoxWidth, "T=", "mm（厚み）"},
          {Control::Text4, 1785, 1080, kBoxWidth, "穴径φ=", "mm", true},
          {Control::Text5, 1785, 1380, kBoxWidth, "長さ L,W,T?=", "mm", true},
          {Control::txtN, 3360, 780, kCountWidth, nullptr, "ヶ"}},
         std::nullopt,
         {},
         240,
         1332},
        {ShapeKind::TubeCylinder,
         "Frame14",
         "円筒・円柱",
         1920,
         1560,
         5499,
         {"Picture1(1)", pictures::kTubeCylinder, 72, 252, 840},
         {{Control::Text1, 1815, 180, kBoxWidth, "内径φ", "mm"},
          {Control::Text2, 1815, 480, kBoxWidth, "外径φ", "mm"},
          {Control::Text3, 1815, 780, kBoxWidth, "高さ ｌ=", "mm"},
          {Control::txtN, 3360, 780, kCountWidth, nullptr, "ヶ"}},
         CheckLayout{0, "半丸", 3375, 345},
         {},
         240,
         1152},
        {ShapeKind::Cone,
         "Frame15",
         "円錐・円錐台",
         3600,
         1632,
         5499,
         {"Picture1(2)", pictures::kCone, 72, 240, 840},
         {{Control::Text1, 1830, 180, kBoxWidth, "短径φ", "mm"},
          {Control::Text2, 1830, 480, kBoxWidth, "長径φ", "mm"},
          {Control::Text3, 1830, 780, kBoxWidth, "高さ ｈ=", "mm"},
          {Control::Text4, 1830, 1080, kBoxWidth, "穴径φ=", "mm"},
          {Control::txtN, 3360, 1080, kCountWidth, nullptr, "ヶ"}},
         std::nullopt,
         {},
         240,
         1212},
        {ShapeKind::TriangularPrism,
         "Frame4",
         "三角柱",
         5256,
         1572,
         5484,
         {"Picture1(4)", pictures::kPrism, 72, 240, 840},
         {{Control::Text1, 1860, 192, kBoxWidth, "底辺", nullptr},
          {Control::Text2, 1860, 504, kBoxWidth, "高さ", nullptr},
          {Control::Text3, 1860, 816, kBoxWidth, "厚み", nullptr},
          {Control::Text4, 1860, 1128, 576, "穴径φ=", nullptr, true},
          {Control::txtN, 3384, 1128, kCountWidth, nullptr, nullptr}},
         std::nullopt,
         {},
         216,
         1212},
        {ShapeKind::Sphere,
         "Frame1",
         "球",
         6840,
         1104,
         5499,
         {"Picture1(3)", pictures::kSphere, 72, 216, 840},
         {{Control::Text1, 1875, 420, kBoxWidth, "径φ", "mm"},
          {Control::txtN, 3390, 705, kCountWidth, nullptr, "ヶ"}},
         CheckLayout{1, "半球", 3375, 225},
         {{"端面で接している", 3375, 225, true}},
         240,
         612},
        {ShapeKind::CrossRib,
         "Frame16",
         "十字リブ",
         7992,
         2160,
         5499,
         {"Picture5", pictures::kCrossRib, 60, 252, 1560},
         {{Control::Text1, 360, 150, kBoxWidth, "①", nullptr, false, Inner::Frame17},
          {Control::Text2, 1380, 150, kBoxWidth, "×②", "mm", false, Inner::Frame17},
          {Control::Text3, 360, 120, kBoxWidth, "③", nullptr, false, Inner::Frame18},
          {Control::Text4, 1380, 120, kBoxWidth, "×④", "mm", false, Inner::Frame18},
          {Control::Text5, 3240, 1392, kBoxWidth, "⑤長さ ｌ=", "mm"},
          {Control::txtN, 3300, 1752, kCountWidth, nullptr, "ヶ"}},
         std::nullopt,
         // The column headings over the plate inputs: thicknesses left, widths right.
         {{"短辺", 2160 + 360, 96}, {"長辺", 2160 + 1380, 96}},
         240,
         1668},
    };
    return panels;
}

// The index has to go with the control, since Text1 and txtN occur on all six panels and would
// otherwise be ambiguous.
QString Name(Control control, int index) {
    return QString::fromStdString(model::ControlName({control, index}));
}

void Dim(QWidget* widget) {
    SetTextColour(widget, colours::DarkShadow());
}

// The index is always the panel's, even when host is one of the inner frames, so the nesting does
// not show in a box's name.
void AddInput(const InputLayout& layout, int index, QWidget* host, FormParts* parts) {
    Placer place(host, parts);
    // The piece count stands out by the same yellow as lblN in the result panel.
    const bool count = layout.control == Control::txtN;
    QLineEdit* box =
        place.textBox(Name(layout.control, index),
                      {layout.left, layout.top, layout.width, kBoxHeight}, Qt::AlignRight);
    if (count) {
        SetBackground(box, colours::LightYellow());
    }
    if (layout.before != nullptr) {
        QLabel* label = place.captionBefore(QString::fromUtf8(layout.before), layout.left,
                                            layout.top, kBoxHeight);
        if (layout.dim) {
            Dim(label);
        }
    }
    // The mark starts from the box's right edge, for example 1785 + 555 = 2340 for L on the box
    // panel, so it follows when a width changes.
    if (layout.after != nullptr) {
        QLabel* label = place.captionAfter(QString::fromUtf8(layout.after),
                                           layout.left + layout.width, layout.top, kBoxHeight);
        if (layout.dim) {
            Dim(label);
        }
    }
    // The box is dimmed along with whichever captions it has; the prism's hole input, for one, has
    // no unit mark.
    if (layout.dim) {
        Dim(box);
    }
}

// Qt's default tab order is the order of creation, so the inputs come in row order, then the check
// box, then the button. Moving a block here or a row in the table changes that order.
void BuildPanel(const PanelLayout& layout, QWidget* container, FormParts* parts) {
    auto* frame = new CaptionFrame(
        container, QString::fromUtf8(layout.frame), QString::fromUtf8(layout.caption),
        {kPanelLeft, layout.top, layout.width, layout.height}, colours::Orange());
    // Taken from the kind, not from the position in the table: rows can be rearranged without
    // renaming controls, but renumbering ShapeKind renames them.
    const int index = static_cast<int>(layout.kind);
    Placer place(frame, parts);
    place.picture(
        QString::fromUtf8(layout.picture.name), QString::fromUtf8(layout.picture.resource),
        {layout.picture.left, layout.picture.top, layout.picture.size, layout.picture.size});

    // These stay null on the other panels, so only rows of the cross rib may name Frame17 or
    // Frame18 as their inner frame. Both have to exist before the loop below puts boxes into them.
    // Frame17 ends at 312 + 495 = 807, just above Frame18 at 816.
    QWidget* frame17 = nullptr;
    QWidget* frame18 = nullptr;
    if (layout.kind == ShapeKind::CrossRib) {
        frame17 = new CaptionFrame(frame, "Frame17", {}, {2160, 312, 2355, 495});
        frame18 = new CaptionFrame(frame, "Frame18", {}, {2160, 816, 2355, 495});
    }
    for (const InputLayout& input : layout.inputs) {
        QWidget* host = input.inner == Inner::Frame17   ? frame17
                        : input.inner == Inner::Frame18 ? frame18
                                                        : frame;
        AddInput(input, index, host, parts);
    }
    if (layout.check) {
        // Uses the check box's own index: the sphere's is chkHan with 1, whatever the value of its
        // kind.
        place.checkBox(Name(Control::chkHan, layout.check->index),
                       QString::fromUtf8(layout.check->caption),
                       {layout.check->left, layout.check->top, kCheckWidth, kCheckHeight});
    }
    for (const NoteLayout& note : layout.notes) {
        const QString text = QString::fromUtf8(note.text);
        // The text ends at the check box's left edge, so a longer note grows to the left and not
        // over the box.
        if (note.beforeCheck) {
            place.captionBefore(text, note.left, note.top, kCheckHeight);
        } else {
            place.caption(text, note.left, note.top);
        }
    }
    QPushButton* enter = place.button(
        Name(Control::enter, index), QStringLiteral("enter"),
        {kEnterLeft, layout.enterTop, kEnterWidth, layout.enterHeight}, colours::LightGrey());
    // Takes the focus by Tab and by click; when the window scrolls, ScreenFit brings the focused
    // control into view.
    enter->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

// Goes through the table from top to bottom, so the default tab order runs down the panels as the
// user sees them, with the prism before the sphere.
void BuildShapePanels(QWidget* container, FormParts* parts) {
    for (const PanelLayout& panel : Panels()) {
        BuildPanel(panel, container, parts);
    }
}

}  // namespace quorvel::shell
