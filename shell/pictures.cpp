#include "shell/pictures.h"

#include <QImageReader>
#include <QString>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::shell {

void RegisterPictures() {
    static const bool registered = (InitPictureResources(), true);
    (void)registered;
}

QPixmap LoadPicture(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace quorvel::shell
