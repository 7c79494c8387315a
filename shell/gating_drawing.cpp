#include "shell/gating_drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace quorvel::shell {

namespace {

const QColor kMetal(150, 150, 160);
const QColor kChoke(220, 0, 0);

// A size in mm to a drawn width between `low` and `high` pixels, against the largest of the
// sizes drawn, so that the parts keep their order of size.
double Scaled(double size, double largest, double low, double high) {
    if (largest <= 0 || size <= 0) {
        return low;
    }
    return low + (high - low) * std::min(size / largest, 1.0);
}

}  // namespace

GatingDrawing::GatingDrawing(QWidget* parent) : QWidget(parent) {
    setMinimumSize(sizeHint());
}

void GatingDrawing::setPicture(const GatingPicture& picture) {
    m_picture = picture;
    update();
}

void GatingDrawing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const GatingPicture& g = m_picture;

    // The casting outline on the right, the sprue on the left, the runner between them at the
    // ingate's level.
    const QRectF casting(250, 130, 110, 120);
    double gateY = casting.top() + casting.height() * g.upperShare;
    if (g.position == gating::Position::Top) {
        gateY = casting.top() - 18;
    } else if (g.position == gating::Position::Bottom) {
        gateY = casting.bottom() - 12;
    }
    const double largest = std::max({g.sprueTopDiameter, g.sprueDiameter, g.runnerHeight});
    const double top = g.computed ? Scaled(g.sprueTopDiameter, largest, 6, 30) : 16;
    const double base = g.computed ? Scaled(g.sprueDiameter, largest, 6, 30) : 12;
    const double runner = g.computed ? Scaled(g.runnerHeight, largest, 6, 26) : 12;
    const double sprueX = 70;
    const double basinBottom = 50;

    const auto metal = [&p, &g](gating::Choke part) {
        const bool choke = g.computed && g.choke == part;
        p.setPen(QPen(choke ? kChoke : Qt::black, choke ? 2 : 1));
        p.setBrush(kMetal);
    };

    // Casting and its parting line.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(casting);
    if (g.position == gating::Position::Parting) {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        p.drawLine(QPointF(10, gateY), QPointF(width() - 10, gateY));
    }

    // Basin above the sprue.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kMetal);
    p.drawPolygon(QPolygonF({QPointF(sprueX - 45, 15), QPointF(sprueX + 45, 15),
                             QPointF(sprueX + top / 2 + 6, basinBottom),
                             QPointF(sprueX - top / 2 - 6, basinBottom)}));

    // Sprue, from its top diameter down to its base on the runner.
    metal(gating::Choke::Sprue);
    p.drawPolygon(
        QPolygonF({QPointF(sprueX - top / 2, basinBottom), QPointF(sprueX + top / 2, basinBottom),
                   QPointF(sprueX + base / 2, gateY + runner / 2),
                   QPointF(sprueX - base / 2, gateY + runner / 2)}));

    // Runner to the casting, ingate into its wall (from above for 上つぎ).
    metal(gating::Choke::Runner);
    const double runnerEnd = casting.left() - 30;
    p.drawRect(
        QRectF(sprueX - base / 2, gateY - runner / 2, runnerEnd - sprueX + base / 2, runner));
    metal(gating::Choke::Ingate);
    if (g.position == gating::Position::Top) {
        p.drawRect(QRectF(runnerEnd, gateY - 4, casting.left() + 30 - runnerEnd, 8));
        p.drawRect(QRectF(casting.left() + 22, gateY + 4, 8, casting.top() - gateY - 4));
    } else {
        p.drawRect(QRectF(runnerEnd, gateY - 4, casting.left() - runnerEnd, 8));
    }

    // Sizes and the choke.
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPointSizeF(8);
    p.setFont(font);
    if (g.computed) {
        p.drawText(QPointF(sprueX + 24, basinBottom + 24),
                   QStringLiteral("湯口 ") + QString::fromStdString(g.sprueText));
        p.drawText(QPointF(sprueX - 50, gateY + runner / 2 + 16),
                   QStringLiteral("湯道 ") + QString::fromStdString(g.runnerText));
        // The ingate's size ends just before the casting, above the ingate.
        const QString ingate = QStringLiteral("堰 ") + QString::fromStdString(g.ingateText);
        const double ingateX = casting.left() + (g.position == gating::Position::Top ? 34 : -4) -
                               p.fontMetrics().horizontalAdvance(ingate);
        p.drawText(QPointF(ingateX, gateY - std::max(runner / 2, 4.0) - 6), ingate);
        p.setPen(kChoke);
        p.drawText(QPointF(10, height() - 10), QStringLiteral("赤: チョーク"));
    } else {
        p.setPen(Qt::darkGray);
        p.drawText(QPointF(10, height() - 10), QStringLiteral("寸法は入力が揃うと表示されます"));
    }
    p.setPen(Qt::black);
    p.drawText(QPointF(sprueX + 50, 30), QStringLiteral("受口"));
    p.drawText(QPointF(casting.left() + 42, casting.top() + 22), QStringLiteral("製品"));
}

}  // namespace quorvel::shell
