#pragma once
// The building blocks of the main window, laid out as the form was designed: in twips
// (shell/twips.h), with the colours of the design and frames that carry a coloured bold caption
// in their top edge.

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "shell/twips.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace quorvel::shell {

// The colours of the design (RGB triples) and of the system palette it names.
namespace colours {
inline QColor Orange() {
    return {255, 128, 0};
}  // shape panel captions
inline QColor Blue() {
    return {0, 0, 255};
}  // result panel and unit frame captions
inline QColor LightYellow() {
    return {255, 255, 192};
}  // piece counts
inline QColor LightGrey() {
    return {224, 224, 224};
}  // the calculate buttons
inline QColor LightRed() {
    return {255, 192, 192};
}  // clear and calculator buttons
// The 3D dark-shadow colour, for the dim hole inputs and the platform label. Qt's own palette
// has pure black there, which would not be dimmer than the text, so this is the Windows value.
inline QColor DarkShadow() {
    return {64, 64, 64};
}
// The 3D light colour behind the value labels (the Windows value, as for the dark shadow).
inline QColor Light3D() {
    return {227, 227, 227};
}
// The status line of the tool windows: an error, and a warning in dark orange.
inline QColor StatusError() {
    return {200, 0, 0};
}
inline QColor StatusWarning() {
    return {200, 100, 0};
}
}  // namespace colours

// A frame with an etched border and an optional caption cut into its top edge, drawn in its own
// colour and bold font (a QGroupBox's title colour is up to the style).
class CaptionFrame : public QFrame {
    Q_OBJECT

  public:
    CaptionFrame(QWidget* parent, const QString& name, const QString& caption, Twips place,
                 QColor captionColour = Qt::black, double captionPoints = 9);
    QString caption() const { return m_caption; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_caption;
    QColor m_colour;
    QFont m_captionFont;
};

// What the builders of one window share: the numbering of its static captions, the sizes of the
// caption texts measured so far and the named widgets they made, so that the window finds a
// control by its name without searching its widget tree.
class FormParts {
  public:
    // The widget made under `name`, null when there is none (or it is not a `Widget`).
    template <class Widget = QWidget>
    Widget* find(const QString& name) const {
        return qobject_cast<Widget*>(m_named.value(name));
    }
    // Records `widget` under its object name.
    void add(QWidget* widget);
    // "Label20(n)", n counting the captions from 0.
    QString nextCaptionName();
    // The size QLabel::sizeHint gives a plain-text label without frame, margin or indent that
    // shows `text` in `font`: its one line's bounding box, laid out once per font and text.
    QSize captionSize(const QFont& font, const QString& text);

  private:
    struct CaptionSizes {
        QFont font;
        QHash<QString, QSize> byText;
    };
    int m_captions = 0;
    QHash<QString, QWidget*> m_named;
    std::vector<CaptionSizes> m_captionSizes;  // one table per font (a window has a few)
};

// Widgets placed at twip positions inside `parent`, named for tests and automation; every named
// widget is recorded in `parts`, and static captions are numbered there.
class Placer {
  public:
    Placer(QWidget* parent, FormParts* parts) : m_parent(parent), m_parts(parts) {}

    // A static caption whose top-left corner is at (left, top), sized to its text.
    QLabel* caption(const QString& text, int left, int top);
    // A static caption ending just before `right`, vertically centred on a row of `height`.
    QLabel* captionBefore(const QString& text, int right, int top, int height);
    // A static caption starting just after `left`, vertically centred on a row of `height`.
    QLabel* captionAfter(const QString& text, int left, int top, int height);
    // A static caption starting at `left`, vertically centred on a row of `height`.
    QLabel* captionOnRow(const QString& text, int left, int top, int height);
    // A value label with a single border and the 3D light background.
    QLabel* valueLabel(const QString& name, Twips place, Qt::Alignment alignment);
    QLineEdit* textBox(const QString& name, Twips place, Qt::Alignment alignment);
    QPushButton* button(const QString& name, const QString& text, Twips place,
                        QColor background = {});
    QCheckBox* checkBox(const QString& name, const QString& text, Twips place);
    // A fixed picture at the top-left of its box; a box of width 0 sizes itself to the picture.
    QLabel* picture(const QString& name, const QString& resource, Twips place);

  private:
    QLabel* newCaption(const QString& text);
    // A caption that would reach the parent's frame ends before it, its text fitted.
    void keepInside(QLabel* label);

    QWidget* m_parent;
    FormParts* m_parts;
};

// Whether `painter` draws straight onto pixels, unscaled (not into a picture, a PDF or a scaled
// image): there a one-pixel line in an opaque colour can be filled, with the pixels that
// stroking it gives, at a fraction of the cost.
bool FillsPixelLines(const QPainter& painter);

// The font of a caption or label: the inherited family at `points`, bold or italic as asked.
QFont DesignFont(const QWidget* widget, double points, bool bold = false, bool italic = false);
void SetTextColour(QWidget* widget, QColor colour);
void SetBackground(QWidget* widget, QColor colour);

}  // namespace quorvel::shell
