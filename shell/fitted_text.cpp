#include "shell/fitted_text.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <functional>

namespace quorvel::shell {

namespace {

constexpr double kPointStep = 0.5;
constexpr int kLineEditMargin = 2;  // QLineEdit's own space at each end of its text
const char* const kDesignPoints = "quorvelDesignPoints";

double DesignPoints(QWidget* widget) {
    const QVariant stored = widget->property(kDesignPoints);
    if (stored.isValid()) {
        return stored.toDouble();
    }
    const double points = widget->font().pointSizeF();
    widget->setProperty(kDesignPoints, points);
    return points;
}

// A font from the design size down to the smallest, in steps of half a point, in which the
// advance of `text` fits `width(font)`; the smallest when none does. Returns whether it fits.
bool Fit(QWidget* widget, const QString& text, const std::function<int(const QFont&)>& width) {
    // Most texts fit at the design size and never needed fitting: nothing to do for them.
    if (!widget->property(kDesignPoints).isValid() &&
        (text.isEmpty() ||
         QFontMetricsF(widget->font()).horizontalAdvance(text) <= width(widget->font()))) {
        return true;
    }
    const double design = DesignPoints(widget);
    QFont font = widget->font();
    font.setPointSizeF(design);
    // A text's advance grows with the font's size: start at the size that the advance at the
    // design size says would fit, and step down from there (each new size loads a font of its
    // own, so the steps are few).
    const double designAdvance = QFontMetricsF(font).horizontalAdvance(text);
    double points = design;
    if (designAdvance > width(font)) {
        points =
            std::max(kSmallestPoints,
                     std::floor(design * width(font) / designAdvance / kPointStep) * kPointStep);
    }
    bool fits = false;
    for (; points >= kSmallestPoints - 1e-9; points -= kPointStep) {
        font.setPointSizeF(std::min(points, design));
        if (QFontMetricsF(font).horizontalAdvance(text) <= width(font)) {
            fits = true;
            break;
        }
    }
    if (!fits) {
        font.setPointSizeF(kSmallestPoints);
    }
    if (font.pointSizeF() != widget->font().pointSizeF()) {
        widget->setFont(font);
    }
    const QString tip = fits ? QString() : text;
    if (widget->toolTip() != tip) {
        widget->setToolTip(tip);
    }
    return fits;
}

// QLabel's own text rectangle: inside the frame and the margin, less the indent on the side the
// text is aligned to (half an "x" when the label has a frame and no indent of its own).
QRect LabelTextRect(const QLabel* label, const QFont& font) {
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) {
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    }
    if (indent > 0) {
        const Qt::Alignment align =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft) {
            rect.setLeft(rect.left() + indent);
        }
        if (align & Qt::AlignRight) {
            rect.setRight(rect.right() - indent);
        }
    }
    return rect;
}

}  // namespace

int FittedLabel::textWidth(const QFont& font) const {
    return LabelTextRect(this, font).width();
}

void FittedLabel::setElided(bool elided) {
    if (m_elided != elided) {
        m_elided = elided;
        update();
    }
}

void FittedLabel::paintEvent(QPaintEvent* event) {
    if (!m_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect rect = LabelTextRect(this, font());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, rect.width());
    style()->drawItemText(&painter, rect, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

void FitText(FittedLabel* label) {
    const bool fits =
        Fit(label, label->text(), [label](const QFont& font) { return label->textWidth(font); });
    label->setElided(!fits);
}

void FitText(QLineEdit* box, bool fromStart) {
    const auto width = [box](const QFont&) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
                            : 0;
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins text = box->textMargins();
        // One pixel more for the cursor, which QLineEdit keeps room for.
        return contents.width() - text.left() - text.right() - 2 * kLineEditMargin - 1;
    };
    const bool fits = Fit(box, box->text(), width);
    if (!fits && fromStart) {
        box->setCursorPosition(0);
    }
}

void FitText(QCheckBox* box) {
    Fit(box, box->text(), [box](const QFont&) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.iconSize = box->iconSize();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    });
}

}  // namespace quorvel::shell
