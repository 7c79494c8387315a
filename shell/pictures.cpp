#include "shell/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::shell {

namespace {

// One PNG file of the pictures; null when there is none. The format is named, not guessed:
// guessing it makes Qt load every installed image plugin (SVG, JPEG, GIF, ...) to ask each whether
// it reads the file, which costs the start-up about a millisecond and a half.
QPixmap ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

int ScaleFor(qreal ratio) {
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, 3);
}

}  // namespace

QPixmap LoadPicture(const QString& name, qreal ratio) {
    const int scale = ScaleFor(ratio);
    if (scale == 1) {
        return ReadPng(name);
    }
    // Read from "NAME@2x.png", the pixmap carries that ratio and shows at the picture's size.
    const QPixmap sharp = ReadPng(name.chopped(4) + QStringLiteral("@%1x.png").arg(scale));
    return sharp.isNull() ? ReadPng(name) : sharp;
}

QIcon LoadIcon(const QString& name) {
    // As QIcon(name) makes it: the 1x picture, and the rendering for the application's device
    // pixel ratio when that is larger.
    QIcon icon(ReadPng(name));
    if (ScaleFor(qApp->devicePixelRatio()) > 1) {
        icon.addPixmap(LoadPicture(name, qApp->devicePixelRatio()));
    }
    return icon;
}

void RegisterPictures() {
    static const bool registered = (InitPictureResources(), true);
    (void)registered;
}

}  // namespace quorvel::shell
