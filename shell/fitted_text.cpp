#include "shell/fitted_text.h"

#include <QCheckBox>
#include <QEvent>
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

#include "shell/form_widgets.h"

namespace quorvel::shell {

namespace {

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

// An upper bound of the width of one character of `font` on `widget`: no glyph of the window's
// fonts is wider than 1.25 em. Known without loading the font.
double WidestCharacter(const QWidget* widget, const QFont& font) {
    const double em =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget->logicalDpiY() / 72.0;
    return 1.25 * em;
}

// The design size, or the largest whole point size down to the smallest in which the advance of
// `text` fits `width(font)`; the smallest when none does. Returns whether the text fits.
// `quickRoom` is a lower bound of the room that needs no font loaded.
bool Fit(QWidget* widget, const QString& text, int quickRoom,
         const std::function<int(const QFont&)>& width) {
    // Most texts fit at the design size and never needed fitting: nothing to do for them. A short
    // text fits by its length alone, before the window's fonts are even loaded (at start-up).
    double designAdvance = -1;  // not measured yet
    if (!widget->property(kDesignPoints).isValid()) {
        if (text.size() * WidestCharacter(widget, widget->font()) <= quickRoom) {
            return true;
        }
        designAdvance = QFontMetricsF(widget->font()).horizontalAdvance(text);
        if (designAdvance <= width(widget->font())) {
            return true;
        }
    }
    const double design = DesignPoints(widget);
    QFont font = widget->font();
    font.setPointSizeF(design);
    // Smaller sizes are whole points: the window's other texts already use 9 pt, so a text
    // fitted at 9 pt costs no font of its own (each new size loads one). A text's advance grows
    // with the size, so the search starts at the size that the advance at the design size
    // predicts.
    if (designAdvance < 0) {
        designAdvance = QFontMetricsF(font).horizontalAdvance(text);
    }
    double points = design;
    if (designAdvance > width(font)) {
        points = std::max(
            kSmallestPoints,
            std::min(std::ceil(design) - 1, std::floor(design * width(font) / designAdvance)));
    }
    bool fits = false;
    for (; points >= kSmallestPoints; points -= 1) {
        font.setPointSizeF(points);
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
// text is aligned to (half an "x" when the label has a frame and no indent of its own). Without
// `font`, the indent is taken as the most it can be, half an em.
QRect LabelTextRect(const QLabel* label, const QFont* font) {
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) {
        indent = font != nullptr
                     ? QFontMetrics(*font).horizontalAdvance(QLatin1Char('x')) / 2 - margin
                     : int(std::ceil(WidestCharacter(label, label->font()) / 2));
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

// A single sunken panel, the frame of the value labels: QFrame draws it as four stroked lines,
// dark along the top and left, light along the bottom and right. Where filled lines give the
// same pixels (FillsPixelLines, opaque colours) they are drawn here; otherwise QFrame draws it.
bool IsSunkenPanel(const QFrame& frame) {
    return frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Sunken &&
           frame.lineWidth() == 1;
}

bool DrawSunkenPanel(QPainter& painter, const QFrame& frame) {
    const QRect r = frame.frameRect();
    const QColor dark = frame.palette().color(QPalette::Dark);
    const QColor light = frame.palette().color(QPalette::Light);
    if (!IsSunkenPanel(frame) || !FillsPixelLines(painter) || dark.alpha() != 255 ||
        light.alpha() != 255 || r.width() < 2 || r.height() < 2) {
        return false;
    }
    painter.fillRect(r.x(), r.y(), r.width() - 1, 1, dark);
    painter.fillRect(r.x(), r.y() + 1, 1, r.height() - 2, dark);
    painter.fillRect(r.x(), r.bottom(), r.width(), 1, light);
    painter.fillRect(r.right(), r.y(), 1, r.height() - 1, light);
    return true;
}

// Fits its control's text at the control's first paint, before the control draws it.
template <class Control>
class FitOnFirstPaint : public QObject {
  public:
    explicit FitOnFirstPaint(Control* control) : QObject(control) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            FitText(static_cast<Control*>(watched));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

int FittedLabel::textWidth(const QFont& font) const {
    return LabelTextRect(this, &font).width();
}

void FittedLabel::setElided(bool elided) {
    if (m_elided != elided) {
        m_elided = elided;
        update();
    }
}

void FittedLabel::paintEvent(QPaintEvent* event) {
    if (!m_elided && !IsSunkenPanel(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!DrawSunkenPanel(painter, *this)) {
        if (!m_elided) {
            painter.end();
            QLabel::paintEvent(event);
            return;
        }
        drawFrame(&painter);
    }
    // QLabel's own drawing of a plain text, or of its elided form.
    const QFont drawn = font();
    const QRect rect = LabelTextRect(this, &drawn);
    const QString shown =
        m_elided ? fontMetrics().elidedText(text(), Qt::ElideRight, rect.width()) : text();
    style()->drawItemText(&painter, rect, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

void FitText(FittedLabel* label) {
    const bool fits = Fit(label, label->text(), LabelTextRect(label, nullptr).width(),
                          [label](const QFont& font) { return label->textWidth(font); });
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
    const bool fits = Fit(box, box->text(), width(box->font()), width);
    if (!fits && fromStart) {
        box->setCursorPosition(0);
    }
}

void FitText(QCheckBox* box) {
    const auto width = [box](const QFont&) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.iconSize = box->iconSize();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    };
    Fit(box, box->text(), width(box->font()), width);
}

}  // namespace quorvel::shell

namespace quorvel::shell {

void FitTextWhenDrawn(FittedLabel* label) {
    new FitOnFirstPaint<FittedLabel>(label);
}

void FitTextWhenDrawn(QCheckBox* box) {
    new FitOnFirstPaint<QCheckBox>(box);
}

}  // namespace quorvel::shell
