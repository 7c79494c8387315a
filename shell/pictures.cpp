#include "shell/pictures.h"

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

}  // namespace quorvel::shell
