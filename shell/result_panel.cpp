// The result panel "計算値①": the type and size of the last calculation, V and S of one piece,
// the piece count, Mc and F.

#include <QFrame>
#include <QLabel>

#include "shell/form_panels.h"
#include "shell/form_widgets.h"

namespace quorvel::shell {

namespace {

constexpr double kLargePoints = 12;
constexpr double kValuePoints = 9;

// A caption in a larger font, resized to it where it was placed in the inherited one.
void Enlarge(QLabel* label, double points, FormParts* parts) {
    label->setFont(DesignFont(label, points));
    label->resize(parts->captionSize(label->font(), label->text()));
}

void AddValue(Placer& place, const char* name, Twips where, double points, QColor background = {}) {
    QLabel* label = place.valueLabel(QString::fromLatin1(name), where, Qt::AlignRight);
    label->setFont(DesignFont(label, points, true));
    if (background.isValid()) {
        SetBackground(label, background);
    }
}

}  // namespace

void BuildResultPanel(QWidget* container, FormParts* parts) {
    auto* frame = new CaptionFrame(container, "Frame2", QStringLiteral("計算値①"),
                                   {5649, 60, 2475, 3423}, colours::Blue());
    Placer place(frame, parts);
    place.valueLabel("Label4", {120, 240, 675, 255}, Qt::AlignHCenter);
    place.valueLabel("Label5", {120, 540, 2235, 255}, Qt::AlignLeft);

    place.caption("V=", 120, 912);
    AddValue(place, "Label1", {420, 876, 1380, 252}, kValuePoints);
    place.caption("cm^3", 1896, 888);

    auto* line = new QFrame(frame);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(Px(60), Px(1176) - 1, Px(2328) - Px(60), 2);

    place.caption("S=", 120, 1248);
    AddValue(place, "Label2", {420, 1236, 1380, 252}, kValuePoints);
    place.caption("cm^2", 1896, 1248);

    place.caption("×", 1560, 1632);
    AddValue(place, "lblN", {1836, 1620, 492, 252}, kValuePoints, colours::LightYellow());

    Enlarge(place.caption("Mc=", 684, 2508), kLargePoints, parts);
    AddValue(place, "Label3", {1176, 2472, 852, 348}, kLargePoints);
    Enlarge(place.caption("cm", 2088, 2496), kLargePoints, parts);

    Enlarge(place.caption("F=", 792, 2928), kLargePoints, parts);
    AddValue(place, "Label0", {1176, 2952, 852, 324}, kLargePoints);
}

}  // namespace quorvel::shell
