#include "shell/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "shell/picture_pixels.h"

namespace quorvel::shell {

namespace {

int ScaleFor(qreal ratio) {
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, 3);
}

const pixels::Picture* Find(const QString& name) {
    const pixels::Picture* end = pixels::kPictures + pixels::kPictureCount;
    const pixels::Picture* found = std::find_if(pixels::kPictures, end, [&](const auto& picture) {
        return name == QLatin1String(picture.name);
    });
    return found == end ? nullptr : found;
}

}  // namespace

QPixmap LoadPicture(const QString& name, qreal ratio) {
    const pixels::Picture* picture = Find(name);
    if (picture == nullptr) {
        return {};
    }
    const int scale = ScaleFor(ratio);
    const pixels::Frame& frame = picture->frames[scale - 1];
    // The image only points at the compiled-in pixels; the pixmap takes them over as they are,
    // already in its own format.
    QImage image(reinterpret_cast<const uchar*>(frame.pixels), frame.width, frame.height,
                 frame.width * 4, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(image));
}

QIcon LoadIcon(const QString& name) {
    // As QIcon(name) makes it from a file: the 1x picture, and the rendering for the
    // application's device pixel ratio when that is larger.
    QIcon icon(LoadPicture(name, 1));
    if (ScaleFor(qApp->devicePixelRatio()) > 1) {
        icon.addPixmap(LoadPicture(name, qApp->devicePixelRatio()));
    }
    return icon;
}

}  // namespace quorvel::shell
