#include "shell/pictures.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

namespace quorvel::shell {

QPixmap LoadPicture(const QString& name, qreal ratio) {
    const int scale = std::clamp(int(std::ceil(ratio - 0.01)), 1, 3);
    if (scale == 1) {
        return QPixmap(name);
    }
    // Read from "NAME@2x.png", the pixmap carries that ratio and shows at the picture's size.
    QPixmap sharp(name.chopped(4) + QStringLiteral("@%1x.png").arg(scale));
    return sharp.isNull() ? QPixmap(name) : sharp;
}

void RegisterPictures() {
    static const bool registered = (InitPictureResources(), true);
    (void)registered;
}

}  // namespace quorvel::shell
