// The unit frame "構成単位②": ten unit rows with their register buttons, the re-total button and
// total weight, the clear button, the material list and the custom density; below it the report
// area that every run of the unit table rewrites.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "composition/composition.h"
#include "model/main_model.h"
#include "shell/form_panels.h"
#include "shell/form_widgets.h"

namespace quorvel::shell {

namespace {

using model::Control;

constexpr int kFirstRowTop = 480;
constexpr int kRowStep = 300;
constexpr int kRowHeight = 255;
constexpr int kWeightHeight = 270;
constexpr int kRaisedWeightRows = 6;  // the weight boxes of rows 1 to 6 sit 30 twips higher
constexpr int kSmallLabelRows = 6;    // the labels of rows 7 to 10 are 3 twips smaller

QString Name(Control control, int index) {
    return QString::fromStdString(model::ControlName({control, index}));
}

void AddRow(Placer& place, int row) {
    const int top = kFirstRowTop + kRowStep * row;
    const int shrink = row >= kSmallLabelRows ? 3 : 0;
    const int height = kRowHeight - shrink;
    place.button(Name(Control::Unit, row), QStringLiteral("Unit%1").arg(row + 1),
                 {120, top, 672, kRowHeight});
    place.valueLabel(Name(Control::UnitSyurui, row), {840, top, 675 - shrink, height},
                     Qt::AlignHCenter);
    place.valueLabel(Name(Control::UnitSunpo, row), {1560, top, 3255 - shrink, height},
                     Qt::AlignLeft);
    place.valueLabel(Name(Control::UnitMc, row), {4860, top, 615 - shrink, height}, Qt::AlignRight);
    place.captionOnRow(QStringLiteral("cm"), 5520, top, kRowHeight);
    const int weightTop = row < kRaisedWeightRows ? top - 30 : top;
    place.textBox(Name(Control::UnitWeight, row), {5820, weightTop, 615, kWeightHeight},
                  Qt::AlignRight);
    place.captionOnRow(QStringLiteral("kg"), 6480, weightTop, kWeightHeight);
}

void AddDensityControls(Placer& place, QWidget* frame, FormParts* parts) {
    place.captionOnRow(QStringLiteral("材質変換："), 3492, 3900, 300);
    auto* materials = new QComboBox(frame);
    materials->setObjectName("MatCombo");
    parts->add(materials);
    materials->setEditable(false);  // a list to choose from, no typing
    materials->setGeometry(Px(4392), Px(3900), Px(1740), Px(300));
    place.captionOnRow(QStringLiteral("g/cm3"), 6180, 3900, 300);

    QCheckBox* custom =
        place.checkBox("chkDen", QStringLiteral("任意密度使用："), {2880, 4284, 1488, 192});
    // The design height is less than a check box needs here; keep its centre.
    const int needed = custom->sizeHint().height();
    if (custom->height() < needed) {
        custom->setGeometry(custom->x(), custom->y() - (needed - custom->height()) / 2,
                            custom->width(), needed);
    }
    place.textBox("txtUser", {4392, 4248, 1056, 264}, Qt::AlignRight);
}

}  // namespace

void BuildUnitFrame(QWidget* container, FormParts* parts) {
    auto* frame = new CaptionFrame(container, "Frame3", QStringLiteral("構成単位②"),
                                   {8160, 60, 6792, 4692}, colours::Blue());
    Placer place(frame, parts);
    place.caption("Tipe", 1020, 240);
    place.caption("Size", 3120, 240);
    place.caption("Mc", 5040, 240);
    place.caption("weight", 5880, 240);
    for (int row = 0; row < kUnitRows; ++row) {
        AddRow(place, row);
    }
    place.button(Name(Control::Unit, kUnitRows), QStringLiteral("再合計"), {4560, 3528, 792, 276});
    place.valueLabel("TotalWeight", {5388, 3540, 1044, 252}, Qt::AlignRight);
    place.captionAfter(QStringLiteral("kg"), 5388 + 1044, 3540, 252);
    place.button("CLFrame3", QStringLiteral("clear"), {120, 3900, 615, 255}, colours::LightRed());
    AddDensityControls(place, frame, parts);

    auto* report = new QTextEdit(container);
    report->setObjectName("RichTextBox1");
    parts->add(report);
    report->setAcceptRichText(false);
    report->setGeometry(Twips{8136, 4788, 6804, 5160}.toPixels());
}

}  // namespace quorvel::shell
