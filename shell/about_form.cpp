/*
 * Builds a small fixed-size version window from absolute design coordinates, converted through
 * Px() or Twips::toPixels(), with no layout. The constructor takes its texts from the model and
 * then makes the pictures, labels, separator and button in turn, each a child of the dialog that
 * Qt deletes with it. Nothing is kept in members, since no widget here changes after construction.
 */
#include "shell/about_form.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "model/main_model.h"
#include "shapes/shape_result.h"
#include "shell/pictures.h"
#include "shell/twips.h"

namespace quorvel::shell {

namespace {

QLabel* BlackLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Pins the text to black over the desktop's own palette; only this colour role is changed.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// A line of the etched separator: a filled strip `thickness` pixels high.
void SeparatorLine(QWidget* parent, const QString& name, int x1, int x2, int y, int thickness,
                   QColor colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    // Both end points count, hence the + 1: ends at pixels 6 and 376 give a width of 371. The
    // thickness is already in pixels and must not go through Px().
    line->setGeometry(Px(x1), Px(y), Px(x2) - Px(x1) + 1, thickness);
    // A plain child widget shows its parent's background unless it is told to fill its own.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

}  // namespace

QString AboutCaption() {
    return QString::fromStdString(model::VersionCaption());
}

QString AboutTitle() {
    return QString::fromStdString(model::VersionTitle());
}

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(AboutCaption());
    setFixedSize(Px(5730), Px(2340));
    createPictures();
    createLabels();
    createSeparator();
    createButton();
}

void AboutForm::createPictures() {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(LoadPicture(QString::fromUtf8(pictures::kAbout), icon->devicePixelRatioF()));
    icon->setGeometry(Px(240), Px(240), 64, 64);

    // The banner box sizes itself to its picture, as on the main window.
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Picture4"));
    banner->setPixmap(
        LoadPicture(QString::fromUtf8(pictures::kBanner), banner->devicePixelRatioF()));
    banner->move(Px(1548), Px(1440));
    // Must follow setPixmap(), because the label's size hint comes from its picture.
    banner->adjustSize();
}

void AboutForm::createLabels() {
    BlackLabel(this, QStringLiteral("lblTitle"), AboutTitle(),
               Twips{1560, 240, 3165, 270}.toPixels());
    QLabel* description = BlackLabel(this, QStringLiteral("lblDescription(0)"),
                                     QStringLiteral("体積・表面積・重量・モジュラス計算ソフト"),
                                     Twips{1560, 630, 3885, 480}.toPixels());
    // A label centres its text vertically by default; this keeps the line at the top of its taller
    // box.
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BlackLabel(this, QStringLiteral("lblDescription(1)"),
               QStringLiteral("https://quorvel.example/"), Twips{1764, 1044, 3888, 240}.toPixels());
}

void AboutForm::createSeparator() {
    // Grey over white, one pixel apart: the etched look of a sunken line.
    SeparatorLine(this, QStringLiteral("Line1(1)"), 90, 5654, 1695, 1, QColor(128, 128, 128));
    // Made after the grey line, so it would lie on top if the two overlapped.
    SeparatorLine(this, QStringLiteral("Line1(0)"), 60, 5609, 1710, 2, Qt::white);
}

void AboutForm::createButton() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(Twips{4200, 1830, 1380, 345}.toPixels());
    ok->setDefault(true);  // Enter presses it; Esc rejects the dialog, which closes it the same way
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quorvel::shell
