/*
 * Makes the form's widgets and draws its captioned frames. Placer's methods create a child of one
 * parent, name it and place it from twips converted to pixels; the named controls are recorded in
 * FormParts, while captions only take a number and a cached size from it. A caption that would
 * cross the parent's edge is narrowed, and its font is fitted at its first paint. Frame lines are
 * filled rather than stroked where FillsPixelLines finds the pixels equal.
 */
#include "shell/form_widgets.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "shell/fitted_text.h"
#include "shell/pictures.h"

namespace quorvel::shell {

namespace {

constexpr int kCaptionGap = 2;  // pixels between a caption and its box

// What QPainter::drawRect(rect) draws in a one-pixel pen of `colour`: the pixels from rect's left
// to left + width and from its top to top + height, four filled lines where that is the same
// (FillsPixelLines); elsewhere the pen is stroked.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
    if (!FillsPixelLines(painter) || colour.alpha() != 255 || rect.width() < 1 ||
        rect.height() < 1) {
        painter.setPen(colour);
        painter.drawRect(rect);
        return;
    }
    // QRect::right() would be one pixel short of the pen's line. For a rectangle at 0,0 of 10 x 5,
    // right is 10 and bottom is 5: the top and bottom lines are 11 pixels long.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    painter.fillRect(rect.x(), rect.y(), rect.width() + 1, 1, colour);
    painter.fillRect(rect.x(), bottom, rect.width() + 1, 1, colour);
    // The sides leave out the corners, which the horizontal lines have already filled: rows 1 to 4
    // in the example above.
    painter.fillRect(rect.x(), rect.y() + 1, 1, rect.height() - 1, colour);
    painter.fillRect(right, rect.y() + 1, 1, rect.height() - 1, colour);
}

}  // namespace

bool FillsPixelLines(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    // Up to a translation, one logical pixel is one device pixel. A scaled or rotated painter, as
    // on a high-density screen, must stroke with the pen instead.
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

QFont DesignFont(const QWidget* widget, double points, bool bold, bool italic) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Labels draw with WindowText, input boxes with Text and buttons with ButtonText, so setting all
// three serves each kind of widget.
void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    // Without this a plain label would let its parent show through and the Window colour would not
    // be seen.
    widget->setAutoFillBackground(true);
}

CaptionFrame::CaptionFrame(QWidget* parent, const QString& name, const QString& caption,
                           Twips place, QColor captionColour, double captionPoints)
    : QFrame(parent), m_caption(caption), m_colour(captionColour) {
    setObjectName(name);
    setGeometry(place.toPixels());
    m_captionFont = DesignFont(this, captionPoints, true);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(m_captionFont);
    const int lineY = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    // Two pixels are held back because an outline covers one more than its width and the light one
    // is shifted by one. In a frame 100 wide the dark line ends at column 98 and the light one at
    // 99, the last.
    const QRect border(0, lineY, width() - 2, height() - lineY - 2);
    // The etched edge: a dark line with a light one just below and right of it.
    DrawOutline(painter, border.translated(1, 1), palette().color(QPalette::Light));
    // Drawn second, so that the dark line wins where the two outlines cross.
    DrawOutline(painter, border, palette().color(QPalette::Dark));
    if (m_caption.isEmpty()) {
        return;
    }
    const int textWidth = metrics.horizontalAdvance(m_caption);
    // The filled box wipes the top line behind the caption, with two spare pixels at each end of
    // the text.
    const QRect textRect(8, 0, textWidth + 4, metrics.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setFont(m_captionFont);
    painter.setPen(m_colour);
    painter.drawText(textRect, Qt::AlignCenter, m_caption);
}

void FormParts::add(QWidget* widget) {
    // The object name is the key, so it must be set before this call. With a duplicate name the
    // first widget stays recorded and the second is only reported.
    const QString name = widget->objectName();
    if (m_named.contains(name)) {
        qWarning("FormParts: a second widget named %s", qPrintable(name));
        return;
    }
    m_named.insert(name, widget);
}

// The number depends on creation order, so a caption inserted earlier renumbers those after it.
QString FormParts::nextCaptionName() {
    return QStringLiteral("Label20(%1)").arg(m_captions++);
}

QSize FormParts::captionSize(const QFont& font, const QString& text) {
    // Sizes are kept per font, and equal fonts share a table, so a text repeated in the same font
    // is measured once.
    auto table = std::find_if(m_captionSizes.begin(), m_captionSizes.end(),
                              [&font](const CaptionSizes& sizes) { return sizes.font == font; });
    if (table == m_captionSizes.end()) {
        table = m_captionSizes.insert(m_captionSizes.end(), {font, {}});
    }
    auto found = table->byText.constFind(text);
    if (found != table->byText.constEnd()) {
        return *found;
    }
    // What QLabel::sizeHint measures for such a label (it lays the text out twice more for its
    // minimum size, which a caption does not need): left-aligned in a 2000-pixel box.
    const QSize size =
        QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).size();
    table->byText.insert(text, size);
    return size;
}

QLabel* Placer::newCaption(const QString& text) {
    auto* label = new FittedLabel(text, m_parent);
    label->setObjectName(m_parts->nextCaptionName());
    label->setTextFormat(Qt::PlainText);
    // The size is taken from the font the label has now, so the parent's font must be set before;
    // a later, larger font would not widen the label. Callers need this size to place the caption.
    label->resize(m_parts->captionSize(label->font(), text));
    return label;
}

QLabel* Placer::caption(const QString& text, int left, int top) {
    QLabel* label = newCaption(text);
    label->move(Px(left), Px(top));
    keepInside(label);
    return label;
}

QLabel* Placer::captionBefore(const QString& text, int right, int top, int height) {
    QLabel* label = newCaption(text);
    const int y = Px(top) + (Px(height) - label->height()) / 2;
    // The caption ends two pixels before `right`: with a box at pixel 100 and a caption 40 wide,
    // it starts at 58.
    label->move(Px(right) - kCaptionGap - label->width(), y);
    keepInside(label);
    return label;
}

QLabel* Placer::captionAfter(const QString& text, int left, int top, int height) {
    QLabel* label = captionOnRow(text, left, top, height);
    // The shift can push a caption that was already narrowed over the edge again, so keepInside
    // runs a second time.
    label->move(label->x() + kCaptionGap, label->y());
    keepInside(label);
    return label;
}

QLabel* Placer::captionOnRow(const QString& text, int left, int top, int height) {
    QLabel* label = newCaption(text);
    const int y = Px(top) + (Px(height) - label->height()) / 2;
    label->move(Px(left), y);
    keepInside(label);
    return label;
}

void Placer::keepInside(QLabel* label) {
    // The parent's frame line is the last two pixels (CaptionFrame's etched edge).
    const int edge = m_parent->width() - 2 - kCaptionGap;
    // With a parent 200 wide the edge is 196, and a caption at 180 that is 30 wide is cut to 16.
    // One starting at or beyond the edge is left alone, since no positive width would remain. The
    // parent must have its final width by now.
    if (label->x() + label->width() > edge && label->x() < edge) {
        label->resize(edge - label->x(), label->height());
        FitTextWhenDrawn(static_cast<FittedLabel*>(label));
    }
}

QLabel* Placer::valueLabel(const QString& name, Twips place, Qt::Alignment alignment) {
    auto* label = new FittedLabel(m_parent);
    label->setObjectName(name);
    m_parts->add(label);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place.toPixels());
    label->setAlignment(alignment | Qt::AlignVCenter);
    // FittedLabel recognises exactly this frame, a sunken panel with line width 1, and draws it
    // with fills; another style goes back to QFrame's drawing.
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setMargin(1);
    SetBackground(label, colours::Light3D());
    return label;
}

QLineEdit* Placer::textBox(const QString& name, Twips place, Qt::Alignment alignment) {
    auto* box = new QLineEdit(m_parent);
    box->setObjectName(name);
    m_parts->add(box);
    box->setGeometry(place.toPixels());
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setTextMargins(0, 0, 0, 0);
    // The window and its model must always hold the same text, so no cut at 32,767.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton* Placer::button(const QString& name, const QString& text, Twips place,
                            QColor background) {
    auto* button = new QPushButton(text, m_parent);
    button->setObjectName(name);
    m_parts->add(button);
    button->setGeometry(place.toPixels());
    // Enter on a focused button presses it, as Space does.
    button->setAutoDefault(true);
    // An invalid colour, such as a default QColor, keeps the button's usual background.
    if (background.isValid()) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, background);
        button->setPalette(palette);
    }
    return button;
}

QCheckBox* Placer::checkBox(const QString& name, const QString& text, Twips place) {
    auto* box = new QCheckBox(text, m_parent);
    box->setObjectName(name);
    m_parts->add(box);
    box->setGeometry(place.toPixels());
    FitTextWhenDrawn(box);
    return box;
}

QLabel* Placer::picture(const QString& name, const QString& resource, Twips place) {
    auto* label = new QLabel(m_parent);
    label->setObjectName(name);
    m_parts->add(label);
    label->setPixmap(LoadPicture(resource, m_parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A width of zero or less means that only the position is given, and the label takes the
    // picture's size, so the pixmap must be set first. With a width, the picture keeps its own
    // size at the top left.
    if (place.width > 0) {
        label->setGeometry(place.toPixels());
    } else {
        label->move(Px(place.left), Px(place.top));
        label->adjustSize();
    }
    return label;
}

}  // namespace quorvel::shell
