/*
 * Paints the chosen feeder against a schematic casting, with its sizes marked. setFeeder stores
 * the shape and the mark texts and asks for a repaint; paintEvent then works out the whole
 * geometry afresh from the widget's current size. The mark texts are drawn as given, not computed
 * from the shape, so the caller must pass both in step.
 */
#include "shell/feeder_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace quorvel::shell {

namespace {

const QColor kCastingFill(205, 205, 205);
const QColor kFeederFill(255, 190, 120);
const QColor kMarkColour(0, 0, 160);

// A dimension line between two points with arrow heads and its text beside the middle.
void DimensionLine(QPainter& p, QPointF from, QPointF to, const QString& text, bool vertical) {
    p.save();
    p.setPen(QPen(kMarkColour, 1));
    p.setBrush(kMarkColour);
    p.drawLine(from, to);
    // `direction` must have length one: the arrow reaches 6 pixels back from its tip and 3 to each
    // side. The two heads point outwards only if `from` lies left of or above `to`.
    const auto head = [&p](QPointF tip, QPointF direction) {
        const QPointF normal(-direction.y(), direction.x());
        QPainterPath arrow;
        arrow.moveTo(tip);
        arrow.lineTo(tip - direction * 6 + normal * 3);
        arrow.lineTo(tip - direction * 6 - normal * 3);
        arrow.closeSubpath();
        p.drawPath(arrow);
    };
    const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
    head(to, along);
    head(from, -along);
    const QPointF middle = (from + to) / 2;
    const QFontMetrics metrics = p.fontMetrics();
    if (vertical) {
        // Text is placed by its baseline, so moving down half the ascent centres it on the line's
        // middle.
        p.drawText(middle + QPointF(5, metrics.ascent() / 2.0), text);
    } else {
        const double width = metrics.horizontalAdvance(text);
        p.drawText(middle + QPointF(-width / 2, -4), text);
    }
    p.restore();
}

}  // namespace

FeederDrawing::FeederDrawing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Feeder.Drawing"));
    // A side feeder's room loses a fixed 50 pixels, so the width must not shrink freely; at 340
    // wide, 99.6 pixels of room remain.
    setMinimumSize(sizeHint());
}

void FeederDrawing::setFeeder(const std::optional<feeder::FeederShape>& shape, const Marks& marks) {
    // The marks are compared field by field: a field added to Marks must be added here too, or a
    // change in it alone would not repaint.
    if (shape == m_shape && marks.diameter == m_marks.diameter && marks.height == m_marks.height &&
        marks.neck == m_marks.neck) {
        return;
    }
    m_shape = shape;
    m_marks = marks;
    update();
}

void FeederDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const double w = width();
    const double h = height();
    const bool side = m_shape && m_shape->type == feeder::FeederType::Side;
    // The casting: a block along the bottom for a top feeder, on the left for a side feeder.
    const QRectF casting = side ? QRectF(w * 0.05, h * 0.30, w * 0.38, h * 0.60)
                                : QRectF(w * 0.08, h * 0.62, w * 0.84, h * 0.28);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kCastingFill);
    p.drawRect(casting);
    p.drawText(casting, Qt::AlignCenter, QStringLiteral("鋳物"));
    // The sizes are divisors of the scale below, so zero must stop here. The casting is already
    // drawn and the message fills the band above it.
    if (!m_shape || m_shape->diameterMm <= 0 || m_shape->heightMm <= 0) {
        p.setPen(Qt::darkGray);
        p.drawText(QRectF(0, 0, w, casting.top()), Qt::AlignCenter,
                   QStringLiteral("押湯の寸法が決まっていません"));
        return;
    }

    // One scale for the feeder and its neck, fitted into the room beside or above the casting.
    const double neckLength = side ? w * 0.08 : 0;
    const QRectF room =
        side ? QRectF(casting.right() + neckLength, h * 0.12,
                      w * 0.95 - casting.right() - neckLength - 50, casting.bottom() - h * 0.12)
             : QRectF(w * 0.25, h * 0.12, w * 0.40, casting.top() - h * 0.12);
    // The tighter direction decides. For a top feeder of D 100 and H 150 in a 340 x 230 widget the
    // room is 136 x 115, so the scale is min(1.36, 0.767) and the feeder is drawn about 77 x 115
    // pixels.
    const double scale =
        std::min(room.width() / m_shape->diameterMm, room.height() / m_shape->heightMm);
    const double d = m_shape->diameterMm * scale;
    const double height = m_shape->heightMm * scale;
    const QRectF feederRect =
        side ? QRectF(room.left(), casting.bottom() - height, d, height)
             : QRectF(room.center().x() - d / 2, casting.top() - height, d, height);
    p.setBrush(kFeederFill);
    p.drawRect(feederRect);
    if (side) {
        // The square neck at the foot of the feeder, into the casting's side.
        const double neck = std::min(m_shape->neckSideMm * scale, casting.height());
        // Only the neck's side is to scale; its length is the fixed gap between casting and
        // feeder.
        const QRectF neckRect(casting.right(), casting.bottom() - neck, neckLength, neck);
        p.drawRect(neckRect);
        p.setPen(kMarkColour);
        p.drawText(QPointF(casting.right() - 20, casting.bottom() + 15),
                   QStringLiteral("ネック □") + m_marks.neck);
        p.setPen(QPen(Qt::black, 1));
    }
    DimensionLine(p, feederRect.topLeft() + QPointF(0, -8), feederRect.topRight() + QPointF(0, -8),
                  QStringLiteral("D ") + m_marks.diameter, false);
    DimensionLine(p, feederRect.topRight() + QPointF(8, 0),
                  feederRect.bottomRight() + QPointF(8, 0), QStringLiteral("H ") + m_marks.height,
                  true);
    if (m_shape->count > 1) {
        p.setPen(Qt::black);
        p.drawText(feederRect, Qt::AlignCenter, QStringLiteral("×%1").arg(m_shape->count));
    }
}

}  // namespace quorvel::shell
